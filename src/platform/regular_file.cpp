/*
 * Opens the path first and checks the type on the open descriptor, so the file that was checked is
 * the one read, even if the name changes meanwhile.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tvr {

OpenedForReading OpenRegularFile(const std::string& hostPath) {
  OpenedForReading opened;
  // O_NOCTTY keeps a terminal device from becoming the controlling terminal before the type check
  // turns it away.
  const int fd = ::open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    opened.missing = errno == ENOENT;
    opened.reason = std::strerror(errno);
    return opened;
  }
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    opened.reason = S_ISDIR(st.st_mode) ? "It is a directory" : "Not a regular file";
    ::close(fd);
    return opened;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  opened.fd = fd;
  return opened;
}

std::FILE* OpenRegularStream(const std::string& hostPath, std::string& reason, bool& missing) {
  OpenedForReading opened = OpenRegularFile(hostPath);
  reason = opened.reason;
  missing = opened.missing;
  if (opened.fd < 0) return nullptr;
  // On success fclose also closes the descriptor; on failure it must be closed here, and missing
  // stays false.
  std::FILE* stream = ::fdopen(opened.fd, "rb");
  if (stream == nullptr) {
    reason = std::strerror(errno);
    ::close(opened.fd);
  }
  return stream;
}

}  // namespace tvr
