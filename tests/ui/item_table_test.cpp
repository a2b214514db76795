/*
 * Checks the item table behind menus and lists, and the loops that let the user choose from it by
 * key or mouse. A test sets the current item, adds items, draws them with ShowItems and runs a
 * loop on scripted input. The loop returns the number of the chosen item, or a code for input that
 * the caller must handle. Table, current item and switches live outside the fixture, so
 * table-driven tests call InitScreen and ResetMenus for each case, and set the current item after
 * the reset, which clears it.
 */
#include "ui/item_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless_terminal.h"
#include "platform/memory.h"
#include "support/screen_text.h"
#include "ui/global_keys.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {
namespace {

using testing::Padded;
using testing::Text;

constexpr std::uint8_t kPlain = 0x70;      // black on light grey
constexpr std::uint8_t kHighlight = 0x20;  // black on green
// Red on the same backgrounds as above: a mark changes the low digit of the attribute, the
// highlight changes the high one.
constexpr std::uint8_t kMarkedPlain = 0x74;
constexpr std::uint8_t kMarkedHighlight = 0x24;
constexpr int kListHelpX = 1;
constexpr int kListHelpY = 22;

// Reads the live screen, as it stands after the last loop returned; snapshots are read separately.
std::string TextAt(int x, int y, int n) { return Text(ScreenCells(), x, y, n); }

std::uint8_t AttrAt(int x, int y) { return ScreenCells().at(x, y).attr; }

class ItemTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitScreen(terminal_);
    SelectPalette(false);
    ResetMenus();
    SetGlobalKeyActions({});
    SetFreeMemoryForTests(std::nullopt);
  }
  // A test's key actions capture its local variables by reference, so they must not stay installed
  // after it.
  void TearDown() override {
    SetGlobalKeyActions({});
    SetFreeMemoryForTests(std::nullopt);
    ResetMenus();
  }

  // A pull-down menu of n items at column 5 from row 2, topics 1025, 1026, ...
  static void AddMenu(int n) {
    // Labels are eight characters wide including their two trailing blanks, and item i stands on
    // row i + 1.
    for (int i = 1; i <= n; ++i) {
      AddMenuItem("Item " + std::to_string(i) + "  ", 5, i + 1, "Help of item " + std::to_string(i),
                  1024 + i);
    }
  }

  // n list rows in columns of 20 (13 columns apart), their help on row 22.
  static void AddList(int n) {
    for (int i = 1; i <= n; ++i) {
      const std::string label = (i < 10 ? "Entry 0" : "Entry ") + std::to_string(i);
      // Entry 20 stands at column 1, row 20, and entry 21 at column 14, row 1. Entry 25 gets 1 +
      // 24 / 20 * 13 = 14 and 1 + 24 % 20 = 5.
      AddListItem(label, 1 + (i - 1) / 20 * 13, 1 + (i - 1) % 20, "Row help " + std::to_string(i),
                  kListHelpX, kListHelpY, false);
    }
  }

  // Every label is drawn in the item colours except item `highlighted` (0: none).
  static void ExpectHighlightOn(int highlighted, int count) {
    for (int i = 1; i <= count; ++i) {
      const Item& item = ItemAt(i);
      EXPECT_EQ(AttrAt(item.x, item.y), i == highlighted ? kHighlight : kPlain) << "item " << i;
      EXPECT_EQ(TextAt(item.x, item.y, static_cast<int>(item.label.size())), item.label);
    }
  }

  static void ExpectHelpOf(int number) {
    // Takes the position from the item itself, so it serves menus and lists alike.
    const Item& item = ItemAt(number);
    EXPECT_EQ(TextAt(item.helpX, item.helpY, static_cast<int>(item.help.size())), item.help);
    EXPECT_EQ(AttrAt(item.helpX, item.helpY), kPlain);
  }

  HeadlessTerminal terminal_;
};

