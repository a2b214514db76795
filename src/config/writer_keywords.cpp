#include "config/writer_keywords.h"

#include <cctype>
#include <memory>
#include <string_view>

#include "config/writer_sections.h"
#include "ui/line_functions.h"

namespace tvr {
namespace {

// The keyword a written line starts with, active or commented out (";Key",
// ";;Key"); nothing for a comment (";" and a blank) or a ruler.
std::string LineKeywordOf(std::string_view line) {
  std::size_t start = 0;
  while (start < line.size() && start < 2 && line[start] == ';') ++start;
  std::size_t end = start;
  while (end < line.size() && std::isalnum(static_cast<unsigned char>(line[end])) != 0) ++end;
  if (end == start || std::isalpha(static_cast<unsigned char>(line[start])) == 0) return {};
  return std::string(line.substr(start, end - start));
}

void Add(std::vector<std::string>& keywords, std::string keyword) {
  if (keyword.empty()) return;
  for (const std::string& known : keywords) {
    if (UpperCase(known) == UpperCase(keyword)) return;
  }
  keywords.push_back(std::move(keyword));
}

// empty: a record with the start values, for the rows that write their own lines.
void AddRow(std::vector<std::string>& keywords, const Setting& row, const ConfigRecord& empty) {
  Add(keywords, LineKeywordOf(row.keyword));
  for (const Choice& choice : row.choices) Add(keywords, LineKeywordOf(choice.line));
  if (row.special == nullptr) return;
  // The row's own lines with comments, so that every sample is among them.
  std::string text;
  ConfigOutput out(text, true);
  row.special(empty, out);
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    Add(keywords, LineKeywordOf(rest.substr(0, end)));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
}

}  // namespace

std::vector<std::string> WrittenKeywords() {
  std::vector<std::string> keywords;
  const auto empty = std::make_unique<ConfigRecord>();
  InitConfigRecord(*empty);
  for (const auto section :
       {ModemSectionSettings, FilesSectionSettings, SiteSectionSettings, TerminalSectionSettings}) {
    for (const Setting& row : section()) AddRow(keywords, row, *empty);
  }
  return keywords;
}

}  // namespace tvr
