// How a window of the manual fills the viewer's 21 rows of 76 columns.
#include "tools/manual_page.h"

#include <gtest/gtest.h>

#include <string>

namespace tvr {
namespace {

// Expected rows are padded with blanks to kManualColumns, because a laid-out row is compared at
// its full width; longer text would be cut.
std::string Row(const std::string& text) {
  std::string row = text;
  row.resize(kManualColumns, ' ');
  return row;
}

TEST(ManualPageTest, RowsFromTheBytes) {
  // Exactly as wide as a row, so its CR LF must not add an empty row: 76 + 2 + 4 + 2 = 84 bytes
  // used.
  const std::string full(76, 'f');
  struct Case {
    const char* name;
    std::string bytes;
    std::string rows[3];  // the first three rows
    // Bytes consumed from the input, line ends included but not the blanks that pad a row: 100 + 2
    // + 4 = 106 in the second case.
    std::size_t used;
  } const cases[] = {
      {"lines", "one\r\ntwo\r\n", {Row("one"), Row("two"), Row("")}, 10},
      {"100 characters on two rows",
       std::string(100, 'x') + "\r\nnext",
       {std::string(76, 'x'), Row(std::string(24, 'x')), Row("next")},
       106},
      {"a full row's line end ends that row",
       full + "\r\nnext\r\n",
       {full, Row("next"), Row("")},
       84},
      {"control bytes and a lone CR as blanks",
       "a\tb\fc\rd\ne\r\n",
       {Row("a b c d e"), Row(""), Row("")},
       11},
      {"nothing", "", {Row(""), Row(""), Row("")}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ManualPage page = LayOutManualPage(c.bytes);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(page.rows[static_cast<std::size_t>(r)], c.rows[r]) << r;
    EXPECT_EQ(page.used, c.used);
  }
}

TEST(ManualPageTest, UsesTheBytesOfTwentyOneRowsOnly) {
  std::string bytes;
  for (int i = 0; i < 30; ++i) bytes += "line " + std::to_string(i) + "\r\n";
  const ManualPage page = LayOutManualPage(bytes);
  EXPECT_EQ(page.rows[20], Row("line 20"));
  EXPECT_EQ(page.used, bytes.find("line 21"));
}

}  // namespace
}  // namespace tvr