TEST_F(ItemTableTest, MenuMapMovesWithWrapAroundAndReturnsCodes) {
  struct Case {
    int start;
    const char* keys;
    int result;
    int highlighted;  // item highlighted when the loop has returned
  };
  // "e" returns 100 plus the current item, so 103 for item 3. Function and editing keys return
  // their PC extended key code negated, such as -59 for F1 and -82 for Ins, while Esc, Left and
  // Right have the small codes -1, -8 and -9.
  const Case cases[] = {
      {1, "<Up><Enter>", 6, 6},  // wraps from the first to the last
      {6, "<Down><Space>", 1, 1},  // and from the last to the first
      {2, "<Down><Down><Enter>", 4, 4},
      {4, "<Home><Enter>", 1, 1},
      {4, "<PgUp><Enter>", 1, 1},
      {2, "<End><Enter>", 6, 6},
      {2, "<PgDn><Enter>", 6, 6},
      {3, "e", 103, 3},
      {3, "E", 103, 3},
      {2, "<Esc>", -1, 2},
      {2, "<Left>", -8, 2},
      {2, "<Right>", -9, 2},
      {1, "<F1>", -59, 1},
      {1, "<F5>", -63, 1},
      {1, "<F10>", -68, 1},
      {1, "<Ins>", -82, 1},
      {1, "<Del>", -83, 1},
      {1, "<C-End>", -117, 1},
      {1, "<C-Home>", -119, 1},
      {1, "x<Tab><F6><PgUp><C-F3><Enter>", 1, 1},  // keys without a meaning are ignored
      {0, "<Enter><Down><Enter>", 1, 1},           // item 0 is no result: the loop goes on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("start ") + std::to_string(c.start) + " keys " + c.keys);
    InitScreen(terminal_);
    ResetMenus();
    // Set after ResetMenus, which puts the current item back to 0.
    SetCurrentItem(c.start);
    AddMenu(6);
    ShowItems();
    terminal_.Type(c.keys);
    EXPECT_EQ(MenuSelect(), c.result);
    EXPECT_FALSE(terminal_.KeysLeft());
    EXPECT_EQ(CurrentItem(), c.highlighted);
    ExpectHighlightOn(c.highlighted, 6);
    ExpectHelpOf(c.highlighted);
  }
}

TEST_F(ItemTableTest, ListMapStopsAtTheEndsAndLeavesNoHighlightOnScrollCodes) {
  struct Case {
    int count;
    int start;
    const char* keys;
    int result;
    int highlighted;  // 0: no item highlighted after the return
  };
  // Leaving the top or bottom gives -2 or -3; PgUp, PgDn, Home and End give -4 to -7 from any row.
  // These are the codes on which the caller scrolls the list, and the row loses its highlight
  // before they are returned. Codes such as those of Esc, Tab or Ins act on the current row, which
  // stays highlighted.
  const Case cases[] = {
      {5, 1, "<Up>", -2, 0},
      {5, 3, "<Up><Up><Up>", -2, 0},
      {5, 5, "<Down>", -3, 0},
      {5, 7, "<Down>", -3, 0},  // beyond the count
      {5, 2, "<Down><Down><Enter>", 4, 4},
      {5, 3, "<PgUp>", -4, 0},
      {5, 3, "<PgDn>", -5, 0},
      {5, 3, "<Home>", -6, 0},
      {5, 3, "<End>", -7, 0},
      {5, 3, "<Left><Space>", 2, 2},   // without column mode Left and Right move by one
      {5, 3, "<Right><Enter>", 4, 4},
      {5, 5, "<Right>", -3, 0},
      {5, 3, "<Tab>", -999, 3},
      {5, 3, "<Esc>", -1, 3},
      {5, 3, "<F8>", -66, 3},
      {5, 3, "<F10>", -68, 3},
      {5, 3, "<Ins>", -82, 3},
      {5, 3, "<Del>", -83, 3},
      {5, 3, "<C-F3>", -96, 3},
      {5, 3, "<C-F6>", -99, 3},
      {5, 3, "<A-F2>", -105, 3},
      {5, 3, "<C-End>", -117, 3},
      {5, 3, "<C-Home>", -119, 3},
      {5, 3, "e<F9><C-F2><Enter>", 3, 3},  // ignored keys
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("start ") + std::to_string(c.start) + " keys " + c.keys);
    InitScreen(terminal_);
    ResetMenus();
    SetCurrentItem(c.start);
    AddList(c.count);
    ShowItems();
    terminal_.Type(c.keys);
    EXPECT_EQ(ListSelect(c.count, false), c.result);
    EXPECT_FALSE(terminal_.KeysLeft());
    ExpectHighlightOn(c.highlighted, c.count);
    // The help of the row the loop ended on stays on its help position.
    const int ended = c.highlighted != 0 ? c.highlighted : CurrentItem();
    // A case may end beyond the table, as the one that starts at 7 of 5 rows; there is no item to
    // look up then.
    if (ended <= c.count) ExpectHelpOf(ended);
  }
}

