/*
 * Keeps the whole screen as a grid of cells in one shared state, together with the output
 * position, the current attribute, the cursor and a stack of open windows. Drawing changes only
 * that grid; the terminal sees it when PresentScreen passes grid and cursor to the backend.
 * Opening a window saves the cells it will cover, and closing takes the top record and can put
 * them back, so windows must be closed in the reverse order of opening. InitScreen comes first, as
 * it resets this state and sets the backend.
 */
#include "ui/screen.h"

#include <algorithm>
#include <bitset>
#include <cstdio>
#include <vector>

#include "platform/clock.h"
#include "platform/memory.h"
#include "ui/palette.h"

namespace tvr {

namespace {

constexpr int kWindowNumbers = 512;
constexpr int kWindowRecordOverhead = 20;  // bytes of a window record besides its cells

// What CloseWindow needs to undo an opening: the covered cells row by row from the top left, and
// the text window and cursor position of before.
struct WindowRecord {
  bool hasShadow = false;
  int number = 0;
  Rect rect;
  Rect previousWindow;
  int previousCursorX = 0;
  int previousCursorY = 0;
  std::vector<Cell> saved;
};

struct ScreenState {
  TerminalBackend* backend = nullptr;
  CellGrid grid;
  // Where WriteText puts its next character; separate from the visible cursor below, which only
  // the cursor calls and CloseWindow move.
  int outX = 0;
  int outY = 0;
  std::uint8_t attr = 0x07;
  Rect textWindow;
  CursorState cursor;
  bool colour = true;
  std::vector<WindowRecord> windows;  // bottom first, top last
  std::bitset<kWindowNumbers> numbersInUse;
  std::int32_t idleCounter = -1;
};

ScreenState gScreen;

bool OnScreen(int x, int y) { return CellGrid::Contains(x, y); }

// Cells off the screen are dropped here, so callers may draw shapes that reach over an edge.
void Store(int x, int y, std::uint8_t ch, std::uint8_t attr) {
  if (OnScreen(x, y)) gScreen.grid.at(x, y) = Cell{ch, attr};
}

}  // namespace

void InitScreen(TerminalBackend& backend) {
  // Also forgets all open windows without restoring their cells.
  gScreen = ScreenState{};
  gScreen.backend = &backend;
}

// Needs an earlier InitScreen; Beep and PresentScreen, by contrast, do nothing while no backend is
// set.
TerminalBackend& Backend() { return *gScreen.backend; }

void SetColourDisplay(bool colour) { gScreen.colour = colour; }
bool ColourDisplay() { return gScreen.colour; }
const CellGrid& ScreenCells() { return gScreen.grid; }

void GotoXY(int x, int y) {
  gScreen.outX = x;
  gScreen.outY = y;
}
int OutputX() { return gScreen.outX; }
int OutputY() { return gScreen.outY; }

void SetTextColor(int fg) {
  // The low four bits are the foreground, the high four the background: colour 4 on attribute 0x70
  // gives 0x74.
  gScreen.attr = static_cast<std::uint8_t>((gScreen.attr & 0xF0) | (fg & 0x0F));
}
void SetTextBackground(int bg) {
  gScreen.attr = static_cast<std::uint8_t>((gScreen.attr & 0x0F) | ((bg & 0x0F) << 4));
}
void SetTextAttr(std::uint8_t attr) { gScreen.attr = attr; }
std::uint8_t TextAttr() { return gScreen.attr; }

void WriteText(std::string_view s) {
  for (const char c : s) {
    const auto ch = static_cast<std::uint8_t>(c);
    switch (ch) {
      case '\r': gScreen.outX = 0; break;
      case '\n': ++gScreen.outY; break;
      case 8:
        // A backspace only moves the position and erases nothing; from column 0 it goes to the end
        // of the row above, and at the top left it stays.
        if (gScreen.outX > 0) {
          --gScreen.outX;
        } else if (gScreen.outY > 0) {
          --gScreen.outY;
          gScreen.outX = kScreenColumns - 1;
        }
        break;
      case 7: Beep(); break;
      default:
        Store(gScreen.outX, gScreen.outY, ch, gScreen.attr);
        // Text wraps at the screen's edge, not at the text window's, and nothing scrolls: what
        // runs below the last row is dropped by Store.
        if (++gScreen.outX >= kScreenColumns) {
          gScreen.outX = 0;
          ++gScreen.outY;
        }
    }
  }
}

void WriteAt(int x, int y, std::string_view s) {
  GotoXY(x, y);
  WriteText(s);
}

void WriteAt(int x, int y, std::string_view s, int fg, int bg) {
  // The colours stay set afterwards and apply to later WriteText calls.
  SetTextColor(fg);
  SetTextBackground(bg);
  WriteAt(x, y, s);
}

void ClearScreen() {
  FillRect(0, 0, kScreenColumns - 1, kScreenRows - 1, ' ', gScreen.attr);
  GotoXY(0, 0);
}

void CenterText(int y, std::string_view s) {
  WriteAt((kScreenColumns - static_cast<int>(s.size())) / 2, y, s);
}

void PutCell(int x, int y, std::uint8_t ch, std::uint8_t attr) { Store(x, y, ch, attr); }

void WriteCells(int x, int y, std::uint8_t attr, std::string_view s) {
  // Control codes are stored as characters here, long text is clipped instead of wrapped, and
  // neither the output position nor the current attribute changes.
  for (const char c : s) Store(x++, y, static_cast<std::uint8_t>(c), attr);
}

void FillRect(int x1, int y1, int x2, int y2, std::uint8_t ch, std::uint8_t attr) {
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) Store(x, y, ch, attr);
  }
}

