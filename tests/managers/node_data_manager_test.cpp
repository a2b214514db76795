// The enhanced node data manager as a user drives it: the form of one entry
// with its borders and key line, the keys that move between entries, add,
// copy, delete and disable them, and the save on leaving.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "node_data_scenario.h"
#include "support/failing_save.h"

namespace tvr {
namespace {

using testing::FullEntry;
using testing::FullTable;
using testing::kBlackOnGreen;
using testing::kBlackOnGrey;
using testing::kBlueOnGrey;
using testing::kRedOnGrey;
using testing::kValueX;
using testing::kWhiteOnGrey;
using testing::Lines;
using testing::NodeDataScenario;
using testing::Parsed;
using testing::Repeat;
using testing::Text;
using testing::TitleOf;

// Each test types a string of keys into the whole program and then looks at what the keys left
// behind. Open writes ENH.NOD, walks the menu into the manager and sends the keys. Each <snap>
// among them stores one screen, read back in that order as Snap(0), Snap(1) and so on, and Saved
// reads the file after the run. The expected file mostly comes from SavedAfter, which uses the
// program's own parser, compaction and writer, so these tests check the manager's edits and leave
// the file format largely to other checks.
class NodeDataManagerTest : public NodeDataScenario {};

// Entries 1 to count of FullTable as a file.
std::string FullFile(int count) { return NodeDataFileText(FullTable(count)); }

// Three active entries with rising addresses. The sysop names tell the original place of each, so
// a test can see which entry moved up after a delete or was copied.
const std::string kThree = Lines({"NodeData 2:240/1", " Sysop First", "NodeData 2:240/2",
                                  " Sysop Second", "NodeData 2:240/3", " Sysop Third"});

// The /ENH argument replaces the menu keys, so this test calls Run on its own instead of going
// through Open.
TEST_F(NodeDataManagerTest, SlashEnhOpensTheFormOfTheFirstEntry) {
  h_.WriteFile("ENH.NOD", NodeDataFileText(FullTable(2)));
  h_.WriteFile("TOVRIN1.CFG", testing::kNodeDataConfig);
  h_.Run({"1", "/ENH"}, "<Enter><snap><Down><Down><snap>");
  const CellGrid& g = Snap();
  EXPECT_EQ(TitleOf(g, 78, 0, "NodeData : ENH.NOD"), "NodeData : ENH.NOD");
  // 0xC9 and 0xBC are the upper left and lower right double-line corners of code page 437.
  // Together they pin the frame to columns 1 to 78 and rows 0 to 21, which leaves rows 1 to 20 for
  // the fields.
  EXPECT_EQ(g.at(1, 0).ch, 0xC9);
  EXPECT_EQ(g.at(78, 21).ch, 0xBC);
  // The state between its two marks in the top border.
  EXPECT_EQ(g.at(3, 0).ch, 181);
  EXPECT_EQ(g.at(3, 0).attr, kWhiteOnGrey);
  EXPECT_EQ(Text(g, 4, 0, 10), "  ACTIVE  ");
  EXPECT_EQ(g.at(4, 0).attr, kBlackOnGrey);
  EXPECT_EQ(g.at(14, 0).ch, 198);
  // The position in the lower border, ending at column 75.
  EXPECT_EQ(Text(g, 60, 21, 16), std::string(11, '\xCD') + " 1/2 ");
  // Eleven border cells fill columns 60 to 70 and column 71 is the blank before the position, so
  // column 72 below is the digit 1, in the text colour and not the border's.
  EXPECT_EQ(g.at(60, 21).attr, kWhiteOnGrey);
  EXPECT_EQ(g.at(72, 21).attr, kBlackOnGrey);
  EXPECT_EQ(g.at(76, 21).ch, 0xCD);

  struct Row {
    const char* label;
    std::string value;  // as shown, padded to its width
  };
  // These are the values FullEntry(1) gives. The second address has point 1 because 1 % 3 is 1,
  // while a point of 0 is not shown. Only bit 0 of 1 is set, so just capabilities 0 and 7 are on,
  // shown as Y and I. The password pw1 has three characters but shows as eight stars, and fax
  // attribute 1 shows as IMM.
  const Row rows[] = {
      {"NodeData  ", testing::Padded("2:240/1 2:241/1.1 ", 64)},
      {"Sysop     ", testing::Padded("Sysop1 Vor Nach", 61)},
      {"System    ", testing::Padded("System 1", 41)},
      {"Password  ", "********"},
      {"Phone     ", testing::Padded("49-89-1 49-30-1", 63)},
      {"Flags     ", testing::Padded("CM,V34,!ZYX", 41)},
      {"Prefix    ", testing::Padded("ATDT1", 41)},
      {"Suffix    ", testing::Padded("|", 41)},
      {"MaxAKAs   ", "1  "},
      {"ZoneMatch ", testing::Padded("2 21:100", 41)},
      {"TaskKey   ", testing::Padded("-X-1", 17)},
      {"Capability", testing::Padded("Y I ", 21)},
      {"OutDir    ", testing::Padded("N=D:\\OUT\\N1 H=!D:\\OUT\\H1", 61)},
      {"InDir     ", testing::Padded("D:\\IN\\1", 61)},
      {"CostLog   ", testing::Padded("D:\\LOG\\COST1.LOG", 51)},
      {"InfoID    ", testing::Padded("ID1", 41)},
      {"InfoSize  ", testing::Padded("100", 11)},
      {"CCBSize   ", testing::Padded("1000", 11)},
      {"FaxFwdID  ", testing::Padded("FAX1 *", 64)},
      {"FaxFwdAttr", "IMM"},
  };
  // Row y of the form holds rows[y - 1], so the order of the table above is part of what is
  // tested.
  for (int y = 1; y <= 20; ++y) {
    const Row& row = rows[y - 1];
    SCOPED_TRACE(row.label);
    EXPECT_EQ(Text(g, 3, y, 10), row.label);
    EXPECT_EQ(g.at(3, y).attr, y == 1 ? kBlackOnGreen : kBlackOnGrey);
    // The padding is compared too, so leftovers of an earlier screen within the field's width
    // would fail here.
    EXPECT_EQ(Text(g, kValueX, y, static_cast<int>(row.value.size())), row.value);
    EXPECT_EQ(g.at(kValueX, y).attr, kBlueOnGrey);
  }
  // The key line stays on the help line while the highlight moves: the rows
  // have no help of their own.
  const std::string keyLine =
      "DELete INSert F2-Inactive F3-SortNode F4-SortSysop F5-Browse F10-Copy ";
  // The line starts at column 1, so DEL takes columns 1 to 3 and F10 columns 62 to 64. The cells
  // just behind them, 4 and 65, must already be back in the plain colour.
  for (const CellGrid* s : {&Snap(0), &Snap(1)}) {
    EXPECT_EQ(Text(*s, 1, 24, 70), keyLine);
    EXPECT_EQ(s->at(1, 24).attr, kRedOnGrey);
    EXPECT_EQ(s->at(4, 24).attr, kBlackOnGrey);
    EXPECT_EQ(s->at(64, 24).attr, kRedOnGrey);  // the 0 of F10
    EXPECT_EQ(s->at(65, 24).attr, kBlackOnGrey);
  }
  // Two Downs from row 1 put the highlight on row 3. Snap(0), taken before them, had it on row 1.
  EXPECT_EQ(Snap(1).at(3, 3).attr, kBlackOnGreen);
}

TEST_F(NodeDataManagerTest, EntryKeysMoveBetweenEntriesWithinTheTable) {
  struct Step {
    const char* keys;
    const char* position;
    const char* addresses;  // row 1 of the form
  };
  // Each step goes on from where the one before it ended. Left stops at entry 1, while Right may
  // go on behind the table to free entries. Ins goes from entry 1 to the first free one, 4, but on
  // a free entry it stays put: pressed on 6, it does not go back to 4.
  const Step steps[] = {
      {"", " 1/3 ", "2:240/1"},
      {"<Left>", " 1/3 ", "2:240/1"},
      {"<Right>", " 2/3 ", "2:240/2"},
      {"<C-End>", " 3/3 ", "2:240/3"},
      {"<Right><Right>", " 5/3 ", ""},
      {"<C-End>", " 3/3 ", "2:240/3"},
      {"<C-Home>", " 1/3 ", "2:240/1"},
      {"<Ins>", " 4/3 ", ""},
      {"<Ins>", " 4/3 ", ""},
      {"<Right><Right><Ins>", " 6/3 ", ""},
  };
  std::string keys;
  // All steps run in one session, with one snap each, so Snap(i) belongs to steps[i] and the final
  // run of Rights gets the index behind the last step.
  for (const Step& s : steps) keys += std::string(s.keys) + "<snap>";
  Open(kThree, keys + Repeat("<Right>", 125) + "<snap>");
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(steps[i].keys);
    EXPECT_EQ(Position(Snap(i)), steps[i].position);
    EXPECT_EQ(Value(Snap(i), 1), steps[i].addresses);
  }
  // From entry 6, 125 Rights would reach 131; the position stops at 120, the size of the table.
  EXPECT_EQ(Position(Snap(std::size(steps))), " 120/3 ");
}

TEST_F(NodeDataManagerTest, AnEntryTypedBehindTheTableMovesUpAndKeepsWhatIsTypedNext) {
  // Entry 6 of two: the addresses make it entry 3, and the form goes with it,
  // so the sysop typed next lands in the same entry.
  const std::string two = kThree.substr(0, kThree.find("NodeData 2:240/3"));
  // The snaps show the form before the addresses are typed, after them, and after the sysop.
  // Without the move from 6 to 3 the sysop would go to an entry that has no address.
  Open(two, Repeat("<Right>", 5) + "<snap><Enter>2:240/9 1:1/1<Enter><snap>"
                                   "<Down><Enter>New Sysop<Enter><snap><Esc>Y");
  EXPECT_EQ(Position(Snap(0)), " 6/2 ");
  EXPECT_EQ(Position(Snap(1)), " 3/3 ");
  EXPECT_EQ(Value(Snap(1), 1), "1:1/1 2:240/9");  // ascending, whatever the order typed
  EXPECT_EQ(Value(Snap(2), 2), "New Sysop");
  EXPECT_EQ(Saved(), SavedAfter(two, [](NodeDataTable& t) {
              t[3].Addresses[0] = {1, 1, 1, 0};
              t[3].Addresses[1] = {2, 240, 9, 0};
              t[3].Sysop = "New Sysop";
            }));
}

TEST_F(NodeDataManagerTest, EmptyingTheAddressesRemovesTheEntry) {
  // Ctrl-Y empties the field before Enter takes it. Entry 3 then moves into place 2, so the
  // position stays at 2 while the count drops from 3 to 2.
  Open(kThree, "<Right><Enter><C-Y><Enter><snap><Esc>Y");
  EXPECT_EQ(Position(Snap()), " 2/2 ");
  EXPECT_EQ(Value(Snap(), 1), "2:240/3");
  EXPECT_EQ(Value(Snap(), 2), "Third");
  EXPECT_EQ(Saved(), SavedAfter(kThree, [](NodeDataTable& t) { ClearNodeEntry(t, 2); }));
}

TEST_F(NodeDataManagerTest, F2DisablesAndEnablesTheEntry) {
  // Entry 1 is switched once and entry 2 twice, so only entry 1 may differ in the saved file.
  Open(kThree, "<F2><snap><Right><F2><F2><snap><Esc>Y");
  EXPECT_EQ(Text(Snap(0), 4, 0, 10), " INACTIVE ");
  EXPECT_EQ(Text(Snap(1), 4, 0, 10), "  ACTIVE  ");
  EXPECT_EQ(Saved(), SavedAfter(kThree, [](NodeDataTable& t) { t[1].Active = false; }));
  // Looks at the raw text, because SavedAfter uses the same writer and would agree with any
  // prefix. Both lines of a disabled entry start with two semicolons.
  EXPECT_NE(Saved().find(Lines({";;NodeData   2:240/1", ";;Sysop      First"})), std::string::npos);
}

TEST_F(NodeDataManagerTest, DelAsksAndClearsTheEntryOnlyOnY) {
  // The x must leave the box open: if it closed it, the Esc would leave the manager and the second
  // snap would show the menu. The n must delete nothing, or the following Del and Y would take a
  // second entry and the count would be 1 instead of 2.
  Open(kThree, "<Right><Del><snap>x<Esc><snap><Del>n<Del>Y<snap><Esc>Y");
  const CellGrid& box = Snap(0);
  EXPECT_EQ(TitleOf(box, 44, 5, "Delete"), "Delete");
  EXPECT_EQ(Text(box, 7, 6, 36), "Press Y to really delete this entry.");
  // The text starts at column 7, so column 13 is the Y, marked as the key to press.
  EXPECT_EQ(box.at(13, 6).attr, kRedOnGrey);
  // The form stays drawn around the box.
  EXPECT_EQ(Text(box, 3, 10, 10), "ZoneMatch ");
  EXPECT_EQ(Position(Snap(1)), " 2/3 ");
  EXPECT_EQ(Position(Snap(2)), " 2/2 ");
  EXPECT_EQ(Value(Snap(2), 2), "Third");
  EXPECT_EQ(Saved(), SavedAfter(kThree, [](NodeDataTable& t) { ClearNodeEntry(t, 2); }));
}

TEST_F(NodeDataManagerTest, F10CopiesTheEntryBehindTheTable) {
  // On a free entry F10 does nothing.
  Open(kThree, "<F10><snap><F10><snap><Right><F10><snap><Esc>Y");
  EXPECT_EQ(Position(Snap(0)), " 4/4 ");
  EXPECT_EQ(Value(Snap(0), 2), "First");
  EXPECT_EQ(Position(Snap(1)), " 5/5 ");
  EXPECT_EQ(Position(Snap(2)), " 6/5 ");
  EXPECT_EQ(Value(Snap(2), 1), "");
  // The copies keep the address of entry 1. The same address three times is accepted, and
  // compaction keeps all three entries.
  EXPECT_EQ(Saved(), SavedAfter(kThree, [](NodeDataTable& t) {
              t[4] = t[1];
              t[5] = t[1];
            }));
}

TEST_F(NodeDataManagerTest, InsAndF10InAFullTableSaySoAndOverwriteNothing) {
  const std::string file = FullFile(kNodeDataEntries);
  for (const char* key : {"<Ins>", "<F10>"}) {
    SCOPED_TRACE(key);
    // Enter closes the message. The final Y would confirm a save if the manager asked for one, so
    // an entry overwritten by mistake would show up in the file.
    Open(file, std::string("<C-End>") + key + "<snap><Enter><snap><Esc>Y");
    EXPECT_EQ(TitleOf(Snap(0), 59, 9, "Full"), "Full");
    EXPECT_EQ(Text(Snap(0), 26, 10, 27), "All 120 entries are in use.");
    EXPECT_EQ(Position(Snap(1)), " 120/120 ");
    EXPECT_EQ(Saved(), file);
  }
}

TEST_F(NodeDataManagerTest, F3AndF4SortByNodeAndBySysop) {
  const std::string file =
      Lines({"NodeData 2:240/5", " Sysop Hans Peter Muster", "NodeData 2:240/9 1:1/1",
             " Sysop Anna Zeller", "NodeData 3:3/3", "NodeData 2:240/1", " Sysop Bob Ab"});
  Open(file, "<F3><snap><F4><snap><Esc>Y");
  // The entry was typed with 2:240/9 first, but its addresses are held ascending, so 1:1/1 is the
  // one that brings it to the front.
  EXPECT_EQ(Value(Snap(0), 1), "1:1/1 2:240/9");
  EXPECT_EQ(Value(Snap(1), 1), "3:3/3");  // the empty sysop first
  // Compares the order of all four entries after F4, which works on the table as F3 left it. The
  // text goes through the parser and the writer to get the columns of a real save.
  EXPECT_EQ(Saved(), NodeDataFileText(Parsed(Lines(
                         {"NodeData 3:3/3", "NodeData 2:240/1", " Sysop Bob Ab",
                          "NodeData 1:1/1 2:240/9", " Sysop Anna Zeller", "NodeData 2:240/5",
                          " Sysop Hans Peter Muster"}))));
}

TEST_F(NodeDataManagerTest, LeavingAsksToSaveOnlyAfterAChange) {
  // A hand-written file is left as it is when nothing changed.
  const std::string handWritten = "nodedata 2:240/1 ; mine\n  sysop  Me\n";
  Open(handWritten, "<Esc><snap>");
  EXPECT_EQ(Saved(), handWritten);
  EXPECT_EQ(Text(Snap(), 46, 4, 19), "Enhanced NodeData  ");
  EXPECT_EQ(Snap().at(46, 4).attr, kBlackOnGreen);

  for (const char* answer : {"N", "y"}) {
    SCOPED_TRACE(answer);
    // Neither x nor Esc may count as an answer, since the key after them must still decide. Lower
    // case y is used here to show that it saves as well as Y does.
    Open(handWritten, std::string("<F2><Esc><snap>x<Esc>") + answer + "<snap>");
    const CellGrid& prompt = Snap(0);
    // The prompt has 33 characters, and the 36 blanks behind it show that the longer key line was
    // wiped.
    EXPECT_EQ(Text(prompt, 1, 24, 69), "Press Y to save Enhanced NodeData" + std::string(36, ' '));
    EXPECT_EQ(prompt.at(7, 24).attr, kRedOnGrey);
    EXPECT_EQ(prompt.at(9, 24).attr, kBlackOnGrey);
    // Of all the keys typed in the run, exactly one beeps.
    EXPECT_EQ(h_.terminal().Beeps(), 1);
    EXPECT_EQ(Text(Snap(1), 46, 4, 19), "Enhanced NodeData  ");  // back in the menu
    if (answer[0] == 'N') {
      EXPECT_EQ(Saved(), handWritten);
    } else {
      EXPECT_EQ(Saved(), SavedAfter(handWritten, [](NodeDataTable& t) { t[1].Active = false; }));
    }
  }
}

TEST_F(NodeDataManagerTest, AFailedSaveIsShownAndTheUserStaysInTheManager) {
  // From here on the write step of a save fails with ENOSPC, until the <hook> in the key string
  // calls Restore. TearDown resets the replaced system calls as well, so a test that ends early
  // does not affect the next one.
  const testing::FailingSave failing(testing::FailingSave::Step::kWrite, ENOSPC);
  h_.SetHook(testing::FailingSave::Restore);
  // The change has to survive the failed save: the second Esc asks again without another edit, and
  // the Y then writes the disabled entry.
  Open(kThree, "<F2><Esc>Y<snap><Enter><snap><hook><Esc>Y<snap>");
  const CellGrid& error = Snap(0);
  EXPECT_EQ(TitleOf(error, 78, 9, "Error"), "Error");
  EXPECT_EQ(Text(error, 5, 10, 20), "Unable to save File.");
  EXPECT_EQ(Text(error, 5, 11, 18), "Filename : ENH.NOD");
  // The reason is the system's own text for ENOSPC, so it is searched for in the row rather than
  // expected at a fixed column.
  EXPECT_NE(Text(error, 5, 12, 70).find("No space left on"), std::string::npos);
  EXPECT_EQ(Text(Snap(1), 4, 0, 10), " INACTIVE ");  // still in the manager
  EXPECT_EQ(Text(Snap(1), 1, 24, 6), "DELete");
  // The second try, with the disk working again, writes the file.
  EXPECT_EQ(Text(Snap(2), 46, 4, 19), "Enhanced NodeData  ");
  EXPECT_EQ(Saved(), SavedAfter(kThree, [](NodeDataTable& t) { t[1].Active = false; }));
}

TEST_F(NodeDataManagerTest, OverfullFilesAreReportedOnOpening) {
  std::string file = FullFile(kNodeDataEntries);
  file += Lines({"NodeData 9:9/9", " Password intruder"});
  // F2 twice leaves the entry as it was but still counts as a change, so Esc asks and Y writes.
  // That save is what drops the 121st entry from the file.
  Open(file, "<snap><Enter><snap><F2><F2><Esc>Y");
  EXPECT_EQ(TitleOf(Snap(0), 78, 9, "Warning"), "Warning");
  EXPECT_EQ(Text(Snap(0), 5, 11, 42), "1 entry was not loaded: the table is full.");
  EXPECT_EQ(Position(Snap(1)), " 1/120 ");
  EXPECT_EQ(Saved(), FullFile(kNodeDataEntries));

  std::string line = "NodeData";
  // Fifteen addresses, one more than an entry holds.
  for (int k = 1; k <= 15; ++k) line += " 2:240/" + std::to_string(k);
  Open(Lines({line}), "<snap><Enter><F2><F2><Esc>Y");
  EXPECT_EQ(TitleOf(Snap(0), 78, 9, "Warning"), "Warning");
  EXPECT_EQ(Text(Snap(0), 5, 11, 45), "1 NodeData line holds more than 14 addresses.");
  EXPECT_EQ(Text(Snap(0), 5, 12, 56), "Only the first 14 were loaded; a save writes only those.");
  // Index 13 is the fourteenth and last address slot.
  EXPECT_EQ(Parsed(Saved())[1].Addresses[13], (NetAddress{2, 240, 14, 0}));
  EXPECT_EQ(Saved().find("2:240/15"), std::string::npos);
}

// A directory under the file's name exists but cannot be read as a file. Run is used because Open
// would try to write ENH.NOD first.
TEST_F(NodeDataManagerTest, AFileThatCannotBeReadOrNoNameKeepsTheManagerClosed) {
  ::mkdir(h_.Path("ENH.NOD").c_str(), 0755);
  Run(testing::kNodeDataConfig, std::string(testing::kOpenManager) + "<snap><Enter><snap>");
  EXPECT_EQ(Text(Snap(0), 5, 10, 20), "Unable to read File.");
  EXPECT_EQ(Text(Snap(1), 46, 4, 19), "Enhanced NodeData  ");

  // Without a NodedataFile line, choosing the item shows no message and leaves the menu as it was.
  Run("ComPort 1\r\n", std::string(testing::kOpenManager) + "<snap>");
  EXPECT_EQ(Text(Snap(0), 46, 4, 19), "Enhanced NodeData  ");
  EXPECT_EQ(Snap(0).at(46, 4).attr, kBlackOnGreen);
}

TEST_F(NodeDataManagerTest, AMissingFileIsCreatedAndFilledFromAnEmptyForm) {
  Run(testing::kNodeDataConfig,
      std::string(testing::kOpenManager) + "<snap><Enter>2:240/1<Enter><Esc>Y");
  // The form opens on entry 1 although the table has none, so the first address can be typed
  // without pressing Ins.
  EXPECT_EQ(Position(Snap()), " 1/0 ");
  EXPECT_EQ(Saved(), NodeDataFileText(Parsed("NodeData 2:240/1\r\n")));
}

TEST_F(NodeDataManagerTest, ARealisticFileOf120NodesIsEditedAndReadsBackIdentically) {
  // 59 Rights lead to entry 60, which is disabled because 60 is a multiple of 5. Ten Downs go from
  // Sysop in row 2 to Capability in row 12, and End goes to FaxFwdAttr in row 20.
  const NodeDataTable table = FullTable(kNodeDataEntries);
  // Entry 60: a new sysop, capability S switched on, the fax attribute stepped.
  Open(NodeDataFileText(table),
       Repeat("<Right>", 59) +
           "<Down><Enter><C-Y>Neu Sysop<Enter><Down><Down><Down><Down><Down><Down><Down><Down>"
           "<Down><Down><Enter><Up><Enter><Esc><End><Enter><Esc>Y");
  NodeDataTable expected = table;
  expected[60].Sysop = "Neu Sysop";
  // The expected value is the opposite of what FullEntry gave. For entry 60 and c = 9 that is bit
  // 2 of 60, which is 1, so the key turns it to false.
  expected[60].Capability[9] = !expected[60].Capability[9];
  // 60 % 4 is 0, so one step makes it 1; the modulo stands for the wrap from 3 back to 0.
  expected[60].FaxFwdAttr = static_cast<std::uint8_t>((expected[60].FaxFwdAttr + 1) % 4);
  const std::string saved = Saved();
  EXPECT_EQ(saved, NodeDataFileText(expected));
  NodeDataReadReport report;
  // Comparing whole tables also shows that none of the other 119 entries changed on the way
  // through the form and the file.
  EXPECT_EQ(Parsed(saved, &report), expected);
  EXPECT_EQ(report.entriesNotLoaded, 0);
}

}  // namespace
}  // namespace tvr
