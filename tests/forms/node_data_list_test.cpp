// The node data list of the Managers menu as a user drives it: the rows and
// the key legend, the entry form, scrolling over the 100 entries, delete,
// copy, inactive entries, sorting, Ins and End, and the Nodedata lines a save
// writes afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scenario_test.h"
#include "support/screen_text.h"

namespace tvr {
namespace {

using namespace testing::colours;

using testing::Padded;
using testing::Repeat;
using testing::ScenarioTest;
using testing::Text;
using testing::TitleOf;
using testing::Trimmed;

constexpr const char* kOpenList = "<Right><Right><Right><Right><Down><Enter>";
// Closes the list, leaves the menu bar and keeps the changes.
constexpr const char* kCloseAndSave = "<Esc><Esc>Y";
constexpr std::string_view kLegend = "DEL RET-Edit F2-Inactive F3-Sort F10-Copy ESC-Quit";

constexpr int kRowX = 5;
constexpr int kFirstRowY = 3;
constexpr int kRows = 18;

const std::string kConfig =
    "Nodedata 2:2490/1001 secret 49-911-1234567 CM,V34\r\n"
    ";;Nodedata 1:2/3 - - -\r\n"
    "Nodedata 2:240/5.7 - - XA\r\n";
const std::string kFirstLine = "Nodedata 2:2490/1001 secret 49-911-1234567 CM,V34";
const std::string kSecondLine = ";;Nodedata 1:2/3 - - -";
const std::string kThirdLine = "Nodedata 2:240/5.7 - - XA";

// Entries 1:1/1 to 1:1/n, without password, phone or flags.
std::string Entries(int n) {
  std::string config;
  for (int i = 1; i <= n; ++i) config += "Nodedata 1:1/" + std::to_string(i) + " - - -\r\n";
  return config;
}

// The node data lines of a saved file, active and disabled, in their order.
std::vector<std::string> NodedataLines(const std::string& file) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < file.size()) {
    std::size_t end = file.find("\r\n", start);
    if (end == std::string::npos) end = file.size();
    const std::string line = file.substr(start, end - start);
    if (line.starts_with("Nodedata ") || line.starts_with(";;Nodedata ")) lines.push_back(line);
    start = end + 2;
  }
  return lines;
}

std::string RowText(const CellGrid& g, int row) { return Text(g, kRowX, kFirstRowY + row - 1, 24); }

// The highlighted row of the list (1 to 18), 0 when none is.
int CursorRow(const CellGrid& g) { return testing::HighlightedRow(g, kRowX, kFirstRowY, kRows); }

class NodeDataListTest : public ScenarioTest {
 protected:
  void RunList(const std::string& config, const std::string& keys) {
    Run(config, kOpenList + keys);
  }
  std::vector<std::string> SavedLines() const { return NodedataLines(File()); }
};

TEST_F(NodeDataListTest, ShowsTheEntriesUnderTheKeyLegend) {
  RunList(kConfig, "<snap><Down><snap><Esc><Esc>N");
  const CellGrid& g = Snap(0);
  EXPECT_EQ(TitleOf(g, 30, 2, "Nodes"), "Nodes");
  EXPECT_EQ(RowText(g, 1), Padded(" 2:2490/1001", 24));
  EXPECT_EQ(RowText(g, 2), Padded("I1:2/3", 24));
  EXPECT_EQ(RowText(g, 3), Padded(" 2:240/5.7", 24));
  for (int row = 4; row <= kRows; ++row) EXPECT_EQ(RowText(g, row), Padded("", 24)) << row;
  EXPECT_EQ(CursorRow(g), 1);
  EXPECT_EQ(g.at(28, 3).attr, kBlackOnGreen);
  EXPECT_NE(g.at(29, 3).attr, kBlackOnGreen);

  // The rows have no help text: the legend stays while the cursor moves.
  for (const CellGrid* screen : {&Snap(0), &Snap(1)}) {
    EXPECT_EQ(Text(*screen, 1, 24, static_cast<int>(kLegend.size())), kLegend);
    const struct {
      int x;
      std::uint8_t attr;
    } colours[] = {{1, kRedOnGrey},    {7, kRedOnGrey},    {8, kBlackOnGrey},
                   {14, kRedOnGrey},   {17, kBlackOnGrey}, {26, kRedOnGrey},
                   {39, kBlackOnGrey}, {44, kRedOnGrey},   {47, kBlackOnGrey}};
    for (const auto& c : colours) EXPECT_EQ(screen->at(c.x, 24).attr, c.attr) << c.x;
  }
  EXPECT_EQ(CursorRow(Snap(1)), 2);
}

