// The browse list of the enhanced node data manager: its heads and rows, the
// keys that scroll it at both ends and by pages, where it opens, and the
// entry it hands back to the form.
#include <gtest/gtest.h>

#include <string>

#include "node_data_scenario.h"

namespace tvr {
namespace {

using testing::FullTable;
using testing::kBlackOnGreen;
using testing::kBlackOnGrey;
using testing::NodeDataScenario;
using testing::Repeat;
using testing::Text;
using testing::TitleOf;

constexpr int kFirstRow = 4;
constexpr int kRows = 18;

class NodeDataBrowseTest : public NodeDataScenario {
 protected:
  // The number of the entry a list row shows (its first address is 2:240/n), 0 for a free one.
  static int EntryInRow(const CellGrid& g, int row) {
    const std::string text = Text(g, 3, kFirstRow + row - 1, 22);
    if (text[0] == ' ') return 0;
    return std::stoi(text.substr(6));
  }
  // The list row under the cursor, 0 when none is highlighted.
  static int CursorRow(const CellGrid& g) { return testing::HighlightedRow(g, 3, kFirstRow, kRows); }
};

TEST_F(NodeDataBrowseTest, ShowsAddressesSysopAndSystemOfEighteenEntries) {
  Open(NodeDataFileText(FullTable(kNodeDataEntries)), "<F5><snap>");
  const CellGrid& g = Snap();
  EXPECT_EQ(TitleOf(g, 78, 1, "Browse Nodes"), "Browse Nodes");
  EXPECT_EQ(g.at(1, 1).ch, 0xC9);
  EXPECT_EQ(g.at(78, 22).ch, 0xBC);
  EXPECT_EQ(Text(g, 3, 2, 10), "Nodenummer");
  EXPECT_EQ(Text(g, 26, 2, 9), "Sysopname");
  EXPECT_EQ(Text(g, 52, 2, 10), "Systemname");
  EXPECT_EQ(Text(g, 3, 3, 74), std::string(74, '\xC4'));
  EXPECT_EQ(Text(g, 3, 4, 74), testing::Padded("2:240/1 2:241/1.1", 23) +
                                   testing::Padded("Sysop1 Vor Nach", 26) +
                                   testing::Padded("System 1", 25));
  // Entry 7 has 14 addresses: 22 characters of them are shown.
  EXPECT_EQ(Text(g, 3, 10, 23), "2:240/7 2:241/7.1 21:1 ");
  EXPECT_EQ(EntryInRow(g, kRows), 18);
  EXPECT_EQ(g.at(3, 4).attr, kBlackOnGreen);
  EXPECT_EQ(g.at(3, 5).attr, kBlackOnGrey);
  EXPECT_EQ(Text(g, 1, 24, 6), "DELete");
}

TEST_F(NodeDataBrowseTest, ScrollsAtTheEndsAndByPages) {
  struct Step {
    std::string keys;
    int top;
    int row;
  };
  const Step steps[] = {
      {"", 1, 1},
      {"<Up>", 1, 1},
      {Repeat("<Down>", 17), 1, 18},
      {"<Down>", 2, 18},
      {"<PgDn>", 20, 18},
      {"<PgUp>", 2, 18},
      {"<PgUp>", 1, 1},
      {Repeat("<PgDn>", 7), 103, 18},
      {"<Down>", 103, 18},
      {"<Home>", 1, 1},
      {"<End>", 103, 18},
      {"<Up>", 103, 17},
  };
  std::string keys = "<F5>";
  for (const Step& s : steps) keys += s.keys + "<snap>";
  Open(NodeDataFileText(FullTable(kNodeDataEntries)), keys + "<Enter><snap>");
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(EntryInRow(Snap(i), 1), steps[i].top);
    EXPECT_EQ(CursorRow(Snap(i)), steps[i].row);
  }
  // Enter hands the entry under the cursor to the form.
  EXPECT_EQ(Position(Snap(std::size(steps))), " 119/120 ");
  EXPECT_EQ(Value(Snap(std::size(steps)), 2), "Sysop119 Vor Nach");
}

TEST_F(NodeDataBrowseTest, OpensOnTheCurrentEntryAndEscKeepsTheEntryUnderTheCursor) {
  // From entry 110 the list cannot start there: it shows 103 to 120 with the
  // cursor still on 110. From entry 50 it starts at 50.
  Open(NodeDataFileText(FullTable(kNodeDataEntries)),
       "<C-End>" + Repeat("<Left>", 10) + "<F5><snap><Esc><snap>" + Repeat("<Left>", 60) +
           "<F5><snap><Down><Down><Esc><snap>");
  EXPECT_EQ(EntryInRow(Snap(0), 1), 103);
  EXPECT_EQ(CursorRow(Snap(0)), 8);
  EXPECT_EQ(Position(Snap(1)), " 110/120 ");
  EXPECT_EQ(EntryInRow(Snap(2), 1), 50);
  EXPECT_EQ(CursorRow(Snap(2)), 1);
  EXPECT_EQ(Position(Snap(3)), " 52/120 ");
}

TEST_F(NodeDataBrowseTest, EndStopsOnTheLastEntryInUseAndFreeRowsCanBeChosen) {
  const std::string five = NodeDataFileText(FullTable(5));
  Open(five, "<F5><End><snap><Enter><snap><F5><Down><Down><Enter><snap>");
  EXPECT_EQ(EntryInRow(Snap(0), 1), 1);
  EXPECT_EQ(CursorRow(Snap(0)), 5);
  EXPECT_EQ(EntryInRow(Snap(0), 6), 0);
  EXPECT_EQ(Position(Snap(1)), " 5/5 ");
  EXPECT_EQ(Position(Snap(2)), " 7/5 ");
  EXPECT_EQ(Value(Snap(2), 1), "");

  Open("", "<F5><End><snap><Esc><snap>");
  EXPECT_EQ(CursorRow(Snap(0)), 1);
  EXPECT_EQ(Position(Snap(1)), " 1/0 ");
}

}  // namespace
}  // namespace tvr