void PaintRect(int x1, int y1, int x2, int y2, std::uint8_t attr) {
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if (OnScreen(x, y)) gScreen.grid.at(x, y).attr = attr;
    }
  }
}

void DrawFrame(int x1, int y1, int x2, int y2, int style, std::uint8_t attr) {
  // A style outside 1 to 4 falls back to 2, which keeps the table index in range.
  const std::uint8_t* f = kFrameChars[(style >= 1 && style <= 4 ? style : 2) - 1];
  Store(x1, y1, f[0], attr);
  Store(x2, y1, f[1], attr);
  Store(x1, y2, f[2], attr);
  Store(x2, y2, f[3], attr);
  for (int x = x1 + 1; x < x2; ++x) {
    Store(x, y1, f[5], attr);
    Store(x, y2, f[5], attr);
  }
  for (int y = y1 + 1; y < y2; ++y) {
    Store(x1, y, f[4], attr);
    Store(x2, y, f[4], attr);
  }
}

void ShadeRect(int x1, int y1, int x2, int y2) {
  if (gScreen.colour) {
    // On a colour display the text under the shadow stays and only its attribute changes; the
    // other branch overwrites the characters too.
    PaintRect(x1, y1, x2, y2, 0x08);
  } else {
    FillRect(x1, y1, x2, y2, 0xB1, 0x07);
  }
}

void SetCursorPos(int x, int y) {
  gScreen.cursor.x = x;
  gScreen.cursor.y = y;
}

// The terminal has one bar and one block shape; the scan lines of the two
// adapters (6-7 / 12-13 for the line, 0-7 / 0-13 for the block) both map there.
void LineCursor() { gScreen.cursor.shape = CursorShape::Line; }
void BlockCursor() { gScreen.cursor.shape = CursorShape::Block; }

void HideCursor() {
  gScreen.cursor.shape = CursorShape::Hidden;
  gScreen.cursor.x = 0;
  // The row just below the last one, so the position is off the screen as well. SetCursorPos alone
  // does not show the cursor again; a shape must be chosen.
  gScreen.cursor.y = kScreenRows;
}

const CursorState& Cursor() { return gScreen.cursor; }

int OpenWindow(int x1, int y1, int x2, int y2) {
  // Two bytes a cell plus the record: a window of 41 by 4 cells needs 41 * 4 * 2 + 20 = 348 bytes.
  // Too little memory returns -1 before anything has changed.
  const long long size =
      static_cast<long long>(y2 - y1 + 1) * (x2 - x1 + 1) * 2 + kWindowRecordOverhead;
  if (FreeMemory().largest < size) return -1;
  int number = 0;
  // Takes the lowest free number, so the number of a closed window is given out again.
  while (number < kWindowNumbers && gScreen.numbersInUse.test(static_cast<std::size_t>(number))) {
    ++number;
  }
  if (number == kWindowNumbers) return -1;

  WindowRecord record;
  record.number = number;
  record.rect = Rect{x1, y1, x2, y2};
  record.previousWindow = gScreen.textWindow;
  record.previousCursorX = gScreen.cursor.x;
  record.previousCursorY = gScreen.cursor.y;
  // An inverted rectangle holds no cells (and must not ask for a negative count).
  record.saved.reserve(static_cast<std::size_t>(std::max(y2 - y1 + 1, 0)) *
                       static_cast<std::size_t>(std::max(x2 - x1 + 1, 0)));
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      // Off-screen cells get a placeholder, so that the saved cells keep the order in which
      // CloseWindow counts through them.
      record.saved.push_back(OnScreen(x, y) ? gScreen.grid.at(x, y) : Cell{});
    }
  }
  gScreen.windows.push_back(std::move(record));
  gScreen.textWindow = Rect{x1, y1, x2, y2};
  gScreen.numbersInUse.set(static_cast<std::size_t>(number));
  return number;
}

