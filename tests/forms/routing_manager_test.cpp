// The route list as a user drives it from the Managers menu: the screen, the
// entry editor with its pick boxes and Esc at every prompt, deleting and
// inserting, paging, the help box, the save question and what it writes, and
// the files that are missing, overfilled or cannot be replaced.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "forms/routing_file.h"
#include "platform/file_replace.h"
#include "support/failing_save.h"
#include "support/expected_file.h"
#include "support/file_text.h"
#include "support/scenario_test.h"
#include "support/screen_text.h"

namespace tvr {
namespace {

using namespace testing::colours;

using testing::Repeat;
using testing::SameFile;
using testing::ScenarioTest;
using testing::Text;
using testing::TitleOf;
using testing::Trimmed;

// From the Managers menu on Eventschedules: Up reaches Routing Information.
constexpr const char* kOpen = "<Up><Enter>";
// From the Managers menu back out of the program (the configuration is unchanged).
constexpr const char* kQuit = "<Esc><Esc>";

constexpr const char* kThreeRoutes =
    "CRS 2:240/1 2:240/1.*\r\n"
    ";;  my points\r\n"
    "files crs 2:240/2   2:240/* 3:*\r\n";

// The route file as the manager writes it with these entry lines.
std::string Written(const std::string& lines) {
  return testing::BeforeFooter(RouteFileText(RouteTable{}), lines);
}

// n mail routes whose to-nodes are 2:240/1 .. 2:240/n.
std::string Routes(int n) {
  std::string file;
  for (int i = 1; i <= n; ++i) file += "NRM 2:240/" + std::to_string(i) + " *\r\n";
  return file;
}

int RowY(int row) { return row + 1; }

class RoutingTest : public ScenarioTest {
 protected:
  void SetUp() override { h_.WriteFile("TOVRIN1.CFG", "RouteInfo ROUTE.CFG\r\n"); }
  void TearDown() override { SetReplaceSystemCalls(nullptr); }

  // Opens the list on a route file holding file, types keys, leaves the program.
  void Run(const std::string& file, const std::string& keys) {
    h_.WriteFile("ROUTE.CFG", file);
    const auto run = h_.Run({"1", "/EVT"}, kOpen + keys + kQuit);
    EXPECT_FALSE(run.inputEnded) << keys;
  }
  std::string RouteFile() const { return h_.ReadFile("ROUTE.CFG").value_or("<missing>"); }

