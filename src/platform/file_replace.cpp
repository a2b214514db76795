#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace tvr {

namespace {

std::string Failure(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Makes a finished rename durable.
void SyncDirectory(const std::string& path) {
  const int dir = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

void KeepPermissions(int fd, const std::string& targetPath) {
  struct stat st{};
  if (::stat(targetPath.c_str(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);
}

}  // namespace

bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t n = ::write(fd, contents.data(), contents.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

ReplaceResult ReplaceFileWith(int temporaryFd, const std::string& temporaryPath,
                              const std::string& linkedPath, std::string_view contents) {
  // A configuration reached through a symbolic link (a line sharing another
  // line's file) is replaced where it really lies; the link stays a link.
  std::string targetPath = linkedPath;
  struct stat st{};
  if (::lstat(linkedPath.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char resolved[PATH_MAX];
    if (::realpath(linkedPath.c_str(), resolved) == nullptr) {
      return {false, Failure("Cannot follow the link", linkedPath)};
    }
    targetPath = resolved;
  }
  if (::ftruncate(temporaryFd, 0) != 0 || ::lseek(temporaryFd, 0, SEEK_SET) != 0 ||
      !WriteAll(temporaryFd, contents)) {
    return {false, Failure("Cannot write", temporaryPath)};
  }
  if (::fsync(temporaryFd) != 0) return {false, Failure("Cannot flush", temporaryPath)};
  KeepPermissions(temporaryFd, targetPath);

  if (::rename(temporaryPath.c_str(), targetPath.c_str()) == 0) {
    SyncDirectory(targetPath);
    return {true, {}};
  }
  if (errno != EXDEV) return {false, Failure("Cannot rename to", targetPath)};

  // Another file system: a scratch file beside the target takes the contents.
  std::string scratch = targetPath + ".XXXXXX";
  const int fd = ::mkstemp(scratch.data());
  if (fd < 0) return {false, Failure("Cannot create a scratch file beside", targetPath)};
  KeepPermissions(fd, targetPath);
  const bool written = WriteAll(fd, contents) && ::fsync(fd) == 0;
  const int savedErrno = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    errno = written ? errno : savedErrno;
    ReplaceResult failed{false, Failure("Cannot write", scratch)};
    ::unlink(scratch.c_str());
    return failed;
  }
  if (::rename(scratch.c_str(), targetPath.c_str()) != 0) {
    ReplaceResult failed{false, Failure("Cannot rename to", targetPath)};
    ::unlink(scratch.c_str());
    return failed;
  }
  SyncDirectory(targetPath);
  ::unlink(temporaryPath.c_str());
  return {true, {}};
}

}  // namespace tvr
