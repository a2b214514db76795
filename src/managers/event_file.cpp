#include "managers/event_file.h"

#include <algorithm>
#include <array>
#include <optional>

#include "ui/control_file.h"
#include "ui/line_functions.h"
#include "ui/line_source.h"

namespace tvr {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kDisabledMark = ";;";
constexpr std::string_view kAllDays = "ALL";
constexpr std::array<std::string_view, kWeekDays> kDayNames = {"SUN", "MON", "TUE", "WED",
                                                               "THU", "FRI", "SAT"};
constexpr std::array<std::string_view, kWeekDays> kDayWords = {"Sun", "Mon", "Tue", "Wed",
                                                               "Thu", "Fri", "Sat"};
// Written for an event whose days match nothing: a word the reader passes
// over, so that the times stay the second and third words.
constexpr std::string_view kNoDays = "-";
constexpr std::string_view kCostCompares = "#<=>";

// Where the columns of an event line begin. Days start behind the prefix,
// the tag and three blanks; a line of weekdays and dates is padded to
// kTimesColumn (the "ALL" form is one column further right on a disabled
// event). The later columns are counted from where the start time stands.
constexpr std::size_t kTimesColumn = 33;
constexpr std::size_t kAllPadding = 25;
constexpr std::size_t kEndOffset = 6;
constexpr std::array<std::size_t, 4> kLevelOffsets = {12, 16, 20, 24};
constexpr std::size_t kCostOffset = 28;
constexpr std::size_t kFlagsOffset = 34;

struct ListPrefix {
  std::string_view active;
  std::string_view disabled;
};
constexpr ListPrefix kToDoPrefix{"      ToDo ", ";;    ToDo "};
constexpr ListPrefix kDenyPrefix{"      Deny ", ";;    Deny "};
constexpr ListPrefix kExceptPrefix{"      Except ", ";;    Except "};

const std::string kSeparator = ";" + std::string(70, '-');
const std::string kRule = ";" + std::string(75, '=');

// --- reading -----------------------------------------------------------------------

// A level word: a decimal number that fits 16 bits, else 0.
std::int16_t LevelValue(std::string_view word) {
  const std::optional<std::int32_t> n = ParseNumber(word);
  if (!n || word.find('$') != std::string_view::npos || *n < -32768 || *n > 32767) return 0;
  return static_cast<std::int16_t>(*n);
}

void StoreOtherDay(Event& event, int& stored, int day, int month) {
  const auto position = static_cast<std::size_t>(std::min(stored, kOtherDaysEntries - 1));
  event.OtherDayEntries[position] = {static_cast<std::uint8_t>(day),
                                     static_cast<std::uint8_t>(month)};
  ++stored;
  event.OtherDays = true;
}

void ReadDays(std::string_view word, Event& event) {
  std::string days = UpperCase(word);
  if (days == kAllDays) {
    event.Days.fill(true);
    return;
  }
  event.Days.fill(false);
  std::replace(days.begin(), days.end(), '+', ' ');
  int stored = 0;
  for (int i = 1;; ++i) {
    const std::string part = WordAt(days, i);
    if (part.empty()) break;
    if (part.size() <= 2) {
      if (const auto day = DigitsValue(part)) StoreOtherDay(event, stored, *day, 0);
    } else if (part.size() == 3) {
      const auto name = std::find(kDayNames.begin(), kDayNames.end(), part);
      if (name != kDayNames.end()) event.Days[static_cast<std::size_t>(name - kDayNames.begin())] = true;
    } else if (part.size() == 4) {
      if (const auto day = DigitsValue(part.substr(0, 2))) {
        StoreOtherDay(event, stored, *day, DigitsValue(part.substr(2, 2)).value_or(0));
      }
    }
  }
}

// The event line's words after its keyword. A word the line does not have
// leaves the field at its default, so that a short line is written back
// with all its columns.
void ReadEventLine(std::string_view keyword, std::string_view value, Event& event, int slot) {
  const bool disabled = keyword.starts_with(kDisabledMark);
  event.Active = !disabled;
  event.Tag = disabled ? keyword[2] : keyword[0];
  if (const std::string days = WordAt(value, 1); !days.empty()) ReadDays(days, event);
  if (const std::string start = WordAt(value, 2); !start.empty()) event.StartTime = start;
  if (const std::string end = WordAt(value, 3); !end.empty()) event.EndTime = end;
  std::int16_t* const levels[] = {&event.MailLevel, &event.ExitLevel, &event.RetryDelay,
                                  &event.BusyTries};
  for (int i = 0; i < 4; ++i) *levels[i] = LevelValue(WordAt(value, 4 + i));
  if (const std::string cost = WordAt(value, 8); !cost.empty()) event.CostMatch = cost;
  for (const char c : UpperCase(WordAt(value, 9))) {
    const std::size_t flag = kEventFlagLetters.find(c);
    if (flag != std::string_view::npos) event.Flags[flag] = true;
  }
  if (slot == 1 && event.Tag == kStandardTag) {
    event.StartTime = kDefaultStartTime;
    event.EndTime = kDefaultEndTime;
    event.Days.fill(true);
  }
}

// Entry numbers from 1. A list is filled from its first empty entry among
// the first 14, or from entry 15 when those are all taken.
template <class List>
int FirstEntryToFill(const List& list) {
  for (int i = 1; i < kEventListEntries; ++i) {
    if (list[static_cast<std::size_t>(i - 1)].empty()) return i;
  }
  return kEventListEntries;
}

// Where a ToDo line's words of one kind go: after each store the next entry,
// except that entry 15, once reached, takes every further word.
template <class List>
struct ListFill {
  List& list;
  int entry = FirstEntryToFill(list);
  bool full = false;  // entry 15 has been stored