  // The to-node shown in a row (1-20).
  static std::string ToNodeInRow(const CellGrid& g, int row) {
    return Trimmed(Text(g, 16, RowY(row), 18));
  }
  // The highlighted row, or 0.
  static int HighlightedRow(const CellGrid& g) { return testing::HighlightedRow(g, 2, RowY(1), 20); }
};

TEST_F(RoutingTest, ShowsTheRoutesUnderTheirHeadsWithTheKeyLegend) {
  Run(kThreeRoutes + std::string("IMM 2:240/3 ") + std::string(70, 'x') + "\r\n",
      "<snap><Down><snap><Esc>");
  const CellGrid& g = Snap();
  EXPECT_EQ(g.at(0, 0).ch, 0xC9);
  EXPECT_EQ(g.at(79, 22).ch, 0xBC);
  EXPECT_EQ(TitleOf(g, 79, 0, "Routing Information : ROUTE.CFG"),
            "Routing Information : ROUTE.CFG");
  EXPECT_EQ(g.at(60, 0).attr, 0x3F);
  EXPECT_EQ(Text(g, 2, 1, 42), "FILES Flavour ToNode             ForNodes ");
  EXPECT_EQ(g.at(2, 1).attr, kBlackOnGrey);
  const std::string rows[] = {
      "      CRS     2:240/1            2:240/1.*",
      ";;    my points",
      "FILES CRS     2:240/2            2:240/* 3:*",
      "      IMM     2:240/3            " + std::string(43, 'x'),
      "",
  };
  for (int row = 1; row <= 5; ++row) {
    EXPECT_EQ(Text(g, 2, RowY(row), 76), testing::Padded(rows[row - 1], 76)) << row;
    EXPECT_EQ(g.at(77, RowY(row)).attr, row == 1 ? kBlackOnGreen : kBlackOnGrey) << row;
  }
  EXPECT_EQ(g.at(78, 5).ch, ' ');  // the long row is cut at 76 characters
  // The legend stays while the highlight moves: the rows have no help text.
  for (const CellGrid* s : {&Snap(0), &Snap(1)}) {
    EXPECT_EQ(Text(*s, 0, 24, 70), " F1-Help DELete INSert ESC-Quit" + std::string(39, ' '));
    EXPECT_EQ(s->at(1, 24).attr, kRedOnGrey);
    EXPECT_EQ(s->at(3, 24).attr, kBlackOnGrey);
    EXPECT_EQ(s->at(9, 24).attr, kRedOnGrey);
    EXPECT_EQ(s->at(12, 24).attr, kBlackOnGrey);
    EXPECT_EQ(s->at(28, 24).attr, kBlackOnGrey);
  }
  EXPECT_EQ(HighlightedRow(Snap(1)), 2);
  EXPECT_EQ(RouteFile(), kThreeRoutes + std::string("IMM 2:240/3 ") + std::string(70, 'x') +
                             "\r\n");  // nothing changed, nothing asked, nothing written
}

TEST_F(RoutingTest, EditsEachKindInItsRowAndSavesOnY) {
  Run(kThreeRoutes,
      // Entry 1, a mail route, becomes a Direct file route with new nodes.
      "<Enter><snap><Down><Enter><snap><Up><Enter><snap><C-Y>2:240/9<Enter><snap>"
      "<End> 2:240/9.*<Enter>"
      // Entry 2, the comment, gets a new text; blanks in front go as the reader drops them.
      "<Down><Enter><Enter><C-Y>  other points<Enter>"
      // Row 20 of three entries: a new mail route there.
      "<PgDn><Enter><Enter><Down><Enter>2:240/20<Enter>1:*<Enter>"
      "<Esc><snap>Y");
  // The Route box with the entry's kind highlighted, the legend below it.
  const CellGrid& kind = Snap(0);
  EXPECT_EQ(TitleOf(kind, 14, 4, "Route"), "Route");
  EXPECT_EQ(Text(kind, 5, 5, 7), "Mail   ");
  EXPECT_EQ(Text(kind, 5, 6, 7), "Files  ");
  EXPECT_EQ(Text(kind, 5, 7, 7), "Comment");
  EXPECT_EQ(kind.at(5, 5).attr, kBlackOnGreen);
  EXPECT_EQ(kind.at(5, 6).attr, kBlackOnGrey);
  EXPECT_EQ(Text(kind, 1, 24, 7), "F1-Help");
  // Files chosen: FILES in the row, the Flavour box on the entry's Crash.
  const CellGrid& flavour = Snap(1);
  EXPECT_EQ(Text(flavour, 2, 2, 5), "FILES");
  EXPECT_EQ(flavour.at(2, 2).attr, kWhiteOnBlue);
  EXPECT_EQ(TitleOf(flavour, 17, 4, "Flavour"), "Flavour");
  const char* flavours[] = {"Hold    ", "Normal  ", "Direct  ", "Crash   ", "Immidiat"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Text(flavour, 8, 5 + i, 8), flavours[i]);
  EXPECT_EQ(flavour.at(8, 8).attr, kBlackOnGreen);
  // Direct written at column 8, the to-node edited at 16 over 18 columns.
  const CellGrid& toNode = Snap(2);
  EXPECT_EQ(Text(toNode, 8, 2, 8), "DIR     ");
  EXPECT_EQ(toNode.at(8, 2).attr, kWhiteOnBlue);
  EXPECT_EQ(Text(toNode, 16, 2, 18), testing::Padded("2:240/1", 18));
  EXPECT_EQ(toNode.at(33, 2).attr, kWhiteOnBlue);
  EXPECT_EQ(toNode.at(34, 2).attr, kBlackOnGreen);
  // Then the for-nodes at 35 over 43 columns.
  const CellGrid& forNodes = Snap(3);
  EXPECT_EQ(Text(forNodes, 35, 2, 10), "2:240/1.* ");
  EXPECT_EQ(forNodes.at(35, 2).attr, kWhiteOnBlue);
  EXPECT_EQ(forNodes.at(77, 2).attr, kWhiteOnBlue);
  // The save question on the help line.
  const CellGrid& question = Snap(4);
  EXPECT_EQ(Text(question, 0, 24, 70), " Press Y to save Route Information" + std::string(36, ' '));
  EXPECT_EQ(question.at(7, 24).attr, kRedOnGrey);
  EXPECT_EQ(question.at(9, 24).attr, kBlackOnGrey);
  EXPECT_EQ(h_.terminal().Beeps(), 1);
  // Entry 20 follows the others: free entries are not written.
  EXPECT_TRUE(SameFile(RouteFile(), Written("FILES DIR 2:240/9 2:240/1.* 2:240/9.*\r\n"
                                            ";; other points\r\n"
                                            "FILES CRS 2:240/2 2:240/* 3:*\r\n"
                                            "NRM 2:240/20 1:*\r\n")));
}

TEST_F(RoutingTest, EscAtAnyPromptLeavesTheEntryAsItWas) {
  struct Case {
    const char* what;
    const char* keys;
  };
  const Case cases[] = {
      {"route box", "<Enter><Esc>"},
      {"route box on a comment", "<Down><Enter><Esc>"},
      {"route box on a file route", "<Down><Down><Enter><Esc>"},
      {"flavour box", "<Down><Down><Enter><Down><Enter><Esc>"},
      {"to-node", "<Down><Down><Enter><Enter><Up><Enter><C-Y>1:1/1<Esc>"},
      {"for-nodes", "<Down><Down><Enter><Enter><Enter><C-Y>1:1/1<Enter><C-Y>x<Esc>"},
      {"comment text", "<Down><Enter><Enter><C-Y>gone<Esc>"},
      {"mail made a comment", "<Enter><Down><Down><Enter><C-Y>gone<Esc>"},
      {"new entry at its route box", "<Down><Down><Down><Enter><Esc>"},
      {"new entry at its flavour box", "<Down><Down><Down><Enter><Enter><Esc>"},
      {"new entry at its to-node", "<Down><Down><Down><Enter><Enter><Enter>2:1/1<Esc>"},
      {"new entry at its for-nodes", "<Down><Down><Down><Enter><Enter><Enter>2:1/1<Enter>*<Esc>"},
      {"inserted entry", "<Down><Ins><Enter><Enter>2:1/1<Enter>*<Esc>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Run(kThreeRoutes, std::string(c.keys) + "<snap><Esc>");
    const CellGrid& g = Snap();
    EXPECT_EQ(Trimmed(Text(g, 2, 2, 76)), "      CRS     2:240/1            2:240/1.*");
    EXPECT_EQ(Trimmed(Text(g, 2, 3, 76)), ";;    my points");
    EXPECT_EQ(Trimmed(Text(g, 2, 4, 76)), "FILES CRS     2:240/2            2:240/* 3:*");
    EXPECT_EQ(Trimmed(Text(g, 2, 5, 76)), "");
    // Nothing changed: leaving asks nothing and the file stays as it was.
    EXPECT_EQ(RouteFile(), kThreeRoutes);
    EXPECT_EQ(h_.terminal().Beeps(), 0);
  }
}

TEST_F(RoutingTest, RequiredNodesAreAskedAgainAndTypedTextReadsBack) {
  Run("",
      "<Enter><Enter><Enter>"
      "<Enter><snap>"                     // an empty to-node: a beep, the same prompt
      "2:240/1 5<Enter>"                  // the blank is refused
      "<Enter>   <Enter>"                 // empty and blank for-nodes: two beeps
      "  2:240/1.1   2:240/1.2  <Enter>"  // runs of blanks become single blanks
      "<snap><Esc>Y");
  EXPECT_EQ(Snap(0).at(16, 2).attr, kWhiteOnBlue);
  EXPECT_EQ(Text(Snap(1), 2, 2, 52), "      HLD     2:240/15           2:240/1.1 2:240/1.2");
  // An empty to-node, the refused blank, two empty for-nodes, the save question.
  EXPECT_EQ(h_.terminal().Beeps(), 1 + 1 + 2 + 1);
  EXPECT_TRUE(SameFile(RouteFile(), Written("HLD 2:240/15 2:240/1.1 2:240/1.2\r\n")));
}

TEST_F(RoutingTest, DeleteAsksOverTheListAndClosesTheTableUp) {
  Run(kThreeRoutes, "<Down><Del><snap>x<snap>n<Del>Y<snap><Esc>Y");
  const CellGrid& box = Snap(0);
  EXPECT_EQ(TitleOf(box, 44, 5, "Delete"), "Delete");
  EXPECT_EQ(Text(box, 7, 6, 36), "Press Y to really delete this entry.");
  EXPECT_EQ(box.at(13, 6).attr, kRedOnGrey);
  // The list is drawn around the box.
  EXPECT_EQ(Text(box, 2, 2, 9), "      CRS");
  EXPECT_EQ(Text(box, 35, 4, 11), "2:240/* 3:*");
  EXPECT_EQ(TitleOf(Snap(1), 44, 5, "Delete"), "Delete");  // other keys do not answer it
  const CellGrid& after = Snap(2);
  EXPECT_EQ(Trimmed(Text(after, 2, 3, 76)), "FILES CRS     2:240/2            2:240/* 3:*");
  EXPECT_EQ(Trimmed(Text(after, 2, 4, 76)), "");
  EXPECT_TRUE(
      SameFile(RouteFile(), Written("CRS 2:240/1 2:240/1.*\r\nFILES CRS 2:240/2 2:240/* 3:*\r\n")));
}

TEST_F(RoutingTest, LeavingWithNKeepsTheOldFile) {
  Run(kThreeRoutes, "<Del>y<Del>y<Esc><snap>x<Esc>N");
  EXPECT_EQ(Text(Snap(), 1, 24, 33), "Press Y to save Route Information");
  EXPECT_EQ(RouteFile(), kThreeRoutes);
}

TEST_F(RoutingTest, InsertMakesRoomAtTheCursor) {
  Run(kThreeRoutes, "<Down><Ins><snap><Enter><Down><Enter>2:240/7<Enter>*<Enter><snap><Esc>Y");
  // The entries from the cursor on moved down; the new one is edited in the cursor's row.
  const CellGrid& room = Snap(0);
  EXPECT_EQ(TitleOf(room, 14, 4, "Route"), "Route");
  EXPECT_EQ(ToNodeInRow(Snap(1), 2), "2:240/7");
  EXPECT_EQ(Trimmed(Text(Snap(1), 2, 4, 15)), ";;    my points");
  EXPECT_TRUE(SameFile(RouteFile(), Written("CRS 2:240/1 2:240/1.*\r\n"
                                            "NRM 2:240/7 *\r\n"
                                            ";; my points\r\n"
                                            "FILES CRS 2:240/2 2:240/* 3:*\r\n")));
}

TEST_F(RoutingTest, InsertWithTheOnlyFreeEntryAboveTheCursorKeepsEveryEntry) {
  // 248 routes; End goes to entry 249, Down to 250, Enter makes route 250.
  // Ins there finds the only free entry, 249, above the cursor.
  Run(Routes(248),
      "<End><Down><Enter><Enter><Enter>2:240/250<Enter>*<Enter>"
      "<Ins><snap><Enter><Enter>2:240/249<Enter>*<Enter><snap><Esc>Y");
  EXPECT_EQ(HighlightedRow(Snap(0)), 19);  // the new entry, 249, highlighted
  EXPECT_EQ(ToNodeInRow(Snap(0), 20), "2:240/250");
  EXPECT_EQ(ToNodeInRow(Snap(1), 19), "2:240/249");
  EXPECT_TRUE(
      SameFile(RouteFile(), Written(Routes(248) + "HLD 2:240/249 *\r\nHLD 2:240/250 *\r\n")));
}

TEST_F(RoutingTest, InsertIntoAFullTableSaysSo) {
  Run(Routes(250), "<Ins><snap>x<snap><Esc>");
  const CellGrid& box = Snap(0);
  EXPECT_EQ(TitleOf(box, 57, 5, "Insert"), "Insert");
  EXPECT_EQ(Text(box, 10, 6, 46), "This version is limited to 250 entries, sorry.");
  EXPECT_EQ(Text(box, 10, 7, 46), "I'll try to change this as soon as possible...");
  EXPECT_EQ(Text(box, 21, 8, 24), " Press almost any key...");
  EXPECT_EQ(ToNodeInRow(Snap(1), 1), "2:240/1");
  EXPECT_EQ(ToNodeInRow(Snap(1), 4), "2:240/4");  // the box has gone
  EXPECT_EQ(RouteFile(), Routes(250));
}

TEST_F(RoutingTest, ScrollingKeysMoveTheTopAndTheCursor) {
  struct Case {
    int routes;
    std::string keys;
    int top;  // the entry in the first row
    int row;  // the highlighted row
  };
  const std::string toBottom = Repeat("<Down>", 19);
  const Case cases[] = {
      {249, "<Up>", 1, 1},
      {249, "<Down>", 1, 2},
      {249, toBottom + "<Down>", 2, 20},
      {249, toBottom + "<Down><Up>", 2, 19},
      {249, "<PgDn><Down><Down>", 21, 3},
      {249, "<PgDn>" + toBottom + "<Down>" + Repeat("<Up>", 20), 21, 1},
      {249, "<PgDn>" + toBottom + "<Down>" + Repeat("<Up>", 21), 20, 1},
      {249, "<PgDn><PgUp>", 1, 1},
      {249, "<PgDn><Down><PgDn><PgUp>", 21, 2},
      {249, Repeat("<PgDn>", 11) + "<Down>", 221, 2},
      {249, Repeat("<PgDn>", 12), 231, 20},
      {249, Repeat("<PgDn>", 12) + "<Down><Down>", 231, 20},
      {249, "<End><Home>", 1, 1},
      {249, "<End>", 231, 20},  // entry 250 is the first free one
      {240, "<End>", 231, 11},  // entry 241
      {1, "<End>", 1, 2},       // entry 2
      {0, "<End>", 1, 1},
      {40, "<End>", 39, 2},  // entry 40, the last route, on row 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.routes) + " routes, " + c.keys);
    Run(Routes(c.routes), c.keys + "<snap><Esc>");
    const CellGrid& g = Snap();
    EXPECT_EQ(ToNodeInRow(g, 1), c.top <= c.routes ? "2:240/" + std::to_string(c.top) : "");
    if (c.top + 19 <= c.routes) {
      EXPECT_EQ(ToNodeInRow(g, 20), "2:240/" + std::to_string(c.top + 19));
    }
    EXPECT_EQ(HighlightedRow(g), c.row);
  }
}

TEST_F(RoutingTest, F1ShowsTheHelpBoxOverTheList) {
  Run(kThreeRoutes, "<F1><snap>x<snap><Esc>");
  const CellGrid& g = Snap(0);
  EXPECT_EQ(TitleOf(g, 66, 3, "Help"), "Help");
  EXPECT_EQ(g.at(8, 3).ch, 0xC9);
  EXPECT_EQ(g.at(66, 22).ch, 0xBC);
  EXPECT_EQ(Text(g, 10, 4, 53), "Routes Mail addressed to [ForNodes] through [ToNode].");
  EXPECT_EQ(Text(g, 10, 5, 55), "You must specify at least 2 entries, a mail-destination");
  EXPECT_EQ(Text(g, 10, 6, 48), "[ForNodes] and a final pkt-destination [toNode].");
  EXPECT_EQ(Text(g, 10, 8, 46), "It's possible to do a kind of HUB-routing, but");
  EXPECT_EQ(Text(g, 10, 9, 41), "without nodelist-checking it can do junk!");
  EXPECT_EQ(Text(g, 11, 11, 4), "NRM ");
  EXPECT_NE(Text(g, 11, 11, 30).find("*"), std::string::npos);
  EXPECT_EQ(Text(g, 10, 15, 51), "If you add a ! in front of an address, this address");
  EXPECT_EQ(Text(g, 10, 16, 17), "will be excluded.");
  EXPECT_EQ(Text(g, 11, 18, 4), "NRM ");
  EXPECT_EQ(Text(g, 26, 21, 23), "Press almost any key...");
  EXPECT_EQ(g.at(10, 4).attr, kBlackOnGrey);
  EXPECT_EQ(Text(g, 2, 2, 6), "      ");           // the list around it
  EXPECT_EQ(Text(Snap(1), 2, 4, 9), "FILES CRS");  // the box has gone
}

TEST_F(RoutingTest, AMissingFileIsCreatedAndOfferedForSaving) {
  struct Case {
    const char* answer;
    std::string file;
  };
  for (const Case& c : {Case{"N", ""}, Case{"y", Written("")}}) {
    SCOPED_TRACE(c.answer);
    std::remove(h_.Path("ROUTE.CFG").c_str());
    ASSERT_FALSE(h_.Exists("ROUTE.CFG"));
    h_.SetHook([&] { EXPECT_EQ(h_.ReadFile("ROUTE.CFG"), ""); });
    const auto run =
        h_.Run({"1", "/EVT"}, std::string(kOpen) + "<hook><Esc><snap>" + c.answer + kQuit);
    EXPECT_FALSE(run.inputEnded);
    EXPECT_EQ(Text(Snap(), 1, 24, 33), "Press Y to save Route Information");
    EXPECT_EQ(RouteFile(), c.file);
  }
}

TEST_F(RoutingTest, AnEmptyRouteInfoDoesNothing) {
  h_.WriteFile("TOVRIN1.CFG", "ComPort 1\r\n");
  const auto run = h_.Run({"1", "/EVT"}, std::string(kOpen) + "<snap>" + kQuit);
  EXPECT_FALSE(run.inputEnded);
  EXPECT_EQ(Text(Snap(), 46, 8, 19), "Routing Information");
  EXPECT_EQ(Snap().at(46, 8).attr, kBlackOnGreen);
}

TEST_F(RoutingTest, AnOverfilledFileKeepsTheFirstRoutesAndSaysSo) {
  Run(Routes(252) + ";; and a comment\r\n", "<snap>x<snap><Del>y<Esc>Y");
  const CellGrid& g = Snap(0);
  EXPECT_EQ(TitleOf(g, 78, 9, "Warning"), "Warning");
  EXPECT_EQ(Text(g, 5, 11, 55), "3 entries were not loaded: the table is full.          ");
  EXPECT_EQ(ToNodeInRow(g, 1), "2:240/1");  // the list is drawn behind it
  EXPECT_EQ(ToNodeInRow(Snap(1), 20), "2:240/20");
  std::string kept;
  for (int i = 2; i <= 250; ++i) kept += "NRM 2:240/" + std::to_string(i) + " *\r\n";
  EXPECT_TRUE(SameFile(RouteFile(), Written(kept)));
}

TEST_F(RoutingTest, AFailedSaveIsReportedAndTheListStays) {
  const testing::FailingSave failing(testing::FailingSave::Step::kRename, EACCES);
  Run(kThreeRoutes, "<Del>y<Esc>Y<snap>x<snap><Esc>N");
  const CellGrid& error = Snap(0);
  EXPECT_EQ(TitleOf(error, 78, 9, "Error"), "Error");
  EXPECT_EQ(Text(error, 5, 10, 20), "Unable to save File.");
  EXPECT_EQ(Text(error, 5, 11, 20), "Filename : ROUTE.CFG");
  // Back in the list with the legend, the deletion still there.
  const CellGrid& list = Snap(1);
  EXPECT_EQ(Text(list, 1, 24, 7), "F1-Help");
  EXPECT_EQ(Trimmed(Text(list, 2, 2, 76)), ";;    my points");
  EXPECT_EQ(RouteFile(), kThreeRoutes);
}

TEST_F(RoutingTest, AFileThatCannotBeReadIsReportedAndNothingOpens) {
  ASSERT_EQ(::mkdir(h_.Path("ROUTE.CFG").c_str(), 0755), 0);
  const auto run = h_.Run({"1", "/EVT"}, std::string(kOpen) + "<snap>x<snap>" + kQuit);
  EXPECT_FALSE(run.inputEnded);
  EXPECT_EQ(Text(Snap(0), 5, 10, 20), "Unable to read File.");
  EXPECT_EQ(Text(Snap(0), 5, 12, 28), "Reason   : It is a directory");
  EXPECT_EQ(Snap(1).at(46, 8).attr, kBlackOnGreen);  // back on the menu item
}

}  // namespace
}  // namespace tvr
