#pragma once
// A directory of its own for one test, removed with everything in it when the
// object goes. Header-only, so that suites of every layer can use it.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tvr::testing {

class ScratchDir {
 public:
  // Creates parent/tvr-<name>-XXXXXX; a test cannot go on without it.
  explicit ScratchDir(std::string_view name, std::string_view parent = "/tmp") {
    std::string pattern = std::string(parent) + "/tvr-" + std::string(name) + "-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::perror(pattern.c_str());
      std::abort();
    }
    path_ = pattern;
  }
  ~ScratchDir() { std::system(("rm -rf '" + path_ + "'").c_str()); }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  // The directory (absolute, no trailing slash).
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace tvr::testing
