// "/" in the menu bar as a user drives it: the Find box and its list, and
// Enter on a setting opening the screen exactly as walking there by the menus
// does, down to the field of a sub-form; Esc leaving the way walking back does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "startup/menu_bar.h"
#include "startup/setting_index.h"
#include "support/scenario_test.h"
#include "support/screen_text.h"
#include "ui/item_table.h"
#include "ui/line_functions.h"

namespace tvr {
namespace {

using testing::Padded;
using testing::Repeat;
using testing::ScenarioTest;
using testing::Text;
using testing::TitleOf;
using testing::Trimmed;

constexpr std::uint8_t kItemAttr = 0x70;       // Black on LightGray
constexpr std::uint8_t kHighlightAttr = 0x20;  // Black on Green
constexpr std::uint8_t kFieldAttr = 0x1F;      // White on Blue, the edit colours

constexpr const char* kConfig = "Baudrate 38400\r\nMaxCallBaud 9600\r\nKbdLock secret\r\n";

// A row of the list: keyword, where it lives, value.
std::string ListRow(const std::string& keyword, const std::string& where,
                    const std::string& value) {
  return Padded(keyword, 21) + " " + Padded(where, 34) + " " + Padded(value, 15);
}

// Two screens alike but for the clock at the end of the help line.
void ExpectSameScreen(const CellGrid& a, const CellGrid& b, const std::string& what) {
  for (int y = 0; y < kScreenRows; ++y) {
    const int columns = y == kScreenRows - 1 ? 69 : kScreenColumns;
    for (int x = 0; x < columns; ++x) {
      ASSERT_EQ(a.at(x, y).ch, b.at(x, y).ch) << what << " at " << x << "," << y;
      ASSERT_EQ(a.at(x, y).attr, b.at(x, y).attr) << what << " at " << x << "," << y;
    }
  }
}

class FindSettingTest : public ScenarioTest {
 protected:
  std::vector<CellGrid> Snaps(const std::string& keys) {
    Run(kConfig, keys);
    return h_.terminal().Snapshots();
  }
};

TEST_F(FindSettingTest, TheBoxListsWhatContainsTheTextAndEnterOpensThatField) {
  std::string current;
  h_.SetHook([&current] { current = ItemAt(CurrentItem()).label; });
  const std::vector<CellGrid> g =
      Snaps("/<snap>BAUD<snap><Down><Down><snap><Enter><hook><snap><Esc><snap>");

  // The box over the Tvr-Setup pull-down, every entry listed for the empty field.
  const CellGrid& open = g[0];
  EXPECT_EQ(open.at(3, 1).ch, 0xC9);
  EXPECT_EQ(open.at(2, 2).ch, 0xC9);
  EXPECT_EQ(open.at(77, 21).ch, 0xBC);
  EXPECT_EQ(TitleOf(open, 77, 2, "Find"), "Find");
  EXPECT_EQ(Text(open, 4, 3, 7), "Find : ");
  EXPECT_EQ(open.at(11, 3).attr, kFieldAttr);
  EXPECT_EQ(Text(open, 4, 5, 72), ListRow("AKA", "System > Address", ""));
  EXPECT_EQ(open.at(4, 5).attr, kHighlightAttr);
  EXPECT_EQ(Text(open, 4, 6, 72), ListRow("Sysop", "System > SiteInfo > Sysop", ""));
  EXPECT_EQ(open.at(4, 6).attr, kItemAttr);
  EXPECT_EQ(Trimmed(Text(open, 1, 24, 69)),
            "Type part of a keyword or label; Enter opens its form, Esc closes");

  // Typed in capitals, found in any case; the current row starts at the first.
  const CellGrid& baud = g[1];
  EXPECT_EQ(Text(baud, 11, 3, 30), Padded("BAUD", 30));
  EXPECT_EQ(Text(baud, 4, 5, 72),
            ListRow("MaxCallBaud", "Mailer > Call Control > MaxCallBaud", "9600"));
  EXPECT_EQ(Text(baud, 4, 6, 72),
            ListRow("MinCallBaud", "Mailer > Call Control > MinCallBaud", ""));
  EXPECT_EQ(Text(baud, 4, 7, 72), ListRow("Baudrate", "Modem > Hard+Soft > BaudRate", "38400"));
  EXPECT_EQ(Text(baud, 4, 8, 72), std::string(72, ' '));
  EXPECT_EQ(baud.at(4, 5).attr, kHighlightAttr);
  EXPECT_EQ(g[2].at(4, 5).attr, kItemAttr);
  EXPECT_EQ(g[2].at(4, 7).attr, kHighlightAttr);

  // The Hard+Soft form over the Modem pull-down with BaudRate current.
  const CellGrid& form = g[3];
  EXPECT_EQ(current, "BaudRate      ");
  EXPECT_EQ(form.at(35, 0).attr, kHighlightAttr);
  EXPECT_EQ(Text(form, 37, 2, 18), "Hard+Soft         ");
  EXPECT_EQ(form.at(37, 2).attr, kHighlightAttr);
  EXPECT_EQ(Text(form, 31, 5, 14), "BaudRate      ");
  EXPECT_EQ(form.at(31, 5).attr, kHighlightAttr);
  EXPECT_EQ(form.at(31, 4).attr, kItemAttr);
  EXPECT_EQ(Text(form, 46, 5, 6), "38400 ");
  EXPECT_EQ(Text(form, 1, 24, 29), "Baudrate to call to the Modem");

  // Esc: the Modem menu with Hard+Soft current.
  const CellGrid& menu = g[4];
  EXPECT_EQ(menu.at(35, 0).attr, kHighlightAttr);
  EXPECT_EQ(menu.at(37, 2).attr, kHighlightAttr);
  EXPECT_EQ(menu.at(29, 3).ch, 0xB0);  // the form is gone
}

TEST_F(FindSettingTest, EnterOpensTheScreenAsWalkingThereDoes) {
  struct Case {
    const char* what;
    std::string find;  // keys of the Find box
    std::string walk;  // keys through the menus to the same place
    int escapes;       // to come back to the menu bar
  };
  const Case cases[] = {
      {"a field of a form", "/baudrate<Enter>", "<Right><Right><Right><Enter><Down>", 1},
      {"a field of a sub-form", "/nobusy<Enter>",
       "<Right><Right><Down><Enter>" + Repeat("<Down>", 18) + "<Enter><Down>", 2},
      {"a screen without a form", "/kbdlock<Enter>", "<Right>" + Repeat("<Down>", 9) + "<Enter>",
       1},
      {"from another pull-down, whose item is remembered", "<Right><Down><Down>/hydrarx<Enter>",
       "<Right><Down><Down><Right><Down><Down><Down><Down><Enter><Down><Down>", 1},
  };
  for (const Case& c : cases) {
    const std::string back = Repeat("<Esc><snap>", c.escapes) + "<Left><snap>";
    const std::vector<CellGrid> found = Snaps(c.find + "<snap>" + back);
    const std::vector<CellGrid> walked = Snaps(c.walk + "<snap>" + back);
    ASSERT_EQ(found.size(), static_cast<std::size_t>(c.escapes) + 2) << c.what;
    ASSERT_EQ(walked.size(), found.size()) << c.what;
    for (std::size_t i = 0; i < found.size(); ++i) {
      ExpectSameScreen(found[i], walked[i], std::string(c.what) + ", screen " + std::to_string(i));
    }
  }
}

TEST_F(FindSettingTest, EscClosesTheBoxAndLeavesTheMenuAsItWas) {
  const std::vector<CellGrid> closed = Snaps("<Right><Down><Down>/pho<Down><Esc><snap>");
  const std::vector<CellGrid> never = Snaps("<Right><Down><Down><snap>");
  ExpectSameScreen(closed.at(0), never.at(0), "after Esc");
  // Inside a form "/" means nothing, as before.
  const std::vector<CellGrid> inForm = Snaps("<Right><Right><Right><Enter>/<snap>");
  const std::vector<CellGrid> form = Snaps("<Right><Right><Right><Enter><snap>");
  ExpectSameScreen(inForm.at(0), form.at(0), "\"/\" in a form");
  // Backspace takes the last character back; Enter with nothing found does nothing.
  const std::vector<CellGrid> g = Snaps("/zzq<Enter><snap><BS><BS><BS>kbd<snap>");
  EXPECT_EQ(Text(g[0], 4, 5, 72), std::string(72, ' '));
  EXPECT_EQ(TitleOf(g[0], 77, 2, "Find"), "Find");
  EXPECT_EQ(Text(g[1], 11, 3, 4), "kbd ");
  EXPECT_EQ(Text(g[1], 4, 5, 72), ListRow("KbdLock", "System > KeyboardLock", ""));
}

// The keys that move keep the current row on the page of 16 rows and stop at
// either end of the list.
TEST_F(FindSettingTest, MovingKeysScrollTheListAndStopAtItsEnds) {
  ConfigRecord record;
  const std::vector<SettingEntry> index = BuildSettingIndex(record);
  const int last = static_cast<int>(index.size()) - 1;
  const std::vector<CellGrid> g =
      Snaps("/<Up><snap><PgDn><snap><Down><snap><End><Down><snap><PgUp><snap><Home><snap>");
  struct Expect {
    int top;      // the entry in the first row
    int current;  // the highlighted entry
  };
  const Expect expected[] = {{0, 0}, {1, 16}, {2, 17}, {last - 15, last}, {last - 16, last - 16},
                             {0, 0}};
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const Expect e = expected[i];
    const SettingEntry& top = index[static_cast<std::size_t>(e.top)];
    EXPECT_EQ(Trimmed(Text(g[i], 4, 5, 21)), top.keyword) << i;
    const int row = 5 + e.current - e.top;
    ASSERT_TRUE(row >= 5 && row <= 20) << i;
    EXPECT_EQ(Trimmed(Text(g[i], 4, row, 21)), index[static_cast<std::size_t>(e.current)].keyword)
        << i;
    EXPECT_EQ(g[i].at(4, row).attr, kHighlightAttr) << i;
  }
}

// Every setting of every form is reached through the box, its field current.
TEST_F(FindSettingTest, EverySettingOfEveryFormIsReached) {
  ConfigRecord record;
  const std::vector<SettingEntry> index = BuildSettingIndex(record);
  std::string keys;
  std::vector<std::string> expected;
  for (const SettingEntry& entry : index) {
    if (entry.fields.empty()) continue;
    const std::vector<const SettingEntry*> found = FindSettings(index, entry.keyword);
    int position = 0;
    while (found[static_cast<std::size_t>(position)] != &entry) ++position;
    keys += "/" + entry.keyword + Repeat("<Down>", position) + "<Enter><hook>" +
            Repeat("<Esc>", static_cast<int>(entry.fields.size()));
    expected.push_back(WhereText(entry) + ": " + entry.label);
  }
  std::vector<std::string> reached;
  std::size_t n = 0;
  h_.SetHook([&] {
    const std::string& where = expected.at(std::min(n++, expected.size() - 1));
    reached.push_back(where.substr(0, where.rfind(": ") + 2) +
                      Trimmed(ItemAt(CurrentItem()).label));
  });
  Run(kConfig, keys);
  EXPECT_EQ(reached, expected);
}

}  // namespace
}  // namespace tvr
