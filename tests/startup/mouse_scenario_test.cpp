// The mouse driving the whole program: the menu bar's titles, pull-down items,
// a form's values, the Find box's list, right clicks and the wheel, and
// TVRSETUP=NOMOUSE.
#include <gtest/gtest.h>

#include "support/scenario_test.h"
#include "support/screen_text.h"

namespace tvr {
namespace {

using testing::ScenarioTest;
using testing::Text;

constexpr std::uint8_t kHighlight = 0x20;  // black on green
constexpr std::uint8_t kPlain = 0x70;      // black on light grey

constexpr const char* kConfig = "ComPort 2\r\nBaudrate 38400\r\n";

class MouseScenarioTest : public ScenarioTest {};

TEST_F(MouseScenarioTest, TitlesOpenMenusAndADoubleClickOpensAnItem) {
  Run(kConfig,
      "<Click 36,0><snap>"         // the Modem title
      "<Click 13,0><snap>"         // between two titles: nothing
      "<Click 40,4><snap>"         // an item: current, nothing opens
      "<DoubleClick 40,2><snap>"   // Hard+Soft opens
      "<Esc><Click 4,0><snap>"     // back in the bar, the Tvr-Setup title
      "<Esc>");
  const CellGrid& modem = Snap(0);
  EXPECT_EQ(modem.at(35, 0).attr, kHighlight);
  EXPECT_EQ(modem.at(3, 0).attr, kPlain);
  EXPECT_EQ(Text(modem, 37, 2, 18), "Hard+Soft         ");
  EXPECT_EQ(modem.at(37, 2).attr, kHighlight);
  EXPECT_EQ(modem.at(35, 1).ch, 0xC9);

  EXPECT_EQ(Snap(1).at(35, 0).attr, kHighlight);
  EXPECT_EQ(Text(Snap(1), 37, 2, 18), "Hard+Soft         ");

  const CellGrid& item = Snap(2);
  EXPECT_EQ(item.at(37, 4).attr, kHighlight);
  EXPECT_EQ(item.at(37, 2).attr, kPlain);
  EXPECT_EQ(Text(item, 1, 24, 37), "Control Fax receive and human callers");
  EXPECT_EQ(item.at(29, 3).ch, 0xB0);  // no form

  const CellGrid& form = Snap(3);
  EXPECT_EQ(Text(form, 31, 4, 14), "ComPort       ");
  EXPECT_EQ(form.at(31, 4).attr, kHighlight);
  EXPECT_EQ(Text(form, 46, 5, 6), "38400 ");

  const CellGrid& setup = Snap(4);
  EXPECT_EQ(setup.at(3, 0).attr, kHighlight);
  EXPECT_EQ(setup.at(35, 0).attr, kPlain);
  EXPECT_EQ(Text(setup, 5, 2, 11), "Change Line");
}

TEST_F(MouseScenarioTest, AClickOnAValueEditsItAndARightClickLeavesTheForm) {
  Run(kConfig,
      "<Click 36,0><DoubleClick 40,2>"
      "<Click 47,6><snap>"               // PortLocked: the switch flips at once
      "<Click 46,4><Del>3<Enter><snap>"  // ComPort: the editor
      "<Click 46,5>9<RightClick 10,10>"  // BaudRate: a right click leaves the editor as Esc
      "<snap><RightClick 60,20><snap>"   // and the form
      "<RightClick 60,20><snap>"         // in the bar it does nothing
      "<Esc>Y");
  const CellGrid& flipped = Snap(0);
  EXPECT_EQ(Text(flipped, 46, 6, 3), "Yes");
  EXPECT_EQ(flipped.at(31, 6).attr, kHighlight);
  EXPECT_EQ(flipped.at(31, 4).attr, kPlain);

  EXPECT_EQ(Text(Snap(1), 46, 4, 2), "3 ");
  EXPECT_EQ(Snap(1).at(31, 4).attr, kHighlight);

  EXPECT_EQ(Text(Snap(2), 46, 5, 6), "38400 ");
  EXPECT_EQ(Text(Snap(2), 31, 4, 14), "ComPort       ");  // the form is still open

  EXPECT_EQ(Snap(3).at(29, 3).ch, 0xB0);  // the form is gone
  EXPECT_EQ(Snap(3).at(37, 2).attr, kHighlight);
  for (int y = 0; y < kScreenRows - 1; ++y) {
    EXPECT_EQ(Text(Snap(4), 0, y, kScreenColumns), Text(Snap(3), 0, y, kScreenColumns)) << y;
  }

  const std::string saved = File();
  EXPECT_NE(saved.find("\r\nComPort 3\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\r\nBaudrate 38400\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\r\nPortLocked\r\n"), std::string::npos) << saved;
}

TEST_F(MouseScenarioTest, FindListRowsByClickWheelAndDoubleClick) {
  Run(kConfig,
      "/BAUD<Click 10,7><snap>"      // the third row current
      "<WheelUp 10,7><snap>"         // one up
      "<Click 10,12><snap>"          // below the rows found: nothing
      "<DoubleClick 10,7><snap>"     // opens Baudrate's form
      "<Esc><Esc>");
  EXPECT_EQ(Snap(0).at(4, 7).attr, kHighlight);
  EXPECT_EQ(Snap(0).at(4, 5).attr, kPlain);
  EXPECT_EQ(Snap(1).at(4, 6).attr, kHighlight);
  EXPECT_EQ(Snap(2).at(4, 6).attr, kHighlight);
  const CellGrid& form = Snap(3);
  EXPECT_EQ(Text(form, 31, 5, 14), "BaudRate      ");
  EXPECT_EQ(form.at(31, 5).attr, kHighlight);
}

TEST_F(MouseScenarioTest, NoMouseKeepsReportingOff) {
  h_.SetEnv("TVRSETUP", "NOMOUSE");
  Run(kConfig, "<Click 36,0><snap><Esc>");
  EXPECT_FALSE(h_.terminal().MouseOn());
  EXPECT_EQ(Snap().at(3, 0).attr, kHighlight);  // still the Tvr-Setup menu
  EXPECT_EQ(Snap().at(35, 0).attr, kPlain);
}

}  // namespace
}  // namespace tvr
