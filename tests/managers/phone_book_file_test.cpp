// The phone book file and the table operations without the screen: what the
// reader takes from hand-written files, the exact bytes the writer gives, a
// full table read back unchanged, an overfilled file, packing and sorting.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "managers/phone_book_file.h"
#include "managers/phone_book_scenario.h"
#include "managers/phone_book_table.h"

namespace tvr {
namespace {

using testing::kPhoneBookHeader;

// Names of the named systems from entry 1 on, "" for an unnamed entry, up to the last named one.
std::vector<std::string> Names(const PhoneBookTable& table) {
  std::vector<std::string> names;
  for (const PhoneSystem& s : table.systems) names.push_back(s.name.str());
  while (!names.empty() && names.back().empty()) names.pop_back();
  return names;
}

bool SameSystem(const PhoneSystem& a, const PhoneSystem& b) {
  return a.active == b.active && a.name == b.name && a.sysop == b.sysop &&
         a.password == b.password && a.phone == b.phone && a.prefix == b.prefix &&
         a.suffix == b.suffix && a.capabilities == b.capabilities;
}

TEST(PhoneBookFileTest, WritesHeaderAndEachSystemWithOnlyItsFilledLines) {
  PhoneBookTable table;
  PhoneSystem& a = table.At(1);
  a.name = "Alpha BBS";
  a.sysop = "Joe Doe";
  a.phone = "49-30-1234";
  a.capabilities = {true, true, false, false, false, false, true, false};
  PhoneSystem& b = table.At(3);  // entry 2 is unnamed and not written
  b.active = false;
  b.name = "Beta";
  b.password = "secret";
  b.prefix = "ATDT";
  b.suffix = "|";
  table.At(2).sysop = "nobody";
  const std::string expected = std::string(kPhoneBookHeader) +
                               "BBS-System Alpha BBS\r\n"
                               " Sysop      Joe Doe\r\n"
                               " Phone      49-30-1234\r\n"
                               " Capability NEWS MAIL MORE \r\n"
                               ";\r\n"
                               ";\r\n"
                               ";;BBS-System Beta\r\n"
                               ";; Password   secret\r\n"
                               ";; Prefix     ATDT\r\n"
                               ";; Suffix     |\r\n"
                               ";;;\r\n"
                               ";;;\r\n";
  EXPECT_EQ(FormatPhoneBook(table), expected);
  EXPECT_EQ(FormatPhoneBook(PhoneBookTable{}), kPhoneBookHeader);
}

TEST(PhoneBookFileTest, AFullTableReadsBackUnchanged) {
  PhoneBookTable table;
  for (int n = 1; n <= kPhoneBookSystems; ++n) {
    PhoneSystem& s = table.At(n);
    const std::string tag = std::to_string(n);
    s.active = n % 3 != 0;
    s.name = tag + std::string(60, 'N');  // cut to 60 characters
    s.sysop = "Sysop " + tag;
    s.password = std::string(20, 'p');
    s.phone = "49-" + tag;
    if (n % 2 == 0) s.prefix = "ATX" + tag;
    if (n % 5 == 0) s.suffix = "S" + tag;
    for (int c = 0; c < kCapabilityCount; ++c) {
      s.capabilities[static_cast<std::size_t>(c)] = ((n >> c) & 1) != 0;
    }
  }
  const std::string bytes = FormatPhoneBook(table);
  PhoneBookTable read;
  ASSERT_EQ(ParsePhoneBook(bytes, read), 0);
  for (int n = 1; n <= kPhoneBookSystems; ++n) {
    EXPECT_TRUE(SameSystem(read.At(n), table.At(n))) << "entry " << n;
  }
  EXPECT_EQ(FormatPhoneBook(read), bytes);
}

TEST(PhoneBookFileTest, ReadsHandWrittenFiles) {
  struct Case {
    std::string file;
    PhoneSystem expected;  // entry 1
  };
  const auto system = [](auto fill) {
    PhoneSystem s;
    fill(s);
    return s;
  };
  const Case cases[] = {
      // Any letter case, blanks in front, comments after values and whole
      // comment lines; unknown keywords and lines before the first system are
      // passed over; LF line ends.
      {"Sysop Stray\nPhone 1\n  bbs-SYSTEM   The Board   ; comment\n; Sysop x\n"
       "  sYsOp  Jane  \nColour red\nPHONE 49-89-555 ; office\n",
       system([](PhoneSystem& s) {
         s.name = "The Board";
         s.sysop = "Jane";
         s.phone = "49-89-555";
       })},
      // ";;" on the BBS-System line makes the system inactive; on the other
      // lines it changes nothing, also with blanks after it.
      {";;BBS-System Off\r\n;;  Password pw\r\n Prefix ATDT\r\n", system([](PhoneSystem& s) {
         s.active = false;
         s.name = "Off";
         s.password = "pw";
         s.prefix = "ATDT";
       })},
      {"BBS-System On\r\n;;Suffix ~\r\n;;Capability fsed\r\n", system([](PhoneSystem& s) {
         s.name = "On";
         s.suffix = "~";
         s.capabilities[7] = true;
       })},
      // Capabilities by their first three letters anywhere in the value, over
      // several lines; a value shorter than three letters sets nothing.
      {"BBS-System C\r\nCapability news,mail\r\nCapability xxhotclrhus\r\nCapability ne\r\n",
       system([](PhoneSystem& s) {
         s.name = "C";
         s.capabilities = {true, true, false, true, true, true, false, false};
       })},
      // Values longer than their fields are cut.
      {"BBS-System " + std::string(70, 'n') + "\r\nPassword " + std::string(30, 'p') + "\r\n",
       system([](PhoneSystem& s) {
         s.name = std::string(60, 'n');
         s.password = std::string(20, 'p');
       })},
      // A blank the cut leaves at the end goes too, as it would when the file
      // is read again.
      {"BBS-System " + std::string(59, 'n') + " x\r\nSysop Joe" + std::string(57, ' ') + "x\r\n",
       system([](PhoneSystem& s) {
         s.name = std::string(59, 'n');
         s.sysop = "Joe";
       })},
  };
  for (const Case& c : cases) {
    PhoneBookTable table;
    EXPECT_EQ(ParsePhoneBook(c.file, table), 0);
    EXPECT_TRUE(SameSystem(table.At(1), c.expected)) << c.file;
    EXPECT_FALSE(table.At(2).HoldsData()) << c.file;
  }
}

TEST(PhoneBookFileTest, AnOverfilledFileKeepsTheFirstHundredWhole) {
  std::string file;
  for (int n = 1; n <= 103; ++n) {
    file += "BBS-System S" + std::to_string(n) + "\r\n Sysop Op" + std::to_string(n) + "\r\n";
  }
  PhoneBookTable table;
  EXPECT_EQ(ParsePhoneBook(file, table), 3);
  EXPECT_EQ(table.At(1).name, "S1");
  EXPECT_EQ(table.At(100).name, "S100");
  EXPECT_EQ(table.At(100).sysop, "Op100");
  // A table read again starts empty.
  EXPECT_EQ(ParsePhoneBook("BBS-System Only\r\n", table), 0);
  EXPECT_EQ(Names(table), std::vector<std::string>{"Only"});
}

TEST(PhoneBookFileTest, GarbageReadsWithoutHarmAndWritesBackStably) {
  // Lines of keywords with random values, random lines, overlong lines; NUL,
  // control characters and stray line ends among the bytes.
  const std::string_view keywords[] = {"BBS-System ", ";;BBS-System ", " Sysop ", "Password\t",
                                       ";; Phone ",   "PREFIX ",       "suffix ", "Capability ",
                                       ";",           ";; "};
  std::mt19937 random(11);
  std::string garbage;
  while (garbage.size() < 200000) {
    if (random() % 4 != 0) garbage += keywords[random() % std::size(keywords)];
    const std::size_t bytes = random() % 7 == 0 ? 400 : random() % 70;
    for (std::size_t i = 0; i < bytes; ++i) garbage += static_cast<char>(random() % 256);
    garbage += random() % 5 != 0 ? "\r\n" : "\n";
  }
  PhoneBookTable table;
  EXPECT_GT(ParsePhoneBook(garbage, table), 0);
  const std::string written = FormatPhoneBook(table);
  PhoneBookTable again;
  EXPECT_EQ(ParsePhoneBook(written, again), 0);
  EXPECT_EQ(FormatPhoneBook(again), written);
}

// A table holding the named entries given as (entry, name).
PhoneBookTable TableOf(const std::vector<std::pair<int, std::string>>& entries) {
  PhoneBookTable table;
  for (const auto& [entry, name] : entries) table.At(entry).name = name;
  return table;
}

TEST(PhoneBookTableTest, SortsNamedSystemsByTheirFirstWord) {
  struct Case {
    std::vector<std::pair<int, std::string>> entries;
    std::vector<std::string> sorted;
  };
  const Case cases[] = {
      {{{1, "b"}, {2, "A"}, {3, "a"}}, {"A", "a", "b"}},
      // Unnamed entries end up behind; keys agreeing over the shorter length
      // are equal, and of equal keys the lower entry is taken first.
      {{{2, "Zed Two"}, {4, "Abc"}, {5, "Zed"}}, {"Abc", "Zed Two", "Zed"}},
      {{{1, "Mail Box"}, {2, "Mailbox"}, {3, "Ma"}}, {"Mail Box", "Mailbox", "Ma"}},
      // Byte order: digits, upper case, lower case, then the bytes above 0x7F.
      {{{1, "z"}, {2, "\x81x"}, {3, "Z"}, {4, "9"}}, {"9", "Z", "z", "\x81x"}},
      // Entries 76-100 take part like every other.
      {{{1, "b"}, {100, "a"}}, {"a", "b"}},
  };
  for (const Case& c : cases) {
    PhoneBookTable table = TableOf(c.entries);
    SortPhoneBook(table);
    EXPECT_EQ(Names(table), c.sorted) << c.sorted.front();
  }
}

TEST(PhoneBookTableTest, PackingMovesNamedSystemsUpAndTheCurrentOneWithThem) {
  PhoneBookTable table = TableOf({{2, "two"}, {5, "five"}, {76, "76"}, {80, "80"}});
  table.At(3).sysop = "typed, no name yet";
  struct Case {
    int current;
    int after;
  };
  // A named system is followed to its new entry; any other entry number stays.
  for (const Case c : {Case{5, 2}, Case{2, 1}, Case{3, 3}, Case{80, 80}, Case{1, 1}}) {
    PhoneBookTable packed = table;
    int current = c.current;
    EXPECT_EQ(CompactPhoneBook(packed, current), 2);
    EXPECT_EQ(current, c.after) << c.current;
    EXPECT_EQ(packed.At(1).name, "two");
    EXPECT_EQ(packed.At(2).name, "five");
    // What an unnamed entry holds stays in the table behind the named ones.
    EXPECT_EQ(packed.At(4).sysop, "typed, no name yet");
    // Entries 76-100 neither move nor count.
    EXPECT_EQ(packed.At(76).name, "76");
    EXPECT_EQ(packed.At(80).name, "80");
    EXPECT_FALSE(packed.At(77).HoldsData());
  }
}

TEST(PhoneBookTableTest, FreeEntriesHoldNothingAtAll) {
  PhoneBookTable table = TableOf({{1, "named, no phone"}});
  table.At(2).phone = "49-1";
  table.At(3).capabilities[4] = true;
  table.At(4).active = false;
  EXPECT_EQ(FirstFreeEntry(table, 1, 100), 4);
  EXPECT_EQ(FirstFreeEntry(table, 5, 100), 5);
  EXPECT_EQ(FirstFreeEntry(table, 1, 3), 0);
  EXPECT_EQ(FirstWithoutPhone(table, 1, 100), 1);
  EXPECT_EQ(FirstWithoutPhone(table, 2, 100), 3);
}

}  // namespace
}  // namespace tvr
