#pragma once
// Makes one step of every file replacement fail with a given error for as
// long as the object lives, through the replacement's system-call seam.
// Restore() gives the system's calls back early (from a key script's
// "<hook>", so that the user's next try succeeds). Header-only.
#include <cerrno>
#include <cstddef>

#include "platform/file_replace.h"

namespace tvr::testing {

class FailingSave {
 public:
  enum class Step { kWrite, kRename };

  FailingSave(Step step, int error) : calls_(CurrentReplaceSystemCalls()) {
    if (step == Step::kWrite) {
      calls_.write = [error](int, const void*, std::size_t) -> ssize_t {
        errno = error;
        return -1;
      };
    } else {
      calls_.rename = [error](const char*, const char*) {
        errno = error;
        return -1;
      };
    }
    SetReplaceSystemCalls(&calls_);
  }
  ~FailingSave() { Restore(); }
  FailingSave(const FailingSave&) = delete;
  FailingSave& operator=(const FailingSave&) = delete;

  static void Restore() { SetReplaceSystemCalls(nullptr); }

 private:
  ReplaceSystemCalls calls_;
};

}  // namespace tvr::testing
