// The manual keys in the running program: Shift-F1, Ctrl-F1 and Alt-F1 in a
// menu, a form and a list open the shipped manual at the heading of the
// highlighted item, and Esc leaves the screen as it was.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "support/scenario_test.h"
#include "support/screen_text.h"
#include "support/demo_file.h"

namespace tvr {
namespace {

using testing::Padded;
using testing::Row;
using testing::ScenarioTest;
using testing::Text;

class ManualKeysTest : public ScenarioTest {
 protected:
  void SetUp() override {
    h_.WriteFile("TOVRIN.DOC", testing::DemoFile("TOVRIN.DOC"));
  }
};

TEST_F(ManualKeysTest, OpenTheManualAtTheHighlightedItem) {
  struct Case {
    const char* where;
    std::string keys;     // up to the place
    const char* manualKey;
    std::string firstRow;  // of the manual's page
  } const cases[] = {
      {"Tvr-Setup menu", "", "<S-F1>", std::string(76, ' ')},
      {"System menu", "<Right>", "<C-F1>", "1.1  Address"},
      {"SiteInfo form", "<Right><Down><Enter><Down><Down>", "<A-F1>", "1.5  Location"},
      {"address list", "<Right><Enter>", "<S-F1>", "1.1  Address"},
      {"domain list", "<Right><Down><Down><Down><Down><Enter>", "<S-F1>", "4.1  Domains"},
      {"colour box", "<Right><Down><Down><Down><Down><Down><Enter><Down>", "<S-F1>",
       "4.2  ColorSetup"},
      {"dial translations", "<Right><Right><Right><Down><Down><Down><Enter>", "<C-F1>",
       "17.1  Dial Translations"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Run("", c.keys + "<snap>" + c.manualKey + "<snap><Esc><snap>");
    EXPECT_EQ(Text(Snap(1), 2, 2, 76), Padded(c.firstRow, 76));
    EXPECT_EQ(Text(Snap(1), 67, 1, 10), "TOVRIN.DOC");
    for (int y = 0; y < 24; ++y) EXPECT_EQ(Row(Snap(2), y), Row(Snap(0), y)) << y;
  }
}

}  // namespace
}  // namespace tvr