TEST_F(ItemTableTest, ColumnModeJumpsByColumnsUnlessTheColumnJumpSwitchIsOn) {
  struct Case {
    bool columnJump;
    int start;
    const char* keys;
    int result;
    int highlighted;
  };
  // In column mode Left and Right move by 20. From 41, Right would reach 61 of 60, so -77 is
  // returned; from 20, Left would reach 0, which is no item, so -75. With the switch on they move
  // by one, and at the ends give the codes of Up and Down.
  const Case cases[] = {
      {false, 5, "<Right><Enter>", 25, 25},
      {false, 40, "<Right><Enter>", 60, 60},
      {false, 41, "<Right>", -77, 0},
      {false, 45, "<Right>", -77, 0},
      {false, 15, "<Left>", -75, 0},
      {false, 20, "<Left>", -75, 0},
      {false, 25, "<Left><Enter>", 5, 5},
      {false, 45, "<Up><Down><Down><Enter>", 46, 46},  // Up and Down still move by one
      {true, 5, "<Right><Enter>", 6, 6},
      {true, 15, "<Left><Enter>", 14, 14},
      {true, 60, "<Right>", -3, 0},
      {true, 1, "<Left>", -2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("start ") + std::to_string(c.start) + " keys " + c.keys +
                 (c.columnJump ? " column jump" : ""));
    InitScreen(terminal_);
    ResetMenus();
    // Must follow ResetMenus, which turns the switch off.
    SetColumnJump(c.columnJump);
    SetCurrentItem(c.start);
    AddList(60);
    ShowItems();
    terminal_.Type(c.keys);
    EXPECT_EQ(ListSelect(60, true), c.result);
    ExpectHighlightOn(c.highlighted, 60);
  }
}

TEST_F(ItemTableTest, ResetMenusSwitchesTheColumnJumpOff) {
  SetColumnJump(true);
  ResetMenus();
  EXPECT_EQ(CurrentItem(), 0);
  EXPECT_EQ(ItemCount(), 0);
  SetCurrentItem(5);
  AddList(60);
  ShowItems();
  terminal_.Type("<Right><Enter>");
  // 5 + 20 = 25 shows the switch is off; had it stayed on, Right would have ended on 6.
  EXPECT_EQ(ListSelect(60, true), 25);
}

TEST_F(ItemTableTest, HelpTextsAreCutTo69AndPaddedPerKind) {
  struct Case {
    bool list;
    std::size_t length;
    std::size_t shown;  // cells written at the help position
  };
  // Menu help is padded to the full 69 columns, list help to at least 38: ten characters become 38
  // cells, while 50 stay 50.
  const Case cases[] = {
      {false, 75, 69}, {false, 10, 69}, {false, 0, 69},
      {true, 75, 69},  {true, 50, 50},  {true, 10, 38},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.list ? "list help of " : "menu help of ") + std::to_string(c.length));
    InitScreen(terminal_);
    ResetMenus();
    // The filler shows exactly which cells the help text overwrites.
    FillRect(0, 0, 79, 24, '#', 0x1E);
    std::string help;
    // Runs through the alphabet, so a text cut or shifted at the wrong place does not match by
    // chance.
    for (std::size_t i = 0; i < c.length; ++i) help.push_back(static_cast<char>('a' + i % 26));
    const int helpX = 1;
    const int helpY = c.list ? kListHelpY : 24;
    if (c.list) {
      AddListItem("Row", 2, 2, help, helpX, helpY, false);
    } else {
      AddMenuItem("Item", 2, 2, help, 1);
    }
    SetCurrentItem(1);
    ShowItems();
    const std::string expected = Padded(help.substr(0, std::min<std::size_t>(c.length, 69)), c.shown);
    EXPECT_EQ(TextAt(helpX, helpY, static_cast<int>(c.shown)), expected);
    EXPECT_EQ(AttrAt(helpX + static_cast<int>(c.shown) - 1, helpY), kPlain);
    EXPECT_EQ(TextAt(helpX + static_cast<int>(c.shown), helpY, 1), "#");  // nothing beyond
  }
}

