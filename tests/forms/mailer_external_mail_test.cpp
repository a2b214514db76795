// The Mailer menu's external-mail list as a user drives it: the entries of a
// known configuration with their numbers, strings and levels, the edit of a
// string and of a level, the word separators the string refuses, and what a
// save writes afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/expected_file.h"
#include "support/scenario_test.h"
#include "support/screen_text.h"

namespace tvr {
namespace {

using namespace testing::colours;

using testing::ExpectedFile;
using testing::RecordEdit;
using testing::Repeat;
using testing::ScenarioTest;
using testing::Text;

constexpr const char* kOpenList = "<Right><Right><Down><Down><Down><Down><Down><Enter>";
constexpr const char* kCloseAndSave = "<Esc><Esc>Y";
constexpr std::string_view kSaveQuestion = "Changes have been made, press Y to make them permanent";

// Three entries; the third string is longer than the 30 columns the list shows.
const std::string kLongString = "CONNECT/FAX/CLASS2.0/ECM/0123456789";
const std::string kConfig =
    "ExternalMail ZyXEL 8\r\nExternalMail Hello 30\r\nExternalMail " + kLongString + " 120\r\n";

ExternalMailSlot Slot(std::string_view text, std::int16_t level) {
  ExternalMailSlot slot;
  slot.text = text;
  slot.errorlevel = level;
  return slot;
}

class ExternalMailListTest : public ScenarioTest {
 protected:
  // Runs keys from the opened list on the known configuration.
  void Run(const std::string& keys) { ScenarioTest::Run(kConfig, kOpenList + keys); }
};

TEST_F(ExternalMailListTest, ShowsTheTenEntriesOverTheMailerMenu) {
  Run("<snap><Esc><snap><Esc>");
  const CellGrid& g = Snap();
  EXPECT_EQ(Text(g, 36, 2, 12), "ExternalMail");
  EXPECT_EQ(Text(g, 12, 3, 6), "String");
  EXPECT_EQ(Text(g, 43, 3, 5), "Level");
  const std::string labels[] = {
      "ZyXEL" + std::string(27, ' ') + "8   ",
      "Hello" + std::string(27, ' ') + "30  ",
      kLongString.substr(0, 30) + "  120 ",
  };
  for (int n = 1; n <= 10; ++n) {
    const int row = 3 + n;
    EXPECT_EQ(Text(g, 9, row, 2), (n < 10 ? " " : "") + std::to_string(n)) << n;
    const std::string label = n <= 3 ? labels[n - 1] : std::string(36, ' ');
    EXPECT_EQ(Text(g, 12, row, 36), label) << n;
  }
  EXPECT_EQ(g.at(12, 4).attr, kBlackOnGreen);
  EXPECT_EQ(g.at(47, 4).attr, kBlackOnGreen);
  EXPECT_EQ(g.at(12, 5).attr, kBlackOnGrey);
  EXPECT_EQ(g.at(9, 4).attr, kBlackOnGrey);
  EXPECT_EQ(g.at(43, 3).attr, kBlackOnGrey);
  EXPECT_EQ(Text(g, 1, 24, 40), std::string(40, ' '));  // the entries have no help text
  // The Mailer pull-down stays behind the list and has its item back after it.
  EXPECT_NE(g.at(30, 1).ch, 0xB0);
  EXPECT_EQ(Text(Snap(1), 27, 7, 13), "ExternalMail ");
  EXPECT_EQ(Snap(1).at(27, 7).attr, kBlackOnGreen);
}

TEST_F(ExternalMailListTest, EditsTheStringThenItsLevelInTheRow) {
  Run("<Enter><snap><C-Y>RING<Enter><snap><C-Y>12<Enter><snap><Esc><Esc><Esc>");
  // The string's editor over its 30 columns; the rest of the row plain, the level beside it.
  const CellGrid& text = Snap(0);
  EXPECT_EQ(Text(text, 12, 4, 30), "ZyXEL" + std::string(25, ' '));
  EXPECT_EQ(text.at(12, 4).attr, kWhiteOnBlue);
  EXPECT_EQ(text.at(41, 4).attr, kWhiteOnBlue);
  EXPECT_EQ(Text(text, 42, 4, 6), "  8   ");
  for (int x = 42; x <= 47; ++x) EXPECT_EQ(text.at(x, 4).attr, kBlackOnGrey) << x;
  // Then the level's editor, three digits wide.
  const CellGrid& level = Snap(1);
  EXPECT_EQ(Text(level, 12, 4, 4), "RING");
  EXPECT_EQ(Text(level, 44, 4, 3), "8  ");
  EXPECT_EQ(level.at(44, 4).attr, kWhiteOnBlue);
  EXPECT_EQ(level.at(46, 4).attr, kWhiteOnBlue);
  EXPECT_EQ(level.at(47, 4).attr, kBlackOnGrey);
  EXPECT_EQ(Text(Snap(2), 12, 4, 36), "RING" + std::string(28, ' ') + "12  ");
}

TEST_F(ExternalMailListTest, AnEmptiedStringKeepsNoLevel) {
  // The level's editor does not open for an empty string; the level becomes 0,
  // which a new string on the entry then starts from.
  Run("<Down><Enter><C-Y><Enter><snap><Enter>NEW<Enter><snap><Enter>" + std::string(kCloseAndSave));
  EXPECT_EQ(Text(Snap(0), 12, 5, 36), std::string(36, ' '));
  EXPECT_EQ(Text(Snap(1), 44, 5, 3), "0  ");
  EXPECT_EQ(File(),
            ExpectedFile(kConfig, [](ConfigRecord& r) { r.ExternalMail[1] = Slot("NEW", 0); }));
}

TEST_F(ExternalMailListTest, EditsReachTheSavedFile) {
  struct Case {
    std::string keys;
    RecordEdit edit;
  };
  const Case cases[] = {
      {"<Enter><C-Y>RING<Enter><C-Y>12<Enter>",
       [](ConfigRecord& r) { r.ExternalMail[0] = Slot("RING", 12); }},
      {"<Down><Enter><Enter><C-Y>7<Enter>",
       [](ConfigRecord& r) { r.ExternalMail[1].errorlevel = 7; }},
      // Esc leaves the string as it was; its level is still asked for.
      {"<Enter>abc<Esc><C-Y>3<Enter>", [](ConfigRecord& r) { r.ExternalMail[0].errorlevel = 3; }},
      {Repeat("<Down>", 4) + "<Enter>NEW<Enter>9<Enter>",
       [](ConfigRecord& r) { r.ExternalMail[4] = Slot("NEW", 9); }},
      // A string longer than the field is edited whole, never cut to what is shown.
      {Repeat("<Down>", 2) + "<Enter><End>X<Enter><Enter>",
       [](ConfigRecord& r) { r.ExternalMail[2].text = kLongString + "X"; }},
      {Repeat("<Down>", 2) + "<Enter><Enter><Enter>", [](ConfigRecord&) {}},
  };
  for (const Case& c : cases) {
    Run(c.keys + kCloseAndSave);
    EXPECT_EQ(File(), ExpectedFile(kConfig, c.edit)) << c.keys;
  }
}

TEST_F(ExternalMailListTest, LeavingBothEditorsWithEscStillCountsAsAChange) {
  Run("<Enter><Esc><Esc><Esc><Esc><snap>Y");
  EXPECT_EQ(Text(Snap(), 1, 24, static_cast<int>(kSaveQuestion.size())), kSaveQuestion);
  EXPECT_EQ(File(), ExpectedFile(kConfig, [](ConfigRecord&) {}));
}

TEST_F(ExternalMailListTest, TheStringRefusesWordSeparators) {
  // The string is written as one word before its level: a separator typed into
  // it would split the entry when the file is read again.
  for (const std::string separator : {"<Space>", "\xFF"}) {
    Run("<Enter><End>" + separator + "A<Enter><Enter>" + kCloseAndSave);
    EXPECT_EQ(File(),
              ExpectedFile(kConfig, [](ConfigRecord& r) { r.ExternalMail[0].text = "ZyXELA"; }))
        << separator;
    EXPECT_EQ(h_.terminal().Beeps(), 2) << "the refused separator, and the save question";
  }
}

}  // namespace
}  // namespace tvr
