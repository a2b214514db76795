#pragma once
// Helpers shared by the writer tests: records from text, lines of the
// written file, and a readable account of where two files part.
#include <string>
#include <string_view>
#include <vector>

#include "config/config_reader.h"
#include "config/config_record.h"
#include "config/config_writer.h"
#include "ui/line_source.h"

namespace tvr::writer_test {

inline ConfigRecord FreshRecord(bool withComments = true) {
  ConfigRecord record;
  InitConfigRecord(record);
  record.writeComments = withComments;
  return record;
}

inline ConfigRecord ReadRecord(std::string_view text, bool withComments = true) {
  ConfigRecord record = FreshRecord(withComments);
  LineSource source{text};
  ReadConfiguration(record, source);
  return record;
}

inline std::string Write(const ConfigRecord& record) {
  std::string out;
  WriteConfiguration(record, out);
  return out;
}

inline std::string Write(ConfigRecord record, bool withComments) {
  record.writeComments = withComments;
  return Write(record);
}

// The lines of a written file; every line must end in CR LF.
inline std::vector<std::string> SplitLines(std::string_view file) {
  std::vector<std::string> lines;
  while (!file.empty()) {
    const std::size_t end = file.find("\r\n");
    if (end == std::string_view::npos) {
      lines.emplace_back("<no CRLF> " + std::string(file));
      break;
    }
    lines.emplace_back(file.substr(0, end));
    file.remove_prefix(end + 2);
  }
  return lines;
}

// "" when equal, else the number and both versions of the first line that differs.
inline std::string FirstDifference(std::string_view expected, std::string_view actual) {
  const std::vector<std::string> a = SplitLines(expected);
  const std::vector<std::string> b = SplitLines(actual);
  for (std::size_t i = 0; i < a.size() || i < b.size(); ++i) {
    const std::string left = i < a.size() ? a[i] : "<end of file>";
    const std::string right = i < b.size() ? b[i] : "<end of file>";
    if (left != right) {
      return "line " + std::to_string(i + 1) + ":\n  expected: " + left + "\n  actual:   " + right;
    }
  }
  return expected == actual ? "" : "files differ in bytes outside the lines";
}

}  // namespace tvr::writer_test
