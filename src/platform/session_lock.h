#pragma once
// The temporary file of a session: created or opened without losing what
// another session may be writing into it, locked for the whole session, and
// only then emptied. Two sessions of one line (or two with direct paths, which
// share TOVRIN0.CF~) can therefore never write into one file.
#include <cstdio>
#include <string>

namespace tvr {

class LockedFile {
 public:
  enum class Status { Ok, CannotCreate, InUse };

  LockedFile() = default;
  ~LockedFile();
  LockedFile(const LockedFile&) = delete;
  LockedFile& operator=(const LockedFile&) = delete;
  LockedFile(LockedFile&& other) noexcept;
  LockedFile& operator=(LockedFile&& other) noexcept;

  // Opens (creating when missing) and locks hostPath; empties it once locked.
  // A name that is a symbolic or hard link to another file is refused
  // (CannotCreate), so that emptying it can never destroy that file.
  static Status Open(const std::string& hostPath, LockedFile& out);

  bool IsOpen() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  const std::string& path() const { return path_; }

  // Closes and releases the lock; the file stays.
  void Close();
  // Deletes the file (while still holding the lock), then closes it.
  void Remove();

 private:
  int fd_ = -1;
  std::string path_;
};

// True when hostPath names the file that is open as file (under this or any
// other name).
bool NamesOpenFile(const std::string& hostPath, std::FILE* file);

}  // namespace tvr
