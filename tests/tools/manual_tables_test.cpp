// The shipped manual demo/TOVRIN.DOC and the viewer's tables generated from
// it agree: every topic heading at its offset, every page after its form
// feed, the size and the CRC-32; and every topic the menus and forms carry
// has its heading in the manual.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tools/manual_file.h"
#include "tools/manual_tables.h"
#include "tools/manual_viewer.h"

namespace tvr {
namespace {

const std::string kManualPath = std::string(TVR_SOURCE_DIR) + "/demo/TOVRIN.DOC";

std::string ShippedManual() {
  std::ifstream in(kManualPath, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ManualTablesTest, TablesBelongToTheShippedManual) {
  const std::string manual = ShippedManual();
  ASSERT_FALSE(manual.empty()) << kManualPath;
  EXPECT_EQ(manual.size(), kManualSize);
  EXPECT_EQ(Crc32(manual), kManualDigest);
  EXPECT_TRUE(ManualDigestMatches(kManualPath));

  // Headings "<group>.<item>  <title>", read line by line.
  const std::regex heading(R"(([0-9]{1,3})\.([0-9]{1,3})  \S.*)");
  std::map<int, std::pair<std::uint32_t, std::string>> headings;
  std::size_t start = 0;
  while (start < manual.size()) {
    std::size_t end = manual.find("\r\n", start);
    if (end == std::string::npos) end = manual.size();
    const std::string line = manual.substr(start, end - start);
    std::smatch m;
    if (std::regex_match(line, m, heading)) {
      const int topic = std::stoi(m[1]) * 256 + std::stoi(m[2]);
      EXPECT_TRUE(headings.emplace(topic, std::pair{std::uint32_t(start), line}).second) << line;
    }
    start = end + 2;
  }
  ASSERT_EQ(kManualTopics.size(), headings.size());
  for (const ManualTopic& entry : kManualTopics) {
    const auto it = headings.find(entry.topic);
    ASSERT_NE(it, headings.end()) << entry.topic;
    EXPECT_EQ(entry.offset, it->second.first) << entry.topic;
    EXPECT_EQ(entry.heading, it->second.second) << entry.topic;
    EXPECT_EQ(ManualTopicOffset(entry.topic), entry.offset);
  }

  // Page n begins after the n-th form feed.
  std::vector<std::uint32_t> pages;
  for (std::size_t i = 0; i < manual.size(); ++i) {
    if (manual[i] == '\f') pages.push_back(static_cast<std::uint32_t>(i + 1));
  }
  ASSERT_LE(pages.size(), std::size_t{kManualPageCount});
  pages.resize(kManualPageCount, 0);
  for (int n = 1; n <= kManualPageCount; ++n) {
    EXPECT_EQ(kManualPageOffsets[static_cast<std::size_t>(n - 1)], pages[n - 1]) << n;
    EXPECT_EQ(ManualPageOffset(n), pages[n - 1]) << n;
  }
}

TEST(ManualTablesTest, EveryTopicOfTheProgramHasItsHeading) {
  // The topics the menus, forms and lists carry, as ranges.
  const std::pair<int, int> ranges[] = {
      {257, 267},   {513, 523},   {769, 781},   {1025, 1032}, {1281, 1290}, {1537, 1563},
      {1793, 1801}, {2049, 2063}, {2305, 2310}, {2561, 2561}, {2817, 2825}, {3073, 3077},
      {3329, 3332}, {3585, 3603}, {3841, 3852}, {4097, 4107}, {4353, 4353}, {4609, 4609},
      {4865, 4867}, {5121, 5135}, {5377, 5377}, {5633, 5633}, {5889, 5889}, {6145, 6145},
      {6401, 6401}, {6657, 6657},
  };
  for (const auto& [first, last] : ranges) {
    for (int topic = first; topic <= last; ++topic) {
      EXPECT_FALSE(ManualTopicHeading(topic).empty()) << topic;
      EXPECT_NE(ManualTopicOffset(topic), 0u) << topic;
    }
  }
}

TEST(ManualTablesTest, LookupsOutsideTheTablesGiveTheStart) {
  for (const int topic : {0, 1, 256, 268, 9999, 65535}) {
    EXPECT_EQ(ManualTopicOffset(topic), 0u) << topic;
    EXPECT_TRUE(ManualTopicHeading(topic).empty()) << topic;
  }
  for (const std::int32_t page : {-1, 0, 89, 1000000}) EXPECT_EQ(ManualPageOffset(page), 0u);
  EXPECT_NE(ManualPageOffset(1), 0u);
  EXPECT_NE(ManualPageOffset(88), 0u);
}

}  // namespace
}  // namespace tvr
