#pragma once
// The box of a setting with several numbered lines (four modem commands, the
// include files): every line on its own row in White on Blue, the current
// line in the line editor, moved through with Enter, Up, Down, PgUp and PgDn.
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

#include "ui/screen.h"

namespace tvr {

// The lines a box edits, numbered from 1, and the most characters a line holds.
struct LinesAccess {
  int count = 0;
  std::function<std::string(int line)> get{};
  std::function<void(int line, std::string_view text)> set{};
  int capacity = 0;
};

// The lines of an array of fixed-length texts; the capacity is the texts' own.
template <class Lines>
LinesAccess LinesOf(Lines& lines) {
  using Line = std::remove_cvref_t<decltype(lines[0])>;
  return LinesAccess{
      .count = static_cast<int>(std::size(lines)),
      .get = [&lines](
                 int line) { return std::string(lines[static_cast<std::size_t>(line - 1)].str()); },
      .set = [&lines](int line,
                      std::string_view text) { lines[static_cast<std::size_t>(line - 1)] = text; },
      .capacity = static_cast<int>(Line::kCapacity),
  };
}

struct LineListBox {
  // The frame; the lines stand at column x1 + 2 on the rows below its top.
  Rect box{};
  std::string title{};
  int width = 60;  // visible columns of a line
  bool upcase = false;
  std::string refused{};  // characters no line may hold
  LinesAccess lines{};
  // Runs on a line just before it is stored (a directory check, for example).
  std::function<void(int line, std::string_view text)> beforeStore{};
  // Set when the box opens and after every edit.
  std::function<void()> changed{};
};

// Opens the box and edits its lines from the first. Enter stores and goes to
// the next line, ending the box after the last; Up and Down store and move
// one line (staying at the ends); PgUp and PgDn store and go to the first or
// last line; Esc ends without storing the line; F1 stores nothing and stays.
void RunLineListBox(const LineListBox& box);

}  // namespace tvr
