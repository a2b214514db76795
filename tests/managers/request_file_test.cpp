// The request configuration file without the screen: what the reader makes
// of each kind of line, the order of the table, the exact text the writer
// gives, and read -> write -> read of a full file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "managers/request_editing.h"
#include "managers/request_files.h"
#include "managers/request_scratch.h"
#include "managers/request_table.h"
#include "request_scenario.h"

namespace tvr {
namespace {

using testing::CrLf;
using testing::kRequestRule;

// The defaults describe a plain entry with no magic name, no password and no indexing, so a case
// spells out only what differs.
RequestEntry Entry(char type, std::string_view path, std::string_view magic = "",
                   std::string_view password = "", bool indexed = false) {
  RequestEntry e;
  e.Type = type;
  e.Path = path;
  e.Magic = magic;
  e.Password = password;
  e.Indexed = indexed;
  return e;
}

// Drops the free entries but keeps the order of the table, so a comparison with the result also
// checks the order.
std::vector<RequestEntry> Used(const RequestTable& table) {
  std::vector<RequestEntry> used;
  for (const RequestEntry& e : table.entries) {
    if (e.used()) used.push_back(e);
  }
  return used;
}

// Fills the table from its first place and leaves the rest free. The vector must not hold more
// entries than the table has places, as the loop has no limit of its own.
RequestTable TableOf(const std::vector<RequestEntry>& entries) {
  RequestTable table;
  for (std::size_t i = 0; i < entries.size(); ++i) table.entries[i] = entries[i];
  return table;
}

TEST(RequestReaderTest, EachKindOfLine) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<RequestEntry> expected;
  };
  // Every text is parsed into a new table, so a section or an index block left open, as in the
  // include case, does not reach the next one. In the last case 14 characters of magic name are
  // cut to 12, 120 of path to 100 and 9 of password to 8.
  const Case cases[] = {
      {"lines before any section are unknown", "C:\\PUB\\\r\n", {Entry('U', "C:\\PUB\\")}},
      {"password after !", "C:\\PUB\\ !Secret\r\n", {Entry('U', "C:\\PUB\\", "", "Secret")}},
      {"an inline comment is no password", "C:\\PUB\\ ;public\r\n", {Entry('U', "C:\\PUB\\")}},
      {"a second word without ! is no password", "C:\\PUB\\ public\r\n",
       {Entry('U', "C:\\PUB\\")}},
      {"leading blanks and tabs, LF only", " \t C:\\X\\*.ZIP\n", {Entry('U', "C:\\X\\*.ZIP")}},
      {"magic with two paths and a password", "@FILES  C:\\A\\  C:\\B\\ !pw\r\n",
       {Entry('U', "C:\\A\\ C:\\B\\", "FILES", "pw")}},
      {"a magic is never indexed", ":BeginIDX\r\n@M C:\\M\\\r\n:EndIDX\r\n",
       {Entry('U', "C:\\M\\", "M")}},
      {"trash keeps the whole rest", "#CORE ;x\r\n", {Entry('#', "CORE ;x")}},
      {"sections and indexing",
       ":protected\r\nC:\\P\\\r\n:BeginIDX\r\nC:\\I\\\r\n:EndIDX\r\n:Known\r\nC:\\K\\\r\n",
       {Entry('P', "C:\\P\\"), Entry('P', "C:\\I\\", "", "", true), Entry('K', "C:\\K\\")}},
      {"include and merge lines are entries of their section",
       ":Known\r\n:BEGINIDX\r\n:Include C:\\MORE.CFG\r\n:MergeRIX\r\n",
       {Entry('K', ":Include C:\\MORE.CFG", "", "", true), Entry('K', ":MergeRIX", "", "", true)}},
      {"comments, blank lines and other section words are skipped",
       "; comment\r\n\r\n   \t\r\n:Whatever x\r\nC:\\Y\\\r\n", {Entry('U', "C:\\Y\\")}},
      {"texts are cut to their fields",
       "@ABCDEFGHIJKLMN " + std::string(120, 'p') + " !123456789\r\n",
       {Entry('U', std::string(100, 'p'), "ABCDEFGHIJKL", "12345678")}},
  };
  for (const Case& c : cases) {
    RequestTable table;
    // The parser returns the number of entries that found no place, so 0 means that everything was
    // loaded.
    EXPECT_EQ(ParseRequestFile(c.text, table), 0) << c.name;
    EXPECT_EQ(Used(table), c.expected) << c.name;
  }
}

