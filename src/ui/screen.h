#pragma once
// The text screen: 80 x 25 cells written directly, a text writer at an output
// position in a current attribute, the hardware cursor, the stack of windows
// that save what lies beneath them, framed boxes, and the clock on row 24.
#include <cstdint>
#include <string_view>

#include "platform/cell_grid.h"
#include "platform/terminal_backend.h"

namespace tvr {

struct Rect {
  int x1 = 0, y1 = 0, x2 = kScreenColumns - 1, y2 = kScreenRows - 1;
};

// Connects the screen to the terminal that shows it and empties all state:
// cleared cells, output position 0,0, whole-screen text window, no windows.
void InitScreen(TerminalBackend& backend);
TerminalBackend& Backend();

// The colour flag: off on a monochrome display, where shadows and cursor
// shapes differ. Terminals are colour displays; tests switch it off.
void SetColourDisplay(bool colour);
bool ColourDisplay();

// The cells as the program has drawn them so far.
const CellGrid& ScreenCells();

// --- text writer -----------------------------------------------------------
void GotoXY(int x, int y);
int OutputX();
int OutputY();
void SetTextColor(int fg);
void SetTextBackground(int bg);
void SetTextAttr(std::uint8_t attr);
std::uint8_t TextAttr();
// Prints at the output position in the current attribute: wraps after column
// 79, never scrolls; CR, LF, BS and BEL act as on a terminal.
void WriteText(std::string_view s);
// GotoXY, then WriteText.
void WriteAt(int x, int y, std::string_view s);
// WriteAt in the given colours (the current attribute becomes fg on bg).
void WriteAt(int x, int y, std::string_view s, int fg, int bg);
void ClearScreen();
void CenterText(int y, std::string_view s);

// --- direct cell operations --------------------------------------------------
void PutCell(int x, int y, std::uint8_t ch, std::uint8_t attr);
void WriteCells(int x, int y, std::uint8_t attr, std::string_view s);
void FillRect(int x1, int y1, int x2, int y2, std::uint8_t ch, std::uint8_t attr);
void PaintRect(int x1, int y1, int x2, int y2, std::uint8_t attr);
void DrawFrame(int x1, int y1, int x2, int y2, int style, std::uint8_t attr);
void ShadeRect(int x1, int y1, int x2, int y2);

// --- hardware cursor -----------------------------------------------------------
void SetCursorPos(int x, int y);
void LineCursor();
void BlockCursor();
void HideCursor();
const CursorState& Cursor();

// --- windows ---------------------------------------------------------------------
int OpenWindow(int x1, int y1, int x2, int y2);
int OpenShadowWindow(int x1, int y1, int x2, int y2);
void CloseWindow(bool restore = true);
int OpenBox(int x1, int y1, int x2, int y2, std::uint8_t attr, std::uint8_t titleAttr,
            bool shadow, std::string_view title);
int OpenTitledBox(int x1, int y1, int x2, int y2, std::uint8_t attr, std::uint8_t titleAttr,
                  std::string_view title);
int OpenPlainBox(int x1, int y1, int x2, int y2, std::uint8_t attr);
int OpenFlatBox(int x1, int y1, int x2, int y2, std::uint8_t attr, std::uint8_t titleAttr,
                std::string_view title);
int OpenWindowCount();
const Rect& TextWindow();

// --- sound, idle time, the clock -------------------------------------------------
void Beep();
// Called once per pass of every key-waiting loop: refreshes the clock on row 24
// every 19 passes.
void IdleTick();
// Writes the time of day into the clock now and starts the pass count
// afresh, as a count reaching 20 does: for a wait that ran to the next second.
void RefreshClock();
// Restarts the pass counter so that the next IdleTick starts a fresh count.
void ResetIdleCounter();

// Shows the screen as drawn so far (only what changed reaches the terminal).
void PresentScreen();

// Frame character sets by style (1 single, 2 double, 3 and 4 blocks):
// top-left, top-right, lower-left, lower-right, vertical, horizontal.
inline constexpr std::uint8_t kFrameChars[4][6] = {
    {0xDA, 0xBF, 0xC0, 0xD9, 0xB3, 0xC4},
    {0xC9, 0xBB, 0xC8, 0xBC, 0xBA, 0xCD},
    {0xB1, 0xB1, 0xB1, 0xB1, 0xB1, 0xB1},
    {0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB},
};

}  // namespace tvr
