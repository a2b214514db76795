#pragma once
// An environment variable of this process set (or removed) for the life of
// the object, with the old value put back afterwards: the command interpreter
// and the program search of external programs come from here.
#include <cstdlib>
#include <optional>
#include <string>

namespace tvr::testing {

class ScopedEnv {
 public:
  // value nullopt removes the variable.
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace tvr::testing
