#pragma once
// The comparison the request table and the directory panel order by: byte
// by byte up to the length of the shorter text, so that a text and its
// prefix count as equal.
#include <algorithm>
#include <string_view>

namespace tvr {

// Below 0, 0 or above 0 as a comes before, ties with or comes after b.
inline int CompareUpToShorter(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

}  // namespace tvr
