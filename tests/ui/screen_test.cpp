/*
 * Checks the text screen layer through its cell grid: boxes and their shadows, the window stack,
 * the text writer, colours, the idle clock and the cursor. Windows nest: opening one returns its
 * number, counted from 0, and CloseWindow takes the latest off and puts back what it covered. The
 * screen state is global, so SetUp initialises it anew for each test.
 */
#include "ui/screen.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/headless_terminal.h"
#include "support/screen_text.h"
#include "ui/palette.h"

namespace tvr {
namespace {

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitScreen(terminal_);
    SelectPalette(false);
  }
  // Removes the fixed time that the clock test installs, which later tests would otherwise see.
  void TearDown() override { SetTimeOfDaySource({}); }

  // Reads the live grid, so the result reflects the screen at the moment of the call.
  static std::string Row(int y, int x = 0, int n = kScreenColumns) {
    return testing::Text(ScreenCells(), x, y, n);
  }

  HeadlessTerminal terminal_;
};

TEST_F(ScreenTest, BoxTitleSitsInTheTopBorderAndIsCutToWidthLessThree) {
  struct Case {
    std::string title;
    std::string topRow;  // columns 3..17
  };
  // Width here means x2 - x1: 17 - 3 = 14 less three leaves 11 characters, so the long title ends
  // after "long".
  const Case cases[] = {
      {"", "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB"},
      {"Ab", "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xB5" "Ab\xC6\xBB"},
      {"A very long title", "\xC9\xB5" "A very long\xC6\xBB"},
  };
  for (const auto& c : cases) {
    InitScreen(terminal_);
    OpenTitledBox(3, 5, 17, 9, kBoxAttr, kTitleAttr, c.title);
    EXPECT_EQ(Row(5, 3, 15), c.topRow) << c.title;
    if (!c.title.empty()) {
      // The title ends two columns before x2, leaving room for its right mark and the corner: "Ab"
      // starts at 17 - 2 - 1 = 14.
      const int titleStart = 17 - static_cast<int>(std::min<std::size_t>(c.title.size(), 11)) - 1;
      EXPECT_EQ(ScreenCells().at(titleStart, 5).attr, kTitleAttr);
      EXPECT_EQ(ScreenCells().at(titleStart - 1, 5).attr, kBoxAttr);
    }
  }

  // A box too narrow for any of its title (columns 10-12) keeps the two marks
  // inside its own top border and writes nothing to the left of it.
  InitScreen(terminal_);
  FillRect(0, 5, 79, 5, '.', 0x07);
  // 12 - 10 - 3 is negative, so no title character fits. The left mark then replaces the corner in
  // column 10.
  OpenFlatBox(10, 5, 12, 7, kBoxAttr, kTitleAttr, "Title");
  EXPECT_EQ(Row(5, 5, 9), ".....\xB5\xC6\xBB.");
}

TEST_F(ScreenTest, InvertedWindowSavesNothingAndClosesCleanly) {
  FillRect(0, 0, 79, 24, 'x', 0x1E);
  const CellGrid before = ScreenCells();
  // x1 lies right of x2, yet the window still takes number 0, so the caller's CloseWindow stays
  // paired with it.
  EXPECT_EQ(OpenWindow(20, 5, 10, 8), 0);
  CloseWindow(true);
  EXPECT_EQ(OpenWindowCount(), 0);
  EXPECT_TRUE(ScreenCells().cells == before.cells);
}

TEST_F(ScreenTest, ClosingBoxesRestoresTheScreenAndFreesTheirNumbers) {
  SetTextAttr(0x1E);
  // Row 0 lies outside the pattern and under the third box, so this text has to come back as well.
  WriteAt(0, 0, "some text under the boxes");
  FillRect(0, 1, 79, 22, 0xB0, 0x71);
  const CellGrid before = ScreenCells();

  // The boxes overlap, so the backdrop returns only if they are undone in reverse order.
  EXPECT_EQ(OpenTitledBox(10, 5, 40, 12, kBoxAttr, kTitleAttr, "One"), 0);
  EXPECT_EQ(OpenPlainBox(20, 8, 60, 20, kBoxAttr), 1);
  EXPECT_EQ(OpenFlatBox(0, 0, 79, 3, kBoxAttr, kTitleAttr, "Three"), 2);
  EXPECT_EQ(OpenWindowCount(), 3);
  // The shadow of the second box: right strip and lower strip, dark grey.
  EXPECT_EQ(ScreenCells().at(61, 9).attr, 0x08);
  EXPECT_EQ(ScreenCells().at(21, 21).attr, 0x08);
  EXPECT_EQ(ScreenCells().at(20, 21).attr, 0x71);  // shadow starts one column in
  EXPECT_EQ(ScreenCells().at(61, 8).attr, 0x71);   // and one row down

  CloseWindow(true);
  CloseWindow(true);
  CloseWindow(true);
  CloseWindow(true);  // nothing open: no effect
  EXPECT_EQ(OpenWindowCount(), 0);
  EXPECT_TRUE(ScreenCells().cells == before.cells);
  // Numbers start again at 0, and a second window over the same area still gets its own.
  EXPECT_EQ(OpenWindow(1, 1, 2, 2), 0);
  EXPECT_EQ(OpenWindow(1, 1, 2, 2), 1);
}

