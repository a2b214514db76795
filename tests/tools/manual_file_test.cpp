// Reading the manual a window at a time: where the last screenful begins for
// manuals of every shape, line starts backwards over long lines and block
// boundaries, the keyword search with overlapping prefixes and across blocks,
// and the CRC-32.
#include "tools/manual_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "support/scratch_dir.h"

namespace tvr {
namespace {

using testing::ScratchDir;

// n lines "Line 0000" .. of width characters each (dots after the number).
std::string Lines(int n, int width = 40) {
  std::string s;
  for (int i = 0; i < n; ++i) {
    std::string line = "Line " + std::to_string(10000 + i).substr(1);
    line.resize(static_cast<std::size_t>(width), '.');
    s += line + "\r\n";
  }
  return s;
}

class ManualFileTest : public ::testing::Test {
 protected:
  ManualFile& Open(const std::string& bytes) {
    const std::string path = dir_.path() + "/TOVRIN.DOC";
    std::ofstream(path, std::ios::binary) << bytes;
    file_ = std::make_unique<ManualFile>();
    EXPECT_TRUE(file_->Open(path));
    return *file_;
  }
  ScratchDir dir_{"manual-file"};
  std::unique_ptr<ManualFile> file_;
};

TEST_F(ManualFileTest, LastScreenfulForManualsOfEveryShape) {
  const std::string longLines = Lines(100) + Lines(21, 300);  // last 21 lines: 6342 bytes
  struct Case {
    const char* name;
    std::string bytes;
    std::uint32_t last;
  } const cases[] = {
      {"empty", "", 0},
      {"one line without its end", "TVRSETUP", 0},
      {"20 lines", Lines(20), 0},
      // Just after the 21st line end from the end: the last line end counts.
      {"21 lines", Lines(21), 42},
      {"22 lines", Lines(22), 84},
      {"100 lines", Lines(100), 80 * 42},
      {"5000 bytes without line ends", std::string(5000, 'x'), 5000 - 4096},
      {"a last line of 5000 bytes", Lines(10) + std::string(5000, 'v') + "\r\n", 5422 - 4096},
      {"last 21 lines longer than 4096 bytes", longLines,
       // the first line start within the last 4096 bytes
       static_cast<std::uint32_t>(100 * 42 + 8 * 302)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ManualFile& file = Open(c.bytes);
    EXPECT_EQ(file.size(), c.bytes.size());
    EXPECT_EQ(file.LastScreenful(), c.last);
  }
}

TEST_F(ManualFileTest, LineStartsForwardAndBackward) {
  // "short", a line of 3000 bytes, then lines of 40 again.
  const std::string text = "short\r\n" + std::string(3000, 'x') + "\r\n" + Lines(3);
  ManualFile& file = Open(text);
  const std::uint32_t longLine = 7, afterLong = 7 + 3002;
  EXPECT_EQ(file.NextLineStart(0), longLine);
  EXPECT_EQ(file.NextLineStart(longLine), afterLong);
  EXPECT_EQ(file.PreviousLineStart(afterLong), longLine);  // back over 3000 bytes
  EXPECT_EQ(file.PreviousLineStart(longLine), 0u);
  EXPECT_EQ(file.PreviousLineStart(0), 0u);
  EXPECT_EQ(file.PreviousLineStart(2000), longLine);  // inside a line: its start
  EXPECT_EQ(file.PreviousLineStart(afterLong + 42), afterLong);

  // A line start whose CR and LF lie on both sides of a block read backwards.
  const std::string split = std::string(10000, 'y') + "\r\n" + std::string(4094, 'z') + "\r\nend";
  ManualFile& other = Open(split);
  EXPECT_EQ(other.PreviousLineStart(static_cast<std::uint32_t>(split.size() - 3)), 10002u);
  // Without any line end the whole way back: the start of the file.
  ManualFile& none = Open(std::string(9000, 'q'));
  EXPECT_EQ(none.PreviousLineStart(8999), 0u);
  EXPECT_EQ(none.NextLineStart(100), 100u + 4096u);
}

TEST_F(ManualFileTest, FindSeesEveryOccurrence) {
  std::string text = Lines(300, 64);  // 19800 bytes, 66 per line
  auto plant = [&](std::size_t at, const std::string& word) {
    text.replace(at, word.size(), word);
  };
  plant(5 * 66 + 10, "AAAB");    // "AAB" starts one byte into it
  plant(4092, "SPLITWORD");      // across the first block boundary
  plant(8188, "SPLITWORD");      // and the second
  plant(150 * 66 + 20, "xaab");  // lower case matches too
  ManualFile& file = Open(text);
  struct Case {
    const char* text;
    std::uint32_t from;
    std::optional<std::uint32_t> found;
  } const cases[] = {
      {"AAB", 0, 5 * 66 + 11},
      {"aab", 5 * 66 + 12, 150 * 66 + 21},
      {"SPLITWORD", 0, 4092},
      {"SPLITWORD", 4093, 8188},
      {"SPLITWORD", 8189, std::nullopt},
      {"LINE 0299", 0, 299 * 66},
      {"NOWHERE", 0, std::nullopt},
      {"", 0, std::nullopt},
      {"LINE", 19800, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " from " + std::to_string(c.from));
    EXPECT_EQ(file.Find(c.text, c.from), c.found);
  }
  // A search that is told to stop finds nothing.
  EXPECT_EQ(file.Find("LINE 0299", 0, [] { return false; }), std::nullopt);
}

TEST(Crc32Test, IsTheCrcOfZlib) {
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(Crc32(""), 0u);
  // In pieces as from blocks: the same.
  EXPECT_EQ(Crc32("6789", Crc32("12345")), 0xCBF43926u);
}

}  // namespace
}  // namespace tvr
