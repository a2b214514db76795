// The whole file, byte for byte, against checked-in expected files: a record
// fresh from InitConfigRecord and the demo installation's configuration, each
// with comments and commands only.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "config/writer_test_support.h"

namespace tvr {
namespace {

using writer_test::FirstDifference;

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const std::string kSourceDir = TVR_SOURCE_DIR;

struct GoldenCase {
  const char* golden;  // file under tests/config/golden/
  bool demo;           // the demo configuration, else a fresh record
  bool withComments;
};

constexpr GoldenCase kGoldenCases[] = {
    {"fresh_comments.cfg", false, true},
    {"fresh_commands.cfg", false, false},
    {"demo_comments.cfg", true, true},
    {"demo_commands.cfg", true, false},
};

TEST(ConfigWriterGolden, WholeFilesMatchTheExpectedFiles) {
  const std::string demo = ReadBytes(kSourceDir + "/demo/TOVRIN1.CFG");
  ASSERT_FALSE(demo.empty()) << "demo/TOVRIN1.CFG is missing";
  for (const GoldenCase& c : kGoldenCases) {
    SCOPED_TRACE(c.golden);
    const ConfigRecord record = c.demo ? writer_test::ReadRecord(demo, c.withComments)
                                       : writer_test::FreshRecord(c.withComments);
    const std::string actual = writer_test::Write(record);
    const std::string expected = ReadBytes(kSourceDir + "/tests/config/golden/" + c.golden);
    if (actual != expected) {
      // Left beside the test binary for a look with diff.
      std::ofstream(std::string(c.golden) + ".actual", std::ios::binary) << actual;
    }
    EXPECT_TRUE(actual == expected) << FirstDifference(expected, actual);
  }
}

}  // namespace
}  // namespace tvr