TEST(RequestReaderTest, AFullTableLoadsTheFirst500AndCountsTheRest) {
  std::string text;
  for (int i = 1; i <= 503; ++i) text += "C:\\D" + std::to_string(i) + "\\\r\n";
  RequestTable table;
  EXPECT_EQ(ParseRequestFile(text, table), 3);
  EXPECT_EQ(UsedRequestEntries(table), 500);
  // at() counts from 1, unlike the entries array: 500 is the last place, and D501 to D503 are the
  // three counted as left over.
  EXPECT_EQ(table.at(500).Path, "C:\\D500\\");
}

TEST(RequestReaderTest, GarbageIsReadWithoutHarm) {
  std::string noise;
  // A fixed start value gives the same 20000 bytes on every run, so a failure can be repeated. The
  // unsigned arithmetic may wrap around without harm.
  unsigned state = 12345;
  for (int i = 0; i < 20000; ++i) {
    state = state * 1103515245u + 12345u;
    noise.push_back(static_cast<char>(state >> 16));
  }
  // The second text is given with its length because building a string from the literal alone
  // would stop at the first zero byte.
  const std::string inputs[] = {
      noise,
      std::string("@\0\0 !\0\r\n#\0\r\n:\0\r\n", 17),
      "@" + std::string(10000, 'M') + " " + std::string(10000, 'p') + "\r\n",
      std::string(300, ' ') + "C:\\DEEP\\\r\n",
      "@\r\n!\r\n:\r\n#\r\n",
  };
  for (const std::string& input : inputs) {
    RequestTable table;
    ParseRequestFile(input, table);
    SortRequestTable(table);
    RequestTable again;
    ParseRequestFile(RequestFileText(table, true), again);
    // Parsed noise may lose entries on its way through the writer, but it must not gain any. A
    // text that the reader splits in another way the second time would break this.
    EXPECT_LE(UsedRequestEntries(again), UsedRequestEntries(table));
  }
}

TEST(RequestOrderTest, TypesInTheirOrderThenPathsFreeEntriesLast) {
  // A plain byte comparison would put ":Include X" before C:\A\, since the colon is lower than the
  // letters. The expected list has it last in its section, so such lines are ordered by a rule of
  // their own.
  RequestTable table = TableOf({Entry('U', "C:\\B\\"), RequestEntry{}, Entry('U', ":Include X"),
                                Entry('P', "C:\\P\\"), Entry('U', "C:\\A\\"), Entry('#', "T2"),
                                Entry('K', "C:\\K\\"), Entry('#', "T1")});
  SortRequestTable(table);
  std::vector<std::string> paths;
  for (const RequestEntry& e : Used(table)) paths.push_back(std::string(1, e.Type) + e.Path.str());
  EXPECT_EQ(paths, (std::vector<std::string>{"#T1", "#T2", "KC:\\K\\", "PC:\\P\\", "UC:\\A\\",
                                             "UC:\\B\\", "U:Include X"}));
  EXPECT_EQ(UsedRequestEntries(table), 7);
  // The free entry was second in the table and is now eighth, behind the seven in use.
  EXPECT_FALSE(table.at(8).used());
}

