/*
 * Runs real programs through the full-screen interface and checks what the user sees and what is
 * left on the screen afterwards. One test maps result codes to texts; the others share a fixture
 * that draws a desktop with an open box on a headless terminal and derives from it the cells
 * expected after a run. A run is then judged by the terminal's suspend, resume and pause counters,
 * by the last frame shown, and by the screen cells and open windows that remain.
 */
#include "tools/run_program.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/headless_terminal.h"
#include "platform/memory.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {
namespace {

TEST(ResultMessageTest, EveryCodeHasItsText) {
  struct Case {
    int result;
    const char* message;
  };
  // The codes form ranges whose offset goes into the text: 768 + 13 gives "Dos-Error-Code 13", and
  // 1791 = 1536 + 255 gives "Dos-Error 255 at redirection." The last five cases lie just outside
  // the known codes (256, 521, 1025, 1792, -1) and must reach the fallback text.
  const Case cases[] = {
      {1, "Dos-Exitcode returned : 1"},
      {8, "Dos-Exitcode returned : 8"},
      {255, "Dos-Exitcode returned : 255"},
      {257, "No Memory left in XMS/EMS/Disk."},
      {258, "Program code too near at begin of program."},
      {511, "No Memory left for swapping."},
      {512, "Program to execute not found."},
      {513, "Invalid Drive"},
      {514, "Invalid Path"},
      {515, "Invalid Filename"},
      {516, "Invalid Drive letter"},
      {517, "Path too long"},
      {518, "Drive not ready"},
      {519, "COMMAND.COM not found"},
      {520, "Error allocating temporary buffer"},
      {768, "Dos-Error-Code 0"},
      {768 + 13, "Dos-Error-Code 13"},
      {1023, "Dos-Error-Code 255"},
      {1024, "Error allocating environmentvariable copy."},
      {1280, "Internal Swap-Error."},
      {1281, "MCB structure error"},
      {1282, "Error swapping program."},
      {1536, "Redirection syntaxerror"},
      {1537, "Dos-Error 1 at redirection."},
      {1791, "Dos-Error 255 at redirection."},
      {256, "Unexpected Error executing program"},
      {521, "Unexpected Error executing program"},
      {1025, "Unexpected Error executing program"},
      {1792, "Unexpected Error executing program"},
      {-1, "Unexpected Error executing program"},
  };
  for (const Case& c : cases) EXPECT_EQ(ResultMessage(c.result), c.message) << c.result;
}

// A desktop with a box on it, as the program shows while a menu is open.
class RunProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitScreen(terminal_);
    SelectPalette(false);
    SetFreeMemoryForTests(std::nullopt);
    FillRect(0, 1, 79, 22, 0xB0, 0x71);
    WriteAt(0, 24, "help line text reaching the clock columns ......................... 12:00:00 |",
            0, 7);
    OpenTitledBox(10, 3, 40, 10, kBoxAttr, kTitleAttr, "Menu");
    WriteAt(12, 5, "an item", 0, 7);
    // Taken after the box and its item are drawn, so the expected screen includes the caller's
    // open window.
    before_ = ScreenCells();
    // What the screen is afterwards: the same, but for the two cells beside the clock.
    expected_ = before_;
    // Columns 70 and 79 enclose columns 71 to 78, eight cells, the width of a time such as
    // 12:00:00. Those cells must come back unchanged.
    expected_.at(70, 24) = Cell{' ', 0x70};
    expected_.at(79, 24) = Cell{' ', 0x70};
  }
  // Open windows and the memory figures live outside the fixture, so anything left over would
  // reach the next test.
  void TearDown() override {
    while (OpenWindowCount() > 0) CloseWindow(true);
    SetFreeMemoryForTests(std::nullopt);
  }

  // Reads what the terminal last displayed, which can differ from ScreenCells: a box that is
  // already closed is still in the last frame.
  std::string ShownText(int x, int y, int length) const { return terminal_.Text(x, y, length); }

  HeadlessTerminal terminal_;
  CellGrid before_;
  CellGrid expected_;
};

TEST_F(RunProgramTest, SuccessGivesTheTerminalAwayAndBringsTheScreenBack) {
  RunProgram("/bin/true");
  EXPECT_EQ(terminal_.Suspends(), 1);
  EXPECT_EQ(terminal_.Resumes(), 1);
  EXPECT_EQ(terminal_.PausedMs(), 0);  // no box
  EXPECT_TRUE(ScreenCells().cells == expected_.cells);
  EXPECT_EQ(OpenWindowCount(), 1);
  EXPECT_EQ(Cursor().shape, CursorShape::Hidden);
}

