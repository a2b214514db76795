#pragma once
// What the phone book tests share: files as the tests write them by hand (the
// fixed header and the lines of a system, with the writer's CRLF line ends),
// and the fixture that opens the manager from the Managers menu and reads
// its screen.
#include <initializer_list>
#include <string>
#include <string_view>

#include "support/scenario_test.h"
#include "support/screen_text.h"

namespace tvr::testing {

using namespace colours;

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
inline std::string SystemLines(std::string_view name,
                               std::initializer_list<std::string_view> lines = {}) {
  std::string s = "BBS-System " + std::string(name) + "\r\n";
  for (std::string_view line : lines) s += std::string(line) + "\r\n";
  return s + ";\r\n;\r\n";
}

// count systems S1, S2, ... with the phone numbers 49-1, 49-2, ... as a user may write them.
inline std::string Systems(int count) {
  std::string book;
  for (int n = 1; n <= count; ++n) {
    book += "BBS-System S" + std::to_string(n) + "\r\n Phone 49-" + std::to_string(n) + "\r\n";
  }
  return book;
}

// Systems from to to of Systems() as the writer writes them.
inline std::string WrittenSystems(int from, int to) {
  std::string book;
  for (int n = from; n <= to; ++n) {
    book += SystemLines("S" + std::to_string(n), {" Phone      49-" + std::to_string(n)});
  }
  return book;
}


// From the start of the program to the phone book manager.
inline constexpr const char* kOpenPhoneBook =
    "<Right><Right><Right><Right><Down><Down><Down><Down><Enter>";
// Leaves the manager with Y to the save question, then the program.
inline constexpr const char* kSave = "<Esc>Y<Esc>";
// Leaves the manager without a question, then the program.
inline constexpr const char* kLeave = "<Esc><Esc>";
// The form row of the name.
inline constexpr int kNameRow = 4;

class PhoneBookTest : public ScenarioTest {
 protected:
  // Writes the phone book, opens the manager and types keys.
  void Open(const std::string& book, const std::string& keys) {
    h_.WriteFile("PHONE.CFG", book);
    Run("PhoneBook PHONE.CFG\r\n", kOpenPhoneBook + keys);
  }
  std::string Book() const { return h_.ReadFile("PHONE.CFG").value_or("(missing)"); }

  // What the form shows of a field, without trailing blanks.
  static std::string Value(const CellGrid& g, int row) { return Trimmed(Text(g, 14, row, 61)); }
  // The position and count in the lower border ("3/12").
  static std::string Counter(const CellGrid& g) {
    std::string border = Text(g, 55, 11, 19);
    std::erase(border, '\xCD');
    return Trimmed(border.substr(border.find_first_not_of(' ')));
  }
};

}  // namespace tvr::testing