TEST_F(ItemTableTest, ListRowsWithoutHelpLeaveTheHelpPlaceAlone) {
  WriteAt(1, 24, "DEL ete INS ert", 4, 7);
  AddListItem("first ", 2, 2, "", 1, 24, false);
  AddListItem("second", 2, 3, "", 1, 24, false);
  SetCurrentItem(1);
  ShowItems();
  terminal_.Type("<Down><Enter>");
  EXPECT_EQ(ListSelect(2, false), 2);
  // An empty help text writes nothing, not even padding, so a key line drawn by the caller stays
  // readable while the user moves.
  EXPECT_EQ(TextAt(1, 24, 16), "DEL ete INS ert ");
  EXPECT_EQ(AttrAt(1, 24), 0x74);
}

TEST_F(ItemTableTest, MarkedItemsAreRedInBothStates) {
  AddListItem("marked  ", 2, 2, "", 1, 22, true);
  AddListItem("normal  ", 2, 3, "", 1, 22, false);
  AddListItem("marked 2", 2, 4, "", 1, 22, true);
  SetCurrentItem(1);
  ShowItems();
  EXPECT_EQ(AttrAt(2, 2), kMarkedHighlight);
  EXPECT_EQ(AttrAt(2, 3), kPlain);
  EXPECT_EQ(AttrAt(2, 4), kMarkedPlain);
  // Moving away changes the background and keeps the red, so a mark stays visible in both states.
  terminal_.Type("<Down><Down><Enter>");
  EXPECT_EQ(ListSelect(3, false), 3);
  EXPECT_EQ(AttrAt(2, 2), kMarkedPlain);
  EXPECT_EQ(AttrAt(2, 4), kMarkedHighlight);
}

TEST_F(ItemTableTest, CurrentItemAbove60IsTakenModulo60) {
  AddMenu(6);
  // 122 % 60 = 2. The number 60 itself is a valid item and is not reduced to 0.
  SetCurrentItem(122);
  ShowItems();
  EXPECT_EQ(CurrentItem(), 2);
  ExpectHighlightOn(2, 6);
  terminal_.Type("<Enter>");
  EXPECT_EQ(MenuSelect(), 2);
}

TEST_F(ItemTableTest, ClearItemsBlanksLabelsAndRedrawItemsBringsThemBack) {
  FillRect(0, 0, 79, 24, '#', 0x1E);
  AddMenu(3);
  SetCurrentItem(2);
  ShowItems();
  ClearItems();
  // The count drops to 0, yet RedrawItems below can still draw the labels, including the highlight
  // on item 2.
  EXPECT_EQ(ItemCount(), 0);
  EXPECT_EQ(TextAt(5, 3, 8), "        ");
  EXPECT_EQ(AttrAt(5, 3), kPlain);
  EXPECT_EQ(TextAt(13, 3, 1), "#");  // only the label's own cells

  RedrawItems();
  EXPECT_EQ(TextAt(5, 3, 8), "Item 2  ");
  EXPECT_EQ(AttrAt(5, 3), kHighlight);
  EXPECT_EQ(AttrAt(5, 2), kPlain);
  RedrawItemsPlain();
  EXPECT_EQ(AttrAt(5, 3), kPlain);

  // ForgetItems empties the table but leaves the labels where they are.
  AddMenu(3);
  ShowItems();
  ForgetItems();
  EXPECT_EQ(ItemCount(), 0);
  EXPECT_EQ(TextAt(5, 4, 8), "Item 3  ");
}

