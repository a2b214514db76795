#pragma once
// Phone book files as the tests write them by hand: the fixed header and the
// lines of one system, with CRLF line ends as the writer ends them.
#include <initializer_list>
#include <string>
#include <string_view>

namespace tvr::testing {

inline constexpr std::string_view kPhoneBookHeader =
    ";===========================================================================\r\n"
    ";Terminal-PhoneBook for Tovrin\r\n"
    ";===========================================================================\r\n"
    ";\r\n"
    "; Phonenumbers must be in international format.\r\n"
    ";\r\n"
    "; The following IEMSI-Capability codes are valid:\r\n"
    ";\r\n"
    ";  NEWS    Show bulletins, announcements, etc.\r\n"
    ";  MAIL    Check for new mail.\r\n"
    ";  FILE    Check for new files.\r\n"
    ";  HOT     Hot-Keys.\r\n"
    ";  CLR     Screen clearing.\r\n"
    ";  HUSH    Do not disturb.\r\n"
    ";  MORE    Page pausing, often referred to as \"More\".\r\n"
    ";  FSED    Full-screen editor.\r\n"
    ";\r\n"
    ";\r\n"
    ";\r\n";

// The lines of an active system as written: its BBS-System line, the given
// lines (" Sysop      Joe", ...), then the two ";" lines.
inline std::string SystemLines(std::string_view name, std::initializer_list<std::string_view> lines = {}) {
  std::string s = "BBS-System " + std::string(name) + "\r\n";
  for (std::string_view line : lines) s += std::string(line) + "\r\n";
  return s + ";\r\n;\r\n";
}

}  // namespace tvr::testing
