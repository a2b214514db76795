// The main menu as a user drives it: the bar, the six pull-downs with their
// remembered items, the first menu's own items, the save question and the
// managers' memory check.
#include <gtest/gtest.h>

#include "platform/memory.h"
#include "startup/menu_bar.h"
#include "support/expected_file.h"
#include "support/scenario_test.h"
#include "support/screen_text.h"

namespace tvr {
namespace {

using namespace testing::colours;

using testing::ExpectedCommandsOnly;
using testing::ScenarioTest;
using testing::Text;

// Starts each test with the same TOVRIN1.CFG in a scratch directory. Keys run through h_.Run, and
// Snap(n) gives the screen at the n-th <snap> of the script, counted from 0.
class MainMenuTest : public ScenarioTest {
 protected:
  void SetUp() override { h_.WriteFile("TOVRIN1.CFG", kConfig); }
  // The memory figures are set for the whole process, so they are taken back here even after a
  // test that failed.
  void TearDown() override { SetFreeMemoryForTests(std::nullopt); }

  // Serves both as input and as the expected content wherever the file must stay untouched.
  static constexpr const char* kConfig = "ComPort 2\r\nWaitCarrier 45\r\n";
};

TEST_F(MainMenuTest, FirstScreenShowsTheBarAndTheTvrSetupMenu) {
  h_.Run({}, "<snap><Esc>");
  const CellGrid& g = Snap();
  EXPECT_EQ(Text(g, 0, 0, static_cast<int>(kMenuBarText.size()) + 1), std::string(kMenuBarText) + " ");
  // Columns 3 to 11 are the nine letters of "Tvr-Setup", the open menu; the rest of the bar keeps
  // the normal colour.
  for (int x = 0; x < 61; ++x) {
    EXPECT_EQ(g.at(x, 0).attr, x >= 3 && x <= 11 ? kBlackOnGreen : kBlackOnGrey) << x;
  }
  // The pull-down box (3,1)-(17,8) with its shadow, the items in column 5.
  EXPECT_EQ(g.at(3, 1).ch, 0xC9);
  // Six items and two border rows fill rows 1 to 8, which puts the lower right corner in row 8.
  EXPECT_EQ(g.at(17, 8).ch, 0xBC);
  EXPECT_EQ(g.at(3, 1).attr, 0x7F);
  // The shadow falls one column to the right of the box, whose last column is 17.
  EXPECT_EQ(g.at(18, 2).attr, 0x08);
  const char* labels[] = {"Change Line", "Direct CFG ", "Comments   ",
                          "Information", "DOS-Shell  ", "Quit       "};
  // Item n stands in row n + 1; the tests below use the same rule to find a highlighted item.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Text(g, 5, 2 + i, 11), labels[i]);
  EXPECT_EQ(g.at(5, 2).attr, kBlackOnGreen);  // item 1 highlighted
  EXPECT_EQ(g.at(5, 3).attr, kBlackOnGrey);
  EXPECT_EQ(Text(g, 1, 24, 37), "Change the Line for this Setupsession");
  EXPECT_EQ(Text(g, 71 - 33, 23, 8), "\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0");
}

TEST_F(MainMenuTest, LeftAndRightWrapAndEachMenuRemembersItsItem) {
  // Left from Tvr-Setup opens Edit; Right from Edit opens Tvr-Setup again.
  // Modem item 4 stays highlighted after leaving the menu and coming back.
  h_.Run({}, "<Left><snap><Right><snap><Left><Left><Left><Down><Down><Down><snap>"
             "<Right><Right><Left><Left><snap><Esc>");
  EXPECT_EQ(Text(Snap(0), 58, 2, 19), "ResponseTranslation");
  EXPECT_EQ(Snap(0).at(56, 0).attr, kBlackOnGreen);
  EXPECT_EQ(Snap(1).at(3, 0).attr, kBlackOnGreen);
  // Three times Left from Tvr-Setup wraps through Edit and stops at Modem; three times Down then
  // goes from item 1 to item 4, in row 5.
  EXPECT_EQ(Text(Snap(2), 37, 5, 18), "Dial Translations ");
  EXPECT_EQ(Snap(2).at(37, 5).attr, kBlackOnGreen);
  // Two menus to the right and two back again: the highlight must be on item 4, and the next check
  // makes sure item 1 has not got it back.
  EXPECT_EQ(Snap(3).at(37, 5).attr, kBlackOnGreen);
  EXPECT_EQ(Snap(3).at(37, 2).attr, kBlackOnGrey);
}

TEST_F(MainMenuTest, EscWithoutChangesEndsAtOnce) {
  const auto run = h_.Run({}, "<Esc>");
  // False means the program ended by itself; true would mean that it was still waiting when the
  // script ran out of keys.
  EXPECT_FALSE(run.inputEnded);
  EXPECT_EQ(run.exit.code, 0);
  EXPECT_EQ(h_.ReadFile("TOVRIN1.CFG"), kConfig);
  EXPECT_FALSE(h_.Exists("TOVRIN1.CF~"));
}

TEST_F(MainMenuTest, CommentsToggleChangesTheLabelAndAsksOnQuit) {
  struct Case {
    const char* answer;
    bool saved;
  };
  // One answer in each letter case: "N" leaves without saving, "y" saves.
  for (const Case c : {Case{"N", false}, Case{"y", true}}) {
    // Written again for each answer, so that no case starts from the file an earlier one left.
    h_.WriteFile("TOVRIN1.CFG", kConfig);
    // Two Downs reach Comments and Enter toggles it, which counts as a change, so Esc asks. The x
    // is no valid answer and must leave the question open for the real one.
    const auto run = h_.Run({}, std::string("<Down><Down><Enter><snap><Esc><snap>x") + c.answer);
    EXPECT_FALSE(run.inputEnded);
    EXPECT_EQ(run.exit.code, 0);
    EXPECT_EQ(Text(Snap(0), 5, 4, 11), "No Comments");
    EXPECT_EQ(Text(Snap(1), 1, 24, 54),
              "Changes have been made, press Y to make them permanent");
    EXPECT_EQ(Snap(1).at(31, 24).attr, 0x74);
    EXPECT_EQ(h_.terminal().Beeps(), 2);  // the question, and the refused x
    EXPECT_FALSE(h_.Exists("TOVRIN1.CF~"));
    const std::string file = *h_.ReadFile("TOVRIN1.CFG");
    if (c.saved) {
      // Saved with "No Comments" chosen, so the file is expected to hold the commands only.
      EXPECT_EQ(file, ExpectedCommandsOnly(kConfig));
    } else {
      EXPECT_EQ(file, kConfig);
    }
  }
}

TEST_F(MainMenuTest, EscAtTheQuestionReturnsToTheMenuExactly) {
  // The first Esc brings up the question and the second takes it back. The script stops there,
  // with the change still unsaved.
  h_.Run({}, "<Down><Down><Enter><snap><Esc><Esc><snap>");
  const CellGrid& before = Snap(0);
  const CellGrid& after = Snap(1);
  // Compares all cells with their colours, so a help line not restored after the question would
  // show up too.
  EXPECT_TRUE(before.cells == after.cells);
  EXPECT_FALSE(h_.Exists("TOVRIN1.CF~")) << "the session ended with the script";
}

TEST_F(MainMenuTest, ChangeLineAfterAnEditSavesTheOldLineAndReadsTheNew) {
  h_.WriteFile("TOVRIN2.CFG", "ComPort 3\r\n");
  // The toggle makes the change, two Ups return to Change Line, and Y answers the save question.
  // Only then does the box for the new line number appear, where the first snapshot is taken.
  const auto run = h_.Run({}, "<Down><Down><Enter><Up><Up><Enter>Y<snap>2<Enter><snap><Esc>");
  EXPECT_EQ(run.exit.code, 0);
  EXPECT_EQ(Text(Snap(0), 9, 10, 11), "Line     : ");
  // The label is right-aligned and ends in column 76: its 8 characters start at 77 - 8 = 69.
  EXPECT_EQ(Text(Snap(1), 77 - 8, 23, 8), " Line 2 ");
  EXPECT_EQ(h_.ReadFile("TOVRIN1.CFG"), ExpectedCommandsOnly(kConfig));
  EXPECT_EQ(h_.ReadFile("TOVRIN2.CFG"), "ComPort 3\r\n");
  EXPECT_FALSE(h_.Exists("TOVRIN1.CF~"));
  EXPECT_FALSE(h_.Exists("TOVRIN2.CF~"));
}

TEST_F(MainMenuTest, ChangeLineKeepsTheLineOnZeroOrEsc) {
  for (const char* keys : {"0<Enter>", "<Esc>", "<Enter>"}) {
    h_.Run({"5"}, std::string("<Enter>") + keys + "<snap><Esc>");
    EXPECT_EQ(Text(Snap(0), 77 - 8, 23, 8), " Line 5 ") << keys;
  }
}

TEST_F(MainMenuTest, DirectCfgOpensTheNamedFile) {
  h_.WriteFile("OTHER.CFG", "ComPort 4\r\n");
  const std::string path = h_.Path("OTHER.CFG");
  h_.Run({}, "<Down><Enter><snap>" + path + "<Enter><snap><Esc>");
  EXPECT_EQ(Text(Snap(0), 1, 24, 64),
            "Override the default TVR-Path and line. e.g. F:\\LINE1\\TOVRIN.CFG");
  EXPECT_EQ(Text(Snap(0), 9, 9, 11), "Filename : ");
  // Typed in upper case; the existing file is found whatever its case.
  std::string upper = path;
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char can hold.
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  const std::string label = " " + upper + " ";
  // The label's length depends on the scratch path, so its start is worked out from the fixed
  // right end: 20 characters would start in column 57.
  EXPECT_EQ(Text(Snap(1), 77 - static_cast<int>(label.size()), 23,
                 static_cast<int>(label.size())),
            label);
  EXPECT_TRUE(h_.Exists("TOVRIN0.CF~") == false);
}

TEST_F(MainMenuTest, InformationShowsVersionAndFreeMemory) {
  // Fixed figures make the screen repeatable. The first one is the number shown as free memory.
  SetFreeMemoryForTests(MemoryFigures{123456, 100000});
  h_.Run({}, "<Down><Down><Down><Enter><snap>x<snap><Esc>");
  const CellGrid& g = Snap(0);
  EXPECT_EQ(Text(g, 28, 6, 22), "Tvr-Setup Version 1.1h");
  EXPECT_EQ(Text(g, 29, 7, 20), "Setup for Tovrin 1.0");
  EXPECT_EQ(Text(g, 25, 11, 28), "Compiled on 07.01.1997 11:11");
  EXPECT_EQ(g.at(25, 11).attr, 0x73);
  EXPECT_EQ(Text(g, 26, 13, 26), "Free Memory : 123456 Bytes");
  EXPECT_EQ(Text(g, 1, 24, 35), "Press almost any key to continue...");
  // The x was the "almost any key": the box must be gone from the next snapshot.
  EXPECT_NE(Text(Snap(1), 28, 6, 22), "Tvr-Setup Version 1.1h");
}

TEST_F(MainMenuTest, ManagersCheckFreeMemoryFirst) {
  // 50000 lies between the two needs, so one manager passes the check and the other fails it in
  // the same run.
  SetFreeMemoryForTests(MemoryFigures{50000, 50000});
  // PhoneBook (40000) opens; NodeListControl (72000) shows the memory message.
  h_.Run({"1", "/EVT"}, "<snap><Down><Down><Down><Down><Enter><snap><Down><Enter><snap>x<snap><Esc>");
  EXPECT_EQ(Snap(0).at(46, 2).attr, kBlackOnGreen);  // Eventschedules highlighted
  // Looks only for the absence of the message; what PhoneBook itself draws is not compared.
  EXPECT_NE(Text(Snap(1), 26, 5, 27), "Sorry, not enough memory...") << "PhoneBook must open";
  EXPECT_EQ(Text(Snap(2), 26, 5, 27), "Sorry, not enough memory...");
  const std::string message = "You must have a minimum of 72000 Bytes in the information menu.";
  EXPECT_EQ(Text(Snap(2), 8, 6, static_cast<int>(message.size())), message);
  // Four Downs from item 1 reach PhoneBook, item 5, and one more reaches item 6 in row 7, where
  // the highlight must still be after the message closes.
  EXPECT_EQ(Snap(3).at(46, 7).attr, kBlackOnGreen);  // back on NodeListControl
}

TEST_F(MainMenuTest, EnhSwitchHighlightsEnhancedNodeData) {
  // The switch alone picks the menu and the item: no key is pressed before the snapshot, yet the
  // third item, in row 4, is current.
  h_.Run({"1", "/ENH"}, "<snap><Esc>");
  EXPECT_EQ(Text(Snap(0), 46, 4, 19), "Enhanced NodeData  ");
  EXPECT_EQ(Snap(0).at(46, 4).attr, kBlackOnGreen);
  EXPECT_EQ(Snap(0).at(44, 0).attr, kBlackOnGreen);
}

}  // namespace
}  // namespace tvr