TEST_F(NodeDataListTest, TheEntryFormShowsTheEntryInAFlatBox) {
  RunList(kConfig, "<snap><Enter><snap><Esc><Down><Down><Enter><snap><Esc><Esc><Esc>N");
  const CellGrid& g = Snap(1);
  EXPECT_EQ(TitleOf(g, 63, 6, "NodeEdit"), "NodeEdit");
  const std::string rows[][2] = {
      {"NodeNummer", Padded("2:2490/1001", 23)},
      {"Password  ", Padded("******", 10)},
      {"Phone     ", Padded("49-911-1234567", 40)},
      {"Flags     ", Padded("CM,V34", 40)},
  };
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Text(g, 11, 7 + i, 10), rows[i][0]) << i;
    EXPECT_EQ(Text(g, 22, 7 + i, static_cast<int>(rows[i][1].size())), rows[i][1]) << i;
  }
  EXPECT_EQ(g.at(11, 7).attr, kBlackOnGreen);
  EXPECT_EQ(Text(g, 1, 24, 11), "Nodenumber ");
  // No shadow: the cells right of and below the box are as the list left them.
  EXPECT_EQ(g.at(64, 7).attr, Snap(0).at(64, 7).attr);
  EXPECT_EQ(g.at(20, 12).attr, Snap(0).at(20, 12).attr);
  // The list stays drawn around the form; the placeholder password shows as it is.
  EXPECT_EQ(RowText(g, 1).substr(0, 4), " 2:2");
  EXPECT_EQ(Text(Snap(2), 22, 7, 10), Padded("2:240/5.7", 10));
  EXPECT_EQ(Text(Snap(2), 22, 8, 10), Padded("-", 10));
}

TEST_F(NodeDataListTest, EntryEditsReachTheSavedLine) {
  struct Case {
    std::string keys;  // from the opened entry form of entry 1
    std::string line;  // the line of entry 1 afterwards
  };
  const Case cases[] = {
      {"<Enter><C-Y>2:2490/2000.1<Enter>", "Nodedata 2:2490/2000.1 secret 49-911-1234567 CM,V34"},
      // Esc keeps the address as it was.
      {"<Enter><C-Y>9:9/9<Esc>", kFirstLine},
      // A part above 65535 would wrap round to 2:240/4464: its last digit is refused.
      {"<Enter><C-Y>2:240/70000<Enter>", "Nodedata 2:240/7000 secret 49-911-1234567 CM,V34"},
      // An emptied text is stored as the placeholder.
      {"<Down><Enter><C-Y><Enter>", "Nodedata 2:2490/1001 - 49-911-1234567 CM,V34"},
      {"<Down><Down><Enter><C-Y><Enter>", "Nodedata 2:2490/1001 secret - CM,V34"},
      {"<Down><Down><Down><Enter><C-Y><Enter>", "Nodedata 2:2490/1001 secret 49-911-1234567 -"},
      // The texts are words of the line: a typed blank is refused.
      {"<Down><Enter><C-Y>ab cd<Enter>", "Nodedata 2:2490/1001 abcd 49-911-1234567 CM,V34"},
      {"<Down><Down><Enter><End> 0<Enter>", "Nodedata 2:2490/1001 secret 49-911-12345670 CM,V34"},
      {"<Down><Down><Down><Enter><End> \xFFXX<Enter>",
       "Nodedata 2:2490/1001 secret 49-911-1234567 CM,V34XX"},
      {"<Down><Enter><C-Y>123456789<Enter>", "Nodedata 2:2490/1001 12345678 49-911-1234567 CM,V34"},
  };
  for (const Case& c : cases) {
    RunList(kConfig, "<Enter>" + c.keys + "<Esc>" + kCloseAndSave);
    EXPECT_EQ(SavedLines(), (std::vector<std::string>{c.line, kSecondLine, kThirdLine})) << c.keys;
  }
  // A phone longer than the 40 columns shown is edited whole.
  const std::string phone(70, '9');
  RunList("Nodedata 1:1/1 - " + phone + " -\r\n",
          "<Enter><snap><Down><Down><Enter><Enter><Esc>" + std::string(kCloseAndSave));
  EXPECT_EQ(Text(Snap(), 22, 9, 41), std::string(40, '9') + " ");
  EXPECT_EQ(SavedLines(), std::vector<std::string>{"Nodedata 1:1/1 - " + phone + " -"});
}

TEST_F(NodeDataListTest, ErasingTheAddressFreesTheEntry) {
  RunList(kConfig, "<Enter><Enter><C-Y><Enter><Esc><snap>" + std::string(kCloseAndSave));
  EXPECT_EQ(RowText(Snap(), 1), Padded("", 24));
  EXPECT_EQ(SavedLines(), (std::vector<std::string>{kSecondLine, kThirdLine}));
}

