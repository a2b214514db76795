// The keyword look-up the configuration reader runs on every line: it must
// take a line apart exactly as SplitKeyword does and find the keyword that a
// plain upper-case compare finds, whatever lies behind the line in memory.
#include "config/keyword_table.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "ui/line_functions.h"

namespace tvr {
namespace {

// Keywords of every length around the sixteen bytes taken at once, two that
// share their first sixteen bytes, and a disabled form.
const std::vector<std::string_view> kKeywords = {
    "A",          "AKA",          "KEYF1",           "KEYF10",          "NODEDATA",
    ";;NODEDATA", "MODEMINIT",    "MODEMINFO",       "FIFTEENLETTERSX", "SIXTEENLETTERSXY",
    "SEVENTEENLETTERS", "HANDSHAKEFAILURETRIES", "HANDSHAKEFAILURETRIEZ", "43/50", "%TASK",
};

int PlainIndex(const KeywordSplit& split) {
  const std::string wanted = (split.disabled ? ";;" : "") + UpperCase(split.keyword);
  for (std::size_t i = 0; i < kKeywords.size(); ++i) {
    if (kKeywords[i] == wanted) return static_cast<int>(i);
  }
  return -1;
}

void ExpectLikeSplitKeyword(const KeywordTable& table, std::string_view line, std::size_t readable) {
  const KeywordTable::Match match = table.Find(line, readable);
  const KeywordSplit split = SplitKeyword(TrimLeft(line));
  SCOPED_TRACE("line \"" + std::string(line) + "\", readable " + std::to_string(readable));
  EXPECT_EQ(match.line.keyword, split.keyword);
  if (split.keyword.empty()) {
    EXPECT_EQ(match.index, -1);
    return;
  }
  EXPECT_EQ(match.line.disabled, split.disabled);
  EXPECT_EQ(match.line.rest, split.rest);
  EXPECT_EQ(match.line.keyword.data(), split.keyword.data()) << "a view into the line";
  EXPECT_EQ(match.index, PlainIndex(split));
}

TEST(KeywordTable, TakesLinesApartAndFindsKeywordsAsThePlainWayDoes) {
  const KeywordTable table(kKeywords);
  const std::vector<std::string> lines = {
      "", " ", "\t", ";", ";;", ";; ;x", "; comment", "aka 2:1/1", "AKA", "Aka;comment",
      "  \tnodedata 1:2/3", ";;Nodedata 1:2/3", ";;  NODEDATA 1:2/3", ";;;NODEDATA", "; ;NODEDATA",
      ";;Aka 1:1/1", "NODEDATAX", "NODEDAT", "a", "ab", "KeyF1\tx", "keyf10 ;", "ModemInfo ATI",
      "fifteenlettersx", "sixteenlettersxy v", "SixteenLettersXy;", "seventeenletters",
      "handshakefailuretries 3", "HandshakeFailureTriez", "HandshakeFailureTrie", "43/50",
      "%task 1", "\xFF" "AKA", "AKA\xFF", "\xE4KA x", "A\r", "MODEMINIT\x01"};
  // Behind each line lies either nothing more or bytes that would continue
  // its keyword, end it or end the line, if they counted.
  const std::vector<std::string> behinds = {"", "\n", "XYZXYZXYZXYZXYZXYZ", " ;\t\n;;AKA  ",
                                           std::string(20, '\0')};
  for (const std::string& line : lines) {
    for (const std::string& behind : behinds) {
      const std::string memory = line + behind;
      ExpectLikeSplitKeyword(table, std::string_view(memory).substr(0, line.size()), memory.size());
    }
  }
}

TEST(KeywordTable, AgreesWithThePlainWayOnRandomLines) {
  const KeywordTable table(kKeywords);
  std::mt19937 random(20261221);
  const std::string pieces[] = {"a", "K", "e", "y", "F", "1", "0", " ", "\t", ";", ";;", "\xFF",
                                "\x80", "NODEDATA", "nodedata", "HandShakeFailureTries", "AKA",
                                "sixteenletters", "xy", "/", "%"};
  for (int round = 0; round < 20000; ++round) {
    std::string memory;
    const int count = static_cast<int>(random() % 8);
    for (int i = 0; i < count; ++i) memory += pieces[random() % std::size(pieces)];
    const std::size_t length = memory.empty() ? 0 : random() % (memory.size() + 1);
    ExpectLikeSplitKeyword(table, std::string_view(memory).substr(0, length), memory.size());
    if (testing::Test::HasFailure()) return;
  }
}

TEST(KeywordTable, RefusesMoreKeywordsThanItHasRoomFor) {
  std::vector<std::string> names;
  for (int i = 0; i < 300; ++i) names.push_back("K" + std::to_string(i));
  const std::vector<std::string_view> keywords(names.begin(), names.end());
  EXPECT_THROW(KeywordTable{keywords}, std::length_error);
}

}  // namespace
}  // namespace tvr
