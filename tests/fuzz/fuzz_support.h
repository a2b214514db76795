#pragma once
// What every fuzz target shares: a check that aborts with a message (so that
// libFuzzer keeps the input), and the input taken as a text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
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

// The round-trip oracle of a control file: what the writer makes of the
// table read from any bytes, read and written again, gives the same bytes.
template <class Table, class Parse, class Format>
void RequireStableRoundTrip(std::string_view input, Parse parse, Format format) {
  auto first = std::make_unique<Table>();
  parse(input, *first);
  const std::string written = format(*first);
  auto second = std::make_unique<Table>();
  parse(written, *second);
  Require(format(*second) == written, "a second save writes what the first wrote");
}

}  // namespace tvr::fuzz
