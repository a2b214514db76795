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

const ReplaceSystemCalls kSystemCalls{
    .makeTemporary = [](std::string& pattern) { return ::mkostemp(pattern.data(), O_CLOEXEC); },
    .write = [](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); },
    .fsync = [](int fd) { return ::fsync(fd); },
    .fchmod = [](int fd, mode_t mode) { return ::fchmod(fd, mode); },
    .close = [](int fd) { return ::close(fd); },
    .rename = [](const char* from, const char* to) { return ::rename(from, to); },
    .openDirectory =
        [](const char* directory) { return ::open(directory, O_RDONLY | O_DIRECTORY | O_CLOEXEC); },
};

const ReplaceSystemCalls* gCalls = &kSystemCalls;

std::string Failure(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool WriteThroughCalls(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t n = gCalls->write(fd, contents.data(), contents.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    contents.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The file that will really be replaced, and the permission bits it is to
// keep; an error text when it cannot be replaced at all.
struct Target {
  std::string path;
  mode_t mode = 0;
  std::string error;
};

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

Target ResolveTarget(const std::string& linkedPath, std::optional<mode_t> newFileMode = {}) {
  // A file reached through a symbolic link (a line sharing another line's
  // file) is replaced where it really lies; the link stays a link.
  Target target{linkedPath, newFileMode ? *newFileMode & 07777 : NewFileMode(), {}};
  struct stat st{};
  if (::lstat(linkedPath.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char resolved[PATH_MAX];
    if (::realpath(linkedPath.c_str(), resolved) == nullptr) {
      target.error = Failure("Cannot follow the link", linkedPath);
      return target;
    }
    target.path = resolved;
  }
  if (::stat(target.path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) {
      target.error = "Not a regular file: " + target.path;
      return target;
    }
    // The rename would replace a read-only file as easily as any other; a
    // file the user has made read-only is meant to stay as it is. Root may
    // write every file, so for root the mode alone counts.
    if ((st.st_mode & 0222) == 0) {
      errno = EACCES;
      target.error = Failure("Read-only file", target.path);
      return target;
    }
    if (::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) {
      target.error = Failure("Cannot write", target.path);
      return target;
    }
    target.mode = st.st_mode & 07777;
  }
  return target;
}

// Flushes the directory after a rename, so that the new name survives a
// power loss. The target holds the new contents whatever happens here.
ReplaceResult SyncDirectory(const std::string& path) {
  const std::string directory = DirectoryOf(path);
  const int fd = gCalls->openDirectory(directory.c_str());
  if (fd < 0) {
    return {false, true, Failure("The file was written but may not be safe: cannot open", directory)};
  }
  if (gCalls->fsync(fd) != 0) {
    ReplaceResult unsafe{false, true,
                         Failure("The file was written but may not be safe: cannot flush", directory)};
    gCalls->close(fd);
    return unsafe;
  }
  gCalls->close(fd);
  return {true, false, {}};
}

// Writes contents into a new file beside the resolved target and renames it
// over the target.
ReplaceResult ReplaceThroughScratch(const Target& target, std::string_view contents) {
  std::string scratch = target.path + ".XXXXXX";
  const int fd = gCalls->makeTemporary(scratch);
  if (fd < 0) return {false, false, Failure("Cannot create a temporary file beside", target.path)};

  std::string error;
  if (gCalls->fchmod(fd, target.mode) != 0) {
    error = Failure("Cannot keep the permissions of", target.path);
  } else if (!WriteThroughCalls(fd, contents)) {
    error = Failure("Cannot write", scratch);
  } else if (gCalls->fsync(fd) != 0) {
    error = Failure("Cannot flush", scratch);
  }
  if (!error.empty()) {
    gCalls->close(fd);
    ::unlink(scratch.c_str());
    return {false, false, error};
  }
  // An error on close can mean that the data never reached the disk.
  if (gCalls->close(fd) != 0) {
    error = Failure("Cannot close", scratch);
    ::unlink(scratch.c_str());
    return {false, false, error};
  }
  if (gCalls->rename(scratch.c_str(), target.path.c_str()) != 0) {
    error = Failure("Cannot rename to", target.path);
    ::unlink(scratch.c_str());
    return {false, false, error};
  }
  return SyncDirectory(target.path);
}

}  // namespace

const ReplaceSystemCalls& CurrentReplaceSystemCalls() { return *gCalls; }

void SetReplaceSystemCalls(const ReplaceSystemCalls* calls) {
  gCalls = calls != nullptr ? calls : &kSystemCalls;
}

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

std::string WhyNotReplaceable(const std::string& targetPath) {
  return ResolveTarget(targetPath).error;
}

bool ReadAll(int fd, std::string& bytes) {
  bytes.clear();
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

ReplaceResult ReplaceFile(const std::string& targetPath, std::string_view contents,
                          std::optional<mode_t> newFileMode) {
  const Target target = ResolveTarget(targetPath, newFileMode);
  if (!target.error.empty()) return {false, false, target.error};
  return ReplaceThroughScratch(target, contents);
}

ReplaceResult ReplaceFileWith(int temporaryFd, const std::string& temporaryPath,
                              const std::string& linkedPath, std::string_view contents) {
  const Target target = ResolveTarget(linkedPath);
  if (!target.error.empty()) return {false, false, target.error};
  if (::ftruncate(temporaryFd, 0) != 0 || ::lseek(temporaryFd, 0, SEEK_SET) != 0 ||
      !WriteThroughCalls(temporaryFd, contents)) {
    return {false, false, Failure("Cannot write", temporaryPath)};
  }
  if (gCalls->fchmod(temporaryFd, target.mode) != 0) {
    return {false, false, Failure("Cannot keep the permissions of", target.path)};
  }
  if (gCalls->fsync(temporaryFd) != 0) return {false, false, Failure("Cannot flush", temporaryPath)};

  if (gCalls->rename(temporaryPath.c_str(), target.path.c_str()) == 0) {
    return SyncDirectory(target.path);
  }
  if (errno != EXDEV) return {false, false, Failure("Cannot rename to", target.path)};

  // Another file system: a scratch file beside the target takes the contents.
  const ReplaceResult replaced = ReplaceThroughScratch(target, contents);
  if (replaced.ok || replaced.replacedButUnsafe) ::unlink(temporaryPath.c_str());
  return replaced;
}

}  // namespace tvr
