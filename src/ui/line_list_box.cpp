/*
 * Lets the user edit the lines of a list in place inside a titled box. RunLineListBox draws all
 * lines, edits the current one and looks its exit key up in kLineMoves, which decides whether the
 * text is stored and which line comes next. The changed callback runs once after opening and again
 * after every exit, stored or not.
 */
#include "ui/line_list_box.h"

#include <algorithm>

#include "ui/line_editor.h"
#include "ui/palette.h"

namespace tvr {

namespace {

// What an exit key of the line editor does in the box.
struct LineMove {
  EditExit exit;
  bool store;
  int (*next)(int line, int count);  // the next line; 0 ends the box
};

constexpr LineMove kLineMoves[] = {
    {EditExit::kEnter, true, [](int line, int count) { return line < count ? line + 1 : 0; }},
    {EditExit::kEsc, false, [](int, int) { return 0; }},
    {EditExit::kUp, true, [](int line, int) { return std::max(line - 1, 1); }},
    {EditExit::kDown, true, [](int line, int count) { return std::min(line + 1, count); }},
    {EditExit::kPgUp, true, [](int, int) { return 1; }},
    {EditExit::kPgDn, true, [](int, int count) { return count; }},
    {EditExit::kF1, false, [](int line, int) { return line; }},
};

// Line n sits on row y1 + n and nothing scrolls, so the box needs a row for each line.
void DrawLines(const LineListBox& box, int column) {
  const Palette& c = Colors();
  const std::uint8_t attr = Attr(c.White, c.Blue);
  for (int line = 1; line <= box.lines.count; ++line) {
    const int row = box.box.y1 + line;
    FillRect(column, row, column + box.width - 1, row, ' ', attr);
    WriteCells(column, row, attr,
               box.lines.get(line).substr(0, static_cast<std::size_t>(box.width)));
  }
}

void MarkChanged(const LineListBox& box) {
  if (box.changed) box.changed();
}

}  // namespace

void RunLineListBox(const LineListBox& box) {
  if (box.lines.count <= 0) return;
  OpenTitledBox(box.box.x1, box.box.y1, box.box.x2, box.box.y2, kBoxAttr, kTitleAttr, box.title);
  MarkChanged(box);
  const int column = box.box.x1 + 2;
  int line = 1;
  while (line != 0) {
    DrawLines(box, column);
    std::string text = box.lines.get(line);
    const int row = box.box.y1 + line;
    const EditExit exit =
        box.upcase ? EditUpper(column, row, box.width, box.lines.capacity, text, box.refused)
                   : EditText(column, row, box.width, box.lines.capacity, text, box.refused);
    // Every EditExit needs a row in the table; without one the same line would be edited again and
    // the typed text dropped.
    for (const LineMove& move : kLineMoves) {
      if (move.exit != exit) continue;
      if (move.store) {
        if (box.beforeStore) box.beforeStore(line, text);
        box.lines.set(line, text);
      }
      line = move.next(line, box.lines.count);
      break;
    }
    MarkChanged(box);
  }
  HideCursor();
  CloseWindow(true);
}

}  // namespace tvr
