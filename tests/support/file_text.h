#pragma once
// Texts of control files as the managers write them, for the expectations:
// the rule that frames their header and footer, and a written file with
// entry lines put where a save puts them, before the footer. Header-only.
#include <string>
#include <string_view>

namespace tvr::testing {

// ";" and 75 "=": the rule line of a written control file, without its line end.
inline const std::string kControlFileRule = ";" + std::string(75, '=');

// written (a file as a save writes it) with lines put in front of its footer,
// the rule and ";EOF".
inline std::string BeforeFooter(std::string_view written, std::string_view lines) {
  const std::string footer = kControlFileRule + "\r\n;EOF\r\n";
  const std::size_t at = written.rfind(footer);
  return std::string(written.substr(0, at)) + std::string(lines) + std::string(written.substr(at));
}

}  // namespace tvr::testing