TEST(RequestWriterTest, SectionsInTheirOrderAndPasswordsAtColumn50) {
  // The second trash entry stands at the end on purpose for this case: the writer has to gather
  // each group itself and cannot lean on a sorted table.
  const RequestTable table = TableOf({
      Entry('#', "CORE"),
      Entry('P', "C:\\S", "SECRET", "PW"),
      Entry('P', "C:\\P\\"),
      Entry('K', "C:\\K\\", "", "KPW", true),
      Entry('U', "C:\\A C:\\B", "FILES"),
      Entry('U', "C:\\U\\"),
      Entry('U', ":Include C:\\TVR\\MORE.CFG", "", "", true),
      Entry('#', "X.TXT"),
  });
  // Trash comes first and has no section line. Then follow the entries with a magic name, section
  // by section, and after them the plain ones, with the indexed ones last in a block. That is why
  // Protected and Unknown appear twice, while Known, which has no magic entry, appears once.
  const std::string expected = CrLf({
      "#CORE",
      "#X.TXT",
      ";", ":Protected", ";",
      "@SECRET       C:\\S" + std::string(46, ' ') + " !PW",
      ";", ":Unknown", ";",
      "@FILES        C:\\A C:\\B",
      ";", ":Protected", ";",
      "C:\\P\\",
      ";", ":Known", ";",
      ";", ":BeginIDX", ";",
      "C:\\K\\" + std::string(45, ' ') + " !KPW",
      ";", ":EndIDX", ";",
      ";", ":Unknown", ";",
      "C:\\U\\",
      ";", ":BeginIDX", ";",
      ":Include C:\\TVR\\MORE.CFG",
      ";", ":EndIDX", ";",
      kRequestRule, ";EOF", kRequestRule,
  });
  EXPECT_EQ(RequestFileText(table, false), expected);
}

TEST(RequestWriterTest, HeaderOfTheMainFileAndAnEmptyTable) {
  const std::string& header = testing::kRequestHeader;
  const std::string& trailer = testing::kRequestTrailer;
  // The second argument decides about the header alone; the trailer is written even for an empty
  // table.
  EXPECT_EQ(RequestFileText(RequestTable{}, true), header + trailer);
  EXPECT_EQ(RequestFileText(RequestTable{}, false), trailer);
}

