// The colour manager and the colour presets as a user reaches them: System ->
// ColorSetup, the picture with its configuration-dependent parts, the keys
// that step items and colours with their wrap-arounds, numbers out of range
// from a hand-edited file, the clock, and the exact Color line each way of
// leaving writes.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "forms/colour_clock.h"
#include "platform/clock.h"
#include "support/scenario_test.h"
#include "support/screen_text.h"

namespace tvr {
namespace {

using testing::Padded;
using testing::Repeat;
using testing::ScenarioTest;
using testing::Text;

// System -> ColorSetup, then the colour box's entry n (1 the manager).
std::string ColourEntry(int n) {
  return "<Right>" + Repeat("<Down>", 5) + "<Enter>" + Repeat("<Down>", n - 1) + "<Enter>";
}
// From the colour box: close it and leave the program saving.
constexpr const char* kCloseAndSave = "<Esc><Esc>Y";

const std::string kStartLine =
    "Color 04 07 00 07 07 00 07 00 15 00 11 03 01 03 14 03 10 02 10 02 15 02 09 01 11 01 "
    "14 01 00 07 00 07 15 07 14 05";

// The active Color line of a saved file ("" when there is none).
std::string ColorLine(const std::string& file) {
  std::size_t at = file.rfind("\r\nColor ");
  if (at == std::string::npos) return "";
  at += 2;
  return file.substr(at, file.find("\r\n", at) - at);
}

class ColourManagerTest : public ScenarioTest {
 protected:
  void TearDown() override { SetTimeOfDaySource({}); }
  void RunAndSave(const std::string& config, const std::string& keys) {
    h_.WriteFile("TOVRIN1.CFG", config);
    const auto run = h_.Run({}, keys);
    ASSERT_FALSE(run.inputEnded) << keys;
    EXPECT_EQ(run.exit.code, 0);
  }
};

TEST_F(ColourManagerTest, PictureShowsTheStartTableAndTheConfiguration) {
  // No Color line: the manager loads its start table. No address either.
  RunAndSave("ComPort 2\r\nBaudrate 38400\r\n", ColourEntry(1) + "<snap><Esc>" + kCloseAndSave);
  const CellGrid& g = Snap();
  EXPECT_EQ(Text(g, 0, 0, 43), " Tovrin 1.0 \xFE 2:2410/305@fidonet \xFE Task: 1 ");
  EXPECT_EQ(Text(g, 0, 2, 18), "\xB3Port : xFos COM 2");
  EXPECT_EQ(Text(g, 0, 3, 18), "\xB3Speed:      38400");
  EXPECT_EQ(Text(g, 1, 1, 8), "Settings");
  EXPECT_EQ(Text(g, 37, 1, 20), "MailSession@28800bps");
  EXPECT_EQ(Text(g, 75, 1, 4), "Free");
  EXPECT_EQ(Text(g, 1, 7, 3), "Log");
  EXPECT_EQ(Text(g, 37, 7, 13), "Out- Sessions");
  EXPECT_EQ(Text(g, 38, 11, 9), "Call Node");
  EXPECT_EQ(Text(g, 51, 20, 10), "OK ? Y/n/e");
  EXPECT_EQ(Text(g, 0, 24, 27), " AltM-Menu AltH-Help ?-Info");
  EXPECT_EQ(Text(g, 1, 21, 31), " ESC        = Quit Colormanager");
  // The sample texts stay inside the frames.
  for (const int y : {2, 3, 4, 5, 8, 9, 10, 12, 20, 22}) {
    EXPECT_EQ(g.at(0, y).ch, 0xB3) << y;
    EXPECT_EQ(g.at(79, y).ch, 0xB3) << y;
  }
  for (const int y : {8, 9, 10, 14, 21}) EXPECT_EQ(g.at(35, y).ch, 0xB3) << y;
  // The state of item 1, written over the instruction panel.
  EXPECT_EQ(Text(g, 1, 14, 33), " Selected   : HeaderLine         ");
  EXPECT_EQ(Text(g, 15, 15, 17), Padded("Red   (4)", 17));
  EXPECT_EQ(Text(g, 15, 16, 17), Padded("LightGray (7)", 17));
  // Each region in its item's colours, the panel over them in White on Black.
  struct Cell {
    int x, y;
    std::uint8_t attr;
  };
  const Cell cells[] = {
      {0, 0, 0x74},   {79, 24, 0x70}, {0, 12, 0x07},  {1, 7, 0x0F},  {0, 1, 0x3B},
      {5, 3, 0x31},   {20, 1, 0x3E},  {18, 1, 0x3B},  {79, 12, 0x2A}, {40, 22, 0x2A},
      {45, 7, 0x2F},  {75, 1, 0x19},  {40, 3, 0x1B},  {50, 1, 0x1E},  {37, 15, 0x70},
      {75, 19, 0x70}, {40, 14, 0x70}, {40, 11, 0x7F}, {60, 9, 0x5E},  {37, 10, 0x2A},
      {2, 14, 0x0F},  {32, 21, 0x0F}, {33, 14, 0x07}, {1, 14, 0x07},
  };
  for (const Cell& c : cells) EXPECT_EQ(g.at(c.x, c.y).attr, c.attr) << c.x << "," << c.y;
  EXPECT_EQ(ColorLine(File()), kStartLine);
}

TEST_F(ColourManagerTest, PictureFollowsAddressDriverPortAndSpeed) {
  RunAndSave("Aka 2:240/1120.7@fidonet\r\nNoFossil\r\nComPort 12\r\nBaudrate 115200\r\n",
             ColourEntry(1) + "<snap><Esc>" + kCloseAndSave);
  const CellGrid& g = Snap();
  EXPECT_EQ(Text(g, 0, 0, 45), " Tovrin 1.0 \xFE 2:240/1120.7@fidonet \xFE Task: 1 ");
  EXPECT_EQ(Text(g, 0, 2, 19), "\xB3Port : iAsy COM12\xB3");
  EXPECT_EQ(Text(g, 0, 3, 19), "\xB3Speed:     115200\xB3");
}

// Item 1 starts as 07 on 07, item 18 as 15 on 00; the other items 01 on 02.
std::string TableLine(const std::string& first, const std::string& last) {
  std::string line = "Color " + first;
  for (int k = 2; k <= 17; ++k) line += " 01 02";
  return line + " " + last;
}

TEST_F(ColourManagerTest, KeysStepItemsAndColoursWithWrapAround) {
  struct Case {
    const char* keys;   // in the manager
    std::string line;   // the Color line saved afterwards
    const char* shown;  // the item named in the state panel at the end
  } const cases[] = {
      {"<Up>", TableLine("07 00", "15 00"), "HeaderLine"},             // 7 + 1 -> 0
      {"<Down><Down>", TableLine("07 05", "15 00"), "HeaderLine"},
      {"<Up><Up><Down>", TableLine("07 00", "15 00"), "HeaderLine"},   // 0 - 1 -> 7 ... 0
      {"<Left>", TableLine("08 07", "15 00"), "HeaderLine"},
      {"<Right>", TableLine("06 07", "15 00"), "HeaderLine"},
      {"<S-Tab><Left>", TableLine("07 07", "00 00"), "SelectedItem"},  // 15 + 1 -> 0
      {"<S-Tab><Left><Right>", TableLine("07 07", "15 00"), "SelectedItem"},
      {"<S-Tab><Down>", TableLine("07 07", "15 07"), "SelectedItem"},  // 0 - 1 -> 7
      {"<Tab><Tab><S-Tab><S-Tab>", TableLine("07 07", "15 00"), "HeaderLine"},
      {"x<Enter><F2>", TableLine("07 07", "15 00"), "HeaderLine"},   // ignored keys
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    RunAndSave(TableLine("07 07", "15 00") + "\r\n",
               ColourEntry(1) + c.keys + "<snap><Esc>" + kCloseAndSave);
    EXPECT_EQ(Text(Snap(), 15, 14, 19), Padded(c.shown, 19));
    EXPECT_EQ(ColorLine(File()), c.line);
  }
  // Tab walks all 18 items and comes back to the first; Right on 0 gives 15.
  RunAndSave("Color 00 00\r\n", ColourEntry(1) + Repeat("<Tab>", 18) + "<Right><snap><Esc>" +
                                    kCloseAndSave);
  EXPECT_EQ(Text(Snap(), 15, 14, 19), Padded("HeaderLine", 19));
  EXPECT_EQ(Text(Snap(), 15, 15, 17), Padded("White (15)", 17));
  EXPECT_EQ(ColorLine(File()).substr(0, 12), "Color 15 00 ");
}

TEST_F(ColourManagerTest, NumbersOutOfRangeShowAndStepWithinRange) {
  // 143 is White blinking; 20 and 9 come from a hand-edited file.
  struct Case {
    const char* keys;
    const char* foreground;  // shown in the panel before the key
    const char* background;
    std::uint8_t attr;       // of the header line before the key
    const char* pair;        // item 1 as saved after the key
  } const cases[] = {
      {"<Left>", "White (15)", "Blue  (1)", 0x9F, "128 09"},
      {"<Right>", "White (15)", "Blue  (1)", 0x9F, "142 09"},
      {"<Up>", "White (15)", "Blue  (1)", 0x9F, "143 02"},
      {"<Down>", "White (15)", "Blue  (1)", 0x9F, "143 00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    RunAndSave("Color 143 9 20 255\r\n",
               ColourEntry(1) + "<snap>" + c.keys + "<Tab><snap><Esc>" + kCloseAndSave);
    EXPECT_EQ(Text(Snap(0), 15, 15, 17), Padded(c.foreground, 17));
    EXPECT_EQ(Text(Snap(0), 15, 16, 17), Padded(c.background, 17));
    EXPECT_EQ(Snap(0).at(10, 0).attr, c.attr);
    // Item 2 (20 on 255) shows as Red on LightGray and is kept as it is.
    EXPECT_EQ(Text(Snap(1), 15, 15, 17), Padded("Red   (4)", 17));
    EXPECT_EQ(Text(Snap(1), 15, 16, 17), Padded("LightGray (7)", 17));
    EXPECT_EQ(Snap(1).at(10, 24).attr, 0x74);
    EXPECT_EQ(ColorLine(File()).substr(0, 19), std::string("Color ") + c.pair + " 20 255");
  }
}

TEST_F(ColourManagerTest, PresetsWriteTheirTables) {
  const std::string config = "Color 01 02 03 04\r\n";
  struct Case {
    int preset;
    std::string line;  // "" for no active Color line
  } const cases[] = {
      {2, "Color 15 03 15 03 07 01 00 03 03 01 14 01 00 03 15 03 15 03 00 03 14 01 11 01 00 03 "
          "14 01 00 03 00 03 00 03 15 01"},
      {3, "Color 07 00 07 00 07 00 07 00 07 00 07 00 07 00 07 00 07 00 07 00 07 00 07 00 07 00 "
          "07 00 07 00 07 00 07 00 00 07"},
      {4, "Color 02 00 04 07 01 00 07 00 14 00 01 00 03 00 14 00 01 00 03 00 14 00 04 07 01 07 "
          "04 07 04 07 01 07 04 07 14 01"},
      {1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.preset);
    RunAndSave(config, ColourEntry(c.preset + 1) + kCloseAndSave);
    EXPECT_EQ(ColorLine(File()), c.line);
  }
  // Internal colours leave the sample line in the file.
  EXPECT_NE(File().find("\r\n;Color 02 00  04 07  01 00"), std::string::npos);

  // The manager after internal colours starts from its own table, not from
  // black on black; the box stays open between the two.
  RunAndSave(config, ColourEntry(2) + "<Up><Enter><snap><Esc>" + kCloseAndSave);
  EXPECT_EQ(Text(Snap(), 15, 15, 17), Padded("Red   (4)", 17));
  EXPECT_EQ(ColorLine(File()), kStartLine);
}

TEST_F(ColourManagerTest, LeavingTheManagerAtOnceStillCountsAsAChange) {
  // Esc in the program's menu bar asks to save only when something changed.
  h_.WriteFile("TOVRIN1.CFG", "Color 01 02\r\n");
  const auto run = h_.Run({}, ColourEntry(1) + "<Esc>" + kCloseAndSave);
  EXPECT_FALSE(run.inputEnded);
  EXPECT_EQ(ColorLine(File()).substr(0, 12), "Color 01 02 ");
  EXPECT_NE(File(), "Color 01 02\r\n");
}

TEST_F(ColourManagerTest, ARightClickLeavesAsEscDoesAndALeftClickDoesNothing) {
  SetTimeOfDaySource([] { return TimeOfDay{12, 34, 56}; });  // the picture's clock stands
  h_.WriteFile("TOVRIN1.CFG", "Color 01 02\r\n");
  const auto run =
      h_.Run({}, ColourEntry(1) + "<snap><Click 10,10><snap><RightClick 10,10>" + kCloseAndSave);
  EXPECT_FALSE(run.inputEnded);
  ASSERT_EQ(h_.terminal().Snapshots().size(), 2u);
  EXPECT_TRUE(Snap(1).cells == Snap(0).cells);
  EXPECT_EQ(ColorLine(File()).substr(0, 12), "Color 01 02 ");
}

TEST_F(ColourManagerTest, ClockRunsInTheHeaderLineEveryTwentiethPass) {
  SetTimeOfDaySource([] { return TimeOfDay{12, 34, 56}; });
  // The first pass waits before any key; the 19th pass is the 20th call.
  RunAndSave("Color 04 07\r\n", ColourEntry(1) + Repeat("x", 17) + "<snap>x<snap><Esc>" +
                                    kCloseAndSave);
  EXPECT_EQ(Text(Snap(0), 71, 0, 8), std::string(8, ' '));
  EXPECT_EQ(Text(Snap(1), 71, 0, 8), "12:34:56");
  EXPECT_EQ(Snap(1).at(71, 0).attr, 0x74);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  EXPECT_EQ(Text(Snap(1), 60, 0, 10), ColourClockDate(local));
  EXPECT_EQ(Text(Snap(1), 70, 0, 1), " ");
}

TEST(ColourClockDateTest, NamesWeekdayDayAndMonth) {
  std::tm date{};
  date.tm_wday = 0;
  date.tm_mday = 5;
  date.tm_mon = 11;
  EXPECT_EQ(ColourClockDate(date), "Sun 05 Dec");
  date.tm_wday = 6;
  date.tm_mday = 31;
  date.tm_mon = 0;
  EXPECT_EQ(ColourClockDate(date), "Sat 31 Jan");
}

}  // namespace
}  // namespace tvr
