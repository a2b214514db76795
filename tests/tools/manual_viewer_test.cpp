// The manual viewer on screen: the shipped manual opened at a topic's
// heading, the boxes for a missing and a modified manual, paging and its
// limits, page jumps, long lines, the keyword search on a manual of another
// edition, and manuals of odd shapes that must still open.
#include "tools/manual_viewer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/dos_path.h"
#include "platform/headless_terminal.h"
#include "support/scratch_dir.h"
#include "support/screen_text.h"
#include "tools/manual_tables.h"
#include "ui/global_keys.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {
namespace {

using testing::Padded;
using testing::Repeat;
using testing::ScratchDir;
using testing::Text;
using testing::TitleOf;
using testing::Trimmed;

const std::string kShippedHome = std::string(TVR_SOURCE_DIR) + "/demo/";

// n lines "Line 0000" .. of 64 characters each, 66 bytes with the line end.
std::string Lines(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) {
    std::string line = "Line " + std::to_string(10000 + i).substr(1);
    line.resize(64, '.');
    s += line + "\r\n";
  }
  return s;
}

std::string LineText(int i) {
  return Padded(Lines(i + 1).substr(66 * static_cast<std::size_t>(i), 64), 76);
}

class ManualViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitScreen(terminal_);
    SelectPalette(false);
    SetGlobalKeyActions({});
    FillRect(0, 0, 79, 24, 0xB0, 0x71);
  }
  void TearDown() override { SetGlobalKeyActions({}); }

  std::string Home() const { return dir_.path() + "/"; }
  void Write(const std::string& bytes) const {
    std::ofstream(dir_.path() + "/TOVRIN.DOC", std::ios::binary) << bytes;
  }
  // Opens the viewer at topic in home and types keys; every key is used.
  void Show(int topic, const std::string& keys, const std::string& home) {
    terminal_.Type(keys);
    ShowManual(topic, home);
    EXPECT_FALSE(terminal_.KeysLeft());
    EXPECT_EQ(OpenWindowCount(), 0);
  }
  // A manual of another edition: the warning box takes the first key.
  void ShowOther(int topic, const std::string& keys) { Show(topic, "<Esc>" + keys, Home()); }

  const CellGrid& Snap(std::size_t i = 0) { return terminal_.Snapshots().at(i); }
  static std::string PageRow(const CellGrid& g, int row) { return Text(g, 2, 2 + row, 76); }
  static std::string Position(const CellGrid& g) { return Text(g, 2, 23, 7); }

  HeadlessTerminal terminal_;
  ScratchDir dir_{"manual-viewer"};
};

TEST_F(ManualViewerTest, ShippedManualOpensAtTheTopicsHeading) {
  Show(3587, "<snap><Home><snap><End><snap><PgDn><snap><Down><snap><Esc>", kShippedHome);
  const CellGrid& g = Snap(0);  // Modem -> Hard+Soft -> BaudRate, no warning first
  EXPECT_EQ(TitleOf(g, 78, 1, "TOVRIN.DOC"), "TOVRIN.DOC");
  EXPECT_EQ(PageRow(g, 0), Padded("14.3  BaudRate", 76));
  EXPECT_EQ(PageRow(g, 1), Padded("--------------", 76));
  EXPECT_EQ(g.at(2, 2).attr, 0x70);
  EXPECT_EQ(g.at(77, 22).attr, 0x70);
  EXPECT_EQ(Text(g, 2, 23, 1), " ");
  EXPECT_EQ(g.at(2, 23).attr, 0x70);
  EXPECT_EQ(g.at(8, 23).attr, 0x7F);  // the rest of the double line, White on LightGray
  const std::string shown = Text(g, 3, 23, 4);
  EXPECT_EQ(shown.substr(2), "% ");
  const int percent = std::stoi(shown);
  EXPECT_GT(percent, 50);
  EXPECT_LT(percent, 100);
  // Home: the title page; End and PgDn after it: the last screenful, 100%.
  EXPECT_EQ(Trimmed(PageRow(Snap(1), 2)), std::string(33, ' ') + "TVRSETUP");
  EXPECT_EQ(Position(Snap(1)), " 0% \xCD\xCD\xCD");
  for (const std::size_t i : {2, 3, 4}) {
    EXPECT_EQ(Position(Snap(i)), " 100% \xCD") << i;
    for (int r = 0; r < 21; ++r) EXPECT_EQ(PageRow(Snap(i), r), PageRow(Snap(2), r)) << i;
  }
}