// The entries in use, in one order whatever the table's.
std::vector<std::string> Canonical(const RequestTable& table) {
  std::vector<std::string> entries;
  for (const RequestEntry& e : Used(table)) {
    // The bars keep the fields apart, so that a letter moving from the magic name to the path
    // still changes the text.
    entries.push_back(std::string(1, e.Type) + "|" + e.Magic.str() + "|" + e.Path.str() + "|" +
                      e.Password.str() + "|" + (e.Indexed ? "1" : "0"));
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

// A file of 500 entries with every kind of line, as the editor would save it.
std::string FullFile() {
  // The parts must add up to 500, or the count check in the round trip fails: 40 trash, 30 magic
  // and 80 protected entries, 100 known ones, the include and the merge line, then 200 and 48
  // unknown ones.
  std::string text = "#TRASH0\r\n";
  for (int i = 1; i < 40; ++i) text += "#TRASH" + std::to_string(i) + ".EXE\r\n";
  text += ":Protected\r\n";
  for (int i = 0; i < 30; ++i) text += "@MAGIC" + std::to_string(i) + " C:\\M" + std::to_string(i) + "\\ C:\\N\\ !PW" + std::to_string(i) + "\r\n";
  for (int i = 0; i < 80; ++i) text += "C:\\PROT" + std::to_string(i) + "\\ !P" + std::to_string(i) + "\r\n";
  text += ":Known\r\n:BeginIDX\r\n";
  for (int i = 0; i < 100; ++i) text += "D:\\KNOWN\\" + std::to_string(i) + "\\*.ZIP\r\n";
  text += ":Include C:\\TVR\\KNOWN.CFG\r\n:EndIDX\r\n:Unknown\r\n:MergeRIX C:\\TVR\\REQCDROM.RIX\r\n";
  for (int i = 0; i < 200; ++i) {
    // Every third path sits in an index block of its own and every seventh has a password, so both
    // occur together at 0, 21, 42 and so on. The writer has to gather the scattered indexed
    // entries.
    text += (i % 3 == 0 ? ":BeginIDX\r\n" : "") + std::string("E:\\PUB\\") + std::to_string(i) +
            (i % 7 == 0 ? "\\ !OPEN" : "\\") + "\r\n" + (i % 3 == 0 ? ":EndIDX\r\n" : "");
  }
  for (int i = 0; i < 48; ++i) text += "@U" + std::to_string(i) + " F:\\CD\\" + std::to_string(i) + "\\\r\n";
  return text;
}

TEST(RequestRoundTripTest, FiveHundredEntriesComeBackAsTheyWere) {
  RequestTable first;
  ASSERT_EQ(ParseRequestFile(FullFile(), first), 0);
  ASSERT_EQ(UsedRequestEntries(first), 500);
  SortRequestTable(first);
  // The text is taken after sorting, just as the second one below, so that the two can be compared
  // byte for byte.
  const std::string written = RequestFileText(first, true);

  RequestTable second;
  ASSERT_EQ(ParseRequestFile(written, second), 0);
  SortRequestTable(second);
  // The order within a section follows the order of the lines read, which
  // the writer changes once (magics first); the entries and the text stay.
  EXPECT_EQ(Canonical(second), Canonical(first));
  EXPECT_EQ(RequestFileText(second, true), written);
}

TEST(RequestRoundTripTest, ASecondSaveWritesWhatTheFirstWrote) {
  // Each read, ordered and written twice; the cases the round-trip fuzzer found.
  const struct {
    const char* what;
    std::string file;
  } cases[] = {
      {"a path and the paths it is a prefix of", "C:\\P\\ecret\r\nC:\\P\\\r\nC:\\P\\X\r\n"},
      {"the same path with other passwords, inside and outside an index block",
       ":Protected\r\nC:\\P\\ !two\r\n:BeginIDX\r\nC:\\P\\ !one\r\n:EndIDX\r\nC:\\P\\ !six\r\n"},
      {"magics whose paths begin with a colon",
       "@FILES C:\\A\\ !pw\r\n@FILES :\\X\\\r\n@FILES :\\A\\ C:\\B\\\r\n"},
      {"a magic's paths cut at a blank", "@M " + std::string(99, 'p') + " q\r\n"},
      {"a path line of separators only", "\xFF\xFF\r\nC:\\X\\\r\n"},
      {"an at-sign without a name", "@ C:\\A\\ C:\\B\\\r\n"},
  };
  for (const auto& c : cases) {
    RequestTable first;
    ParseRequestFile(c.file, first);
    SortRequestTable(first);
    const std::string written = RequestFileText(first, false);
    RequestTable second;
    ParseRequestFile(written, second);
    SortRequestTable(second);
    // The first text may differ from the input, but from then on reading and writing must change
    // nothing. Otherwise a file would keep shifting with each save.
    EXPECT_EQ(RequestFileText(second, false), written) << c.what;
  }
}

TEST(RequestScratchTest, RecordLayoutAndLengthsHeldToTheirFields) {
  const RequestEntry e = Entry('K', "C:\\K\\", "MAG", "PW", true);
  // The record has fixed places: the type at 0, the magic name at 1, the path at 14, the password
  // at 115 and the index flag at 124. Each text is a length byte followed by its full field, so
  // 12, 100 and 8 characters give the next offsets.
  const ScratchRecord r = EncodeScratchRecord(e);
  EXPECT_EQ(r[0], 'K');
  EXPECT_EQ(r[1], 3);
  EXPECT_EQ(std::string(r.begin() + 2, r.begin() + 5), "MAG");
  EXPECT_EQ(r[14], 5);
  EXPECT_EQ(std::string(r.begin() + 15, r.begin() + 20), "C:\\K\\");
  EXPECT_EQ(r[115], 2);
  EXPECT_EQ(std::string(r.begin() + 116, r.begin() + 118), "PW");
  EXPECT_EQ(r[124], 1);
  EXPECT_EQ(DecodeScratchRecord(r), e);
  EXPECT_EQ(DecodeScratchRecord(EncodeScratchRecord(RequestEntry{})), RequestEntry{});

  ScratchRecord corrupt;
  // Every length byte now says 255. Decoding must cut each one to its field, or it would read on
  // into the next field and past the end of the record. The type byte 0xFF does not count as an
  // entry in use.
  corrupt.fill(0xFF);
  const RequestEntry held = DecodeScratchRecord(corrupt);
  EXPECT_FALSE(held.used());
  EXPECT_EQ(held.Magic.size(), 12u);
  EXPECT_EQ(held.Path.size(), 100u);
  EXPECT_EQ(held.Password.size(), 8u);
}

TEST(RequestCompileTest, MergedConfigurationsOnlyFromAnIndexName) {
  // Only the first and the last line name a file ending in .RIX, and that ending is exchanged for
  // .CFG. The second line has no name, and the third has the letters RIX without a file name
  // before them.
  const RequestTable table = TableOf({
      Entry('U', ":MergeRIX C:\\TVR\\REQCDROM.RIX", "", "", true),
      Entry('U', ":MergeRIX"),
      Entry('U', ":mergerix RIX"),
      Entry('K', ":MergeRIX D:\\A<B.RIX"),
  });
  EXPECT_EQ(MergedConfigurations(table),
            (std::vector<std::string>{"C:\\TVR\\REQCDROM.CFG", "D:\\A<B.CFG"}));
}

TEST(RequestAddTest, NewPathsAreAddedOnceAndOnlyAsOneWord) {
  RequestTable table;
  EXPECT_EQ(AddRequestPath(table, 'U', "C:\\A\\", "", "PW", true), AddResult::kAdded);
  // An entry counts as present when type and path agree, even if the password and the index flag
  // differ. The same path under K is therefore a new entry.
  EXPECT_EQ(AddRequestPath(table, 'U', "C:\\A\\", "", "", false), AddResult::kPresent);
  EXPECT_EQ(AddRequestPath(table, 'K', "C:\\A\\", "", "", false), AddResult::kAdded);
  EXPECT_EQ(AddRequestPath(table, 'U', "C:\\MY FILES\\", "", "", false), AddResult::kRefused);
  // Three characters and 98 more make 101, one above what the path field holds. The path is
  // refused rather than cut, since a cut path would name something else.
  EXPECT_EQ(AddRequestPath(table, 'U', "C:\\" + std::string(98, 'x'), "", "", false),
            AddResult::kRefused);
  EXPECT_EQ(AddRequestPath(table, 'P', "C:\\M\\", "FILES", "", true), AddResult::kAdded);
  // A trash entry keeps only its text: the magic name, the password and the index flag given here
  // are all dropped, as the comparison below shows.
  EXPECT_EQ(AddRequestPath(table, '#', "X.TXT", "FILES", "PW", true), AddResult::kAdded);
  EXPECT_EQ(Used(table), (std::vector<RequestEntry>{
                             Entry('U', "C:\\A\\", "", "PW", true), Entry('K', "C:\\A\\"),
                             Entry('P', "C:\\M\\", "FILES"), Entry('#', "X.TXT")}));

  // The loop starts at 4, the number of entries so far, and uses its counter as the path, so each
  // path is new and none is turned away as present.
  for (int i = UsedRequestEntries(table); i < kRequestEntries; ++i) {
    ASSERT_EQ(AddRequestPath(table, 'U', "C:\\" + std::to_string(i), "", "", false),
              AddResult::kAdded);
  }
  // This path is new and short enough, so the full table is the only reason left to refuse it.
  EXPECT_EQ(AddRequestPath(table, 'U', "C:\\ONE\\MORE\\", "", "", false), AddResult::kFull);
}

}  // namespace
}  // namespace tvr
