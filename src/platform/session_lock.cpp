#include "platform/session_lock.h"

#include <fcntl.h>
#include <sys/file.h>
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

LockedFile::Status LockedFile::Open(const std::string& hostPath, LockedFile& out) {
  out.Close();
  // No O_TRUNC: the file may belong to a running session until we hold the lock.
  const int fd = ::open(hostPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return Status::CannotCreate;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    return busy ? Status::InUse : Status::CannotCreate;
  }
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

}  // namespace tvr