TEST_F(ManualViewerTest, TopicsWithoutAHeadingOpenAtTheStart) {
  for (const int topic : {1, 9999}) {
    terminal_.Type("<snap><Esc>");
    ShowManual(topic, kShippedHome);
  }
  for (const std::size_t i : {0, 1}) {
    EXPECT_EQ(PageRow(Snap(i), 0), std::string(76, ' '));
    EXPECT_EQ(Trimmed(PageRow(Snap(i), 2)), std::string(33, ' ') + "TVRSETUP");
    EXPECT_EQ(Position(Snap(i)), " 0% \xCD\xCD\xCD");
  }
}

TEST_F(ManualViewerTest, PageJumps) {
  struct Case {
    const char* keys;  // after F4
    std::string firstRow;
  } const cases[] = {
      {"5<Enter>", Padded(Padded("TVRSETUP - Manual", 68) + "Page 5", 76)},
      {"88<Enter>", Padded(Padded("TVRSETUP - Manual", 67) + "Page 88", 76)},
      {"0<Enter>", std::string(76, ' ')},
      {"89<Enter>", std::string(76, ' ')},
      {"<Enter>", std::string(76, ' ')},
      {"12<Esc>", Padded("14.3  BaudRate", 76)},  // Esc: the page stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    terminal_ = HeadlessTerminal();
    InitScreen(terminal_);
    Show(3587, std::string("<F4><snap>") + c.keys + "<snap><Esc>", kShippedHome);
    EXPECT_EQ(TitleOf(Snap(0), 35, 8, "Page"), "Page");
    EXPECT_EQ(PageRow(Snap(1), 0), c.firstRow);
  }
}

TEST_F(ManualViewerTest, HelpBoxNamesTheKeys) {
  Show(1, "<F1><snap>x<Esc>", kShippedHome);
  const CellGrid& g = Snap();
  EXPECT_EQ(TitleOf(g, 60, 4, "Help"), "Help");
  EXPECT_EQ(Text(g, 28, 6, 23), "=> F4 - Jump to Page <=");
  EXPECT_EQ(Text(g, 27, 7, 25), "=> F7 - Search Keyword <=");
  EXPECT_EQ(Text(g, 20, 10, 39), "VERY slow, but I'll try to change it...");
  EXPECT_EQ(Text(g, 28, 12, 23), "Press almost any Key...");
  EXPECT_EQ(g.at(28, 12).attr, 0x70);
}

TEST_F(ManualViewerTest, MissingManualIsReported) {
  const std::string longHome = "C:\\" + std::string(60, 'D') + "\\";
  struct Case {
    std::string home;
    std::string shown;
  } const cases[] = {
      {"C:\\TVR\\", "C:\\TVR\\"},
      {longHome, longHome.substr(0, 45) + "..."},
  };
  SetDriveMap({{'C', dir_.path()}});
  for (const Case& c : cases) {
    Show(257, "<snap>x", c.home);
    const CellGrid& g = terminal_.Snapshots().back();
    EXPECT_EQ(TitleOf(g, 65, 8, "TOVRIN.DOC"), "TOVRIN.DOC");
    EXPECT_EQ(Text(g, 15, 9, 49), "Sorry, but the File TOVRIN.DOC was not found at :");
    const int x = (80 - static_cast<int>(c.shown.size())) / 2;
    EXPECT_EQ(Text(g, x, 10, static_cast<int>(c.shown.size())), c.shown);
    EXPECT_EQ(Text(g, 28, 12, 23), "Press almost any key...");
  }
  SetDriveMap({});
}

