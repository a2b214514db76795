#pragma once
// What the directory panel lists: the entries of one directory, or the file
// areas of a BBS from its FILES.RA, and the panel's four orders.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/bounded_string.h"

namespace tvr {

inline constexpr int kDirectoryEntries = 800;
inline constexpr int kBbsAreas = 799;  // FILES.RA areas the list takes
inline constexpr std::size_t kFilesRaRecordSize = 168;

struct DirectoryEntry {
  BoundedString<40> Name;  // without extension; in BBS mode the area's path
  BoundedString<18> Ext;   // up to 3 characters; in BBS mode the area's name
  std::int64_t Size = -1;  // in BBS mode the area's position in FILES.RA
  std::int64_t Time = -1;  // packed DOS time; in BBS mode the record's first word
  bool IsDir = false;      // also ".."
  bool Marked = false;
  // The whole host name (or the whole area path): what Enter and copying use,
  // however Name and Ext cut it for the columns.
  std::string fullName;

  bool IsParent() const { return IsDir && fullName == ".."; }
};

struct DirectoryList {
  std::vector<DirectoryEntry> entries;  // at most kDirectoryEntries
  int marked = 0;
};

enum class DirectoryOrder { kName = 1, kExtension = 2, kTime = 3, kSize = 4 };

// The list of a directory (host path); ".." is listed unless atRoot. Hidden
// files are left out; files are shown in lower case. False when the
// directory cannot be read (the list is then empty).
bool ReadDirectoryList(const std::string& hostPath, bool atRoot, DirectoryList& list);

// The areas of FILES.RA's bytes: records without a name or a path are passed
// over; a length byte never reaches beyond its field or the record.
void ParseFilesRa(std::string_view bytes, DirectoryList& list);

// FILES.RA in the directory the RA variable names; an empty list when there
// is none or it cannot be read.
void ReadFilesRa(std::string_view raDirectory, DirectoryList& list);

// Orders the entries listed; ".." stays first.
void SortDirectoryList(DirectoryList& list, DirectoryOrder order);

}  // namespace tvr