  void Store(std::string_view word) {
    list[static_cast<std::size_t>(entry - 1)] = word;
    if (entry == kEventListEntries) {
      full = true;
    } else {
      ++entry;
    }
  }
};

void ReadToDoLine(std::string_view value, Event& event) {
  ListFill<decltype(event.Polls)> polls{event.Polls};
  ListFill<decltype(event.Semaphores)> semaphores{event.Semaphores};
  for (int i = 1;; ++i) {
    const std::string word = WordAt(value, i);
    if (word.empty()) break;
    if (word.starts_with('*')) {
      semaphores.Store(word);
    } else {
      polls.Store(word);
    }
    if (polls.full && semaphores.full) break;
  }
}

// Deny and Except: one word per entry from the first one to fill up to
// entry 15; words beyond it are dropped.
template <class List>
void ReadNodeLine(std::string_view value, List& list) {
  int entry = FirstEntryToFill(list);
  for (int i = 1; entry <= kEventListEntries; ++i) {
    const std::string word = WordAt(value, i);
    if (word.empty()) break;
    list[static_cast<std::size_t>(entry++ - 1)] = word;
  }
}

void ReadListLine(std::string_view keyword, std::string_view value, Event& event) {
  std::string name = UpperCase(keyword);
  if (name.starts_with(kDisabledMark)) name.erase(0, kDisabledMark.size());
  if (name == "TODO") {
    ReadToDoLine(value, event);
  } else if (name == "DENY") {
    ReadNodeLine(value, event.Deny);
  } else if (name == "EXCEPT") {
    ReadNodeLine(value, event.Except);
  }
}

bool IsEventKeyword(std::string_view keyword) { return keyword.size() == 1 || keyword.size() == 3; }

char TagOfKeyword(std::string_view keyword) {
  return keyword.starts_with(kDisabledMark) ? keyword[2] : keyword[0];
}

// --- writing ---------------------------------------------------------------------

// Pads the line to column (counted from 0), leaving at least one blank
// behind a value that already reaches it.
void PadToColumn(std::string& line, std::size_t column) {
  if (line.size() < column) {
    line.resize(column, ' ');
  } else {
    line += ' ';
  }
}

std::string DaysText(const Event& event) {
  std::string text;
  for (std::size_t d = 0; d < kWeekDays; ++d) {
    if (event.Days[d]) text += std::string(kDayWords[d]) + "+";
  }
  if (event.OtherDays) {
    for (const OtherDay& entry : event.OtherDayEntries) {
      if (entry.day == 0) continue;
      text += TwoDigits(entry.day);
      if (entry.month != 0) text += TwoDigits(entry.month);
      text += '+';
    }
  }
  if (text.empty()) return std::string(kNoDays);
  text.pop_back();
  return text;
}

std::string CostText(std::string_view cost) {
  if (cost.size() > 1 && kCostCompares.find(cost[0]) != std::string_view::npos) {
    return std::string(cost);
  }
  return std::string(kNoCostMatch);
}

template <class List>
void WriteList(std::string& out, const List& list, const ListPrefix& prefix, bool active) {
  for (const auto& entry : list) {
    if (entry.empty()) continue;
    out += active ? prefix.active : prefix.disabled;
    out += entry.str();
    out += kLineEnd;
  }
}

void WriteLine(std::string& out, std::string_view line) {
  out += line;
  out += kLineEnd;
}

}  // namespace