TEST_F(ManualViewerTest, ModifiedManualWarnsThenFindsTheHeading) {
  // Another edition: the headings stand elsewhere than the tables say.
  Write(Lines(30) + "1.1  Address\r\n" + Lines(30) + "1.1  Address is written so\r\n");
  Show(257, "<snap>x<snap><Esc>", Home());
  const CellGrid& warning = Snap(0);
  EXPECT_EQ(TitleOf(warning, 65, 8, "TOVRIN.DOC"), "TOVRIN.DOC");
  EXPECT_EQ(Text(warning, 16, 9, 48), "Ooops... It seems you have a modified TOVRIN.DOC");
  EXPECT_EQ(Text(warning, 17, 10, 45), "The program will continue, but most likely it");
  EXPECT_EQ(Text(warning, 18, 11, 43), "won't find the correct topic in the file...");
  EXPECT_EQ(Text(warning, 28, 13, 23), "Press almost any key...");
  EXPECT_EQ(PageRow(Snap(1), 0), Padded("1.1  Address", 76));
  EXPECT_EQ(PageRow(Snap(1), 1), LineText(0));

  // A heading the other edition lacks: the start of the file. The shipped
  // manual changed by one byte counts as another edition too.
  ShowOther(3587, "<snap><Esc>");
  EXPECT_EQ(PageRow(Snap(2), 0), LineText(0));
  std::ifstream in(kShippedHome + "TOVRIN.DOC", std::ios::binary);
  std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  shipped[100] = shipped[100] == 'x' ? 'y' : 'x';
  Write(shipped);
  Show(3587, "<snap>x<snap><Esc>", Home());
  EXPECT_EQ(Text(Snap(3), 16, 9, 48), "Ooops... It seems you have a modified TOVRIN.DOC");
  EXPECT_EQ(PageRow(Snap(4), 0), Padded("14.3  BaudRate", 76));
}

TEST_F(ManualViewerTest, ScrollingStaysWithinTheFile) {
  // A line of 100 characters takes two rows; a line of 3000 bytes is passed
  // over by Up to its start.
  Write("short\r\n" + std::string(100, 'a') + "\r\n" + std::string(3000, 'x') + "\r\n" + Lines(40));
  ShowOther(1,
            "<snap><Up><snap><Down><Down><Down><snap><Up><snap><Up><Up><snap><PgDn><snap>"
            "<PgUp><snap><Esc>");
  EXPECT_EQ(PageRow(Snap(0), 0), Padded("short", 76));
  EXPECT_EQ(PageRow(Snap(0), 1), std::string(76, 'a'));
  EXPECT_EQ(PageRow(Snap(0), 2), Padded(std::string(24, 'a'), 76));
  EXPECT_EQ(PageRow(Snap(0), 3), std::string(76, 'x'));
  EXPECT_EQ(PageRow(Snap(1), 0), Padded("short", 76));  // Up at 0 stays
  EXPECT_EQ(Position(Snap(1)), " 0% \xCD\xCD\xCD");
  EXPECT_EQ(PageRow(Snap(2), 0), LineText(0));           // three lines down
  EXPECT_EQ(PageRow(Snap(3), 0), std::string(76, 'x'));  // Up over 3000 bytes
  EXPECT_EQ(PageRow(Snap(3), 1), std::string(76, 'x'));
  EXPECT_EQ(PageRow(Snap(4), 0), Padded("short", 76));
  // PgDn: the bytes the page used; the 21 rows held short, a, the 40 rows
  // of x and nothing more.
  EXPECT_EQ(PageRow(Snap(5), 0), std::string(76, 'x'));
  EXPECT_EQ(PageRow(Snap(6), 0), Padded("short", 76));
}

