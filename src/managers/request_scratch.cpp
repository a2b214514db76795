/*
 * Keeps the two request tables in locked scratch files as images of fixed-size records. Open must
 * succeed before Park or Fetch can work, and a table has to be parked in full before it can be
 * fetched. Both directions go through one transfer loop that moves the complete image or reports
 * an error, while the record functions convert entries to bytes and back.
 */
#include "managers/request_scratch.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/dos_path.h"
#include "ui/control_file.h"

namespace tvr {

namespace {

// Indexed by the values of RequestFile, so the order must match that enum, as it must in files_
// and names_.
constexpr std::string_view kScratchNames[] = {"TVRSET.RQ~", "TVRSET.RC~"};
constexpr std::size_t kTableBytes = kScratchRecordSize * kRequestEntries;

// Field offsets of a record.
constexpr std::size_t kTypeAt = 0;
constexpr std::size_t kMagicAt = 1;
// Each string takes a length byte and its full width: Path starts at 1 + 1 + 12 = 14, Password at
// 115 and Indexed at 124, which makes 125 bytes. The assertion below catches a changed width that
// no longer fits the record size.
constexpr std::size_t kPathAt = kMagicAt + 1 + 12;
constexpr std::size_t kPasswordAt = kPathAt + 1 + 100;
constexpr std::size_t kIndexedAt = kPasswordAt + 1 + 8;
static_assert(kIndexedAt + 1 == kScratchRecordSize);

template <std::size_t N>
void PutString(ScratchRecord& r, std::size_t at, const BoundedString<N>& text) {
  r[at] = static_cast<std::uint8_t>(text.size());
  std::copy(text.str().begin(), text.str().end(), r.begin() + static_cast<std::ptrdiff_t>(at + 1));
}

template <std::size_t N>
void GetString(const ScratchRecord& r, std::size_t at, BoundedString<N>& text) {
  // The length byte comes from the file and may exceed the field: 200 in a 12-character field is
  // cut to 12, so the copy does not run into the next field.
  const std::size_t length = std::min<std::size_t>(r[at], N);
  const auto* first = reinterpret_cast<const char*>(r.data() + at + 1);
  text = std::string_view(first, length);
}

// Moves the whole table between memory and the file from its start (one
// pread or pwrite may move less than asked); a failure is shown in a box.
template <class Transfer>
bool TransferTable(const LockedFile& file, const std::string& name, std::string_view failure,
                   Transfer transfer) {
  // Set beforehand so that a file that is not open gets a fitting error text, since no system call
  // is made in that case.
  errno = EBADF;
  bool ok = file.IsOpen();
  std::size_t done = 0;
  while (ok && done < kTableBytes) {
    const ssize_t n = transfer(file.fd(), done);
    // An interrupted call moved nothing, so it is repeated at the same offset.
    if (n < 0 && errno == EINTR) continue;
    // A result of 0 does not set errno, so a file shorter than the table would otherwise be
    // reported with a stale error.
    if (n == 0) errno = EIO;  // the file ended early, or the disk took nothing
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  if (!ok) ShowFileError(failure, name, std::strerror(errno));
  return ok;
}

}  // namespace

ScratchRecord EncodeScratchRecord(const RequestEntry& entry) {
  // Zeroed first, so the unused tail of each string field is written as zeros and not as leftover
  // memory.
  ScratchRecord r{};
  r[kTypeAt] = static_cast<std::uint8_t>(entry.Type);
  PutString(r, kMagicAt, entry.Magic);
  PutString(r, kPathAt, entry.Path);
  PutString(r, kPasswordAt, entry.Password);
  r[kIndexedAt] = entry.Indexed ? 1 : 0;
  return r;
}

RequestEntry DecodeScratchRecord(const ScratchRecord& r) {
  RequestEntry entry;
  const auto type = static_cast<char>(r[kTypeAt]);
  // A type byte outside the four known letters becomes kNoType, so a damaged record cannot bring
  // an unknown type into the table.
  const bool known = type == kTrashType || type == kProtectedType || type == kKnownType ||
                     type == kUnknownType;
  entry.Type = known ? type : kNoType;
  GetString(r, kMagicAt, entry.Magic);
  GetString(r, kPathAt, entry.Path);
  GetString(r, kPasswordAt, entry.Password);
  entry.Indexed = r[kIndexedAt] != 0;
  return entry;
}

RequestScratch::Status RequestScratch::Open(std::string_view homeDirectory) {
  for (std::size_t i = 0; i < files_.size(); ++i) {
    const std::string& name = names_[i] = std::string(homeDirectory) + std::string(kScratchNames[i]);
    const std::optional<std::string> host = HostPath(name);
    const LockedFile::Status status =
        host ? LockedFile::Open(*host, files_[i]) : LockedFile::Status::CannotCreate;
    if (status != LockedFile::Status::Ok) {
      failedName_ = name;
      // Opening is all or nothing: if the second file fails, the first is given up too. The name
      // and status are kept before that, for the caller's message.
      Remove();
      return status == LockedFile::Status::InUse ? Status::kInUse : Status::kCannotCreate;
    }
  }
  return Status::kOk;
}

bool RequestScratch::Park(RequestFile which, const RequestTable& table) {
  std::vector<std::uint8_t> bytes(kTableBytes);
  for (std::size_t i = 0; i < table.entries.size(); ++i) {
    const ScratchRecord r = EncodeScratchRecord(table.entries[i]);
    std::copy(r.begin(), r.end(), bytes.begin() + static_cast<std::ptrdiff_t>(i * kScratchRecordSize));
  }
  const std::string& name = names_[static_cast<std::size_t>(which)];
  const bool written = TransferTable(File(which), name, "Unable to write File.",
                                     [&](int fd, std::size_t done) {
                                       // Offsets are absolute, so each call starts at the
                                       // beginning of the file wherever earlier transfers ended.
                                       // After a partial write of 40000 of the 62500 bytes, the
                                       // next one asks for 22500 at offset 40000.
                                       return ::pwrite(fd, bytes.data() + done, kTableBytes - done,
                                                       static_cast<off_t>(done));
                                     });
  return written;
}

bool RequestScratch::Fetch(RequestFile which, RequestTable& table) {
  ClearRequestTable(table);
  std::vector<std::uint8_t> bytes(kTableBytes);
  const std::string& name = names_[static_cast<std::size_t>(which)];
  const bool read = TransferTable(File(which), name, "Unable to read File.",
                                  [&](int fd, std::size_t done) {
                                    return ::pread(fd, bytes.data() + done, kTableBytes - done,
                                                   static_cast<off_t>(done));
                                  });
  // Records are decoded only once all bytes have arrived, so the caller gets the whole table or
  // the empty one cleared above.
  if (!read) return false;
  for (std::size_t i = 0; i < table.entries.size(); ++i) {
    ScratchRecord r;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(i * kScratchRecordSize),
                kScratchRecordSize, r.begin());
    table.entries[i] = DecodeScratchRecord(r);
  }
  return true;
}

void RequestScratch::Remove() {
  // Also runs when Open fails on the first file, so LockedFile::Remove is called on files that
  // were not opened.
  for (LockedFile& file : files_) file.Remove();
}

}  // namespace tvr
