#pragma once
// Directories of the host as a DOS program sees them: the entries of one
// directory with their sizes and packed DOS times, the identity of a
// directory (to notice a link or bind mount that leads back into a tree
// being walked), the current directory, and DOS names for host paths that
// lie on a mapped drive.
#include <compare>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace tvr {

struct DirectoryItem {
  std::string name;          // the host name, whole
  bool isDirectory = false;  // after symbolic links
  bool hidden = false;       // a dot file, as hidden files are on the host
  std::int64_t size = 0;
  std::uint32_t dosTime = 0;  // packed DOS date and time of the last change
};

// The entries of a directory (host path): all but ".", ".." among them where
// the system lists it. False when the directory cannot be read.
bool ListDirectory(const std::string& hostPath, std::vector<DirectoryItem>& items);

// What tells two names of one directory apart from two directories.
struct DirectoryIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  friend auto operator<=>(const DirectoryIdentity&, const DirectoryIdentity&) = default;
};

// The identity of a directory (after symbolic links); nothing when it is no
// directory or cannot be reached.
std::optional<DirectoryIdentity> IdentifyDirectory(const std::string& hostPath);

// The current directory of the process (absolute host path).
std::string CurrentHostDirectory();

// The host directory a mapped drive stands for, with its symbolic links
// resolved; nothing when the drive is not mapped or its directory is missing.
std::optional<std::string> DriveRoot(char drive);

// The DOS name ("C:\FILES\NEW") of a host path that lies on a mapped drive
// (the drive with the longest matching directory wins); nothing otherwise.
std::optional<std::string> DosNameOfHostPath(const std::string& hostPath);

// A time in the packed DOS form: the year from 1980 in bits 25-31, month,
// day, hour, minute and seconds / 2 below; times outside 1980-2107 are held
// to its ends.
std::uint32_t PackDosTime(std::time_t time);

}  // namespace tvr