TEST_F(ManualViewerTest, TheWheelScrollsThreeLinesAndARightClickLeaves) {
  Write(Lines(60));
  ShowOther(1, "<WheelDown 40,10><snap><WheelDown 40,10><WheelUp 3,3><snap>"
               "<Click 40,10><snap><RightClick 40,10>");
  EXPECT_EQ(PageRow(Snap(0), 0), LineText(3));
  EXPECT_EQ(PageRow(Snap(1), 0), LineText(3));
  EXPECT_EQ(PageRow(Snap(2), 0), LineText(3));  // a click does nothing here
}

TEST_F(ManualViewerTest, ManualsOfOddShapesOpen) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string firstRowAtEnd;
    const char* position;  // at the end
  } const cases[] = {
      {"empty", "", std::string(76, ' '), " 100% \xCD"},
      {"three lines", "one\r\ntwo\r\nthree\r\n", Padded("one", 76), " 100% \xCD"},
      {"21 lines", Lines(21), LineText(1), " 100% \xCD"},
      {"no line ends", std::string(5000, 'n'), std::string(76, 'n'), " 100% \xCD"},
      {"last lines over 4096 bytes",
       Lines(10) + std::string(300, 'w') + "\r\n" + std::string(5000, 'v') + "\r\n",
       std::string(76, 'v'), " 100% \xCD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    terminal_ = HeadlessTerminal();
    InitScreen(terminal_);
    Write(c.bytes);
    ShowOther(1, "<Down><PgDn><Up><PgUp><End><PgDn><Down><snap><Esc>");
    EXPECT_EQ(PageRow(Snap(), 0), c.firstRowAtEnd);
    EXPECT_EQ(Position(Snap()), c.position);
  }
}

TEST_F(ManualViewerTest, SearchFindsEveryOccurrence) {
  std::string text = Lines(300);  // 19800 bytes, lines of 66
  auto plant = [&](int line, std::size_t column, const std::string& word) {
    text.replace(66 * static_cast<std::size_t>(line) + column, word.size(), word);
  };
  plant(5, 10, "AAAB");
  plant(150, 20, "xaab");
  text.replace(4092, 9, "SPLITWORD");  // line 62 from its start, over byte 4096
  Write(text);
  ShowOther(1,
            "<F7><snap>aab<Enter><snap>"   // overlapping prefix: line 5 from its start
            "<F7>AAB<Enter><snap>"         // the same text again: the next one
            "<F7>AAB<Enter><snap>x<snap>"  // no more: said on row 24, page kept
            "<Home><F7>splitword<Enter><snap>"
            "<F7>x<Esc><snap><Esc>");
  EXPECT_EQ(TitleOf(Snap(0), 75, 8, "Search"), "Search");
  EXPECT_EQ(PageRow(Snap(1), 0),
            Padded(Lines(6).substr(5 * 66, 10) + "AAAB" + std::string(50, '.'), 76));
  EXPECT_EQ(Text(Snap(2), 2, 2, 24), Lines(151).substr(150 * 66, 20) + "xaab");
  const std::string row24 = Text(Snap(3), 1, 24, 69);
  EXPECT_EQ(row24, Padded("Sorry, the keyword was not found...", 69));
  EXPECT_EQ(Snap(3).at(1, 24).attr, 0x70);
  EXPECT_EQ(PageRow(Snap(3), 0), PageRow(Snap(2), 0));
  EXPECT_EQ(Text(Snap(4), 1, 24, 69), std::string(69, '\xB0'));  // gone with the next key
  // Across the first 4096-byte block: the match begins a line, so the page
  // begins one line earlier, as Up from the match.
  EXPECT_EQ(PageRow(Snap(5), 0), LineText(61));
  EXPECT_EQ(Text(Snap(5), 2, 3, 9), "SPLITWORD");
  EXPECT_EQ(PageRow(Snap(6), 0), LineText(61));  // Esc in the box: nothing searched
}

}  // namespace
}  // namespace tvr
