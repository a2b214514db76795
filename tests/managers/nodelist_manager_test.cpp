// The nodelist control list as a user drives it from the Managers menu: the
// screen with the path in the border, the entry editor and Esc at every
// prompt, delete, Ins and the copy, paging, the path box and its directory
// check, the Save/Compile question with the compiler run, and the files that
// are missing, overfilled or cannot be replaced.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "managers/nodelist_file.h"
#include "platform/file_replace.h"
#include "support/failing_save.h"
#include "support/argument_recorder.h"
#include "support/expected_file.h"
#include "support/file_text.h"
#include "support/scenario_test.h"
#include "support/screen_text.h"
#include "ui/line_functions.h"

namespace tvr {
namespace {

using namespace testing::colours;

using testing::Argv;
using testing::RecordedRuns;
using testing::Repeat;
using testing::SameFile;
using testing::ScenarioTest;
using testing::Text;
using testing::TitleOf;
using testing::Trimmed;
using testing::WriteRecorder;

// From the Managers menu on Eventschedules: Up twice reaches NodeListControl.
constexpr const char* kOpen = "<Up><Up><Enter>";
// From the Managers menu back out of the program (the configuration is unchanged).
constexpr const char* kQuit = "<Esc><Esc>";

// Single blanks here, padded columns in what the manager writes. A test that finds exactly this
// text again therefore also proves that the file was not rewritten.
constexpr const char* kThreeLists =
    "NodeListPath C:\\NL\r\n"
    "NodeList fidonet 2:240 NODELIST.#\r\n"
    "PointList 2 POINTS24.#\r\n"
    "NodeList othernet 3 OTHER.# MORE.#\r\n";

// The file as the manager writes it with this path and these entry lines.
std::string Written(const std::string& path, const std::string& lines) {
  // The text around the entry lines comes from NodeConfigText itself, so these comparisons check
  // the path and the entries, not the fixed wording of the file.
  NodeListConfig config;
  config.path = path;
  return testing::BeforeFooter(NodeConfigText(config), lines);
}

std::string PadTo(std::string s, std::size_t n) { return testing::Padded(std::move(s), n); }

// n nodelists with the domains d1 .. dn.
std::string Lists(int n) {
  // Lists(0) is an empty file. The entries have no net and single blanks, so this form too differs
  // from what a save writes.
  std::string file;
  for (int i = 1; i <= n; ++i) file += "NodeList d" + std::to_string(i) + " 2 L.#\r\n";
  return file;
}

// Their lines as the manager writes them, from entry first on.
std::string ListLines(int n, int first = 1) {
  // With first = 2 and n = 300 the result is d2 to d300, the file expected once the first of 300
  // entries is deleted.
  std::string lines;
  for (int i = first; i <= n; ++i) {
    // The domain takes 8 columns and a blank. The zone with its net takes 8 more: "2" and seven
    // blanks, as "2:240" and three would.
    lines += "NodeList  " + PadTo("d" + std::to_string(i), 9) + "2       L.#\r\n";
  }
  return lines;
}

int RowY(int row) { return row + 1; }

// Each run is a whole program run: keys go in, every <snap> keeps a screen, and the file left
// behind is compared. Keys given to Run or RunKeys must close the list themselves, since only the
// two Esc of kQuit follow them.
class NodeListTest : public ScenarioTest {
 protected:
  void SetUp() override { h_.WriteFile("TOVRIN1.CFG", "ComPort 1\r\n"); }
  // gtest calls this even after a failed ASSERT has ended a test early, so no setting for the
  // system calls of a save is carried into the next test.
  void TearDown() override { SetReplaceSystemCalls(nullptr); }

  // Opens the list on a TVRNODE.CFG holding file, types keys, leaves the program.
  void Run(const std::string& file, const std::string& keys) {
    // Written anew on every call, so the cases of a loop don't see what the case before them
    // saved.
    h_.WriteFile("TVRNODE.CFG", file);
    RunKeys(keys);
  }
  // Leaves TVRNODE.CFG as it is, for the tests where the file is missing or a directory stands in
  // its place.
  void RunKeys(const std::string& keys) {
    const auto run = h_.Run({"1", "/EVT"}, kOpen + keys + kQuit);
    // This also catches an unexpected question. Esc does not answer Save/Compile, so kQuit would
    // be used up there and the input would end before the program does.
    EXPECT_FALSE(run.inputEnded) << keys;
  }
  // A missing file gives a text of its own, so that "" can only mean a file that exists and is
  // empty.
  std::string NodeFile() const { return h_.ReadFile("TVRNODE.CFG").value_or("<missing>"); }

