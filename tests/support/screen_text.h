#pragma once
// Reading a screen the way a user reads it: the characters of a stretch of a
// row, a box's title, and the small string builders the expectations and key
// scripts are written with. Header-only, so that suites of every layer can
// use it.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/cell_grid.h"

namespace tvr::testing {

// The attributes of the screens by their colours (foreground on background),
// as the expectations name them.
namespace colours {
inline constexpr std::uint8_t kBlackOnGrey = 0x70;
inline constexpr std::uint8_t kBlueOnGrey = 0x71;
inline constexpr std::uint8_t kRedOnGrey = 0x74;
inline constexpr std::uint8_t kWhiteOnGrey = 0x7F;
inline constexpr std::uint8_t kBlackOnGreen = 0x20;
inline constexpr std::uint8_t kWhiteOnBlue = 0x1F;
inline constexpr std::uint8_t kWhiteOnCyan = 0x3F;
}  // namespace colours

// The row (1 to rows) of a list whose rows start at row firstY of the screen
// that is highlighted in column x, or 0 when none is.
inline int HighlightedRow(const CellGrid& grid, int x, int firstY, int rows,
                          std::uint8_t attr = colours::kBlackOnGreen) {
  for (int row = 1; row <= rows; ++row) {
    if (grid.at(x, firstY + row - 1).attr == attr) return row;
  }
  return 0;
}

// Columns [x, x + n) of row y, CP437 bytes as they are.
inline std::string Text(const CellGrid& grid, int x, int y, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s.push_back(static_cast<char>(grid.at(x + i, y).ch));
  return s;
}

// The whole of row y.
inline std::string Row(const CellGrid& grid, int y) { return Text(grid, 0, y, kScreenColumns); }

// The cells where the title of a box whose top-right corner is at (x2, y)
// stands: it ends two columns before the corner.
inline std::string TitleOf(const CellGrid& grid, int x2, int y, std::string_view title) {
  const int n = static_cast<int>(title.size());
  return Text(grid, x2 - n - 1, y, n);
}

// s cut or padded with blanks to n characters (a screen row by default).
inline std::string Padded(std::string s, std::size_t n = kScreenColumns) {
  s.resize(n, ' ');
  return s;
}

// s without its trailing blanks.
inline std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// keys typed n times.
inline std::string Repeat(std::string_view keys, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += keys;
  return s;
}

}  // namespace tvr::testing
