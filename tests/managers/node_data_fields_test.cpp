// The editors behind the rows of the enhanced node data form: every field
// typed into a new entry, the masked password, the characters a field must
// refuse to read back as typed, the capability and OutDir boxes with their
// directory checks, the fax attribute steps, and Esc.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "node_data_scenario.h"

namespace tvr {
namespace {

using testing::kBlackOnGreen;
using testing::kBlackOnGrey;
using testing::kEditColours;
using testing::kValueX;
using testing::Lines;
using testing::NodeDataScenario;
using testing::Parsed;
using testing::Repeat;
using testing::Text;
using testing::TitleOf;

// The class adds nothing to the scenario it inherits. A test plays a string of keys, with Snap(0)
// the screen at the first <snap>, Snap(1) at the second and so on, and then compares the saved
// file. A <snap> put into a script or taken out of it therefore shifts the numbers of those behind
// it.
class NodeDataFieldsTest : public NodeDataScenario {};

// Chooses row (1 to 20) of the form from wherever the highlight is, then types.
std::string AtRow(int row, const std::string& typed) {
  // <Home> makes the start independent of the row used last: AtRow(13, ...) is <Home>, twelve
  // times <Down>, then <Enter> to open the editor. These keys must reach the form itself, so the
  // text typed for one row has to close its editor, box or prompt before the next AtRow.
  return "<Home>" + Repeat("<Down>", row - 1) + "<Enter>" + typed;
}

// The password has six characters, fewer than the eight asterisks of the form, so a test can tell
// the mask in the editor from the one in the row.
const std::string kOne = Lines({"NodeData 2:240/1", " Sysop Hans Muster", " Password geheim"});

TEST_F(NodeDataFieldsTest, EveryFieldOfANewEntryIsStoredAsTyped) {
  // A missing file is created empty; the first entry is filled row by row.
  // Each directory check is answered n.
  const std::string keys =
      AtRow(1, "2:240/2 2:240/1<Enter>") + AtRow(2, "Hans Muster<Enter>") +
      AtRow(3, "The Box<Enter>") + AtRow(4, "se<snap>cret<Enter>") +
      AtRow(5, "49-1 49-2<Enter>") + AtRow(6, "CM,XA<Enter>") + AtRow(7, "ATD<Enter>") +
      AtRow(8, "|<Enter>") + AtRow(9, "2<Enter>") + AtRow(10, "2 21<Enter>") +
      AtRow(11, "X-X<Enter>") + AtRow(12, "<Enter><Down><Down><Enter><snap><Esc>") +
      AtRow(13, "<Down><Down><Enter>out<Enter>n") + AtRow(14, "in<Enter>n") +
      AtRow(15, "log\\cost.log<Enter>n") + AtRow(16, "ID1<Enter>") + AtRow(17, "100<Enter>") +
      AtRow(18, "5000<Enter>") + AtRow(19, "FAX *<Enter>") + AtRow(20, "<Enter>") + "<snap><Esc>Y";
  // On row 12 the keys switch on the first and third capability; on row 13 two <Down> choose Hold
  // before the path is typed. On row 20 the <Enter> of AtRow steps to IMM and the second one to
  // CRS.
  Run(testing::kNodeDataConfig, std::string(testing::kOpenManager) + keys);

  const CellGrid& password = Snap(0);
  // The snapshot falls after "se": one asterisk for each character typed so far.
  EXPECT_EQ(Text(password, kValueX, 4, 8), "**      ");
  EXPECT_EQ(password.at(kValueX + 7, 4).attr, kEditColours);
  const CellGrid& box = Snap(1);
  EXPECT_EQ(box.at(50, 8).ch, 254);
  EXPECT_EQ(box.at(50, 9).ch, ' ');
  EXPECT_EQ(box.at(50, 10).ch, 254);
  const CellGrid& form = Snap(2);
  // Typed as 2:240/2 2:240/1: the addresses of the entry have been put in ascending order.
  EXPECT_EQ(Value(form, 1), "2:240/1 2:240/2");
  // Eight asterisks for a password of six characters: the row does not give away the length
  // either.
  EXPECT_EQ(Value(form, 4), "********");
  EXPECT_EQ(Value(form, 12), "Y F");
  EXPECT_EQ(Value(form, 13), "H=OUT");
  EXPECT_EQ(Value(form, 20), "CRS");
  // The answer n refuses the directory, not the value: OUT and LOG are not created, yet the
  // expected entry below holds both paths.
  EXPECT_FALSE(h_.Exists("OUT"));
  EXPECT_FALSE(h_.Exists("LOG"));

  NodeDataTable expected;
  NodeDataEntry& e = expected[1];
  e.Addresses[0] = {2, 240, 1, 0};
  e.Addresses[1] = {2, 240, 2, 0};
  e.Sysop = "Hans Muster";
  e.System = "The Box";
  e.Password = "secret";
  e.Phone = "49-1 49-2";
  e.Flags = "CM,XA";
  e.Prefix = "ATD";
  e.Suffix = "|";
  e.MaxAKAs = "2";
  e.ZoneMatch = "2 21";
  e.TaskKey = "X-X";
  // Elements 0 and 2 are the first and third line of the box, shown as Y and F in the row.
  e.Capability[0] = true;
  e.Capability[2] = true;
  e.OutDir = "H=OUT";
  e.InDir = "IN";
  e.CostLog = "LOG\\COST.LOG";
  e.InfoID = "ID1";
  e.InfoSize = "100";
  e.CCBSize = "5000";
  e.FaxFwdID = "FAX *";
  e.FaxFwdAttr = kFaxCrash;
  // Comparing the whole text also finds a value that landed in the wrong field or in a second
  // entry.
  EXPECT_EQ(Saved(), NodeDataFileText(expected));
}

TEST_F(NodeDataFieldsTest, ThePasswordIsNeverShown) {
  Open(kOne, AtRow(4, "<snap><End> ;x<Enter><snap><Esc>Y"));
  EXPECT_EQ(Text(Snap(0), kValueX, 4, 8), "******  ");
  EXPECT_EQ(Snap(0).at(kValueX, 4).attr, kEditColours);
  EXPECT_EQ(Value(Snap(1), 4), "********");
  for (const CellGrid& g : h_.terminal().Snapshots()) {
    for (int y = 0; y < kScreenRows; ++y) {
      EXPECT_EQ(testing::Row(g, y).find("geheim"), std::string::npos) << y;
    }
  }
  // The blank and the ";" are refused with a beep; the file keeps the
  // password as the mailer reads it.
  EXPECT_EQ(h_.terminal().Beeps(), 3);
  EXPECT_EQ(Parsed(Saved())[1].Password, "geheimx");
}

TEST_F(NodeDataFieldsTest, WhatIsTypedReadsBackAsTyped) {
  struct Case {
    int row;
    const char* typed;
    std::function<void(NodeDataEntry&)> stored;  // the entry as the file must give it back
    int refused;                                 // keys refused with a beep
  };
  const Case cases[] = {
      {1, "2:240/1 ;3:3/3",
       [](NodeDataEntry& e) { e.Addresses[1] = {3, 3, 3, 0}; }, 1},
      // A part above 65535 would wrap round to 2:240/4464: its last digit is refused.
      {1, "2:240/1 2:240/70000",
       [](NodeDataEntry& e) { e.Addresses[1] = {2, 240, 7000, 0}; }, 1},
      {2, "Hans; Muster", [](NodeDataEntry& e) { e.Sysop = "Hans Muster"; }, 1},
      {2, "  Hans  ", [](NodeDataEntry& e) { e.Sysop = "Hans"; }, 0},
      {4, "a b;c", [](NodeDataEntry& e) { e.Password = "abc"; }, 2},
      {5, "1-2 3-4;", [](NodeDataEntry& e) { e.Phone = "1-2 3-4"; }, 1},
      {9, "1 2", [](NodeDataEntry& e) { e.MaxAKAs = "12"; }, 1},
      {11, "X -X", [](NodeDataEntry& e) { e.TaskKey = "X-X"; }, 1},
      {17, "10 0", [](NodeDataEntry& e) { e.InfoSize = "100"; }, 1},
      {19, " F1 F2 ", [](NodeDataEntry& e) { e.FaxFwdID = "F1 F2"; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // <C-Y> empties the field first, so the stored value comes from the typed keys alone. <Enter>
    // accepts it, <Esc> leaves the form and Y answers the save question.
    Open(kOne, AtRow(c.row, std::string("<C-Y>") + c.typed + "<Enter><Esc>Y"));
    // The change is applied to the entry of kOne, so the fields a case does not touch must come
    // back unaltered.
    const std::string expected = SavedAfter(kOne, [&c](NodeDataTable& t) { c.stored(t[1]); });
    EXPECT_EQ(Saved(), expected);
    EXPECT_EQ(h_.terminal().Beeps(), c.refused + 1);  // and the save question
  }
}

TEST_F(NodeDataFieldsTest, EscInAnEditorLeavesTheEntryAsItWas) {
  // Row 13 is left twice: once from the box of kinds, and once from the path editor behind it with
  // an x already typed. Neither way may store a kind or a part of the path.
  Open(kOne, AtRow(1, "<C-Y>9:9/9<Esc>") + AtRow(2, "<C-Y>Other<Esc>") +
                 AtRow(4, "<C-Y>new<Esc>") + AtRow(13, "<Esc>") + AtRow(13, "<Enter>x<Esc>") +
                 "<snap><Esc>Y");
  EXPECT_EQ(Value(Snap(), 1), "2:240/1");
  EXPECT_EQ(Value(Snap(), 2), "Hans Muster");
  EXPECT_EQ(Value(Snap(), 13), "");
  EXPECT_EQ(Saved(), SavedAfter(kOne, [](NodeDataTable&) {}));
}

TEST_F(NodeDataFieldsTest, TheCapabilityBoxTogglesWithEnterAndClosesWithEsc) {
  // The letters "iy" set the eighth and the first item: lower case counts and their order does not
  // matter. The first <Enter> then clears item one, and <Down><Enter> sets item two.
  Open(kOne + Lines({" Capability iy"}), AtRow(12, "<snap><Enter><Down><Enter><snap><Esc><snap>"));
  const CellGrid& g = Snap(0);
  EXPECT_EQ(TitleOf(g, 53, 7, "Capability"), "Capability");
  EXPECT_EQ(g.at(23, 7).ch, 0xC9);
  EXPECT_EQ(g.at(53, 18).ch, 0xBC);
  const char* labels[] = {"Don't use YooHoo        ", "Don't use EMSI          ",
                          "Don't use FTS-1         ", "Don't use Hydra         ",
                          "Don't use RH1           ", "Don't use DirectZedZap  ",
                          "Don't use ZedZap        ", "Honor Rejected OutCalls.",
                          "Use AkaMatching         ", "SyncHydraSessions.      "};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(Text(g, 25, 8 + i, 24), labels[i]);
    EXPECT_EQ(g.at(50, 8 + i).ch, i == 0 || i == 7 ? 254 : ' ') << i;
  }
  // The highlight covers the label but not the mark at column 50, which keeps the grey of the box.
  EXPECT_EQ(g.at(25, 8).attr, kBlackOnGreen);
  EXPECT_EQ(g.at(50, 8).attr, kBlackOnGrey);
  EXPECT_EQ(Text(g, 1, 24, 6), "DELete");
  EXPECT_EQ(Snap(1).at(50, 8).ch, ' ');
  EXPECT_EQ(Snap(1).at(50, 9).ch, 254);
  // The letters are joined by one blank, with no gap for the five items between E and I.
  EXPECT_EQ(Value(Snap(2), 12), "E I");
}

TEST_F(NodeDataFieldsTest, TheOutDirBoxStartsOnTheKindOfTheValue) {
  struct Case {
    const char* value;
    int item;
  };
  // An empty value opens on the first kind. The last case has its kind in lower case and must
  // still be found as the fourth.
  for (const Case c : {Case{"", 1}, Case{"N=D:\\OUT", 1}, Case{"N=!D:\\OUT", 2},
                       Case{"H=D:\\OUT", 3}, Case{"H=!D:\\OUT\\A", 4}, Case{"h=!d:\\out", 4}}) {
    SCOPED_TRACE(c.value);
    Open(kOne + Lines({std::string(" OutDir ") + c.value}), AtRow(13, "<snap><Esc><snap>"));
    const CellGrid& g = Snap(0);
    EXPECT_EQ(TitleOf(g, 47, 7, "OutDir"), "OutDir");
    EXPECT_EQ(Text(g, 25, 8, 21), "Normal               ");
    EXPECT_EQ(Text(g, 25, 9, 21), "Normal (no infomail) ");
    EXPECT_EQ(Text(g, 25, 10, 21), "Hold                 ");
    EXPECT_EQ(Text(g, 25, 11, 21), "Hold   (no infomail) ");
    for (int item = 1; item <= 4; ++item) {
      EXPECT_EQ(g.at(25, 7 + item).attr, item == c.item ? kBlackOnGreen : kBlackOnGrey) << item;
    }
    // Esc gives the value back untouched, even the lower-case one, whereas a path accepted with
    // <Enter> is stored in capitals.
    EXPECT_EQ(Value(Snap(1), 13), c.value);
  }
}

TEST_F(NodeDataFieldsTest, TheOutDirPathIsEditedBehindTheChosenKind) {
  // The kind changes, the path is kept; an emptied path empties the value.
  Open(kOne + Lines({" OutDir H=!D:\\OUT\\A"}),
       AtRow(13, "<Home><Enter><snap><End>B<Enter>n<snap>") +
           AtRow(13, "<Enter><C-Y><Enter><snap>"));
  // The box opens on the fourth kind, so <Home> is needed to reach Normal. The editor gets the
  // path without its H=!, and N= is put in front once D:\OUT\AB is accepted.
  EXPECT_EQ(Text(Snap(0), kValueX, 13, 10), "D:\\OUT\\A  ");
  EXPECT_EQ(Snap(0).at(kValueX, 13).attr, kEditColours);
  EXPECT_EQ(Value(Snap(1), 13), "N=D:\\OUT\\AB");
  // The script has no answer after this last <Enter>: an empty path asks for no directory.
  EXPECT_EQ(Value(Snap(2), 13), "");
}

TEST_F(NodeDataFieldsTest, EveryOutDirItemHasItsOwnDirectoryCheck) {
  Open(kOne + Lines({" OutDir N=OUTA"}),
       AtRow(13, "<Enter><End> h=!outb<Enter><snap>y<snap>y<snap><Esc>Y"));
  // The typed text turns the value into two items, N=OUTA and H=!OUTB, so two prompts follow, each
  // with its own y.
  EXPECT_EQ(Text(Snap(0), 1, 24, 34), "Can't locate Path!  Create? Yes No");
  EXPECT_EQ(Text(Snap(1), 1, 24, 34), "Can't locate Path!  Create? Yes No");
  EXPECT_EQ(Value(Snap(2), 13), "N=OUTA H=!OUTB");
  EXPECT_TRUE(h_.Exists("OUTA"));
  EXPECT_TRUE(h_.Exists("OUTB"));
  // These two names would appear if the whole value were taken for one path, or if the "!" were
  // not removed before the check.
  EXPECT_FALSE(h_.Exists("OUTA H=!OUTB"));
  EXPECT_FALSE(h_.Exists("!OUTB"));
  // The key line is back once the prompts are answered.
  EXPECT_EQ(Text(Snap(2), 1, 24, 6), "DELete");
  EXPECT_EQ(Parsed(Saved())[1].OutDir, "N=OUTA H=!OUTB");
}

TEST_F(NodeDataFieldsTest, InDirAndCostLogOfferToCreateTheirDirectories) {
  Open(kOne, AtRow(14, "in\\sub<Enter><snap>y") + AtRow(15, "log\\cost.log<Enter>y") +
                 AtRow(14, "<Enter>") + "<Esc>Y");
  EXPECT_EQ(Text(Snap(0), 1, 24, 34), "Can't locate Path!  Create? Yes No");
  // One y creates both levels, IN and SUB below it.
  EXPECT_TRUE(h_.Exists("IN/SUB"));
  EXPECT_TRUE(h_.Exists("LOG"));
  // For the cost log the check concerns the directory in front of the file name; the log itself is
  // not created.
  EXPECT_FALSE(h_.Exists("LOG/COST.LOG"));
  // A directory that is there gives no prompt: the last Enter on InDir asked nothing.
  EXPECT_EQ(Parsed(Saved())[1].InDir, "IN\\SUB");
  EXPECT_EQ(Parsed(Saved())[1].CostLog, "LOG\\COST.LOG");
}

TEST_F(NodeDataFieldsTest, FaxFwdAttrStepsThroughItsFourStates) {
  // The <Enter> of AtRow already makes the first step, so the first snapshot shows IMM and the
  // fourth is back at the empty state.
  Open(kOne, AtRow(20, "<snap><Enter><snap><Enter><snap><Enter><snap>"));
  const char* shown[] = {"IMM", "CRS", "HLD", "   "};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(Text(Snap(i), kValueX, 20, 3), shown[i]) << i;
}

}  // namespace
}  // namespace tvr
