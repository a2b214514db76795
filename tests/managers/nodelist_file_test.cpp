// TVRNODE.CFG without the screen: what the reader takes from hand-written and
// overfilled files and what the writer makes of the table.
#include "managers/nodelist_file.h"

#include <gtest/gtest.h>

#include <string>

namespace tvr {
namespace {

// Tests the reader and the writer against each other, with no program running. ParseNodeConfig
// fills a NodeListConfig from text and returns how many entries found no room, and NodeConfigText
// turns the config back into a whole file. Entry builds the expected table rows, and Entries cuts
// the entry lines out of a written file so that a test need not repeat the header. Several tests
// then read the written text again, because what was written must come back the same.
NodeListEntry Entry(std::uint8_t type, std::string_view domain, std::uint16_t zone,
                    std::uint16_t net, std::string_view files) {
  NodeListEntry e;
  e.type = type;
  e.domain = domain;
  e.zone = zone;
  e.net = net;
  e.files = files;
  return e;
}

const std::string kSeparator = ";" + std::string(75, '=') + "\r\n";

// The lines between "NodeListPath ..." and ";" and the footer of a written file.
std::string Entries(const std::string& file) {
  // The line break in front keeps the search from stopping at the header's remark about
  // NodeListPath, which starts with a semicolon.
  const std::size_t path = file.find("\r\nNodeListPath ");
  // If no path line was found, path + 2 wraps around to 1 and the search is still valid; the check
  // below then rejects the result.
  const std::size_t start = file.find("\r\n;\r\n", path + 2);
  const std::size_t end = file.rfind(kSeparator + ";EOF\r\n");
  if (path == std::string::npos || start == std::string::npos || end == std::string::npos) {
    return "<no path line or footer>";
  }
  // The 5 is the length of the CR LF, semicolon, CR LF behind the path line. With no entries the
  // footer follows at once and the result is empty.
  return file.substr(start + 5, end - start - 5);
}

TEST(NodeListFileTest, ReadsHandWrittenLinesAndWritesThemInColumns) {
  struct Case {
    const char* line;
    NodeListEntry entry;
    const char* written;  // "" when the line gives no entry
  };
  // The cases show the limits. A domain is cut to 8 characters and a net to its first five digits,
  // so 1234567 becomes 12345, while letters in place of numbers give 0. A net of 0 is written as
  // the zone alone. Point lists have no domain and drop a net, so 2:240 becomes 2. A keyword must
  // match as a whole word in either case; alone on its line, PointList still makes an entry but
  // NodeList does not.
  const Case cases[] = {
      {"NodeList fidonet 3:100 NODELIST.#", Entry(kNodeList, "fidonet", 3, 100, "NODELIST.#"),
       "NodeList  fidonet  3:100   NODELIST.#"},
      {"NodeList nodex 2 A.# B.#", Entry(kNodeList, "nodex", 2, 0, "A.# B.#"),
       "NodeList  nodex    2       A.# B.#"},
      {"  \tnodelist  nodex\t2:65535   A.#\t B.#", Entry(kNodeList, "nodex", 2, 65535, "A.# B.#"),
       "NodeList  nodex    2:65535 A.# B.#"},
      {"NODELIST toolongdomain 4095:1234567 X", Entry(kNodeList, "toolongd", 4095, 12345, "X"),
       "NodeList  toolongd 4095:12345 X"},
      {"NodeList net x:y Z.#", Entry(kNodeList, "net", 0, 0, "Z.#"),
       "NodeList  net      0       Z.#"},
      {"PointList 2 POINTS24.# GERPOINT.#", Entry(kPointList, "", 2, 0, "POINTS24.# GERPOINT.#"),
       "PointList          2       POINTS24.# GERPOINT.#"},
      {"pointlist 2:240 P.#", Entry(kPointList, "", 2, 0, "P.#"), "PointList          2       P.#"},
      {";NodeList fidonet 2 N.#", NodeListEntry{}, ""},
      {";;NodeList fidonet 2 N.#", NodeListEntry{}, ""},
      {"NodeLists fidonet 2 N.#", NodeListEntry{}, ""},
      {"NodeList", NodeListEntry{}, ""},
      {"NodeList fido", Entry(kNodeList, "fido", 0, 0, ""), "NodeList  fido     0       "},
      {"PointList", Entry(kPointList, "", 0, 0, ""), "PointList          0       "},
      {"", NodeListEntry{}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    NodeListConfig config;
    EXPECT_EQ(ParseNodeConfig(std::string(c.line) + "\r\n", config), 0);
    EXPECT_EQ(config.entries[0], c.entry);
    // One line may fill one entry at most.
    EXPECT_FALSE(config.entries[1].Used());
    EXPECT_EQ(Entries(NodeConfigText(config)), *c.written ? std::string(c.written) + "\r\n" : "");
  }
}

TEST(NodeListFileTest, PathLineKeepsItsZonesAndTheLastOneCounts) {
  NodeListConfig config;
  // The keyword's case and the blanks behind it do not matter, but the zones stay in path as part
  // of one string.
  ParseNodeConfig("NodeListPath C:\\OLD\r\nnodelistpath   C:\\NL\\ 2 3\r\n", config);
  EXPECT_EQ(config.path, "C:\\NL\\ 2 3");
  const std::string file = NodeConfigText(config);
  EXPECT_NE(file.find("\r\n;\r\nNodeListPath C:\\NL\\ 2 3\r\n;\r\n" + kSeparator + ";EOF\r\n"),
            std::string::npos);
}

TEST(NodeListFileTest, WrittenFileHasTheHeaderNodeListsThenPointLists) {
  NodeListConfig config;
  config.path = "D:\\NODELIST";
  // The entries are placed with gaps and with the point list first, so the test sees the writer
  // close the gaps and put node lists ahead of point lists. Within one type the table order stays.
  config.entries[0] = Entry(kPointList, "", 2, 0, "P.#");
  config.entries[4] = Entry(kNodeList, "nodex", 2, 0, "NODELIST.#");
  config.entries[9] = Entry(kNodeList, "fido", 1, 5, "R.#");
  const std::string file = NodeConfigText(config);
  EXPECT_TRUE(file.starts_with(kSeparator + "; Tvr-Node Configfile\r\n" + kSeparator +
                               ";\r\n"
                               "; NodeListPath <path>  [<zones to add to the FidouserList>]\r\n"));
  EXPECT_NE(file.find(";  If you don't use domains in tvr.cfg you must use \"nodex\" as the "
                      "domainname.\r\n"),
            std::string::npos);
  EXPECT_NE(file.find(";  /D  -  to delete old nodelistfiles\r\n;\r\n;\r\n;\r\n;\r\n"
                      "NodeListPath D:\\NODELIST\r\n;\r\n"),
            std::string::npos);
  EXPECT_EQ(Entries(file),
            "NodeList  nodex    2       NODELIST.#\r\n"
            "NodeList  fido     1:5     R.#\r\n"
            "PointList          2       P.#\r\n");
  EXPECT_TRUE(file.ends_with(kSeparator + ";EOF\r\n" + kSeparator));
  // The header is all comments: only the three entries come back.
  NodeListConfig again;
  EXPECT_EQ(ParseNodeConfig(file, again), 0);
  EXPECT_EQ(again.path, config.path);
  // The entries come back in the order written, so slots 4, 9 and 0 are now 0, 1 and 2.
  EXPECT_EQ(again.entries[0], config.entries[4]);
  EXPECT_EQ(again.entries[1], config.entries[9]);
  EXPECT_EQ(again.entries[2], config.entries[0]);
  EXPECT_FALSE(again.entries[3].Used());
}

TEST(NodeListFileTest, FullTableComesBackUnchanged) {
  NodeListConfig config;
  config.path = std::string(220, 'P');
  for (int i = 0; i < kNodeListEntries; ++i) {
    const auto n = static_cast<std::uint16_t>(i + 1);
    // Node lists fill slots 0 to 199 and point lists the rest, which is already the writer's
    // order; otherwise the comparison of whole configs would fail. The largest net is 199 * 300 =
    // 59700, which fits 16 bits.
    config.entries[static_cast<std::size_t>(i)] =
        i < 200 ? Entry(kNodeList, "dom" + std::to_string(i), n,
                        static_cast<std::uint16_t>(i * 300), "N" + std::to_string(i) + ".# X.#")
                : Entry(kPointList, "", n, 0, "P" + std::to_string(i) + ".#");
  }
  // The first entry has the longest values that must come back whole: 8 characters of domain, net
  // 65535 and 200 characters of files.
  config.entries[0] = Entry(kNodeList, "12345678", 4095, 65535, std::string(200, 'F'));
  NodeListConfig again;
  EXPECT_EQ(ParseNodeConfig(NodeConfigText(config), again), 0);
  EXPECT_EQ(again, config);
}

TEST(NodeListFileTest, GarbageReadsWithoutHarmAndWhatIsWrittenReadsBackTheSame) {
  std::string garbage;
  // 37 is odd, so each block of 256 steps gives every byte value once, zero bytes and line ends
  // included. The i / 256 shifts the values by one from block to block.
  for (int i = 0; i < 4096; ++i) garbage.push_back(static_cast<char>((i * 37 + i / 256) % 256));
  // The other two inputs are overlong fields with an embedded zero byte, kept by giving the
  // string's length, and lines with bare LF and no end on the last one.
  const std::string inputs[] = {
      garbage,
      "NodeList " + std::string(400, 'd') + " 99999:77777777 F\r\n" +
          std::string("PointList\0 2 a\r\n", 17) + "NodeList a\xFF" "b 1 c\r\n",
      "NodeListPath\t\t" + std::string(300, 'p') + "\nNODELIST\n\npointlist",
  };
  for (const std::string& input : inputs) {
    NodeListConfig config;
    ParseNodeConfig(input, config);
    const std::string written = NodeConfigText(config);
    NodeListConfig again;
    EXPECT_EQ(ParseNodeConfig(written, again), 0);
    // The first read may cut or drop things, so the input itself is not compared. What counts is
    // that a second pass changes nothing more.
    EXPECT_EQ(NodeConfigText(again), written);
  }
}

TEST(NodeListFileTest, FilesCutAtABlankAreWrittenAsTheNextReadTakesThem) {
  // 199 characters of file names, a blank at the field's end, then more.
  const std::string file = "NodeList net 2:240 " + std::string(199, 'f') + " MORE.#\r\n" +
                           "PointList 2 " + std::string(199, 'p') + " MORE.#\r\n";
  NodeListConfig first;
  ParseNodeConfig(file, first);
  const std::string written = NodeConfigText(first);
  NodeListConfig second;
  ParseNodeConfig(written, second);
  // A blank kept at the end by one read and dropped by the next would make the two configs differ.
  EXPECT_EQ(second, first);
  EXPECT_EQ(NodeConfigText(second), written);
}

TEST(NodeListFileTest, OverfilledFileKeepsTheFirst300AndCountsTheRest) {
  std::string file;
  for (int i = 1; i <= 303; ++i) {
    // Odd numbers give node lists and even ones point lists, with the line's number as the zone.
    // The brackets are needed because + binds tighter than the conditional.
    file += (i % 2 ? "NodeList d " : "PointList ") + std::to_string(i) + " L.#\r\n";
  }
  NodeListConfig config;
  // 303 entries for 300 places leave 3 over. Line i lands in slot i - 1, so the last one kept is
  // zone 300, a point list.
  EXPECT_EQ(ParseNodeConfig(file + "NodeListPath C:\\NL\r\n", config), 3);
  EXPECT_EQ(config.entries[0].zone, 1);
  EXPECT_EQ(config.entries[299].zone, 300);
  EXPECT_EQ(config.entries[299].type, kPointList);
  EXPECT_EQ(config.path, "C:\\NL");  // lines after the full table still set the path
}

}  // namespace
}  // namespace tvr