int OpenShadowWindow(int x1, int y1, int x2, int y2) {
  // The saved area is one column and one row larger than the box, so closing also removes the
  // shadow; the text window is then set back to the box itself.
  const int number = OpenWindow(x1, y1, x2 + 1, y2 + 1);
  if (number < 0) return number;
  gScreen.windows.back().hasShadow = true;
  gScreen.textWindow = Rect{x1, y1, x2, y2};
  // The right strip includes the bottom corner and the lower strip stops at x2, so no cell is
  // shaded twice.
  ShadeRect(x2 + 1, y1 + 1, x2 + 1, y2 + 1);
  ShadeRect(x1 + 1, y2 + 1, x2, y2 + 1);
  return number;
}

// Closes the window opened last and does nothing when none is open. Without restore the drawn
// cells stay, but the text window and cursor position still go back; the cursor's shape is left
// alone.
void CloseWindow(bool restore) {
  if (gScreen.windows.empty()) return;
  WindowRecord& top = gScreen.windows.back();
  gScreen.numbersInUse.reset(static_cast<std::size_t>(top.number));
  if (restore) {
    std::size_t i = 0;
    for (int y = top.rect.y1; y <= top.rect.y2; ++y) {
      for (int x = top.rect.x1; x <= top.rect.x2; ++x) {
        if (OnScreen(x, y)) gScreen.grid.at(x, y) = top.saved[i];
        // Counts off-screen cells too, as they were saved with the rest.
        ++i;
      }
    }
  }
  gScreen.textWindow = top.previousWindow;
  gScreen.cursor.x = top.previousCursorX;
  gScreen.cursor.y = top.previousCursorY;
  gScreen.windows.pop_back();
}

int OpenBox(int x1, int y1, int x2, int y2, std::uint8_t attr, std::uint8_t titleAttr,
            bool shadow, std::string_view title) {
  const int number = shadow ? OpenShadowWindow(x1, y1, x2, y2) : OpenWindow(x1, y1, x2, y2);
  if (number >= 0) {
    DrawFrame(x1, y1, x2, y2, 2, attr);
    FillRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1, ' ', attr);
  }
  if (!title.empty()) {
    // A box too narrow for any of the title keeps only the two marks.
    const auto room = static_cast<std::size_t>(std::max(x2 - x1 - 3, 0));
    // Cutting to this room keeps the left mark off the corner: with x1 = 5 and x2 = 44 at most 36
    // characters stay, and the mark lands on column 6.
    title = title.substr(0, std::min(title.size(), room));
    // 0xB5, the title and 0xC6 end one column before the top-right corner.
    const int start = x2 - static_cast<int>(title.size()) - 2;
    Store(start, y1, 0xB5, attr);
    WriteCells(start + 1, y1, titleAttr, title);
    Store(x2 - 1, y1, 0xC6, attr);
  }
  return number;
}

int OpenTitledBox(int x1, int y1, int x2, int y2, std::uint8_t attr, std::uint8_t titleAttr,
                  std::string_view title) {
  return OpenBox(x1, y1, x2, y2, attr, titleAttr, true, title);
}

int OpenPlainBox(int x1, int y1, int x2, int y2, std::uint8_t attr) {
  return OpenBox(x1, y1, x2, y2, attr, attr, true, "");
}

int OpenFlatBox(int x1, int y1, int x2, int y2, std::uint8_t attr, std::uint8_t titleAttr,
                std::string_view title) {
  return OpenBox(x1, y1, x2, y2, attr, titleAttr, false, title);
}

int OpenWindowCount() { return static_cast<int>(gScreen.windows.size()); }
const Rect& TextWindow() { return gScreen.textWindow; }

void Beep() {
  if (gScreen.backend != nullptr) gScreen.backend->Beep();
}

void IdleTick() {
  // From -1 the clock is first drawn on the 21st call. RefreshClock leaves the counter at 1, so
  // later redraws come every 19 calls, while ResetIdleCounter brings back the longer wait.
  if (++gScreen.idleCounter < 20) return;
  RefreshClock();
}

void RefreshClock() {
  const TimeOfDay now = CurrentTimeOfDay();
  char text[16];
  // The remainders keep each part to two digits, so the text fills columns 71 to 78 and fits the
  // buffer.
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", now.hour % 100, now.minute % 100,
                now.second % 100);
  WriteCells(71, 24, Attr(Colors().Blue, Colors().LightGray), text);
  gScreen.idleCounter = 1;
}

void ResetIdleCounter() { gScreen.idleCounter = -1; }

void PresentScreen() {
  if (gScreen.backend != nullptr) gScreen.backend->Present(gScreen.grid, gScreen.cursor);
}

}  // namespace tvr