std::string FormatEventLine(const Event& event) {
  std::string line = event.Active ? " " : std::string(kDisabledMark);
  line += event.Tag;
  line += "   ";
  if (event.AllDays()) {
    line += kAllDays;
    line += std::string(kAllPadding, ' ');
  } else {
    line += DaysText(event);
    PadToColumn(line, kTimesColumn);
  }
  const std::size_t times = line.size();
  line += event.StartTime.empty() ? kDefaultStartTime : event.StartTime.str();
  PadToColumn(line, times + kEndOffset);
  line += event.EndTime.empty() ? kDefaultEndTime : event.EndTime.str();
  const std::int16_t levels[] = {event.MailLevel, event.ExitLevel, event.RetryDelay,
                                 event.BusyTries};
  for (std::size_t i = 0; i < kLevelOffsets.size(); ++i) {
    PadToColumn(line, times + kLevelOffsets[i]);
    line += std::to_string(levels[i]);
  }
  PadToColumn(line, times + kCostOffset);
  line += CostText(event.CostMatch);
  PadToColumn(line, times + kFlagsOffset);
  for (std::size_t f = 0; f < kEventFlags; ++f) {
    if (event.Flags[f]) line += kEventFlagLetters[f];
  }
  return line;
}

int ParseEventFile(std::string_view bytes, EventSchedule& schedule) {
  LineSource source(bytes);
  std::string line;
  int current = 0;        // the slot the list lines belong to; 0 before the first event
  int lastOther = 1;      // the last slot given to an event other than the standard one
  bool full = false;      // an event found no slot: it and everything after it are dropped
  int notLoaded = 0;
  while (source.ReadLine(line)) {
    const std::string_view text = TrimLeft(line);
    const std::string keyword = LineKeyword(text);
    if (keyword.empty()) continue;
    const std::string_view value = LineValue(text);
    if (IsEventKeyword(keyword)) {
      if (full) {
        ++notLoaded;
        continue;
      }
      // The standard event always takes slot 1; every other event goes
      // behind the ones read so far, never into slot 1.
      const char tag = TagOfKeyword(keyword);
      if (tag == kNoTag) {
        current = 0;  // a NUL byte names no event: the line and its lists are dropped
        continue;
      }
      if (tag == kStandardTag) {
        current = 1;
      } else if (lastOther == kEventSlots) {
        full = true;
        ++notLoaded;
        continue;
      } else {
        current = ++lastOther;
      }
      ReadEventLine(keyword, value, schedule.Slot(current), current);
    } else if (current != 0 && !full) {
      ReadListLine(keyword, value, schedule.Slot(current));
    }
  }
  return notLoaded;
}

std::string FormatEventFile(const EventSchedule& schedule) {
  std::string out;
  for (const std::string_view line : EventFileHeader()) WriteLine(out, line);
  bool first = true;
  for (const Event& event : schedule.slots) {
    if (event.IsFree()) continue;
    if (!first) WriteLine(out, kSeparator);
    first = false;
    WriteLine(out, FormatEventLine(event));
    WriteList(out, event.Polls, kToDoPrefix, event.Active);
    WriteList(out, event.Semaphores, kToDoPrefix, event.Active);
    WriteList(out, event.Deny, kDenyPrefix, event.Active);
    WriteList(out, event.Except, kExceptPrefix, event.Active);
  }
  WriteLine(out, kRule);
  WriteLine(out, ";EOF");
  WriteLine(out, kRule);
  return out;
}

ControlFileRead ReadEventFile(std::string_view fileName, EventSchedule& schedule, int& notLoaded) {
  std::string bytes;
  const ControlFileRead read = ReadControlFile(fileName, bytes);
  notLoaded = read == ControlFileRead::kRead ? ParseEventFile(bytes, schedule) : 0;
  return read;
}

bool WriteEventFile(std::string_view fileName, const EventSchedule& schedule) {
  return SaveControlFile(fileName, FormatEventFile(schedule));
}

}  // namespace tvr
