#pragma once
// Replacing a file so that it is never missing and never half written: the
// new contents go into a temporary file, which is flushed to disk and then
// renamed over the old name. Where the temporary file lies on another file
// system than the target, the contents are written once more into a scratch
// file in the target's own directory, and that one is renamed.
#include <string>
#include <string_view>

namespace tvr {

struct ReplaceResult {
  bool ok = false;
  std::string error;  // what failed, with the system's reason
};

// Writes contents into the open temporary file (fd, at hostPath), flushes it,
// and moves it to targetPath. The temporary file keeps the target's permission
// bits; a target that is a symbolic link has the file it points to replaced.
// On failure the target is as it was.
ReplaceResult ReplaceFileWith(int temporaryFd, const std::string& temporaryPath,
                              const std::string& targetPath, std::string_view contents);

// Writes all of contents to fd; false on any error (a full disk included).
bool WriteAll(int fd, std::string_view contents);

}  // namespace tvr