TEST_F(ItemTableTest, TableHoldsAtMost60Items) {
  AddList(60);
  // The 61st item is dropped without an error, and the 60th is not overwritten.
  AddMenuItem("one too many", 0, 0, "", 1);
  EXPECT_EQ(ItemCount(), kMaxItems);
  EXPECT_EQ(ItemAt(60).label, "Entry 60");
}

TEST_F(ItemTableTest, GlobalKeysWorkInBothLoopsAtTheCurrentTopic) {
  std::vector<int> topics;
  int shells = 0;
  int memories = 0;
  // With actions installed, the keys call them and the loop goes on; no result code is returned
  // for them.
  SetGlobalKeyActions({.commandShell = [&] { ++shells; },
                       .manual = [&](int topic) { topics.push_back(topic); },
                       .memory = [&] { ++memories; }});

  SetCurrentItem(2);
  AddMenu(6);  // item 2 has topic 1026
  ShowItems();
  // Ctrl-F1 asks for topic 1026 of item 2. After Down, Shift-F1 and Alt-F1 both ask for 1027.
  // Alt-O and Alt-J each open the shell, and Alt-I the memory display.
  terminal_.Type("<C-F1><Down><S-F1><A-F1><A-o><A-j><A-i><Enter>");
  EXPECT_EQ(MenuSelect(), 3);
  EXPECT_EQ(topics, (std::vector<int>{1026, 1027, 1027}));
  EXPECT_EQ(shells, 2);
  EXPECT_EQ(memories, 1);

  ClearItems();
  topics.clear();
  SetCurrentItem(1);
  AddListItem("default topic", 2, 2, "", 1, 22, false);
  AddListItem("own topic", 2, 3, "", 1, 22, false, 5121);
  ShowItems();
  terminal_.Type("<A-F1><Down><C-F1><Esc>");
  EXPECT_EQ(ListSelect(2, false), -1);
  // A list item added without a topic falls back to kListTopic, one with a topic uses its own.
  EXPECT_EQ(topics, (std::vector<int>{kListTopic, 5121}));
}

TEST_F(ItemTableTest, AltIShowsTheMemoryBoxAndRestoresTheScreen) {
  SetFreeMemoryForTests(MemoryFigures{.total = 123456, .largest = 65000});
  FillRect(0, 1, 79, 22, 0xB0, 0x71);
  AddMenu(6);
  SetCurrentItem(1);
  ShowItems();
  const CellGrid before = ScreenCells();
  // No memory action is installed here, so Alt-I shows the built-in box. The "x" closes it and is
  // not passed on to the menu; Enter then chooses item 1.
  terminal_.Type("<A-i><snap>x<Enter>");
  EXPECT_EQ(MenuSelect(), 1);
  EXPECT_TRUE(ScreenCells().cells == before.cells);

  ASSERT_EQ(terminal_.Snapshots().size(), 1u);
  const CellGrid& box = terminal_.Snapshots()[0];
  auto text = [&](int x, int y, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s.push_back(static_cast<char>(box.at(x + i, y).ch));
    return s;
  };
  EXPECT_EQ(text(14, 10, 17), "MemAvail : 123456");
  EXPECT_EQ(text(14, 11, 16), "MaxAvail : 65000");
  EXPECT_EQ(box.at(14, 10).attr, 0x70);
  // The title stands between two frame characters in columns 43 and 52, next to the corner at
  // column 53.
  EXPECT_EQ(text(43, 9, 10), "\xB5MemAvail\xC6");
  EXPECT_EQ(box.at(44, 9).attr, kTitleAttr);
  EXPECT_EQ(box.at(12, 9).ch, 0xC9);
  EXPECT_EQ(box.at(53, 12).ch, 0xBC);
}