// The entry on the first row and the cursor row after keys on 100 entries.
TEST_F(NodeDataListTest, ScrollsOverTheHundredEntries) {
  struct Case {
    std::string keys;
    int top;
    int row;
  };
  const Case cases[] = {
      {"", 1, 1},
      {"<Up>", 1, 1},
      {"<PgDn>", 19, 1},
      {Repeat("<PgDn>", 4), 73, 1},
      {Repeat("<PgDn>", 5), 83, 18},
      {Repeat("<PgDn>", 6) + "<Down>", 83, 18},
      {Repeat("<Down>", 18), 2, 18},
      {"<PgDn><Down><PgUp>", 1, 2},
      {"<PgDn><PgDn><Up>", 36, 1},
      {"<PgDn><PgDn><Down><Home>", 1, 1},
      {Repeat("<Down>", 20) + "<PgUp>", 1, 1},
  };
  const std::string config = Entries(100);
  for (const Case& c : cases) {
    RunList(config, c.keys + "<snap><Esc><Esc>");
    EXPECT_EQ(Trimmed(RowText(Snap(), 1)), " 1:1/" + std::to_string(c.top)) << c.keys;
    EXPECT_EQ(CursorRow(Snap()), c.row) << c.keys;
  }
  // Entry 100 is reached and opens in the entry form.
  RunList(config, Repeat("<PgDn>", 5) + "<Enter><snap><Esc><Esc><Esc>");
  EXPECT_EQ(Trimmed(Text(Snap(), 22, 7, 23)), "1:1/100");
}

TEST_F(NodeDataListTest, DeleteLeavesAGapThatCopyFills) {
  RunList(kConfig, "<Del><snap>Y<snap><F10><snap><Esc>" + std::string(kCloseAndSave));
  // The confirmation stands over the list, which stays drawn around it.
  const CellGrid& box = Snap(0);
  EXPECT_EQ(TitleOf(box, 57, 5, "Delete"), "Delete");
  EXPECT_EQ(Text(box, 20, 6, 36), "Press Y to really delete this entry.");
  EXPECT_EQ(box.at(26, 6).attr, kRedOnGrey);
  EXPECT_EQ(Text(box, kRowX, 3, 12), " 2:2490/1001");
  EXPECT_EQ(Text(box, kRowX, 4, 6), "I1:2/3");
  EXPECT_EQ(box.at(kRowX, 3).attr, kBlackOnGreen);
  // The list is not closed up: the free entry stays where it was.
  EXPECT_EQ(RowText(Snap(1), 1), Padded("", 24));
  EXPECT_EQ(RowText(Snap(1), 2), Padded("I1:2/3", 24));
  // F10 on the free entry copies it into the first free place (itself) and opens it.
  EXPECT_EQ(TitleOf(Snap(2), 63, 6, "NodeEdit"), "NodeEdit");
  EXPECT_EQ(Text(Snap(2), 22, 7, 23), Padded("", 23));
  EXPECT_EQ(SavedLines(), (std::vector<std::string>{kSecondLine, kThirdLine}));

  // The gap is found first by the next copy, which takes the entry whole and
  // keeps it once it has been changed.
  RunList(kConfig, "<Down><Del>Y<Down><F10><snap><Down><Down><Enter><C-Y>1-2<Enter><Esc>" +
                       std::string(kCloseAndSave));
  EXPECT_EQ(Text(Snap(), 22, 7, 23), Padded("2:240/5.7", 23));
  EXPECT_EQ(Text(Snap(), 22, 10, 3), "XA ");
  EXPECT_EQ(SavedLines(), (std::vector<std::string>{kFirstLine, "Nodedata 2:240/5.7 - 1-2 XA",
                                                   kThirdLine}));
  // A copy left unchanged is abandoned: Esc, also after an editor left with Esc.
  for (const char* leave : {"<Esc>", "<Enter>9:9/9<Esc><Esc>"}) {
    RunList(kConfig, "<Down><Del>Y<Down><F10>" + std::string(leave) + "<snap>" + kCloseAndSave);
    EXPECT_EQ(RowText(Snap(), 2), Padded("I", 24)) << leave;
    EXPECT_EQ(SavedLines(), (std::vector<std::string>{kFirstLine, kThirdLine})) << leave;
  }

  // N, n and Esc keep the entry; other keys are passed over.
  for (const char* answer : {"N", "n", "<Esc>"}) {
    RunList(kConfig, "<Del>x<Enter>" + std::string(answer) + "<snap><Esc><Esc>N");
    EXPECT_EQ(RowText(Snap(), 1), Padded(" 2:2490/1001", 24)) << answer;
  }
}

