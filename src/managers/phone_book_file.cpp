/*
 * Converts the phone book's text to a table of systems and back. A BBS-System line opens a system,
 * and the lines after it fill that system until the next one, so order matters in the file. The
 * text fields go through kTextLines in both directions, while name and capabilities have code of
 * their own. An inactive system is written with ";;" in front of each of its lines.
 */
#include "managers/phone_book_file.h"

#include "ui/line_functions.h"
#include "ui/line_source.h"

namespace tvr {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// Told apart from an ordinary comment by what follows: only a known keyword directly behind the
// mark makes the reader act on the line.
constexpr std::string_view kDisabledMark = ";;";
constexpr std::string_view kSystemKeyword = "BBS-SYSTEM";
constexpr std::string_view kSystemLine = "BBS-System ";
constexpr std::string_view kCapabilityKeyword = "CAPABILITY";
constexpr std::string_view kCapabilityLine = " Capability ";
// Capabilities are recognised by the first three letters of their words.
constexpr std::size_t kCapabilityPrefix = 3;

constexpr std::string_view kHeader[] = {
    ";===========================================================================",
    ";Terminal-PhoneBook for Tovrin",
    ";===========================================================================",
    ";",
    "; Phonenumbers must be in international format.",
    ";",
    "; The following IEMSI-Capability codes are valid:",
    ";",
    ";  NEWS    Show bulletins, announcements, etc.",
    ";  MAIL    Check for new mail.",
    ";  FILE    Check for new files.",
    ";  HOT     Hot-Keys.",
    ";  CLR     Screen clearing.",
    ";  HUSH    Do not disturb.",
    ";  MORE    Page pausing, often referred to as \"More\".",
    ";  FSED    Full-screen editor.",
    ";",
    ";",
    ";",
};

// The text lines of a system behind its BBS-System line: keyword as read
// (upper case), as written, and the text they hold.
struct TextLine {
  std::string_view keyword;
  std::string_view written;
  SystemText text;
};

// A row here serves both reader and writer. The keyword must be in upper case, as it is compared
// with the keyword after UpperCase.
constexpr TextLine kTextLines[] = {
    {"SYSOP", " Sysop      ", SystemText::kSysop},
    {"PASSWORD", " Password   ", SystemText::kPassword},
    {"PHONE", " Phone      ", SystemText::kPhone},
    {"PREFIX", " Prefix     ", SystemText::kPrefix},
    {"SUFFIX", " Suffix     ", SystemText::kSuffix},
};

// Every capability whose first three letters appear anywhere in the value is set.
void SetCapabilities(PhoneSystem& system, std::string_view value) {
  const std::string upper = UpperCase(value);
  for (int i = 0; i < kCapabilityCount; ++i) {
    const std::string_view prefix = kCapabilityWords[i].substr(0, kCapabilityPrefix);
    if (upper.find(prefix) != std::string::npos) {
      // Flags are only set here, not cleared, so several Capability lines of one system add up.
      system.capabilities[static_cast<std::size_t>(i)] = true;
    }
  }
}

void AppendLine(std::string& out, std::string_view mark, std::string_view a,
                std::string_view b = {}) {
  out += mark;
  out += a;
  out += b;
  out += kLineEnd;
}

void AppendSystem(std::string& out, const PhoneSystem& system) {
  const std::string_view mark = system.active ? std::string_view() : kDisabledMark;
  // Written even if the name is empty: without this line the reader would give the following
  // fields to the system before.
  AppendLine(out, mark, kSystemLine, system.name);
  for (const TextLine& line : kTextLines) {
    const std::string_view value = system.Text(line.text);
    // Empty fields are left out; the reader starts from a cleared table, so they come back empty.
    if (!value.empty()) AppendLine(out, mark, line.written, value);
  }
  const std::string capabilities = CapabilityText(system);
  if (!capabilities.empty()) AppendLine(out, mark, kCapabilityLine, capabilities);
  AppendLine(out, mark, ";");
  AppendLine(out, mark, ";");
}

// A value cut to the field, without the blanks the cut may leave at its end:
// the file never gives them back.
std::string_view Fitted(std::string_view value, SystemText text) {
  // With a capacity of 5, "Blue Moon" is cut to "Blue " and then trimmed to "Blue". The result
  // points into the caller's text and holds only as long as that does.
  value = value.substr(0, static_cast<std::size_t>(PhoneSystem::Capacity(text)));
  while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
  return value;
}

}  // namespace

int ParsePhoneBook(std::string_view bytes, PhoneBookTable& table) {
  table = PhoneBookTable{};
  int systems = 0;
  int notLoaded = 0;
  LineSource source(bytes);
  std::string line;
  while (source.ReadLine(line)) {
    const std::string_view trimmed = TrimLeft(line);
    std::string keyword = UpperCase(LineKeyword(trimmed));
    const bool disabled = keyword.starts_with(kDisabledMark);
    // Without the mark, ";;BBS-System" matches the same keyword as "BBS-System"; disabled
    // remembers the difference.
    if (disabled) keyword.erase(0, kDisabledMark.size());
    // Points into line, which the next ReadLine fills anew, so it is of use only within this
    // round.
    const std::string_view value = LineValue(trimmed);

    if (keyword == kSystemKeyword) {
      // Systems beyond the table are counted, not stored, and reading goes on so that the count is
      // complete.
      if (systems == kPhoneBookSystems) {
        ++notLoaded;
        continue;
      }
      // Raised before use, because At counts from 1; systems then stays the number of the system
      // being filled.
      PhoneSystem& system = table.At(++systems);
      system.active = !disabled;
      system.name = Fitted(value, SystemText::kName);
      continue;
    }
    // Lines before the first system, and every line of a system that found no room.
    if (systems == 0 || notLoaded > 0) continue;
    PhoneSystem& system = table.At(systems);
    if (keyword == kCapabilityKeyword) {
      SetCapabilities(system, value);
      continue;
    }
    // A keyword found in no row falls through, and the line is ignored.
    for (const TextLine& text : kTextLines) {
      if (keyword == text.keyword) {
        system.SetText(text.text, Fitted(value, text.text));
        break;
      }
    }
  }
  return notLoaded;
}

std::string FormatPhoneBook(const PhoneBookTable& table) {
  std::string out;
  for (std::string_view line : kHeader) AppendLine(out, {}, line);
  for (const PhoneSystem& system : table.systems) {
    // Slots that are not present are skipped, so gaps close: systems in slots 1 and 3 are read
    // back as 1 and 2.
    if (system.IsPresent()) AppendSystem(out, system);
  }
  return out;
}

ControlFileRead ReadPhoneBook(std::string_view fileName, PhoneBookTable& table, int& notLoaded) {
  std::string bytes;
  const ControlFileRead read = ReadControlFile(fileName, bytes);
  // Parses whatever the read returned, so the table is cleared after a failed read too. The caller
  // has to look at the return value to tell that from an empty phone book.
  notLoaded = ParsePhoneBook(bytes, table);
  return read;
}

bool WritePhoneBook(std::string_view fileName, const PhoneBookTable& table) {
  return SaveControlFile(fileName, FormatPhoneBook(table));
}

}  // namespace tvr