TEST_F(ItemTableTest, MouseActsThroughTheKeysOfEachLoop) {
  // Menu items "Item n  " at columns 5-12, row n + 1; list rows "Entry nn" in
  // columns of 20 rows from row 1, 13 columns apart; item 3 of the form-like
  // menu has a value at columns 20-24.
  enum class Loop { Menu, PullDown, List, Form };
  struct Case {
    Loop loop;
    int start;
    const char* script;
    int result;
    int highlighted;
  };
  // The wheel acts as Up and Down wherever the pointer is. A click at 15,3 falls into the second
  // list column, which starts at 14, so it means 20 + 3 = 23. A right click is Esc in a menu or
  // list, but the pull-down passes it over, and there a click on row 0 returns kMenuBar, which the
  // plain menu ignores.
  const Case cases[] = {
      {Loop::Menu, 1, "<Click 6,4><Enter>", 3, 3},         // a click makes it current
      {Loop::Menu, 1, "<DoubleClick 12,5>", 4, 4},         // a double click chooses it
      {Loop::Menu, 4, "<DoubleClick 6,5>", 4, 4},          // also the current one
      {Loop::Menu, 1, "<Click 4,4><Click 13,4><Click 6,9><Click 20,0><Enter>", 1, 1},
      {Loop::Menu, 2, "<RightClick 40,20>", result::kEsc, 2},
      {Loop::Menu, 1, "<WheelDown 0,0><WheelDown 70,3><Enter>", 3, 3},
      {Loop::Menu, 1, "<WheelUp 0,0><Enter>", 6, 6},       // wraps as Up does
      {Loop::PullDown, 2, "<RightClick 6,4><Click 6,4><Enter>", 3, 3},
      {Loop::PullDown, 2, "<Click 20,0>", result::kMenuBar, 2},
      {Loop::List, 1, "<Click 15,3><Enter>", 23, 23},
      {Loop::List, 1, "<DoubleClick 2,5>", 5, 5},
      {Loop::List, 1, "<WheelDown 2,5><Enter>", 2, 2},
      {Loop::List, 25, "<WheelDown 2,5>", result::kDownAtBottom, 25},
      {Loop::List, 1, "<WheelUp 2,5>", result::kUpAtTop, 1},
      {Loop::List, 7, "<RightClick 2,2>", result::kEsc, 7},
      {Loop::Form, 1, "<Click 22,4>", 3, 3},     // a value is chosen at once
      {Loop::Form, 1, "<Click 25,4><Click 19,4><Enter>", 1, 1},  // beside it: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("start ") + std::to_string(c.start) + " script " + c.script);
    InitScreen(terminal_);
    ResetMenus();
    SetCurrentItem(c.start);
    if (c.loop == Loop::List) {
      AddList(25);
    } else {
      for (int i = 1; i <= 6; ++i) {
        AddMenuItem("Item " + std::to_string(i) + "  ", 5, i + 1, "Help", 1);
        // Applies to the item added last, so it must directly follow item 3. The value covers
        // columns 20 to 24; the clicks at 19 and 25 probe both sides.
        if (c.loop == Loop::Form && i == 3) SetValueArea(20, 5);
      }
    }
    ShowItems();
    terminal_.Type(c.script);
    int result = 0;
    switch (c.loop) {
      case Loop::PullDown: result = PullDownSelect(); break;
      case Loop::List: result = ListSelect(25, true); break;
      default: result = MenuSelect(); break;
    }
    EXPECT_EQ(result, c.result);
    EXPECT_FALSE(terminal_.KeysLeft());
    EXPECT_EQ(CurrentItem(), c.highlighted);
  }
  // The second press of a double click on a value does not act again (it
  // would flip a Yes/No back).
  InitScreen(terminal_);
  ResetMenus();
  SetCurrentItem(1);
  AddMenuItem("Switch", 5, 2, "Help", 1);
  SetValueArea(20, 3);
  ShowItems();
  terminal_.Type("<DoubleClick 21,2><Enter>");
  EXPECT_EQ(MenuSelect(), 1);
  // The first press already chose the item, so the second press and the Enter are still waiting.
  EXPECT_TRUE(terminal_.KeysLeft());
  // Queued behind them; it must still be unread after the next loop, which ends on the Enter.
  terminal_.Type("<Esc>");
  EXPECT_EQ(MenuSelect(), 1);  // the Enter, the second press passed over
  EXPECT_TRUE(terminal_.KeysLeft());
}

}  // namespace
}  // namespace tvr