TEST_F(NodeDataListTest, InactiveEntriesAreWrittenDisabled) {
  // F2 switches both ways; a deleted inactive entry stays inactive, and so does
  // the new entry typed into it.
  RunList(kConfig, "<F2><snap><Down><F2><Down><F2><F2>" + std::string(kCloseAndSave));
  EXPECT_EQ(RowText(Snap(), 1), Padded("I2:2490/1001", 24));
  EXPECT_EQ(SavedLines(),
            (std::vector<std::string>{";;" + kFirstLine, "Nodedata 1:2/3 - - -", kThirdLine}));

  RunList(kConfig,
          "<Down><Del>Y<snap><Enter><Enter>3:3/3<Enter><Esc>" + std::string(kCloseAndSave));
  EXPECT_EQ(RowText(Snap(), 2), Padded("I", 24));
  EXPECT_EQ(SavedLines(),
            (std::vector<std::string>{kFirstLine, ";;Nodedata 3:3/3 - - -", kThirdLine}));
}

TEST_F(NodeDataListTest, SortOrdersByAddressWithFreeEntriesLast) {
  const std::string config =
      "Nodedata 2:240/5 - - -\r\n;;Nodedata 1:2/3 pw - -\r\nNodedata 2:240/5.7 - 1-2 -\r\n"
      "Nodedata 1:1/10 - - CM\r\n";
  RunList(config, "<Del>Y<F3><snap>" + std::string(kCloseAndSave));
  const char* rows[] = {" 1:1/10", "I1:2/3", " 2:240/5.7", ""};
  for (int row = 1; row <= 4; ++row) {
    EXPECT_EQ(RowText(Snap(), row), Padded(rows[row - 1], 24)) << row;
  }
  EXPECT_EQ(SavedLines(),
            (std::vector<std::string>{"Nodedata 1:1/10 - - CM", ";;Nodedata 1:2/3 pw - -",
                                      "Nodedata 2:240/5.7 - 1-2 -"}));
}

TEST_F(NodeDataListTest, InsAndEndGoWhereTheUsedEntriesEnd) {
  // Ins puts the cursor on the first free entry, End on the entry before it.
  struct Case {
    int used;
    std::string keys;
    int top;
    int row;
  };
  const Case cases[] = {
      {0, "<Ins>", 1, 1},    {0, "<End>", 1, 1},    {1, "<Ins>", 1, 2},     {1, "<End>", 1, 2},
      {40, "<Ins>", 39, 3},  {40, "<End>", 39, 2},  {90, "<Ins>", 83, 9},   {90, "<End>", 83, 8},
      {99, "<Ins>", 83, 18}, {99, "<End>", 83, 17}, {100, "<End>", 83, 17},
  };
  for (const Case& c : cases) {
    RunList(Entries(c.used), c.keys + "<snap><Esc><Esc>");
    const std::string top = Trimmed(RowText(Snap(), 1));
    EXPECT_EQ(top, c.used == 0 ? "" : " 1:1/" + std::to_string(c.top)) << c.used << c.keys;
    EXPECT_EQ(CursorRow(Snap()), c.row) << c.used << c.keys;
  }
  // A gap left by Del is found first.
  RunList(kConfig, "<Del>Y<Down><Down><Ins><snap><Esc><Esc>N");
  EXPECT_EQ(CursorRow(Snap()), 1);

  // What is typed after Ins lands on the free entry, never on the last used one.
  RunList(Entries(40), "<Ins><Enter><Enter>5:5/5<Enter><Esc>" + std::string(kCloseAndSave));
  const std::vector<std::string> lines = SavedLines();
  ASSERT_EQ(lines.size(), 41u);
  EXPECT_EQ(lines[39], "Nodedata 1:1/40 - - -");
  EXPECT_EQ(lines[40], "Nodedata 5:5/5 - - -");
}

TEST_F(NodeDataListTest, AFullTableTakesNoInsertOrCopy) {
  const std::string config = Entries(100);
  for (const char* key : {"<Ins>", "<F10>"}) {
    RunList(config, "<Down>" + std::string(key) + "<snap><Enter><snap><Esc><Esc>N");
    const std::string title = std::string(key) == "<Ins>" ? "Insert" : "Copy";
    EXPECT_EQ(TitleOf(Snap(0), 57, 5, title), title) << key;
    EXPECT_EQ(Text(Snap(0), 13, 6, 44), "Sorry, but Tovrin is limited to 100 Nodes...") << key;
    EXPECT_EQ(Text(Snap(0), kRowX, 4, 6), " 1:1/2") << key;  // the list around the box
    // After the key that closes the message the list is as it was.
    EXPECT_EQ(CursorRow(Snap(1)), 2) << key;
    EXPECT_EQ(Trimmed(RowText(Snap(1), 1)), " 1:1/1") << key;
  }
  RunList(config, std::string("<F10><Enter>") + kCloseAndSave);
  EXPECT_EQ(NodedataLines(File()), NodedataLines(config));
}

}  // namespace
}  // namespace tvr
