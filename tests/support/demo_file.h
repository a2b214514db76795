#pragma once
// A file of the bundled demo installation (demo/...), read whole as bytes.
// Header-only, for every suite (TVR_SOURCE_DIR is defined for each).
#include <fstream>
#include <iterator>
#include <string>

namespace tvr::testing {

inline std::string DemoFile(const std::string& relative) {
  std::ifstream in(std::string(TVR_SOURCE_DIR) + "/demo/" + relative, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace tvr::testing
