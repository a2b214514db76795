/*
 * Sends configuration text through the reader, an edit and the writer to get the expected file,
 * and compares saved text with it down to the first differing line.
 */
#include "support/expected_file.h"

#include "config/writer_test_support.h"

namespace tvr::testing {

std::string ExpectedFile(std::string_view file, const RecordEdit& edit) {
  ConfigRecord record = writer_test::ReadRecord(file);
  edit(record);
  return writer_test::Write(record);
}

std::string ExpectedCommandsOnly(std::string_view file) {
  return ExpectedFile(file, [](ConfigRecord& record) { record.writeComments = false; });
}

::testing::AssertionResult SameFile(const std::string& saved, const std::string& expected) {
  if (saved == expected) return ::testing::AssertionSuccess();
  std::size_t start = 0;
  for (int line = 1;; ++line) {
    const std::size_t a = saved.find('\n', start);
    const std::size_t e = expected.find('\n', start);
    const std::string savedLine = saved.substr(start, a == std::string::npos ? a : a - start);
    const std::string expectedLine =
        expected.substr(start, e == std::string::npos ? e : e - start);
    if (savedLine != expectedLine || a == std::string::npos || e == std::string::npos) {
      return ::testing::AssertionFailure() << "line " << line << ": saved \"" << savedLine
                                           << "\", expected \"" << expectedLine << "\"";
    }
    // Both lines matched and ended, so a equals e and one start serves both texts.
    start = a + 1;
  }
}

}  // namespace tvr::testing
