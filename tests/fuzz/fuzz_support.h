#pragma once
// What every fuzz target shares: a check that aborts with a message (so that
// libFuzzer keeps the input), and the input taken as a text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace tvr::fuzz {

inline void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace tvr::fuzz