TEST_F(ScreenTest, WindowRestoresTextWindowAndCursor) {
  SetCursorPos(5, 6);
  OpenShadowWindow(10, 10, 20, 15);
  EXPECT_EQ(TextWindow().x2, 20);
  EXPECT_EQ(TextWindow().y2, 15);
  // Moves the cursor inside the window, so finding it at 5, 6 later proves that closing restored
  // it.
  SetCursorPos(11, 11);
  CloseWindow(true);
  EXPECT_EQ(TextWindow().x2, 79);
  EXPECT_EQ(Cursor().x, 5);
  EXPECT_EQ(Cursor().y, 6);
}

TEST_F(ScreenTest, MonochromeShadowIsDrawnWithShadeCharacters) {
  SetColourDisplay(false);
  FillRect(0, 0, 79, 24, 'x', 0x70);
  OpenShadowWindow(10, 10, 20, 15);
  // The shadow lies where it does in colour, one column right of x2 and one row below y2, but is
  // made of characters.
  EXPECT_EQ(ScreenCells().at(21, 11).ch, 0xB1);
  EXPECT_EQ(ScreenCells().at(21, 11).attr, 0x07);
  EXPECT_EQ(ScreenCells().at(11, 16).ch, 0xB1);
}

TEST_F(ScreenTest, TextWriterWrapsAtColumn80AndNeverScrolls) {
  SetTextAttr(0x07);
  WriteAt(78, 3, "abcd");
  EXPECT_EQ(Row(3, 78, 2), "ab");
  EXPECT_EQ(Row(4, 0, 2), "cd");
  EXPECT_EQ(OutputX(), 2);

  WriteAt(0, 0, "top");
  WriteAt(78, 24, "xyz");
  EXPECT_EQ(Row(24, 78, 2), "xy");
  EXPECT_EQ(Row(0, 0, 3), "top");  // nothing moved up

  // A carriage return goes to column 0, and a line feed moves down without changing the column, so
  // d lands in column 1. Backspace steps back without erasing, and e then overwrites d.
  WriteAt(5, 5, "ab\rc\nd\bef");
  EXPECT_EQ(Row(5, 0, 7), "c    ab");
  EXPECT_EQ(Row(6, 0, 3), " ef");
}

TEST_F(ScreenTest, ColoursAreSetIndependently) {
  SetTextAttr(0x00);
  SetTextColor(14);
  SetTextBackground(1);
  // The background fills the high four bits and the foreground the low four: 1 and 14 give 0x1E.
  EXPECT_EQ(TextAttr(), 0x1E);
  SetTextColor(4);
  EXPECT_EQ(TextAttr(), 0x14);
}

TEST_F(ScreenTest, ClockShowsTwoDigitTimeEveryNineteenPasses) {
  SetTimeOfDaySource([] { return TimeOfDay{9, 5, 3}; });
  for (int i = 0; i < 21; ++i) IdleTick();  // the counter starts at -1
  EXPECT_EQ(Row(24, 71, 8), "09:05:03");
  EXPECT_EQ(ScreenCells().at(71, 24).attr, 0x71);

  SetTimeOfDaySource([] { return TimeOfDay{23, 59, 58}; });
  // Eighteen passes must keep the old time and the next one show the new, which fixes the interval
  // at exactly 19.
  for (int i = 0; i < 18; ++i) IdleTick();
  EXPECT_EQ(Row(24, 71, 8), "09:05:03");
  IdleTick();
  EXPECT_EQ(Row(24, 71, 8), "23:59:58");
}

TEST_F(ScreenTest, HideCursorParksItBelowTheLastRow) {
  LineCursor();
  SetCursorPos(3, 3);
  HideCursor();
  EXPECT_EQ(Cursor().shape, CursorShape::Hidden);
  // Rows count from 0, so kScreenRows is the first row below the screen.
  EXPECT_EQ(Cursor().y, kScreenRows);
}

}  // namespace
}  // namespace tvr
