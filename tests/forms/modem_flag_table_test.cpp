// Making room in the flag translation table and closing it up: the entries
// keep their order, and an insertion always comes just before the entry that
// was under the cursor.
#include "forms/modem_flag_table.h"

#include <gtest/gtest.h>

#include <string>

namespace tvr {
namespace {

// A table from a pattern: a letter is a used entry with that flag, "." a
// free one (with a stale prefix, which a free entry may still hold).
FlagTransTable Table(const std::string& pattern) {
  FlagTransTable table{};
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '.') {
      table[i].prefix = "stale";
    } else {
      table[i].flag = std::string(1, pattern[i]);
      table[i].prefix = "ATD";
    }
  }
  return table;
}

// The table as a pattern of its first n entries.
std::string Pattern(const FlagTransTable& table, std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += table[i].flag.empty() ? '.' : table[i].flag[0];
  return s;
}

TEST(FlagTransTableTest, MakeRoomBeforeTheEntryUnderTheCursor) {
  struct Case {
    std::string before;
    int entry;
    int made;
    std::string after;  // the first 5 entries
  };
  const std::string tail(47, 'x');
  const Case cases[] = {
      {"AB", 1, 1, ".AB.."},
      {"AB", 2, 2, "A.B.."},
      {"AB", 3, 3, "AB..."},     // a free entry is used where it stands
      {"AB.CD", 1, 1, ".ABCD"},  // entries move only up to the next free one
      {"A.BC", 4, 4, "A.B.C"},
      {"A.B" + tail, 3, 2, "A.Bxx"},  // nothing free behind: closed up first
      {std::string(50, 'x'), 7, 0, "xxxxx"},
  };
  for (const Case& c : cases) {
    FlagTransTable table = Table(c.before);
    EXPECT_EQ(MakeRoomForFlagTrans(table, c.entry), c.made) << c.before << " @" << c.entry;
    EXPECT_EQ(Pattern(table, 5), c.after) << c.before << " @" << c.entry;
    if (c.made > 0) {
      EXPECT_EQ(table[static_cast<std::size_t>(c.made - 1)], FlagTransSlot{}) << c.before;
    }
    EXPECT_EQ(UsedFlagTrans(table), UsedFlagTrans(Table(c.before))) << c.before;
  }
}

TEST(FlagTransTableTest, CloseUpPacksTheUsedEntriesInOrderAndEmptiesTheRest) {
  FlagTransTable table = Table("A.B..C.");
  CloseUpFlagTrans(table);
  EXPECT_EQ(Pattern(table, 7), "ABC....");
  EXPECT_EQ(table[1].prefix, "ATD");
  for (std::size_t i = 3; i < table.size(); ++i) EXPECT_EQ(table[i], FlagTransSlot{}) << i;
}

}  // namespace
}  // namespace tvr