  // The type takes 10 columns from column 2, which puts the domain at column 12.
  static std::string DomainInRow(const CellGrid& g, int row) {
    return Trimmed(Text(g, 12, RowY(row), 9));
  }
  static std::string RowText(const CellGrid& g, int row) {
    return Trimmed(Text(g, 2, RowY(row), 76));
  }
  static int HighlightedRow(const CellGrid& g) { return testing::HighlightedRow(g, 2, RowY(1), 20); }
};

TEST_F(NodeListTest, ShowsTheEntriesThePathAndTheLegend) {
  // No answer key follows the last Esc, because an unchanged list closes without the Save/Compile
  // question.
  Run(kThreeLists, "<snap><Down><snap><Esc>");
  const CellGrid& g = Snap();
  const std::string title = "NodeListControl : " + h_.dir() + "/TVRNODE.CFG";
  EXPECT_EQ(TitleOf(g, 79, 0, title), title);
  EXPECT_EQ(Text(g, 2, 1, 44), "Type      Domain   Zone:Net   NodeListFiles ");
  EXPECT_EQ(g.at(2, 1).attr, kBlackOnGrey);
  // On the screen the zone has 4 columns from 21, the colon stands in 25, the net starts in 26 and
  // the files in 32. In the file zone and net stand together as "2:240". The empty last row is the
  // free slot 4.
  const std::string rows[] = {
      "NodeList  fidonet  2   :240   NODELIST.#",
      "PointList          2          POINTS24.#",
      "NodeList  othernet 3          OTHER.# MORE.#",
      "",
  };
  for (int row = 1; row <= 4; ++row) {
    EXPECT_EQ(Text(g, 2, RowY(row), 76), PadTo(rows[row - 1], 76)) << row;
    // Column 77 is the last of the 76 columns of a row, so the highlight has to reach the full
    // width even where the text is short.
    EXPECT_EQ(g.at(77, RowY(row)).attr, row == 1 ? kBlackOnGreen : kBlackOnGrey) << row;
  }
  // The path in the lower border.
  EXPECT_EQ(g.at(1, 22).ch, 0xB5);
  EXPECT_EQ(g.at(1, 22).attr, kWhiteOnGrey);
  // The text with its blanks is 22 characters long and fills columns 2 to 23. The closing border
  // character follows in 24, and the plain border line goes on from 25.
  EXPECT_EQ(Text(g, 2, 22, 22), " NodeListPath : C:\\NL ");
  EXPECT_EQ(g.at(2, 22).attr, kWhiteOnCyan);
  EXPECT_EQ(g.at(23, 22).attr, kWhiteOnCyan);
  EXPECT_EQ(g.at(24, 22).ch, 0xC6);
  EXPECT_EQ(g.at(24, 22).attr, kWhiteOnGrey);
  EXPECT_EQ(g.at(25, 22).ch, 0xCD);
  // The legend stays while the highlight moves.
  for (const CellGrid* s : {&Snap(0), &Snap(1)}) {
    EXPECT_EQ(Text(*s, 0, 24, 70),
              " DELete INSert F3-NodeListPath F10-Copy ESC-Quit " + std::string(21, ' '));
    // Red marks the key, black the rest: column 4 is the first "e" of DELete, 16 the "3" of F3, 18
    // the "N" after its dash and 32 the "1" of F10.
    EXPECT_EQ(s->at(1, 24).attr, kRedOnGrey);
    EXPECT_EQ(s->at(4, 24).attr, kBlackOnGrey);
    EXPECT_EQ(s->at(16, 24).attr, kRedOnGrey);
    EXPECT_EQ(s->at(18, 24).attr, kBlackOnGrey);
    EXPECT_EQ(s->at(32, 24).attr, kRedOnGrey);
  }
  EXPECT_EQ(HighlightedRow(Snap(1)), 2);
  EXPECT_EQ(NodeFile(), kThreeLists);  // nothing changed, nothing asked
}

TEST_F(NodeListTest, ALongPathIsCutInTheBorder) {
  const std::string path = "C:\\" + std::string(60, 'P');
  Run("NodeListPath " + path + "\r\n", "<snap><Esc>");
  // The path has 63 characters, of which 56 are kept: "C:\\" and 53 times P. With the 16
  // characters before it, the dots, a blank and the closing border character this makes the 77
  // columns read here.
  EXPECT_EQ(Text(Snap(), 2, 22, 77), " NodeListPath : " + path.substr(0, 56) + "... \xC6");
}

TEST_F(NodeListTest, EditsANewEntryInAnEmptySlotAndSavesOnY) {
  // The snaps show in turn the type box, the domain field, the net field, the files field, the
  // finished row and the question. The type box opens on NodeList, so one Enter accepts it.
  Run(kThreeLists,
      "<Down><Down><Down><Enter><snap><Enter><snap>"
      "fido net<Enter>"                           // the blank is refused: "fidonet"
      "<Enter>5000<Enter><C-Y>2<Enter><snap>"     // an empty zone, then 5000: beeps
      "<Enter><snap>"                             // no net
      "<Enter>nodelist.#  region.#<Enter><snap>"  // empty files: a beep
      "<Esc><snap>Y");
  const CellGrid& type = Snap(0);
  EXPECT_EQ(TitleOf(type, 16, 4, "ListType"), "ListType");
  EXPECT_EQ(Text(type, 5, 5, 10), "NodeList  ");
  EXPECT_EQ(Text(type, 5, 6, 10), "PointList ");
  EXPECT_EQ(type.at(5, 5).attr, kBlackOnGreen);
  EXPECT_EQ(Text(type, 1, 24, 6), "DELete");
  const CellGrid& domain = Snap(1);
  EXPECT_EQ(Text(domain, 2, 5, 9), "NodeList ");
  EXPECT_EQ(domain.at(2, 5).attr, kWhiteOnBlue);
  EXPECT_EQ(domain.at(12, 5).attr, kWhiteOnBlue);  // the domain field, 8 wide
  EXPECT_EQ(domain.at(19, 5).attr, kWhiteOnBlue);
  const CellGrid& net = Snap(2);
  EXPECT_EQ(Text(net, 12, 5, 8), "fidonet ");
  EXPECT_EQ(Text(net, 21, 5, 4), "2   ");
  EXPECT_EQ(Text(net, 25, 5, 1), ":");
  EXPECT_EQ(net.at(25, 5).attr, kWhiteOnBlue);
  EXPECT_EQ(net.at(26, 5).attr, kWhiteOnBlue);  // the net field, 5 wide
  EXPECT_EQ(net.at(30, 5).attr, kWhiteOnBlue);
  // A net left empty reads 0 while the files are edited, but the finished row in the next snap
  // shows neither the 0 nor the colon.
  EXPECT_EQ(Text(Snap(3), 26, 5, 5), "0    ");
  EXPECT_EQ(Snap(3).at(32, 5).attr, kWhiteOnBlue);  // the files field from column 32
  // The file names were typed in lower case with two blanks between them. They are kept in upper
  // case with one.
  EXPECT_EQ(RowText(Snap(4), 4), "NodeList  fidonet  2          NODELIST.# REGION.#");
  const CellGrid& box = Snap(5);
  EXPECT_EQ(TitleOf(box, 46, 7, "Save/Compile"), "Save/Compile");
  EXPECT_EQ(Text(box, 10, 8, 30), "Press Y to save NodeListConfig");
  EXPECT_EQ(Text(box, 10, 9, 35), "Press C to save and Compile (/F /U)");
  EXPECT_EQ(Text(box, 10, 10, 26), "Press N to discard changes");
  for (int y = 8; y <= 10; ++y) {
    EXPECT_EQ(box.at(10, y).attr, kBlackOnGrey);
    EXPECT_EQ(box.at(16, y).attr, kRedOnGrey);
    EXPECT_EQ(box.at(18, y).attr, kBlackOnGrey);
  }
  EXPECT_EQ(h_.terminal().Beeps(), 1 + 2 + 1 + 1);  // blank, two zones, empty files, question
  // A save groups by type, nodelists first, and keeps the slot order within each group. The new
  // entry from slot 4 therefore comes before the pointlist from slot 2.
  EXPECT_TRUE(SameFile(NodeFile(), Written("C:\\NL",
                                           "NodeList  fidonet  2:240   NODELIST.#\r\n"
                                           "NodeList  othernet 3       OTHER.# MORE.#\r\n"
                                           "NodeList  fidonet  2       NODELIST.# REGION.#\r\n"
                                           "PointList          2       POINTS24.#\r\n")));
}

TEST_F(NodeListTest, ANodeListMadeAPointListLosesDomainAndNet) {
  // After the type is changed only two prompts follow, zone and files, and Enter accepts the old
  // value of each. Domain and net are not asked for.
  Run(kThreeLists, "<Enter><Down><Enter><Enter><Enter><Esc>y");
  EXPECT_TRUE(SameFile(NodeFile(), Written("C:\\NL",
                                           "NodeList  othernet 3       OTHER.# MORE.#\r\n"
                                           "PointList          2       NODELIST.#\r\n"
                                           "PointList          2       POINTS24.#\r\n")));
}

TEST_F(NodeListTest, EscAtAnyPromptLeavesTheEntryAsItWas) {
  struct Case {
    const char* what;
    const char* keys;
  };
  // The first Enter opens the type box, and each further one accepts a prompt: type, domain, zone,
  // net, files. <C-Y> clears the old value, so an edit that was wrongly kept would show in the
  // row.
  const Case cases[] = {
      {"type box", "<Enter><Esc>"},
      {"type box on a pointlist", "<Down><Enter><Esc>"},
      {"domain", "<Enter><Enter><C-Y>x<Esc>"},
      {"zone", "<Enter><Enter><Enter><C-Y>7<Esc>"},
      {"net", "<Enter><Enter><Enter><Enter><C-Y>9<Esc>"},
      {"files", "<Enter><Enter><Enter><Enter><Enter><C-Y>X.#<Esc>"},
      {"made a pointlist, at its zone", "<Enter><Down><Enter><C-Y>7<Esc>"},
      {"pointlist files", "<Down><Enter><Enter><Enter><C-Y>X.#<Esc>"},
      {"empty slot, type box", "<Down><Down><Down><Enter><Esc>"},
      {"empty slot, domain", "<Down><Down><Down><Enter><Enter>new<Esc>"},
      {"empty slot, zone", "<Down><Down><Down><Enter><Enter>new<Enter>2<Esc>"},
      {"empty slot, net", "<Down><Down><Down><Enter><Enter>new<Enter>2<Enter><Esc>"},
      {"empty slot, files", "<Down><Down><Down><Enter><Enter>new<Enter>2<Enter><Enter>F.#<Esc>"},
      {"path box", "<F3><C-Y>D:\\X<Esc>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Run(kThreeLists, std::string(c.keys) + "<snap><Esc>");
    const CellGrid& g = Snap();
    EXPECT_EQ(RowText(g, 1), "NodeList  fidonet  2   :240   NODELIST.#");
    EXPECT_EQ(RowText(g, 2), "PointList          2          POINTS24.#");
    EXPECT_EQ(RowText(g, 4), "");
    EXPECT_EQ(Text(g, 2, 22, 22), " NodeListPath : C:\\NL ");
    EXPECT_EQ(Text(g, 1, 24, 6), "DELete");
    EXPECT_EQ(NodeFile(), kThreeLists);  // no question, nothing written
    EXPECT_EQ(h_.terminal().Beeps(), 0);
  }
}

TEST_F(NodeListTest, DeleteEmptiesTheSlotAndInsGoesBackToIt) {
  // Four Downs reach slot 5. Home moves away from it after the delete, so the highlight in the
  // second snap is the work of Ins alone.
  Run(Lists(10), Repeat("<Down>", 4) + "<Del><snap>Y<Home><Ins><snap><Esc>Y");
  const CellGrid& box = Snap(0);
  EXPECT_EQ(TitleOf(box, 44, 5, "Delete"), "Delete");
  EXPECT_EQ(Text(box, 7, 6, 36), "Press Y to really delete this entry.");
  EXPECT_EQ(DomainInRow(box, 10), "d10");  // the list around the box
  // Slot 5 on the second row, highlighted; nothing moved up.
  const CellGrid& after = Snap(1);
  EXPECT_EQ(DomainInRow(after, 1), "d4");
  EXPECT_EQ(RowText(after, 2), "");
  EXPECT_EQ(DomainInRow(after, 3), "d6");
  EXPECT_EQ(HighlightedRow(after), 2);
  std::string lines = ListLines(10);
  const std::string fifth = "NodeList  d5       2       L.#\r\n";
  // An empty slot leaves no line in the file, so the gap seen in the list is gone after a save.
  lines.erase(lines.find(fifth), fifth.size());
  EXPECT_TRUE(SameFile(NodeFile(), Written("", lines)));
}

TEST_F(NodeListTest, CopyGoesIntoTheFirstEmptySlotAndIsHighlighted) {
  // d3 deleted; the copy of d1 fills slot 3, the copy of that copy slot 5.
  Run(Lists(4), "<Down><Down><Del>y<Home><F10><snap><F10><snap><Esc>Y");
  // The slot a copy goes to is shown on the second row with its predecessor above it: slot 3 under
  // slot 2 here, slot 5 under slot 4 after the second copy.
  EXPECT_EQ(DomainInRow(Snap(0), 1), "d2");
  EXPECT_EQ(DomainInRow(Snap(0), 2), "d1");
  EXPECT_EQ(HighlightedRow(Snap(0)), 2);
  EXPECT_EQ(DomainInRow(Snap(1), 1), "d4");
  EXPECT_EQ(DomainInRow(Snap(1), 2), "d1");
  EXPECT_EQ(HighlightedRow(Snap(1)), 2);
  const std::string d1 = "NodeList  d1       2       L.#\r\n";
  EXPECT_TRUE(SameFile(NodeFile(), Written("", d1 + "NodeList  d2       2       L.#\r\n" + d1 +
                                                   "NodeList  d4       2       L.#\r\n" + d1)));
}

TEST_F(NodeListTest, ACopyIntoSlotOneIsShownOnTheFirstRow) {
  Run(Lists(2), "<Del>y<Down><F10><snap><Down><Down><F10><snap><Esc>Y");
  // Slot 1 has no predecessor to show above it, so here the highlight goes to the first row.
  EXPECT_EQ(HighlightedRow(Snap(0)), 1);
  EXPECT_EQ(DomainInRow(Snap(0), 1), "d2");
  EXPECT_EQ(HighlightedRow(Snap(1)), 3);  // an empty slot copies nothing
  EXPECT_TRUE(SameFile(NodeFile(), Written("",
                                           "NodeList  d2       2       L.#\r\n"
                                           "NodeList  d2       2       L.#\r\n")));
}

TEST_F(NodeListTest, CopyAndInsInAFullTableSaySo) {
  for (const char* key : {"<F10>", "<Ins>"}) {
    SCOPED_TRACE(key);
    // The x only closes the message. Nothing has changed then, so Esc leaves without a question.
    Run(Lists(300), std::string(key) + "<snap>x<snap><Esc>");
    const CellGrid& box = Snap(0);
    EXPECT_EQ(TitleOf(box, 60, 5, "NodeListControl"), "NodeListControl");
    EXPECT_EQ(Text(box, 10, 6, 48), "All 300 entries are used, there is no free slot.");
    EXPECT_EQ(Text(box, 21, 7, 24), " Press almost any key...");
    EXPECT_EQ(DomainInRow(Snap(1), 5), "d5");
    EXPECT_EQ(HighlightedRow(Snap(1)), 1);
    EXPECT_EQ(NodeFile(), Lists(300));
  }
}

TEST_F(NodeListTest, ScrollingKeysMoveTheViewAndTheHighlight) {
  struct Case {
    int lists;
    std::string keys;
    int view;  // the entry in the first row
    int row;   // the highlighted row
  };
  // Nineteen steps take the highlight from row 1 to row 20 without scrolling. Each further Down
  // moves the view by one entry instead.
  const std::string toBottom = Repeat("<Down>", 19);
  // The view never starts behind 281, so that 281 + 19 = 300 ends the last page. Fourteen PgDn
  // lead from 1 to 281, and one more only moves the highlight to row 20. End and Ins put the free
  // slot on the second row where they can: with 250 lists slot 251 gives view 250, but slot 300
  // falls on row 20 of the last page.
  const Case cases[] = {
      {300, "<Up>", 1, 1},
      {300, toBottom + "<Down><Down>", 3, 20},
      {300, toBottom + "<Down><Up>", 2, 19},
      {300, "<PgDn>" + Repeat("<Up>", 2), 19, 1},
      {300, "<PgDn><Down><PgDn>", 41, 2},
      {300, "<PgDn><PgDn><PgUp>", 21, 1},
      {300, "<PgDn><Down><PgUp>", 1, 2},
      {300, "<PgDn><Down><PgUp><PgUp>", 1, 1},
      {300, Repeat("<PgDn>", 13) + "<Down>", 261, 2},
      {300, Repeat("<PgDn>", 14), 281, 1},
      {300, Repeat("<PgDn>", 15), 281, 20},
      {300, Repeat("<PgDn>", 14) + "<Down><PgDn>", 281, 20},
      {300, Repeat("<PgDn>", 15) + "<Down>", 281, 20},
      {300, "<End>", 281, 20},  // no empty slot: the last one
      {300, "<PgDn><Home>", 1, 1},
      {299, "<End>", 281, 20},  // slot 300
      {250, "<End>", 250, 2},   // slot 251 on the second row
      {250, "<Ins>", 250, 2},
      {1, "<End>", 1, 2},
      {0, "<Ins>", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lists) + " lists, " + c.keys);
    Run(Lists(c.lists), c.keys + "<snap><Esc>");
    const CellGrid& g = Snap();
    // With no lists at all the first row is an empty slot. Row 20 is checked only if it holds an
    // entry, which with 299 lists and view 281 it does not.
    EXPECT_EQ(DomainInRow(g, 1), c.view <= c.lists ? "d" + std::to_string(c.view) : "");
    if (c.view + 19 <= c.lists) {
      EXPECT_EQ(DomainInRow(g, 20), "d" + std::to_string(c.view + 19));
    }
    EXPECT_EQ(HighlightedRow(g), c.row);
  }
}

TEST_F(NodeListTest, PathBoxChecksTheDirectoryWithoutTheZones) {
  ASSERT_EQ(::mkdir(h_.Path("NL").c_str(), 0755), 0);
  // The border and the file show the path in upper case, while the stat calls below use the
  // directory's own spelling. The program has to reach the same directory through both.
  const std::string dir = UpperCase(h_.dir());
  Run(kThreeLists, "<F3><snap><C-Y>" + dir +
                       "/NL 2 3<Enter><snap>"
                       "<F3><C-Y>" +
                       dir + "/NEWNL 2<Enter><snap>Y<snap><Esc>Y");
  const CellGrid& box = Snap(0);
  EXPECT_EQ(TitleOf(box, 76, 8, "NodeListPath"), "NodeListPath");
  EXPECT_EQ(box.at(3, 8).ch, 0xC9);
  EXPECT_EQ(box.at(77, 9).attr, kBlackOnGrey);  // a flat box: no shadow
  EXPECT_EQ(Text(box, 5, 9, 6), "C:\\NL ");
  EXPECT_EQ(box.at(5, 9).attr, kWhiteOnBlue);
  EXPECT_EQ(box.at(74, 9).attr, kWhiteOnBlue);
  // An existing directory followed by zones: no question, the new path in the border.
  const CellGrid& kept = Snap(1);
  const std::string shown = " NodeListPath : " + dir + "/NL 2 3 ";
  EXPECT_EQ(Text(kept, 2, 22, static_cast<int>(shown.size()) + 2), shown + "\xC6\xCD");
  EXPECT_EQ(Text(kept, 1, 24, 6), "DELete");
  // A missing one is offered for creation, without its zones.
  EXPECT_EQ(Text(Snap(2), 1, 24, 28), "Can't locate Path!  Create? ");
  EXPECT_EQ(Text(Snap(3), 1, 24, 6), "DELete");
  struct stat st {};
  EXPECT_EQ(::stat(h_.Path("NEWNL").c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  // The zones are left out only for the directory check. The path in the border and in the saved
  // file keeps them.
  EXPECT_NE(::stat(h_.Path("NEWNL 2").c_str(), &st), 0);
  EXPECT_TRUE(SameFile(NodeFile(), Written(dir + "/NEWNL 2",
                                           "NodeList  fidonet  2:240   NODELIST.#\r\n"
                                           "NodeList  othernet 3       OTHER.# MORE.#\r\n"
                                           "PointList          2       POINTS24.#\r\n")));
}

TEST_F(NodeListTest, LeavingWithNKeepsTheOldFileAndEscDoesNotAnswer) {
  // The first Esc opens the question. The second Esc and the x leave it standing, which the two
  // snaps show, and n discards the deletion.
  Run(kThreeLists, "<Del>y<Esc><Esc><snap>x<snap>n");
  EXPECT_EQ(TitleOf(Snap(0), 46, 7, "Save/Compile"), "Save/Compile");
  EXPECT_EQ(TitleOf(Snap(1), 46, 7, "Save/Compile"), "Save/Compile");
  EXPECT_EQ(NodeFile(), kThreeLists);
}

TEST_F(NodeListTest, CompileRunsTheCompilerWithEachNameAsOneArgument) {
  // A home directory with a blank in it, the compiler a recorder of its arguments.
  const std::string home = h_.Path("my home");
  ASSERT_EQ(::mkdir(home.c_str(), 0755), 0);
  h_.SetEnv("TVR", home);
  h_.WriteFile("my home/TOVRIN1.CFG", "ComPort 1\r\n");
  h_.WriteFile("my home/TVRNODE.CFG", kThreeLists);
  WriteRecorder(home + "/TVRNODE.EXE", h_.Path("runs.log"));
  // Run is not used here because it writes the file to the test directory, not to the home
  // directory set through TVR.
  const auto run = h_.Run({"1", "/EVT"}, std::string(kOpen) + "<Del>y<Esc>C<snap>" + kQuit);
  EXPECT_FALSE(run.inputEnded);
  // One run with three arguments. Had the name been split at the blank in "my home", there would
  // be four.
  EXPECT_EQ(RecordedRuns(h_.ReadFile("runs.log").value_or("")),
            (std::vector<Argv>{{"/F", "/U", home + "/TVRNODE.CFG"}}));
  EXPECT_EQ(h_.terminal().Suspends(), 1);
  EXPECT_EQ(h_.terminal().PausedMs(), 0);  // exit code 0: no message
  EXPECT_TRUE(SameFile(h_.ReadFile("my home/TVRNODE.CFG").value_or(""),
                       Written("C:\\NL",
                               "NodeList  othernet 3       OTHER.# MORE.#\r\n"
                               "PointList          2       POINTS24.#\r\n")));
}

TEST_F(NodeListTest, SaveWithoutCompileRunsNothingAndAMissingCompilerIsReported) {
  // The recorder is in place for the first run, so a missing runs.log means that Y did not start
  // the compiler, not that there was none to start.
  WriteRecorder(h_.Path("TVRNODE.EXE"), h_.Path("runs.log"));
  Run(kThreeLists, "<Del>y<Esc>Y");
  EXPECT_FALSE(h_.Exists("runs.log"));
  EXPECT_TRUE(SameFile(NodeFile(), Written("C:\\NL",
                                           "NodeList  othernet 3       OTHER.# MORE.#\r\n"
                                           "PointList          2       POINTS24.#\r\n")));
  // Without the compiler the file is saved and the failed run shown for two seconds.
  std::remove(h_.Path("TVRNODE.EXE").c_str());
  Run(kThreeLists, "<Del>y<Esc>c");
  EXPECT_EQ(h_.terminal().PausedMs(), 2000);
  // The message goes away by itself after its pause, so every frame drawn is searched for it.
  bool shown = false;
  for (const CellGrid& frame : h_.terminal().Frames()) {
    shown = shown || Text(frame, 7, 16, 29) == "Program to execute not found.";
  }
  EXPECT_TRUE(shown);
  EXPECT_NE(NodeFile(), kThreeLists);
}

TEST_F(NodeListTest, AMissingFileIsCreatedAndOfferedForSaving) {
  struct Case {
    const char* answer;
    std::string file;
  };
  // N leaves the file that opening the list has created, still empty. Y writes the fixed text
  // without any entry.
  for (const Case& c : {Case{"N", ""}, Case{"Y", Written("", "")}}) {
    SCOPED_TRACE(c.answer);
    std::remove(h_.Path("TVRNODE.CFG").c_str());
    // The hook runs while the list is open, and shows that the file exists before any question is
    // answered.
    h_.SetHook([&] { EXPECT_EQ(h_.ReadFile("TVRNODE.CFG"), ""); });
    RunKeys(std::string("<hook><Esc><snap>") + c.answer);
    EXPECT_EQ(TitleOf(Snap(), 46, 7, "Save/Compile"), "Save/Compile");
    EXPECT_EQ(NodeFile(), c.file);
  }
}

TEST_F(NodeListTest, AnOverfilledFileKeepsTheFirstEntriesAndSaysSo) {
  // Of 302 entries the table takes 300. Saving then drops d301 and d302 from the file for good,
  // besides the deleted d1.
  Run(Lists(302), "<snap>x<snap><Del>y<Esc>Y");
  const CellGrid& g = Snap(0);
  EXPECT_EQ(TitleOf(g, 78, 9, "Warning"), "Warning");
  EXPECT_EQ(Text(g, 5, 11, 45), "2 entries were not loaded: the table is full.");
  EXPECT_EQ(DomainInRow(g, 1), "d1");  // the list is drawn behind it
  EXPECT_EQ(DomainInRow(Snap(1), 20), "d20");
  EXPECT_TRUE(SameFile(NodeFile(), Written("", ListLines(300, 2))));
}

TEST_F(NodeListTest, AFailedSaveIsReportedNothingIsCompiledAndTheListStays) {
  WriteRecorder(h_.Path("TVRNODE.EXE"), h_.Path("runs.log"));
  // Lives until the end of the test, so the save after Y and the one after C both fail at the
  // rename.
  const testing::FailingSave failing(testing::FailingSave::Step::kRename, EACCES);
  // After each error an x closes the message and the list is back with its changes. The next Esc
  // therefore asks again, until N gives the changes up.
  Run(kThreeLists, "<Del>y<Esc>Y<snap>x<snap><Esc>C<snap>x<Esc>N");
  const CellGrid& error = Snap(0);
  EXPECT_EQ(TitleOf(error, 78, 9, "Error"), "Error");
  EXPECT_EQ(Text(error, 5, 10, 20), "Unable to save File.");
  EXPECT_EQ(RowText(Snap(1), 1), "");
  EXPECT_EQ(RowText(Snap(1), 2), "PointList          2          POINTS24.#");
  EXPECT_EQ(Text(Snap(1), 1, 24, 6), "DELete");
  EXPECT_EQ(TitleOf(Snap(2), 78, 9, "Error"), "Error");
  EXPECT_FALSE(h_.Exists("runs.log"));
  // A save that fails at the rename must leave the old file with every byte it had.
  EXPECT_EQ(NodeFile(), kThreeLists);
}

TEST_F(NodeListTest, AFileThatCannotBeReadIsReportedAndNothingOpens) {
  // A directory under the file's name makes reading fail whatever rights the test runs with, which
  // taking away the read permission would not do for root.
  ASSERT_EQ(::mkdir(h_.Path("TVRNODE.CFG").c_str(), 0755), 0);
  RunKeys("<snap>x<snap>");
  EXPECT_EQ(Text(Snap(0), 5, 10, 20), "Unable to read File.");
  EXPECT_EQ(Text(Snap(0), 5, 12, 28), "Reason   : It is a directory");
  EXPECT_EQ(Snap(1).at(46, 7).attr, kBlackOnGreen);  // back on the menu item
}

}  // namespace
}  // namespace tvr
