/*
 * Runs the message boxes, the delete question and the key legend on a headless terminal and checks
 * the cells they draw. Keys are queued with Type before the call, because a dialog reads them
 * while it runs. A snap mark in the queue records the screen at that point, so an open box can be
 * examined after it has closed.
 */
#include "ui/messages.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless_terminal.h"
#include "support/screen_text.h"
#include "ui/global_keys.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {
namespace {

using testing::Text;

constexpr std::uint8_t kText = 0x70;  // black on light grey
constexpr std::uint8_t kKey = 0x74;   // red on light grey

class MessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitScreen(terminal_);
    SelectPalette(false);
    SetGlobalKeyActions({});
    // The pattern makes a cell that a closing box fails to restore differ from before_.
    FillRect(0, 1, 79, 22, 0xB0, 0x71);
    before_ = ScreenCells();
  }
  // The actions outlive the fixture, and one test installs a callback that refers to its own local
  // counter.
  void TearDown() override { SetGlobalKeyActions({}); }

  // The screen while the dialog waited for its key.
  const CellGrid& Shown() {
    EXPECT_EQ(terminal_.Snapshots().size(), 1u);
    return terminal_.Snapshots().front();
  }

  HeadlessTerminal terminal_;
  CellGrid before_;
};

TEST_F(MessagesTest, NotEnoughMemoryNamesTheMinimumAndClosesOnAnyKey) {
  terminal_.Type("<snap><F7>");
  NotEnoughMemory(130000);
  EXPECT_FALSE(terminal_.KeysLeft());
  EXPECT_TRUE(ScreenCells().cells == before_.cells);

  const CellGrid& box = Shown();
  EXPECT_EQ(Text(box, 26, 5, 27), "Sorry, not enough memory...");
  const std::string minimum = "You must have a minimum of 130000 Bytes in the information menu.";
  // Lines are centred on 80 columns: these 64 characters start at (80 - 64) / 2 = 8, the 27 above
  // at 26 and the 35 below at 22.
  EXPECT_EQ(Text(box, 8, 6, static_cast<int>(minimum.size())), minimum);
  EXPECT_EQ(Text(box, 22, 7, 35), "Press almost any key to continue...");
  EXPECT_EQ(box.at(8, 6).attr, kText);
  // "Error" in white on red, right-aligned in the top border of columns 6-72.
  EXPECT_EQ(Text(box, 65, 4, 7), "\xB5" "Error\xC6");
  EXPECT_EQ(box.at(66, 4).attr, kErrorTitleAttr);
  EXPECT_EQ(box.at(6, 4).ch, 0xC9);
  EXPECT_EQ(box.at(72, 8).ch, 0xBC);
}

TEST_F(MessagesTest, MessageBoxCentresLinesWithoutAColumn) {
  // Each entry carries its own row, so their order is free. A given column counts from the screen
  // edge, not from x1.
  const MessageLine lines[] = {{kCentered, 6, kPressAnyKey}, {12, 5, "left"}};
  terminal_.Type("<snap>x");
  ShowMessageBox({.x1 = 10, .y1 = 4, .x2 = 69, .y2 = 8, .title = "Note", .lines = lines});
  const CellGrid& box = Shown();
  EXPECT_EQ(Text(box, 28, 6, 23), "Press almost any key...");  // (80 - 23) / 2
  EXPECT_EQ(Text(box, 12, 5, 4), "left");
  EXPECT_EQ(box.at(64, 4).attr, kTitleAttr);
  EXPECT_TRUE(ScreenCells().cells == before_.cells);
}

TEST_F(MessagesTest, DeleteIsConfirmedOnlyByY) {
  struct Case {
    const char* keys;
    bool deleted;
    int shells;
  };
  // Only Y, N and Esc answer. Other keys are swallowed, and A-o and A-j each run the shell action
  // while the question stays open.
  const Case cases[] = {
      {"y", true, 0},  {"Y", true, 0},           {"n", false, 0},
      {"N", false, 0}, {"<Esc>", false, 0},      {"x<Enter><F1><Del>y", true, 0},
      {"<A-o>n", false, 1}, {"<A-j><A-o>Y", true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    int shells = 0;
    GlobalKeyActions actions;
    actions.commandShell = [&] { ++shells; };
    SetGlobalKeyActions(actions);
    terminal_.Type(c.keys);
    EXPECT_EQ(ConfirmDelete(), c.deleted);
    EXPECT_FALSE(terminal_.KeysLeft());
    EXPECT_EQ(shells, c.shells);
    EXPECT_EQ(OpenWindowCount(), 0);
    EXPECT_TRUE(ScreenCells().cells == before_.cells);
  }
}

TEST_F(MessagesTest, DeleteBoxShowsTheQuestionWithARedY) {
  for (const int left : {kDeleteBoxLeft, 18}) {
    SCOPED_TRACE(left);
    HeadlessTerminal terminal;
    InitScreen(terminal);
    terminal.Type("<snap>n");
    ConfirmDelete(left);
    ASSERT_EQ(terminal.Snapshots().size(), 1u);
    const CellGrid& box = terminal.Snapshots().front();
    EXPECT_EQ(Text(box, left + 2, 6, 36), "Press Y to really delete this entry.");
    EXPECT_EQ(box.at(left + 2, 6).attr, kText);
    // Y is the seventh character of the text, hence left + 2 + 6.
    EXPECT_EQ(box.at(left + 8, 6).attr, kKey);
    EXPECT_EQ(box.at(left + 10, 6).attr, kText);
    // The literal is split because a hex escape swallows any hex digits after it, and D is one.
    EXPECT_EQ(Text(box, left + 31, 5, 8), "\xB5" "Delete\xC6");
    EXPECT_EQ(box.at(left + 39, 7).ch, 0xBC);
  }
}

TEST_F(MessagesTest, KeyLegendHasRedKeysAndBlackWords) {
  const LegendEntry legend[] = {{"DEL", "ete "}, {"INS", "ert "}, {"ESC", "-Quit"}};
  ShowKeyLegend(legend);
  const CellGrid& screen = ScreenCells();
  EXPECT_EQ(Text(screen, 1, 24, 22), "DELete INSert ESC-Quit");
  EXPECT_EQ(screen.at(0, 24), (Cell{' ', 0x07}));  // the legend starts at column 1
  // The blanks after "ete" and "ert" count as word cells: 3 + 4 + 3 + 4 + 3 + 5 = 22.
  const std::string colours = "kkkwwwwkkkwwwwkkkwwwww";  // k: key, w: word
  for (std::size_t i = 0; i < colours.size(); ++i) {
    EXPECT_EQ(screen.at(1 + static_cast<int>(i), 24).attr, colours[i] == 'k' ? kKey : kText) << i;
  }
}

TEST_F(MessagesTest, PressAnyKeyTakesExactlyOneKeyOfEitherKind) {
  // If the first call read beyond F5, the letter would be gone and KeysLeft already false.
  terminal_.Type("<F5>a");
  PressAnyKey();
  EXPECT_TRUE(terminal_.KeysLeft());
  PressAnyKey();
  EXPECT_FALSE(terminal_.KeysLeft());
}

}  // namespace
}  // namespace tvr
