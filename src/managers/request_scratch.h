#pragma once
// The scratch files that hold the two request tables while the editor runs:
// TVRSET.RQ~ (the RequestCfg file) and TVRSET.RC~ (REQCDROM.CFG) in the home
// directory, 500 fixed records of 125 bytes each. Both are locked for as
// long as the editor is open, so two sessions can never share them.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "managers/request_table.h"
#include "platform/session_lock.h"

namespace tvr {

inline constexpr std::size_t kScratchRecordSize = 125;

using ScratchRecord = std::array<std::uint8_t, kScratchRecordSize>;

// Type (0 for none), Magic, Path and Password each as a length byte and
// their characters, Indexed as 0 or 1.
ScratchRecord EncodeScratchRecord(const RequestEntry& entry);
// The entry of a record; every length is held to its field.
RequestEntry DecodeScratchRecord(const ScratchRecord& record);

enum class RequestFile { kMain = 0, kCdRom = 1 };

class RequestScratch {
 public:
  enum class Status { kOk, kCannotCreate, kInUse };

  // Creates and locks both files in the home directory (a DOS name ending in
  // a separator).
  Status Open(std::string_view homeDirectory);
  // The scratch file's DOS name that Open could not take (for the message).
  const std::string& failedName() const { return failedName_; }

  // Writes the whole table into its scratch file, or reads it back. False on
  // an input or output error, which is shown in a box (fetching then leaves
  // an empty table).
  bool Park(RequestFile which, const RequestTable& table);
  bool Fetch(RequestFile which, RequestTable& table);

  // Deletes both files.
  void Remove();

 private:
  LockedFile& File(RequestFile which) { return files_[static_cast<std::size_t>(which)]; }

  std::array<LockedFile, 2> files_;
  std::array<std::string, 2> names_;  // DOS names, for the error boxes
  std::string failedName_;
};

}  // namespace tvr
