#pragma once
// The text screen as memory: 80 x 25 cells of a CP437 character and an
// attribute byte (bits 0-3 foreground, 4-6 background, 7 blink).
#include <array>
#include <cstdint>

namespace tvr {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  friend constexpr bool operator==(Cell, Cell) = default;
};

enum class CursorShape { Hidden, Line, Block };

struct CellGrid {
  std::array<Cell, kScreenColumns * kScreenRows> cells{};

  Cell& at(int x, int y) { return cells[static_cast<std::size_t>(y * kScreenColumns + x)]; }
  const Cell& at(int x, int y) const {
    return cells[static_cast<std::size_t>(y * kScreenColumns + x)];
  }
  static constexpr bool Contains(int x, int y) {
    return x >= 0 && x < kScreenColumns && y >= 0 && y < kScreenRows;
  }
};

// What the terminal shows besides the cells: the hardware cursor.
struct CursorState {
  int x = 0;
  int y = 0;
  CursorShape shape = CursorShape::Hidden;
  friend constexpr bool operator==(CursorState, CursorState) = default;
};

}  // namespace tvr
