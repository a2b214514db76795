#include "platform/session_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace tvr {

LockedFile::~LockedFile() { Close(); }

LockedFile::LockedFile(LockedFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

LockedFile& LockedFile::operator=(LockedFile&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

namespace {

enum class Locked { Ok, Gone, Refused, InUse };

// Opens hostPath and takes the lock. The name must lead to a plain file of
// its own: a symbolic or hard link would let the emptying below destroy some
// other file. Gone: the session that held the lock removed the file in the
// meantime, so the lock is on a file no longer under that name.
Locked OpenAndLock(const std::string& hostPath, int& fdOut) {
  // No O_TRUNC: the file may belong to a running session until we hold the lock.
  const int fd = ::open(hostPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) return Locked::Refused;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    return busy ? Locked::InUse : Locked::Refused;
  }
  struct stat opened{};
  struct stat named{};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_nlink > 1) {
    ::close(fd);
    return Locked::Refused;
  }
  if (::lstat(hostPath.c_str(), &named) != 0 || named.st_dev != opened.st_dev ||
      named.st_ino != opened.st_ino) {
    ::close(fd);
    return Locked::Gone;
  }
  fdOut = fd;
  return Locked::Ok;
}

}  // namespace

LockedFile::Status LockedFile::Open(const std::string& hostPath, LockedFile& out) {
  out.Close();
  constexpr int kAttempts = 5;
  int fd = -1;
  Locked locked = Locked::Gone;
  for (int attempt = 0; attempt < kAttempts && locked == Locked::Gone; ++attempt) {
    locked = OpenAndLock(hostPath, fd);
  }
  if (locked == Locked::InUse) return Status::InUse;
  if (locked != Locked::Ok) return Status::CannotCreate;
  if (::ftruncate(fd, 0) != 0) {
    ::close(fd);
    return Status::CannotCreate;
  }
  out.fd_ = fd;
  out.path_ = hostPath;
  return Status::Ok;
}

void LockedFile::Close() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

void LockedFile::Remove() {
  if (fd_ >= 0) ::unlink(path_.c_str());
  Close();
}

bool NamesOpenFile(const std::string& hostPath, std::FILE* file) {
  struct stat opened{};
  struct stat named{};
  return file != nullptr && ::fstat(::fileno(file), &opened) == 0 &&
         ::stat(hostPath.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

}  // namespace tvr
