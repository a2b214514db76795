#pragma once
// Replacing a file so that it is never missing and never half written: the
// new contents go into a temporary file, which is flushed to disk and then
// renamed over the old name; the directory is flushed after the rename. Where
// the temporary file lies on another file system than the target, the
// contents are written once more into a scratch file in the target's own
// directory, and that one is renamed.
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tvr {

struct ReplaceResult {
  bool ok = false;
  // The target already holds the new contents, but a step after the rename
  // failed (the directory could not be flushed): the file may not survive a
  // power loss. Only set together with ok == false.
  bool replacedButUnsafe = false;
  std::string error;  // what failed, with the system's reason
};

// Replaces the file at targetPath (a host path) with contents: a temporary
// file beside it (the target's own name with a unique suffix, never a name
// made from a dot in a directory name) is written, flushed and renamed over
// it. The target keeps its permission bits; a new file gets the usual ones
// (0666 less the umask), or newFileMode when given. A target that is a
// symbolic link has the file it points to replaced. A target that exists but
// is not a regular file (a directory, a FIFO, a device, a socket), or that the
// user may not write (no write permission, or mode 0444 even for root), is
// refused. On failure the target is as it was and no temporary file is left
// behind.
ReplaceResult ReplaceFile(const std::string& targetPath, std::string_view contents,
                          std::optional<mode_t> newFileMode = std::nullopt);

// Why the file at targetPath could not be replaced (the refusals above, with
// the system's reason); empty when nothing stands in the way that can be seen
// before trying. A missing file can be replaced.
std::string WhyNotReplaceable(const std::string& targetPath);

// Writes contents into the open temporary file (fd, at hostPath), flushes it,
// and moves it to targetPath; otherwise as ReplaceFile.
ReplaceResult ReplaceFileWith(int temporaryFd, const std::string& temporaryPath,
                              const std::string& targetPath, std::string_view contents);

// Writes all of contents to fd; false on any error (a full disk included).
bool WriteAll(int fd, std::string_view contents);
// Reads fd from its position to the end into bytes; false on an error (errno set).
bool ReadAll(int fd, std::string& bytes);

// The system calls a replacement goes through. Tests put their own in to
// fail any step with any error; each call sets errno as the system would.
struct ReplaceSystemCalls {
  std::function<int(std::string& pattern)> makeTemporary;  // mkstemp
  std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
  std::function<int(int fd)> fsync;
  std::function<int(int fd, mode_t mode)> fchmod;
  std::function<int(int fd)> close;
  std::function<int(const char* from, const char* to)> rename;
  std::function<int(const char* directory)> openDirectory;
};

// The calls in use; SetReplaceSystemCalls(nullptr) goes back to the system's.
const ReplaceSystemCalls& CurrentReplaceSystemCalls();
void SetReplaceSystemCalls(const ReplaceSystemCalls* calls);

}  // namespace tvr
