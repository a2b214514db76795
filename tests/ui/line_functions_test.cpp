/*
 * Checks the functions that take control lines apart, the number parser, and the reader that
 * supplies the lines. The string functions are compared with tables of inputs and results, and
 * related functions are checked against each other on the same input. The reader runs over memory
 * and over files, as copies and as views, against fixed lists and against a simple splitter
 * written here. Its files are temporary ones that the test writes, rewinds, reads and closes
 * itself.
 */
#include "ui/line_functions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "ui/line_source.h"

namespace tvr {
namespace {

struct LineCase {
  std::string line;
  std::string keyword;
  std::string rest;
  std::string value;
};

TEST(LineFunctions, KeywordRestAndValueOfControlLines) {
  // A semicolon begins a comment unless the line starts with two of them; these stay in the
  // keyword, and blanks or tabs behind them are dropped. The rest keeps comment and trailing
  // blanks, the value loses both: ATZ ; reset has the value ATZ. An equals sign does not separate,
  // so ComPort=2 is one keyword.
  const LineCase cases[] = {
      {"ComPort 1 ; port", "ComPort", "1 ; port", "1"},
      {";;ComPort 1", ";;ComPort", "1", "1"},
      {";;  ComPort 1", ";;ComPort", "1", "1"},
      {";;\tComPort\t1", ";;ComPort", "1", "1"},
      {"; ComPort 1", "", "; ComPort 1", ""},
      {";; ; ComPort 1", "", "; ComPort 1", ""},
      {"ComPort;x", "ComPort", ";x", ""},
      {"ModemInit ATZ ; reset", "ModemInit", "ATZ ; reset", "ATZ"},
      {";;Baudrate  38400", ";;Baudrate", "38400", "38400"},
      {"NoModem", "NoModem", "", ""},
      {"LogFile C:\\LOG\\MAIL.LOG  ; log", "LogFile", "C:\\LOG\\MAIL.LOG  ; log", "C:\\LOG\\MAIL.LOG"},
      {"Sysop Joe Doe  ", "Sysop", "Joe Doe  ", "Joe Doe"},
      {"", "", "", ""},
      {"    ", "", "", ""},
      {"ComPort=2", "ComPort=2", "", ""},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE("line: '" + c.line + "'");
    EXPECT_EQ(LineKeyword(c.line), c.keyword);
    EXPECT_EQ(LineRest(c.line), c.rest);
    EXPECT_EQ(LineValue(c.line), c.value);
  }
}

TEST(LineFunctions, WordsAreSeparatedByRunsOfBlanksTabsAnd255) {
  struct Case {
    std::string text;
    int n;
    std::string word;
  } const cases[] = {
      {"A  B", 2, "B"},
      {"A B", 3, ""},
      {"A B", 1, "A"},
      {"A\t\tB C", 3, "C"},
      {"A\xFF" "B", 2, "B"},
      {"A \xFF B", 2, "B"},
      {" A", 1, ""},
      {" A", 2, "A"},
      {"A B ", 3, ""},
      {"", 1, ""},
      {"A", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("text: '" + c.text + "' n=" + std::to_string(c.n));
    EXPECT_EQ(WordAt(c.text, c.n), c.word);
    // The other ways to the same words: all at once, and the first inline.
    std::array<std::string_view, 3> words;
    // Gets room for three words and returns how many it filled in.
    const std::size_t found = WordsInto(c.text, words);
    // Case n = 0 has no slot, and n - 1 would wrap round to a huge index. Slots behind the last
    // word must read as empty, as WordAt does for an n that is too large.
    if (c.n >= 1 && c.n <= 3) {
      EXPECT_EQ(words[static_cast<std::size_t>(c.n) - 1], c.word);
    }
    EXPECT_EQ(found, std::min<std::size_t>(Words(c.text).size(), words.size()));
    EXPECT_EQ(FirstWord(c.text), WordAt(c.text, 1));
  }

  EXPECT_EQ(WordCount("A B C"), 3);
  EXPECT_EQ(WordCount("  A   B  "), 0);  // the first word is empty
  // Blanks at the start make an empty first word and stop the count at 0, but blanks at the end
  // add nothing.
  EXPECT_EQ(WordCount("A   B  "), 2);
  EXPECT_EQ(WordCount(""), 0);
  EXPECT_EQ(CollapseBlanks("A\t \tB  C "), "A B C ");
  // The literal is split because a hex escape takes in the hex digits that follow it, and D is
  // one.
  EXPECT_EQ(WordsFrom("A B\t\t C  \xFF" "D ", 2), "B C D");
  EXPECT_EQ(WordsFrom("A B", 3), "");
}

TEST(LineFunctions, CaseTrimPaddingAndDigits) {
  EXPECT_EQ(UpperCase("comPort-\x84z"), "COMPORT-\x84Z");  // bytes above 127 stay
  EXPECT_EQ(TrimLeft(" \t x "), "x ");
  EXPECT_EQ(PadRight("ab", 4), "ab  ");
  // Padding sets a least width and does not cut; shortening is left to Truncate.
  EXPECT_EQ(PadRight("abcdef", 4), "abcdef");
  EXPECT_EQ(PadLeft("7", 3), "  7");
  EXPECT_EQ(PadLeft("1234", 3), "1234");
  EXPECT_EQ(Truncate("abcdef", 3), "abc");
  EXPECT_EQ(Truncate("ab", 3), "ab");
  EXPECT_EQ(TwoDigits(7), "07");
  EXPECT_EQ(TwoDigits(0), "00");
  EXPECT_EQ(TwoDigits(12), "12");
  EXPECT_EQ(TwoDigits(143), "143");
}

TEST(LineFunctions, NumberSyntax) {
  struct Case {
    std::string text;
    // No value means that the text is not a number, which keeps it apart from a real 0.
    std::optional<std::int32_t> number;
  } const cases[] = {
      {"123", 123},
      {"   42", 42},
      {"+7", 7},
      {"-3", -3},
      {"$100", 256},
      {"$fF", 255},
      {"-$10", -16},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"$FFFFFFFF", -1},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"abc", std::nullopt},
      {"12a", std::nullopt},
      {"1 ", std::nullopt},
      {"$", std::nullopt},
      {"-", std::nullopt},
      {"$1G", std::nullopt},
      {"%baud%", std::nullopt},
      {"2147483648", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"$100000000", std::nullopt},
      // Nine digits and fewer are taken on a short way, more on the long one.
      {"999999999", 999999999},
      {"000000000", 0},
      {"0000000001", 1},
      {"1234567890", 1234567890},
      {"12345678:", std::nullopt},
  };
  // Blanks are allowed before the number but not after it. Decimal numbers must fit a signed
  // 32-bit value, while hex digits may fill all 32 bits, so $FFFFFFFF is -1 and $100000000 is
  // refused. The colon in 12345678: follows 9 in ASCII and catches a digit test that reaches one
  // too far.
  for (const Case& c : cases) {
    SCOPED_TRACE("text: '" + c.text + "'");
    EXPECT_EQ(ParseNumber(c.text), c.number);
  }
  // Keeps the low 16 bits as a signed number: 70000 - 65536 is 4464, and 65535 has all bits set,
  // which is -1.
  EXPECT_EQ(Low16(70000), 4464);
  EXPECT_EQ(Low16(65535), -1);
  EXPECT_EQ(Low16(-1), -1);
}

std::vector<std::string> AllLines(LineSource& source) {
  std::vector<std::string> lines;
  std::string line;
  while (source.ReadLine(line)) lines.push_back(line);
  // Reading stops in the same way at the end and on an error, so callers that care ask failed()
  // afterwards.
  return lines;
}

TEST(LineSource, SplitsLinesAndKeepsBytes) {
  const std::string longLine(300, 'x');
  const std::string exact(255, 'y');
  // The input with a NUL is built with its length, as a plain literal would end there. In the last
  // case the CR is character 256 and has no LF behind it, so it is cut off together with the z.
  struct Case {
    std::string name;
    std::string bytes;
    std::vector<std::string> lines;
  } const cases[] = {
      {"crlf", "A\r\nB\r\n", {"A", "B"}},
      {"lf and no final line end", "A\nB", {"A", "B"}},
      {"empty lines", "\n\r\n\n", {"", "", ""}},
      {"empty input", "", {}},
      {"lone cr stays", "A\rB\n", {"A\rB"}},
      {"double cr", "A\r\r\n", {"A\r"}},
      {"cr at the end", "A\r", {"A"}},
      {"nul and 255", std::string("A\0\xFF" "B\n", 5), {std::string("A\0\xFF" "B", 4)}},
      {"overlong line cut", longLine + "\nnext\n", {std::string(255, 'x'), "next"}},
      {"255 characters and crlf", exact + "\r\nnext", {exact, "next"}},
      {"cr beyond the limit", exact + "\rz\n", {exact}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LineSource source{std::string_view(c.bytes)};
    EXPECT_EQ(AllLines(source), c.lines);
    EXPECT_FALSE(source.failed());
  }
}

// The lines of bytes as the rules of a line end make them, one byte at a time.
std::vector<std::string> LinesByHand(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // An LF as the last byte leaves start at the size and adds no empty line.
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    const bool lastWithoutEnd = end == std::string::npos;
    if (lastWithoutEnd) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    // The CR goes before the cut. In the other order a CR that happened to be character 255 of a
    // longer line would be taken for part of the line end.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > LineSource::kMaxLineLength) line.resize(LineSource::kMaxLineLength);
    lines.push_back(line);
    // Without a final LF, end is the size, so start passes it and the loop ends.
    start = end + 1;
  }
  return lines;
}

// Inputs where LFs come thick (several to sixty-four bytes), thin (none for
// thousands of bytes) and at every distance from the ends of blocks, from
// memory and from a file, views and copies alike.
TEST(LineSource, FindsEveryLineEndInDenseAndSparseInput) {
  // The fixed seed lets a failing round come back when the same build runs again.
  std::mt19937 random(1234);
  for (int round = 0; round < 40; ++round) {
    std::string bytes;
    const std::size_t size = 1 + random() % 70000;
    const unsigned density = random() % 4;
    while (bytes.size() < size) {
      // Density 0 gives LFs alone. Higher values draw from 3, 6 or 9 choices, of which two end a
      // line, so line ends get rarer.
      switch (density == 0 ? 0 : random() % (density * 3)) {
        case 0: bytes += '\n'; break;
        case 1: bytes += "\r\n"; break;
        case 2: bytes.append(random() % 3000, 'w'); break;
        default: bytes.append(random() % 40, static_cast<char>('a' + random() % 26)); break;
      }
    }
    SCOPED_TRACE("round " + std::to_string(round));
    const std::vector<std::string> expected = LinesByHand(bytes);

    LineSource fromMemory{std::string_view(bytes)};
    std::vector<std::string> viewed;
    // Each view is copied into a string before the next call to NextLine.
    for (std::string_view line; fromMemory.NextLine(line);) viewed.emplace_back(line);
    EXPECT_EQ(viewed, expected);

    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    // C requires a reposition between writing to a stream and reading from it, and the source must
    // start at the first byte.
    std::rewind(file);
    LineSource fromFile{file};
    EXPECT_EQ(AllLines(fromFile), expected);
    std::fclose(file);
  }
}

TEST(LineSource, ReadsFromAnOpenFileAndReportsReadErrors) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  std::fputs("first\r\nsecond\n", file);
  std::rewind(file);
  LineSource fromFile{file};
  EXPECT_EQ(AllLines(fromFile), (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(fromFile.failed());
  std::fclose(file);

  // A file is read in blocks (byte 65535 ends one for any block size of a
  // power of two up to 64 KiB): a CR that ends one block and the LF that
  // begins the next are still one line end.
  file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  // The 65532 q, the LF and zz fill bytes 0 to 65534, so the CR is byte 65535 and its LF byte
  // 65536.
  const std::string bytes = std::string(65532, 'q') + "\nzz\r\nlast";
  ASSERT_EQ(bytes[65535], '\r');
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::rewind(file);
  LineSource blocks{file};
  EXPECT_EQ(AllLines(blocks), (std::vector<std::string>{std::string(255, 'q'), "zz", "last"}));
  // Read as views, the same lines, each with at least the lookahead behind
  // it that may be read.
  std::rewind(file);
  LineSource views{file};
  std::vector<std::string> viewed;
  for (std::string_view line; views.NextLine(line);) {
    viewed.emplace_back(line);
    // This must hold for last too, although the input ends right behind it.
    EXPECT_GE(views.readableFromLine(), line.size() + LineSource::kLookahead);
  }
  EXPECT_EQ(viewed, (std::vector<std::string>{std::string(255, 'q'), "zz", "last"}));
  std::fclose(file);

  // Reading a directory fails with an input error, which is not the end of a file.
  std::FILE* directory = std::fopen(std::filesystem::temp_directory_path().c_str(), "r");
  // Opening a directory for reading works here; it is the read that fails.
  ASSERT_NE(directory, nullptr);
  LineSource broken{directory};
  std::string line;
  // ReadLine gives false for an error as it does at the end, and failed() tells the two apart.
  EXPECT_FALSE(broken.ReadLine(line));
  EXPECT_TRUE(broken.failed());
  std::fclose(directory);
}

}  // namespace
}  // namespace tvr
