// The address and domain lists as a user drives them from the System menu:
// scrolling at both ends and by pages, editing, deleting and inserting with
// the close-up, the full table, the sort behind the main address, and what a
// save writes afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/expected_file.h"
#include "support/scenario_test.h"
#include "support/screen_text.h"

namespace tvr {
namespace {

using namespace testing::colours;

using testing::ExpectedFile;
using testing::Repeat;
using testing::ScenarioTest;
using testing::Text;
using testing::TitleOf;
using testing::Trimmed;

// Opens the System menu's Address (item 1) or Domains (item 5) list.
constexpr const char* kOpenAddresses = "<Right><Enter>";
constexpr const char* kOpenDomains = "<Right><Down><Down><Down><Down><Enter>";
// Closes the list, leaves the menu bar and keeps the changes.
constexpr const char* kCloseAndSave = "<Esc><Esc>Y";

// AKA lines 2:240/1 .. 2:240/count.
std::string Akas(int count) {
  std::string config;
  for (int i = 1; i <= count; ++i) config += "AKA 2:240/" + std::to_string(i) + "\r\n";
  return config;
}

// --- address list ------------------------------------------------------------------

constexpr int kAddressRowX = 9;
constexpr int kAddressFirstY = 4;
constexpr int kAddressRows = 17;

class AddressListTest : public ScenarioTest {
 protected:
  // The entry number shown in a row (1-17) of the list.
  static int EntryInRow(const CellGrid& g, int row) {
    return std::stoi(Text(g, kAddressRowX, kAddressFirstY + row - 1, 4));
  }
  // The entry under the highlight, or 0 when no row is highlighted.
  static int CursorEntry(const CellGrid& g) {
    const int row = testing::HighlightedRow(g, kAddressRowX, kAddressFirstY, kAddressRows);
    return row == 0 ? 0 : EntryInRow(g, row);
  }
  // The address and domain columns of a row.
  static std::string RowText(const CellGrid& g, int row) {
    return Trimmed(Text(g, kAddressRowX, kAddressFirstY + row - 1, 43));
  }
};

TEST_F(AddressListTest, OpensOverTheSystemMenuWithRowsHeadAndLegend) {
  Run("AKA 2:240/1@fidonet\r\nAKA 2:240/2.7@averyveryverylongdomainname\r\n",
      std::string(kOpenAddresses) + "<snap><Esc><snap><Esc>");
  const CellGrid& g = Snap();
  EXPECT_EQ(TitleOf(g, 53, 2, "AKAs"), "AKAs");
  EXPECT_EQ(Text(g, 13, 3, 30), "Node                    Domain");
  EXPECT_EQ(Text(g, 9, 21, 11), " F3 - Sort ");
  EXPECT_EQ(g.at(10, 21).attr, kRedOnGrey);
  EXPECT_EQ(g.at(14, 21).attr, kBlackOnGrey);
  // Number in 4 columns, address up to column 28, 15 characters of the domain.
  EXPECT_EQ(Text(g, 9, 4, 43), "1   2:240/1                 fidonet        ");
  EXPECT_EQ(Text(g, 9, 5, 43), "2   2:240/2.7               averyveryverylo");
  EXPECT_EQ(RowText(g, 3), "3");
  EXPECT_EQ(RowText(g, 17), "17");
  EXPECT_EQ(g.at(9, 4).attr, kBlackOnGreen);
  EXPECT_EQ(g.at(51, 4).attr, kBlackOnGreen);
  EXPECT_EQ(g.at(9, 5).attr, kBlackOnGrey);
  EXPECT_EQ(Text(g, 1, 24, 49), "Your addresses (first is mainaddres, max 256 <g>)");
  // The System pull-down stays in view behind the list.
  EXPECT_EQ(g.at(20, 1).attr, kBlackOnGrey);
  // Closing returns to the System menu with Address highlighted.
  EXPECT_EQ(Text(Snap(1), 17, 2, 12), "Address     ");
  EXPECT_EQ(Snap(1).at(17, 2).attr, kBlackOnGreen);
}

TEST_F(AddressListTest, ScrollsAtBothEndsAndByPages) {
  struct Case {
    int used;
    std::string keys;
    int top;
    int cursor;
  };
  const Case cases[] = {
      {0, "<Up>", 1, 1},
      {0, Repeat("<Down>", 17), 2, 18},
      {0, "<PgDn><Up>", 17, 17},
      {0, "<PgDn><PgDn>", 35, 35},
      {0, "<Down><Down><PgDn>", 18, 20},
      {0, Repeat("<PgDn>", 14), 239, 239},
      {0, Repeat("<PgDn>", 15), 240, 256},
      {0, Repeat("<PgDn>", 15) + "<Down><Down>", 240, 256},
      {0, "<PgDn><PgDn><Down><PgUp>", 18, 19},
      {0, Repeat("<Down>", 17) + "<PgUp>", 1, 1},
      {0, "<PgDn><PgDn><Down><Home>", 1, 1},
      {0, "<PgDn><End>", 1, 1},
      {30, "<End>", 30, 30},
      {250, "<End>", 240, 250},
  };
  for (const Case& c : cases) {
    Run(Akas(c.used), kOpenAddresses + c.keys + "<snap><Esc><Esc>");
    EXPECT_EQ(EntryInRow(Snap(), 1), c.top) << c.used << " " << c.keys;
    EXPECT_EQ(CursorEntry(Snap()), c.cursor) << c.used << " " << c.keys;
    EXPECT_EQ(EntryInRow(Snap(), 17), c.top + 16) << c.keys;
  }
  // Moving only changes nothing: the program ends without a question.
  EXPECT_EQ(File(), Akas(250));
}

TEST_F(AddressListTest, EditsTheAddressAndThenTheDomain) {
  const std::string config = "AKA 2:240/1\r\nAKA 2:240/2@fido\r\n";
  struct Case {
    const char* keys;  // on entry 2
    const char* row;   // as shown afterwards
    std::function<void(ConfigRecord&)> edit;
  };
  const Case cases[] = {
      // Parsed into numbers: leading zeros and a point of 0 disappear.
      {"<C-Y>2:0240/007.0<Enter><C-Y>othernet<Enter>", "2   2:240/7                 othernet",
       [](ConfigRecord& r) {
         r.AKA[1].address = {2, 240, 7, 0};
         r.AKA[1].domain = "othernet";
       }},
      // A ";" would start a comment in the file: the domain refuses it.
      {"<End><Enter>net;2<Enter>", "2   2:240/2                 net2fido",
       [](ConfigRecord& r) { r.AKA[1].domain = "net2fido"; }},
      // Esc in the address leaves the entry; Esc in the domain keeps the address.
      {"<C-Y>9:9/9<Esc>", "2   2:240/2                 fido", [](ConfigRecord&) {}},
      {"<C-Y>3:3/3.3<Enter>x<Esc>", "2   3:3/3.3                 fido",
       [](ConfigRecord& r) { r.AKA[1].address = {3, 3, 3, 3}; }},
      // An erased address leaves a free entry where it stands.
      {"<C-Y><Enter><Enter>", "2                           fido",
       [](ConfigRecord& r) { r.AKA[1].address = {}; }},
      // A part above 65535 would wrap round to 2:240/4464: its last digit and a
      // character the screen cannot hold are refused.
      {"<C-Y>2:240/70000<NotInCodePage><Enter><Enter>", "2   2:240/7000              fido",
       [](ConfigRecord& r) { r.AKA[1].address = {2, 240, 7000, 0}; }},
  };
  for (const Case& c : cases) {
    Run(config, std::string(kOpenAddresses) + "<Down><Enter>" + c.keys + "<snap>" + kCloseAndSave);
    EXPECT_EQ(RowText(Snap(), 2), c.row) << c.keys;
    EXPECT_EQ(CursorEntry(Snap()), 2) << c.keys;
    EXPECT_EQ(File(), ExpectedFile(config, c.edit)) << c.keys;
    // The save question beeps once; a refused ";" once more, the refused digit
    // and character twice.
    const std::string keys = c.keys;
    const int refused = keys.find(';') != std::string::npos ? 1
                        : keys.find("70000") != std::string::npos ? 2
                                                                   : 0;
    EXPECT_EQ(h_.terminal().Beeps(), 1 + refused) << c.keys;
  }
}

TEST_F(AddressListTest, VisitingKeepsALongDomainWhole) {
  const std::string config = "AKA 2:240/1@abcdefghijklmnopqrstuvwxyz0123\r\n";
  Run(config, std::string(kOpenAddresses) + "<Enter><Enter><End>!<Enter>" + kCloseAndSave);
  EXPECT_EQ(File(), ExpectedFile(config, [](ConfigRecord& r) {
              r.AKA[0].domain = "abcdefghijklmnopqrstuvwxyz0123";
            }));
}

TEST_F(AddressListTest, DeleteAsksAndClosesTheListUp) {
  const std::string config = Akas(3);
  struct Case {
    const char* keys;
    const char* rows[3];  // afterwards
    std::function<void(ConfigRecord&)> edit;
  };
  const Case cases[] = {
      {"<Down><Del><snap>Y<snap>", {"1   2:240/1", "2   2:240/3", "3"}, [](ConfigRecord& r) {
         r.AKA[1] = r.AKA[2];
         r.AKA[2] = {};
       }},
      // Deleting the main address makes the second one the main address.
      {"<Del><snap>y<snap>", {"1   2:240/2", "2   2:240/3", "3"}, [](ConfigRecord& r) {
         r.AKA[0] = r.AKA[1];
         r.AKA[1] = r.AKA[2];
         r.AKA[2] = {};
       }},
  };
  for (const Case& c : cases) {
    Run(config, std::string(kOpenAddresses) + c.keys + kCloseAndSave);
    EXPECT_EQ(Text(Snap(), 7, 6, 36), "Press Y to really delete this entry.");
    EXPECT_EQ(Snap().at(13, 6).attr, kRedOnGrey);
    EXPECT_EQ(TitleOf(Snap(), 44, 5, "Delete"), "Delete");
    // The list stays visible around the box.
    EXPECT_EQ(RowText(Snap(0), 1), "1   2:240/1") << c.keys;
    EXPECT_EQ(RowText(Snap(0), 17), "17") << c.keys;
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(RowText(Snap(1), row), c.rows[row - 1]) << c.keys;
    EXPECT_EQ(File(), ExpectedFile(config, c.edit)) << c.keys;
  }
  // N, n and Esc keep the entry and change nothing: no question at the end.
  for (const char* answer : {"N", "n", "<Esc>"}) {
    Run(config, std::string(kOpenAddresses) + "<Down><Del>x" + answer + "<snap><Esc><Esc>");
    EXPECT_EQ(RowText(Snap(), 2), "2   2:240/2") << answer;
    EXPECT_EQ(File(), config) << answer;
  }
}

TEST_F(AddressListTest, InsertMakesRoomAtTheCursor) {
  const std::string config = Akas(3);
  Run(config, std::string(kOpenAddresses) + "<Down><Ins><snap>1:1/1<Enter>dom<Enter><snap>" +
                  kCloseAndSave);
  // The entries from the cursor on have moved down; the new one is empty.
  EXPECT_EQ(RowText(Snap(0), 2), "2");
  EXPECT_EQ(RowText(Snap(0), 3), "3   2:240/2");
  EXPECT_EQ(RowText(Snap(0), 4), "4   2:240/3");
  EXPECT_EQ(RowText(Snap(1), 2), "2   1:1/1                   dom");
  EXPECT_EQ(File(), ExpectedFile(config, [](ConfigRecord& r) {
              r.AKA[3] = r.AKA[2];
              r.AKA[2] = r.AKA[1];
              r.AKA[1] = {.address = {1, 1, 1, 0}, .domain = "dom"};
            }));

  // An insertion left with Esc, or with an empty address, disappears again.
  for (const char* keys : {"<Esc>", "<Enter><Enter>"}) {
    Run(config, std::string(kOpenAddresses) + "<Down><Ins>" + keys + "<snap>" + kCloseAndSave);
    EXPECT_EQ(RowText(Snap(), 2), "2   2:240/2") << keys;
    EXPECT_EQ(File(), ExpectedFile(config, [](ConfigRecord&) {})) << keys;
  }
}

TEST_F(AddressListTest, InsertFillsTheLastFreeEntryThenReportsTheFullTable) {
  const std::string config = Akas(255);
  Run(config, std::string(kOpenAddresses) + "<Ins>1:1/1<Enter><Enter><Ins><snap>x<snap>" +
                  kCloseAndSave);
  EXPECT_EQ(TitleOf(Snap(0), 57, 5, "Insert"), "Insert");
  EXPECT_EQ(Text(Snap(0), 13, 6, 43), "Sorry, but Tovrin is limited to 256 AKAs...");
  EXPECT_EQ(Text(Snap(0), 23, 8, 24), " Press almost any key...");
  EXPECT_EQ(RowText(Snap(1), 1), "1   1:1/1");
  EXPECT_EQ(RowText(Snap(1), 2), "2   2:240/1");
  EXPECT_EQ(File(), ExpectedFile(config, [](ConfigRecord& r) {
              for (int i = 255; i > 0; --i) r.AKA[i] = r.AKA[i - 1];
              r.AKA[0] = {.address = {1, 1, 1, 0}, .domain = ""};
            }));
}

// With an erased address near the top and every entry behind the cursor in
// use, the free entry lies above the cursor: the insertion takes it instead
// of pushing entry 256 off the table.
TEST_F(AddressListTest, InsertWithTheOnlyGapAboveTheCursorLosesNothing) {
  const std::string config = Akas(256);
  Run(config, std::string(kOpenAddresses) + "<Down><Down><Enter><C-Y><Enter><Enter>" +
                  Repeat("<Down>", 7) + "<Ins><snap>1:1/1<Enter><Enter><snap>" + kCloseAndSave);
  // The new entry stands just before 2:240/10, which was under the cursor.
  EXPECT_EQ(CursorEntry(Snap(0)), 9);
  EXPECT_EQ(RowText(Snap(1), 8), "8   2:240/9");
  EXPECT_EQ(RowText(Snap(1), 9), "9   1:1/1");
  EXPECT_EQ(RowText(Snap(1), 10), "10  2:240/10");
  EXPECT_EQ(File(), ExpectedFile(config, [](ConfigRecord& r) {
              for (int i = 2; i < 8; ++i) r.AKA[i] = r.AKA[i + 1];
              r.AKA[8] = {.address = {1, 1, 1, 0}, .domain = ""};
            }));
}

TEST_F(AddressListTest, SortKeepsTheMainAddressFirstAndGathersTheRest) {
  const std::string config =
      "AKA 5:1/1@main\r\nAKA 3:2/2\r\nAKA 1:5/5\r\nAKA 3:1/9.1@x\r\nAKA 2:7/7\r\nAKA 3:1/9\r\n";
  // Entry 3 is erased first, leaving a gap that the sort closes.
  Run(config, std::string(kOpenAddresses) + "<Down><Down><Enter><C-Y><Enter><Enter><F3><snap>" +
                  kCloseAndSave);
  const char* rows[] = {"1   5:1/1                   main", "2   2:7/7", "3   3:1/9",
                        "4   3:1/9.1                 x", "5   3:2/2", "6"};
  for (int row = 1; row <= 6; ++row) EXPECT_EQ(RowText(Snap(), row), rows[row - 1]) << row;
  EXPECT_EQ(File(), ExpectedFile(config, [](ConfigRecord& r) {
              const AkaSlot main = r.AKA[0], a = r.AKA[1], b = r.AKA[3], c = r.AKA[4],
                            d = r.AKA[5];
              for (AkaSlot& slot : r.AKA) slot = {};
              r.AKA[0] = main;
              r.AKA[1] = c;
              r.AKA[2] = d;
              r.AKA[3] = b;
              r.AKA[4] = a;
            }));
}

// --- domain list -----------------------------------------------------------------------

constexpr int kDomainRowX = 4;
constexpr int kDomainFirstY = 5;
constexpr int kDomainRows = 15;

// Domain lines "net01 idx01 1" .. "net40 idx40 40".
std::string Domains() {
  std::string config;
  for (int i = 1; i <= 40; ++i) {
    const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
    config += "Domain net" + n + " idx" + n + " " + std::to_string(i) + "\r\n";
  }
  return config;
}

class DomainListTest : public ScenarioTest {
 protected:
  // The line number of the line shown in a row (1-15).
  static int LineInRow(const CellGrid& g, int row) {
    return std::stoi(Text(g, kDomainRowX + 3, kDomainFirstY + row - 1, 2));
  }
  static int CursorLine(const CellGrid& g) {
    const int row = testing::HighlightedRow(g, kDomainRowX, kDomainFirstY, kDomainRows);
    return row == 0 ? 0 : LineInRow(g, row);
  }
};

TEST_F(DomainListTest, OpensWithFifteenLinesOfSeventyColumns) {
  Run("Domain fidonet nodex 1 2 3\r\n",
      std::string(kOpenDomains) + "<snap><Esc><snap><Esc>");
  const CellGrid& g = Snap();
  EXPECT_EQ(TitleOf(g, 75, 4, "Domains for Nodelistsearching"), "Domains for Nodelistsearching");
  EXPECT_EQ(Text(g, 4, 5, 70), std::string("fidonet nodex 1 2 3") + std::string(51, ' '));
  EXPECT_EQ(g.at(4, 5).attr, kBlackOnGreen);
  EXPECT_EQ(g.at(73, 5).attr, kBlackOnGreen);
  EXPECT_EQ(g.at(4, 6).attr, kBlackOnGrey);
  EXPECT_EQ(Text(g, 1, 24, 57), "<domainname> <Indexes without extension> <zones to match>");
  EXPECT_EQ(Text(Snap(1), 17, 6, 12), "Domains     ");
  EXPECT_EQ(Snap(1).at(17, 6).attr, kBlackOnGreen);
}

TEST_F(DomainListTest, ScrollsAtBothEndsAndByPages) {
  struct Case {
    std::string keys;
    int top;
    int cursor;
  };
  const Case cases[] = {
      {"<Up>", 1, 1},
      {Repeat("<Down>", 15), 2, 16},
      {"<PgDn>", 16, 16},
      {"<PgDn><PgDn>", 26, 40},
      {"<PgDn><PgDn><Down>", 26, 40},
      {"<PgDn><Up>", 15, 15},
      {"<PgDn><PgDn><PgUp>", 11, 25},
      {Repeat("<Down>", 16) + "<PgUp>", 1, 1},
      {"<End>", 26, 40},
      {"<End><Home>", 1, 1},
  };
  for (const Case& c : cases) {
    Run(Domains(), kOpenDomains + c.keys + "<snap><Esc><Esc>");
    EXPECT_EQ(LineInRow(Snap(), 1), c.top) << c.keys;
    EXPECT_EQ(CursorLine(Snap()), c.cursor) << c.keys;
  }
  EXPECT_EQ(File(), Domains());
}

TEST_F(DomainListTest, EditsALineAsTypedAndEscKeepsIt) {
  const std::string config = "Domain fidonet nodex 1\r\n";
  struct Case {
    const char* keys;
    std::function<void(ConfigRecord&)> edit;
  };
  const Case cases[] = {
      {"<Down><Enter>AltNet alt&Two 362 32<Enter>",
       [](ConfigRecord& r) { r.Domain[1] = "AltNet alt&Two 362 32"; }},
      {"<Enter><C-Y>x<Esc>", [](ConfigRecord&) {}},
  };
  for (const Case& c : cases) {
    Run(config, std::string(kOpenDomains) + c.keys + kCloseAndSave);
    EXPECT_EQ(File(), ExpectedFile(config, c.edit)) << c.keys;
  }
}

}  // namespace
}  // namespace tvr
