// The enhanced node data file without the screen: what the writer writes for
// every field, what the reader takes from hand-written files, files with more
// than the table holds, round trips of full tables, and the table's tidying
// and sorting.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "managers/node_data_file.h"
#include "managers/node_data_table.h"
#include "node_data_fixtures.h"

namespace tvr {
namespace {

using testing::FullEntry;
using testing::FullTable;
using testing::Lines;
using testing::Parsed;

// The leading semicolon makes the rule a comment for the reader; with it the line is 76 characters
// long.
const std::string kRule = ";" + std::string(75, '=');

// The file text without its 121 header lines and its three closing lines.
std::string Entries(const std::string& file) {
  // Each round finds the next line end and moves start behind its two characters, so after 121
  // rounds start is at the first entry. The header length is fixed here: a line added to the
  // header would show up in front of the entries in the tests that compare them.
  std::size_t start = 0;
  for (int i = 0; i < 121; ++i) start = file.find("\r\n", start) + 2;
  const std::string trailer = Lines({kRule, ";EOF", kRule});
  // EXPECT_TRUE and not ASSERT_TRUE, because the fatal form can only be used in functions that
  // return void.
  EXPECT_TRUE(file.ends_with(trailer));
  return file.substr(start, file.size() - start - trailer.size());
}

NetAddress Address(std::uint16_t zone, std::uint16_t net, std::uint16_t node,
                   std::uint16_t point = 0) {
  // The order is zone, net, node, point, and a point of 0 means no point: Address(2, 240, 1) is
  // 2:240/1 and Address(1, 2, 3, 4) is 1:2/3.4.
  return {zone, net, node, point};
}

TEST(NodeDataFileTest, AnEmptyTableIsTheHeaderAndTheTrailer) {
  const std::string file = NodeDataFileText(NodeDataTable{});
  // Nothing stands between header and trailer, not even the pair of ";" lines that follows a
  // written entry.
  EXPECT_EQ(Entries(file), "");
  EXPECT_TRUE(file.starts_with(Lines({kRule, ";Enhanced NodeData-Configfile for Tovrin", kRule,
                                      ";", "; NodeData    Enter one or more nodenumbers after "
                                           "this keyword. The following"})));
  EXPECT_NE(file.find(Lines({";  OutDir     N=!f:\\filebox\\kor",
                             ";             Here you can define a special directory. N= means "
                             "normal,",
                             ";             H= means hold. If the char befor the path is \"!\" no "
                             "infomail"})),
            std::string::npos);
  EXPECT_NE(file.find(Lines({";             HLD - Hold", ";", ";", kRule, ";", kRule, ";EOF"})),
            std::string::npos);
  // The header explains every keyword but holds none the reader would take.
  NodeDataReadReport report;
  // A Sysop line needs an entry to land in. Were a header line read as a NodeData line, "Nobody"
  // would be stored in that entry and the table would not be empty.
  EXPECT_EQ(Parsed(file + Lines({" Sysop      Nobody"}), &report), NodeDataTable{});
}

TEST(NodeDataFileTest, EveryFieldIsWrittenInItsOrderWithItsPrefix) {
  NodeDataTable table;
  table[1] = FullEntry(3);
  // In a disabled entry the field lines begin with ";;" in place of the blank that indents those
  // of an active one, and the NodeData line gets the same mark.
  table[2].Active = false;
  table[2].Addresses[0] = Address(1, 2, 3, 4);
  table[2].Sysop = "Off Line";
  // With all ten set the letters are YEFH1DZIAS, in the order of the elements. Fewer letters close
  // up, as in the YEIA of entry 1.
  table[2].Capability = {true, true, true, true, true, true, true, true, true, true};
  table[2].FaxFwdAttr = kFaxHold;
  // An entry without any address is not written, whatever else it holds.
  table[3].Addresses[0] = Address(0, 123, 4);
  table[3].Sysop = "Ghost";
  // The first place stays empty: an address in a later place is enough for the entry to be
  // written, and no gap is left on the line.
  table[4].Addresses[1] = Address(3, 633, 9);
  // An empty field gets no line, so entry 2 has four lines. Two ";" lines close each written
  // entry. Ghost leaves neither a line nor a closing pair, because an address in zone 0 counts as
  // empty.
  EXPECT_EQ(Entries(NodeDataFileText(table)),
            Lines({"NodeData   2:240/3 2:241/3",
                   " Sysop      Sysop3 Vor Nach",
                   " Password   pw3",
                   " Phone      49-89-3 49-30-3",
                   " Flags      CM,V34,!ZYX",
                   " Prefix     ATDT3",
                   " Suffix     |",
                   " MaxAKAs    3",
                   " ZoneMatch  2 21:100",
                   " TaskKey    -X-3",
                   " Capability YEIA",
                   " System     System 3",
                   " OutDir     N=D:\\OUT\\N3 H=!D:\\OUT\\H3",
                   " InDir      D:\\IN\\3",
                   " CostLog    D:\\LOG\\COST3.LOG",
                   " InfoID     ID3",
                   " InfoSize   300",
                   " CCBSize    3000",
                   " FaxFwdID   FAX3 *",
                   " FaxFwdAttr HLD",
                   ";",
                   ";",
                   ";;NodeData   1:2/3.4",
                   ";;Sysop      Off Line",
                   ";;Capability YEFH1DZIAS",
                   ";;FaxFwdAttr HLD",
                   ";",
                   ";",
                   "NodeData   3:633/9",
                   ";",
                   ";"}));
}

// One hand-written file and what entry 1 (or the table) holds after reading it.
struct ReaderCase {
  // Goes into the trace, so that a failure names the rule that broke.
  const char* what;
  std::string file;
  std::function<void(const NodeDataTable&)> check;
};

TEST(NodeDataFileTest, ReaderRulesOnHandWrittenFiles) {
  const ReaderCase cases[] = {
      {"keywords in any case, tabs and blanks before them, LF line ends",
       "\t  nodedata\t2:240/1   1:1/1.7\n\tSYSOP\tHans Muster\nsYsTeM  Box\n",
       [](const NodeDataTable& t) {
         // The reader keeps the order of the file, here zone 2 before zone 1; sorting the
         // addresses is left to CompactNodeData.
         EXPECT_EQ(FormatAddressList(t[1].Addresses), "2:240/1 1:1/1.7");
         EXPECT_EQ(t[1].Sysop, "Hans Muster");
         EXPECT_EQ(t[1].System, "Box");
       }},
      {"a comment and trailing blanks are not part of a value",
       Lines({"NodeData 2:240/1 ; the first", " Phone   1-2-3 4-5-6   ; two", " Flags  CM   "}),
       [](const NodeDataTable& t) {
         EXPECT_EQ(FormatAddressList(t[1].Addresses), "2:240/1");
         EXPECT_EQ(t[1].Phone, "1-2-3 4-5-6");
         EXPECT_EQ(t[1].Flags, "CM");
       }},
      {"lines before the first NodeData line, comments and unknown keywords are ignored",
       Lines({" Sysop Early", "; Sysop Comment", "NodeData 2:240/1", " Modem x", " Sysop Late",
              ";Password secret"}),
       [](const NodeDataTable& t) {
         // "Early" has no entry to go to yet, and one semicolon makes a comment. Two semicolons
         // would not: they mark a line of a disabled entry, which is still read.
         EXPECT_EQ(t[1].Sysop, "Late");
         EXPECT_EQ(t[1].Password, "");
         EXPECT_FALSE(t[2].HasAddress());
       }},
      {"only the NodeData line decides whether an entry is disabled",
       Lines({";;  NodeData 1:2/3", " Sysop On", "NodeData 1:2/4", ";;Sysop Off",
              ";; Password pw"}),
       [](const NodeDataTable& t) {
         // The ";;" on the NodeData line counts although the Sysop line below has none. In the
         // second entry it is the other way round: the marked fields are read and the entry stays
         // active.
         EXPECT_FALSE(t[1].Active);
         EXPECT_EQ(t[1].Sysop, "On");
         EXPECT_TRUE(t[2].Active);
         EXPECT_EQ(t[2].Sysop, "Off");
         EXPECT_EQ(t[2].Password, "pw");
       }},
      {"a second line replaces the first; values are cut to their fields",
       Lines({"NodeData 2:240/1", " Password first", " Password abcdefghijk",
              " MaxAKAs 12345", " TaskKey 0123456789abcdefXYZ"}),
       [](const NodeDataTable& t) {
         // The fields hold 8, 3 and 16 characters; what is beyond that is dropped from the end.
         EXPECT_EQ(t[1].Password, "abcdefgh");
         EXPECT_EQ(t[1].MaxAKAs, "123");
         EXPECT_EQ(t[1].TaskKey, "0123456789abcdef");
       }},
      {"capability letters in any case; other characters ignored; lines add up",
       Lines({"NodeData 2:240/1", " Capability y-a?z", " Capability 1"}),
       [](const NodeDataTable& t) { EXPECT_EQ(CapabilityText(t[1]), "Y1ZA"); }},
      {"the first three characters of FaxFwdAttr count; unknown ones change nothing",
       Lines({"NodeData 2:240/1", " FaxFwdAttr crsXYZ", "NodeData 2:240/2", " FaxFwdAttr Imm",
              " FaxFwdAttr normal", "NodeData 2:240/3", " FaxFwdAttr h"}),
       [](const NodeDataTable& t) {
         EXPECT_EQ(t[1].FaxFwdAttr, kFaxCrash);
         // "normal" is compared as "nor", which is none of the known values, so the IMM of the
         // line before stays.
         EXPECT_EQ(t[2].FaxFwdAttr, kFaxImmediate);
         // A single "h" is too short to match HLD.
         EXPECT_EQ(t[3].FaxFwdAttr, kFaxNone);
       }},
      {"addresses: point 0 is no point, missing words are empty, bad parts read as 0",
       Lines({"NodeData 3:633/9.0  3:633/x9 0:1/2 ;2:2/2"}),
       [](const NodeDataTable& t) {
         // The two blanks behind this address do not make an empty one between them: the next word
         // goes into the second place.
         EXPECT_EQ(t[1].Addresses[0], Address(3, 633, 9));
         EXPECT_EQ(t[1].Addresses[1], Address(3, 633, 0));
         // Zone 0 makes the address empty, and 2:2/2 belongs to the comment.
         EXPECT_TRUE(t[1].Addresses[2].empty());
         EXPECT_TRUE(t[1].Addresses[3].empty());
       }},
      {"an entry without any address gives its place to the next one",
       Lines({"NodeData 0:123/4", " Sysop Ghost", "NodeData 2:240/1", " System Real"}),
       [](const NodeDataTable& t) {
         EXPECT_EQ(FormatAddressList(t[1].Addresses), "2:240/1");
         // "Ghost" must be wiped when the place is given on, or it would become the sysop of
         // 2:240/1.
         EXPECT_EQ(t[1].Sysop, "");
         EXPECT_EQ(t[1].System, "Real");
         EXPECT_FALSE(t[2].HasAddress());
       }},
      {"garbage, NUL bytes and an overlong line change nothing around them",
       "NodeData 2:240/1\r\n\x01\x02\xFF garbage\r\n" + std::string("Sysop \0x", 8) + "\r\n" +
           " System " + std::string(400, 'S') + "\r\n CostLog C:\\COST.LOG\r\n",
       [](const NodeDataTable& t) {
         // The input names its length of 8 because a plain literal would end at the NUL. The NUL
         // is kept as part of the value.
         EXPECT_EQ(t[1].Sysop, std::string("\0x", 2));
         // The 400 characters are cut to 40 and the rest is skipped up to the line end, so that
         // the CostLog line behind it is still read.
         EXPECT_EQ(t[1].System, std::string(40, 'S'));
         EXPECT_EQ(t[1].CostLog, "C:\\COST.LOG");
       }},
  };
  for (const ReaderCase& c : cases) {
    SCOPED_TRACE(c.what);
    NodeDataReadReport report;
    const NodeDataTable table = Parsed(c.file, &report);
    c.check(table);
    // No file here has too many entries; the one without an address must not be counted as left
    // out.
    EXPECT_EQ(report.entriesNotLoaded, 0);
  }
}

TEST(NodeDataFileTest, AFullTableRoundTripsWithEveryField) {
  const NodeDataTable table = FullTable(kNodeDataEntries);
  const std::string file = NodeDataFileText(table);
  NodeDataReadReport report;
  const NodeDataTable read = Parsed(file, &report);
  EXPECT_EQ(read, table);
  EXPECT_EQ(report.entriesNotLoaded, 0);
  EXPECT_EQ(report.linesWithTooManyAddresses, 0);
  // Writing what was read must give the same bytes, so loading and saving alone does not change a
  // file.
  EXPECT_EQ(NodeDataFileText(read), file);
}

TEST(NodeDataFileTest, EntriesBeyondTheTableAreLeftOutWhole) {
  // Each entry beyond the 120th has its own password and capabilities; none
  // of them may reach entry 120.
  for (const int count : {121, 125}) {
    // One entry too many and several: the second count shows that the report goes on counting
    // after the first.
    SCOPED_TRACE(count);
    const NodeDataTable all = FullTable(kNodeDataEntries);
    std::string file = NodeDataFileText(all);
    std::string extra;
    for (int i = kNodeDataEntries + 1; i <= count; ++i) {
      extra += Lines({"NodeData 9:9/" + std::to_string(i), " Password intruder",
                      " Capability YEFH", " FaxFwdAttr IMM"});
    }
    // The extra entries go in front of the three closing lines, directly behind the 120th entry.
    file.insert(file.size() - Lines({kRule, ";EOF", kRule}).size(), extra);
    NodeDataReadReport report;
    // The field lines of an entry that found no place must be dropped with it. If they still went
    // to the last entry, its password would become "intruder".
    EXPECT_EQ(Parsed(file, &report), all);
    EXPECT_EQ(report.entriesNotLoaded, count - kNodeDataEntries);
  }
}

TEST(NodeDataFileTest, ANodeDataLineKeepsItsFirst14Addresses) {
  std::string line = "NodeData";
  for (int k = 1; k <= 15; ++k) line += " 2:240/" + std::to_string(k);
  NodeDataReadReport report;
  const NodeDataTable table =
      Parsed(Lines({line, " Sysop One", "NodeData 2:240/99", " Sysop Two"}), &report);
  // The report counts lines, not addresses. The 15th address must not move into the next entry,
  // and the Sysop line below still belongs to the first.
  EXPECT_EQ(report.linesWithTooManyAddresses, 1);
  EXPECT_EQ(table[1].Addresses[13], Address(2, 240, 14));
  EXPECT_EQ(table[1].Sysop, "One");
  EXPECT_EQ(table[2].Addresses[0], Address(2, 240, 99));
  EXPECT_EQ(table[2].Sysop, "Two");
}

TEST(NodeDataFileTest, AnyInputReadsIntoATableThatWritesAndReadsBackTheSame) {
  // Lines of a keyword (sometimes behind ";;" or blanks) and a value made of
  // addresses, blanks, tabs, semicolons and arbitrary bytes, some far longer
  // than a line may be.
  const std::string_view keywords[] = {"NodeData", "nodedata", "Sysop", "Password", "Phone",
                                       "Capability", "FaxFwdAttr", "OutDir", "TaskKey", "Bogus"};
  const std::string_view pieces[] = {" ", "\t", ";", "2:240/", "1:", ".", "-", "\xFF", "\0",
                                     "x", "\r", "crs", "yEz1"};
  // A fixed start value gives the same input on each run, so a failure can be repeated.
  std::uint32_t seed = 12345;
  const auto next = [&seed](std::uint32_t n) {
    // Unsigned arithmetic wraps round by definition, which this generator relies on. The result is
    // taken from the upper 16 bits because the lowest bits of such a sequence repeat after a few
    // steps.
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  std::string input;
  for (int line = 0; line < 3000; ++line) {
    if (next(4) == 0) input += next(2) == 0 ? ";;" : " \t";
    input += keywords[next(std::size(keywords))];
    input += ' ';
    const std::uint32_t parts = next(line % 50 == 0 ? 300 : 12);
    for (std::uint32_t p = 0; p < parts; ++p) {
      if (next(5) == 0) {
        input += static_cast<char>(next(256));
      } else {
        input += pieces[next(std::size(pieces))];
        // A number from 0 to 699 follows the piece, so "2:240/" becomes an address such as
        // 2:240/17 and the table can fill up.
        input += std::to_string(next(700));
      }
    }
    input += next(2) == 0 ? "\r\n" : "\n";
  }
  NodeDataReadReport report;
  NodeDataTable table = Parsed(input, &report);
  // Compacting comes before writing: it sorts the addresses and closes gaps, so that the table has
  // the form in which it can be compared with a later read. The count shows that all 120 places
  // are taken.
  EXPECT_EQ(CompactNodeData(table), kNodeDataEntries);
  // Makes sure that the input really ran past the end of the table.
  EXPECT_GT(report.entriesNotLoaded, 0);
  const std::string file = NodeDataFileText(table);
  NodeDataTable again = Parsed(file);
  // The second table is brought into the same form before the two are compared.
  CompactNodeData(again);
  EXPECT_EQ(again, table);
  EXPECT_EQ(NodeDataFileText(again), file);
}

TEST(NodeDataFileTest, AValueCutAtABlankIsWrittenAsTheNextReadTakesIt) {
  // Cut to its field, a value would end in a blank that the next read drops.
  std::string file = "NodeData 2:240/1\r\n";
  for (const auto fields : {TextFieldsBeforeCapability(), TextFieldsAfterCapability()}) {
    // For a field of 8 characters the value is seven x, a blank and a y. Cutting it to 8 would
    // leave the blank at the end.
    for (const NodeTextField& field : fields) {
      file += " " + std::string(field.keyword) + " " + std::string(field.capacity - 1, 'x') +
              " y\r\n";
    }
  }
  const std::string first = NodeDataFileText(Parsed(file));
  // If the first file held such a blank, reading it would drop the blank and the second text would
  // be shorter.
  EXPECT_EQ(NodeDataFileText(Parsed(first)), first);
  EXPECT_EQ(first.find(" \r\n"), std::string::npos);
}

TEST(NodeDataTableTest, CompactSortsAddressesMovesEntriesUpAndFollowsOne) {
  NodeDataTable table;
  // The addresses stand in the fourth and sixth place and in descending order, so they have to be
  // both moved to the front and sorted.
  table[2].Addresses[3] = Address(2, 240, 1);
  table[2].Addresses[5] = Address(1, 1, 1);
  table[2].Sysop = "Second";
  table[3].Sysop = "No address";
  table[7].Addresses[0] = Address(3, 3, 3);
  table[7].Sysop = "Seventh";
  table[9].Addresses[0] = Address(4, 4, 4);
  int followed = 7;
  // Entries 2, 7 and 9 move to 1, 2 and 3. Entry 3 has a sysop but no address and is dropped, so
  // followed goes from 7 to 2.
  EXPECT_EQ(CompactNodeData(table, &followed), 3);
  EXPECT_EQ(followed, 2);
  EXPECT_EQ(FormatAddressList(table[1].Addresses), "1:1/1 2:240/1");
  EXPECT_EQ(table[1].Addresses[0], Address(1, 1, 1));
  EXPECT_EQ(table[1].Sysop, "Second");
  EXPECT_EQ(table[2].Sysop, "Seventh");
  EXPECT_EQ(table[3].Addresses[0], Address(4, 4, 4));
  // The places behind the last entry must be blank again: no moved entry leaves a copy behind, and
  // "No address" is gone.
  for (int i = 4; i <= kNodeDataEntries; ++i) EXPECT_EQ(table[i], NodeDataEntry{}) << i;
  // A free entry followed stays where it is.
  int free = 50;
  // The table is compact already, so the count stays 3.
  EXPECT_EQ(CompactNodeData(table, &free), 3);
  EXPECT_EQ(free, 50);
}

// Entries with these first addresses (or sysops), in table order.
NodeDataTable TableOf(const std::vector<std::string>& sysops) {
  NodeDataTable table;
  for (std::size_t i = 0; i < sysops.size(); ++i) {
    NodeDataEntry& e = table[static_cast<int>(i) + 1];
    // The node number records the starting position, which lets a test tell two entries with the
    // same sysop apart after sorting.
    e.Addresses[0] = Address(2, 240, static_cast<std::uint16_t>(i + 1));
    e.Sysop = sysops[i];
  }
  return table;
}

// Walks the table in order and leaves out the free places, so the result shows the order of the
// entries but not where gaps are.
std::vector<std::string> SysopsOf(const NodeDataTable& table) {
  std::vector<std::string> sysops;
  for (const NodeDataEntry& e : table.entries) {
    if (e.InUse()) sysops.push_back(e.Sysop.str());
  }
  return sysops;
}

TEST(NodeDataTableTest, SortBySysopPutsEmptyThenTwoWordThenThreeWordNames) {
  EXPECT_EQ(SysopSortKey(""), " ");
  // With two words the key is a blank, the last name and the first name. The blank sorts before
  // letters and so puts these names ahead of those with three words.
  EXPECT_EQ(SysopSortKey("Hans Muster"), " MusterHans");
  // From three words on the third one leads, followed by a blank and the first two run together.
  // The fourth word, "Jr", is not used.
  EXPECT_EQ(SysopSortKey("Hans Peter Muster Jr"), "Muster HansPeter");
  // "Annette Ab" stands before "Ann Ab" although its key " AbAnnette" only
  // continues " AbAnn": the key that is the start of the other is the smaller.
  NodeDataTable table = TableOf({"Carl Otto Abel", "Hans Muster", "Annette Ab", "Ann Ab", "",
                                 "Zora Zed", "Ann Ab", "Bo Al Abel", "Ann"});
  // "Bo Al Abel" goes before "Carl Otto Abel" because their keys are "Abel BoAl" and "Abel
  // CarlOtto".
  SortNodesBySysop(table);
  EXPECT_EQ(SysopsOf(table),
            (std::vector<std::string>{"", "Ann Ab", "Ann Ab", "Annette Ab", "Ann", "Hans Muster",
                                      "Zora Zed", "Bo Al Abel", "Carl Otto Abel"}));
  // Of the two equal keys the one found first stays first.
  EXPECT_EQ(table[2].Addresses[0], Address(2, 240, 4));
  EXPECT_EQ(table[3].Addresses[0], Address(2, 240, 7));
  // Sorting again changes nothing.
  const NodeDataTable sorted = table;
  // The two equal "Ann Ab" entries must not change places either, since the whole tables are
  // compared with their addresses.
  SortNodesBySysop(table);
  EXPECT_EQ(table, sorted);
}

TEST(NodeDataTableTest, SortByAddressOrdersEntriesInUseByTheirSmallestAddress) {
  NodeDataTable table;
  // The smaller address stands second. Without sorting inside the entry first, B would be placed
  // by 2:240/9 and come last.
  table[1].Addresses = {Address(2, 240, 9), Address(1, 5, 5)};
  table[1].Sysop = "B";
  table[4].Addresses[0] = Address(1, 5, 5, 1);
  table[4].Sysop = "C";
  table[6].Addresses[2] = Address(1, 5, 4);
  table[6].Sysop = "A";
  table[8].Addresses[0] = Address(1, 5, 5);
  table[8].Sysop = "B2";
  SortNodesByAddress(table);
  // A has node 4 and leads. B and B2 tie on 1:5/5 and keep their table order, and C follows
  // because its point 1 comes after no point.
  EXPECT_EQ(SysopsOf(table), (std::vector<std::string>{"A", "B", "B2", "C"}));
  // The entries now stand without gaps from 1 on, and B holds its own addresses in ascending
  // order.
  EXPECT_EQ(FormatAddressList(table[2].Addresses), "1:5/5 2:240/9");
}

}  // namespace
}  // namespace tvr