TEST_F(RunProgramTest, FailureIsShownForTwoSecondsThenGone) {
  struct Case {
    std::string line;
    std::string message;
  };
  const Case cases[] = {
      {"/bin/false", "Dos-Exitcode returned : 1"},
      {"/no/such/dir/TVRNODE.EXE /F /U", "Program to execute not found."},
  };
  for (const Case& c : cases) {
    // The pause counter adds up over both cases, so each one is measured as a difference.
    const int pausedBefore = terminal_.PausedMs();
    RunProgram(c.line);

    // The last frame shown is the box, over the restored screen.
    const std::string title = "DOS-Shell";
    // The title is set against the right edge: 47 - 9 - 1 = 37, so it fills columns 37 to 45 of a
    // box that ends at column 47.
    const int titleX = 47 - static_cast<int>(title.size()) - 1;
    EXPECT_EQ(ShownText(titleX, 14, static_cast<int>(title.size())), title) << c.line;
    EXPECT_EQ(terminal_.Attr(titleX, 14), kErrorTitleAttr);
    EXPECT_EQ(terminal_.Screen().at(5, 14).ch, 0xC9);
    EXPECT_EQ(terminal_.Screen().at(47, 18).ch, 0xBC);
    EXPECT_EQ(ShownText(7, 16, static_cast<int>(c.message.size())), c.message) << c.line;
    EXPECT_EQ(terminal_.Attr(7, 16), 0x70);
    EXPECT_EQ(terminal_.Screen().at(12, 5).ch, 'a');  // the caller's box is back under it
    EXPECT_EQ(terminal_.PausedMs() - pausedBefore, 2000);

    // Closing the box leaves the screen as it was.
    EXPECT_TRUE(ScreenCells().cells == expected_.cells) << c.line;
    EXPECT_EQ(OpenWindowCount(), 1);
  }
  // Two runs, two suspends: the terminal is given away for the program that is not found as well.
  EXPECT_EQ(terminal_.Suspends(), 2);
  EXPECT_EQ(terminal_.Resumes(), 2);
}

TEST_F(RunProgramTest, FileNameReachesTheProgramAsOneArgument) {
  // mkdtemp writes the final name into this array, so it cannot be a string literal.
  char pattern[] = "/tmp/tvr-runprog-XXXXXX";
  const std::string dir = ::mkdtemp(pattern);
  char previous[4096];
  ASSERT_NE(::getcwd(previous, sizeof previous), nullptr);
  ASSERT_EQ(::chdir(dir.c_str()), 0);
  // A shell would split this name at the blank and run both touch commands, leaving pwned and
  // pwned2 in the directory.
  const std::string name = "a b;touch pwned;$(touch pwned2)";
  RunProgramWithArgs("touch", {name});
  EXPECT_EQ(terminal_.PausedMs(), 0);
  EXPECT_EQ(::access(name.c_str(), F_OK), 0);
  EXPECT_NE(::access("pwned", F_OK), 0);
  EXPECT_NE(::access("pwned2", F_OK), 0);
  // Go back before the directory is removed, or the process would be left in a deleted one.
  ASSERT_EQ(::chdir(previous), 0);
  std::system(("rm -rf '" + dir + "'").c_str());
}

// With too little memory to save the screen, nothing runs, the screen is not
// wiped, and the caller's own window is left alone.
TEST_F(RunProgramTest, WithoutMemoryTheScreenAndTheCallersWindowStay) {
  SetFreeMemoryForTests(MemoryFigures{1000, 1000});
  RunProgram("/bin/true");
  EXPECT_EQ(ShownText(7, 16, 25), "Dos-Exitcode returned : 8");
  EXPECT_EQ(terminal_.PausedMs(), 2000);
  // The two cells beside the clock change here too, although no program ran.
  EXPECT_TRUE(ScreenCells().cells == expected_.cells);
  EXPECT_EQ(OpenWindowCount(), 1);
  SetFreeMemoryForTests(std::nullopt);
  CloseWindow(true);
  EXPECT_EQ(ScreenCells().at(12, 5).ch, 0xB0);  // the box closed is the caller's
}

}  // namespace
}  // namespace tvr
