// The browse list of the phone book (F5): its head and rows, the view at
// every key that scrolls it, and the entry the form shows afterwards.
#include <gtest/gtest.h>

#include <string>

#include "managers/phone_book_scenario.h"

namespace tvr {
namespace {

using testing::kBlackOnGreen;
using testing::kBlackOnGrey;
using testing::kBlueOnGrey;
using testing::kLeave;
using testing::kRedOnGrey;
using testing::PhoneBookTest;
using testing::Repeat;
using testing::Systems;
using testing::Text;
using testing::TitleOf;
using testing::Trimmed;

constexpr int kRowX = 3;
constexpr int kFirstRowY = 4;
constexpr int kRows = 18;

class PhoneBookBrowseTest : public PhoneBookTest {
 protected:
  // The entry of system S<n> shown in a row (1-18).
  static int EntryInRow(const CellGrid& g, int row) {
    return std::stoi(Text(g, kRowX + 1, kFirstRowY + row - 1, 3));
  }
  // The highlighted row, or 0.
  static int HighlightedRow(const CellGrid& g) {
    return testing::HighlightedRow(g, kRowX, kFirstRowY, kRows);
  }
};

TEST_F(PhoneBookBrowseTest, ListsNameAndSysopFromTheCurrentSystem) {
  const std::string longName(40, 'N');
  const std::string longSysop(40, 'O');
  const std::string book = "BBS-System Alpha\r\n Sysop Joe\r\nBBS-System " + longName +
                           "\r\n Sysop " + longSysop + "\r\nBBS-System Gamma\r\n";
  Open(book, "<Right><F5><snap><Down><Enter><snap><F5><Esc><snap>" + std::string(kLeave));
  const CellGrid& g = Snap(0);
  EXPECT_EQ(TitleOf(g, 78, 1, "Browse Systems"), "Browse Systems");
  EXPECT_EQ(Text(g, 3, 2, 10), "BBS-System");
  EXPECT_EQ(Text(g, 40, 2, 9), "Sysopname");
  EXPECT_EQ(g.at(3, 2).attr, kBlueOnGrey);
  EXPECT_EQ(g.at(40, 2).attr, kBlueOnGrey);
  EXPECT_EQ(Text(g, 3, 3, 74), std::string(74, '\xC4'));
  EXPECT_EQ(g.at(3, 3).attr, kBlueOnGrey);
  EXPECT_EQ(g.at(77, 3).ch, ' ');
  // The first row is the current system; names cut to 36, sysops to 37.
  EXPECT_EQ(Text(g, 3, 4, 74), std::string(36, 'N') + ' ' + std::string(37, 'O'));
  EXPECT_EQ(Text(g, 3, 5, 74), testing::Padded("Gamma", 74));
  EXPECT_EQ(Trimmed(Text(g, 3, 6, 74)), "");
  EXPECT_EQ(HighlightedRow(g), 1);
  EXPECT_EQ(g.at(76, 4).attr, kBlackOnGreen);
  EXPECT_EQ(g.at(3, 5).attr, kBlackOnGrey);
  // The legend of the manager stays on the help line.
  EXPECT_EQ(Text(g, 1, 24, 6), "DELete");
  EXPECT_EQ(g.at(1, 24).attr, kRedOnGrey);
  // Enter picks the row's system; Esc leaves the current one.
  EXPECT_EQ(Counter(Snap(1)), "3/3");
  EXPECT_EQ(Value(Snap(1), testing::kNameRow), "Gamma");
  EXPECT_EQ(Counter(Snap(2)), "3/3");
  EXPECT_EQ(Book(), book);
}

TEST_F(PhoneBookBrowseTest, ScrollsByRowsPagesAndToBothEnds) {
  struct Case {
    int systems;
    int start;  // the current entry when F5 is pressed
    std::string keys;
    int firstRow;     // entry in the first row
    int highlighted;  // row
  };
  const Case cases[] = {
      {100, 1, "", 1, 1},
      {100, 1, "<Up>", 1, 1},
      {100, 5, "<Up>", 4, 1},
      {100, 1, Repeat("<Down>", 17), 1, 18},
      {100, 1, Repeat("<Down>", 18), 2, 18},
      // The view never starts behind entry 83, so that all rows hold entries.
      {100, 90, "", 83, 8},
      {100, 90, Repeat("<Down>", 12), 83, 18},
      {100, 1, "<PgDn>", 19, 1},
      {100, 1, Repeat("<PgDn>", 4), 73, 1},
      {100, 64, "<Down><PgDn>", 82, 2},
      {100, 65, "<PgDn>", 83, 18},
      {100, 1, Repeat("<PgDn>", 5), 83, 18},
      {100, 10, "<Down><PgUp>", 1, 1},
      {100, 19, "<Down><PgUp>", 1, 2},
      {100, 50, "<Down><Home>", 1, 1},
      // End: the last system with a phone number, on the first row or on the last page.
      {40, 3, "<End>", 40, 1},
      {90, 3, "<End>", 83, 8},
      {100, 3, "<End>", 83, 18},
  };
  for (const Case& c : cases) {
    Open(Systems(c.systems),
         Repeat("<Right>", c.start - 1) + "<F5>" + c.keys + "<snap><Enter><snap>" + kLeave);
    const std::string what = std::to_string(c.start) + " " + c.keys;
    EXPECT_EQ(EntryInRow(Snap(0), 1), c.firstRow) << what;
    if (c.systems == 100) {
      EXPECT_EQ(EntryInRow(Snap(0), kRows), c.firstRow + kRows - 1) << what;
    }
    EXPECT_EQ(HighlightedRow(Snap(0)), c.highlighted) << what;
    const int chosen = c.firstRow + c.highlighted - 1;
    EXPECT_EQ(Value(Snap(1), testing::kNameRow), "S" + std::to_string(chosen)) << what;
  }
  // Without any phone number End stays on entry 1.
  Open("BBS-System A\r\nBBS-System B\r\n",
       "<Right><F5><End><snap><Enter><snap>" + std::string(kLeave));
  EXPECT_EQ(Text(Snap(0), 3, 4, 1), "A");
  EXPECT_EQ(HighlightedRow(Snap(0)), 1);
  EXPECT_EQ(Counter(Snap(1)), "1/2");
}

}  // namespace
}  // namespace tvr
