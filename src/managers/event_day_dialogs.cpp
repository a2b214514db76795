// The days of an event: the weekdays, "All", and the ten other days (a day
// of every month, or a day of the year).
#include <algorithm>
#include <array>

#include "managers/event_dialogs.h"
#include "ui/form.h"
#include "ui/line_editor.h"
#include "ui/messages.h"
#include "ui/palette.h"

namespace tvr {

namespace {

constexpr int kDaysTopic = 5123;
constexpr std::string_view kDaysHelp = "Which days the Event is activ.";
constexpr std::string_view kOtherDaysHelp = "Other Days : 2412+3112 (DDMM) or 01+15 (DD)";
constexpr std::array<std::string_view, kWeekDays> kDayLabels = {
    "Sunday    ", "Monday    ", "Tuesday   ", "Wednesday ",
    "Thursday  ", "Friday    ", "Saturday  "};

constexpr Rect kOtherDaysBox{30, 3, 44, 14};
constexpr int kDayColumn = 32;
constexpr int kDotColumn = 34;
constexpr int kMonthColumn = 35;
constexpr int kDeleteBoxTop = 16;

// Whether a month (0: every month) can hold the day.
bool MonthFitsDay(int day, int month) {
  if (month < 0 || month > 12) return false;
  if (day == 30) return month != 2;
  if (day == 31) {
    constexpr std::array<int, 7> kLongMonths = {1, 3, 5, 7, 8, 10, 12};
    return std::find(kLongMonths.begin(), kLongMonths.end(), month) != kLongMonths.end();
  }
  return true;
}

// Asks a two-digit number in overwrite mode until accept takes it; an
// emptied field is 0. False on Esc.
template <class Accept>
bool AskTwoDigits(int x, int y, int start, Accept accept, int& value) {
  for (;;) {
    std::int32_t number = start;
    SetInsertMode(false);
    if (EditNumber(x, y, 2, number) == EditExit::kEsc) return false;
    if (number == -1) number = 0;
    if (accept(number)) {
      value = number;
      return true;
    }
    Beep();
    start = number;
  }
}

// The day, then (for a day that is not 0) the month that must fit it. Esc
// at either leaves the entry as it was.
void EditOtherDay(OtherDay& entry, int y) {
  int day = 0;
  if (!AskTwoDigits(kDayColumn, y, entry.day, [](int d) { return d >= 0 && d < 32; }, day)) return;
  int month = 0;
  if (day > 0) {
    const EditColors& ec = EditColor();
    WriteAt(kDotColumn, y, ".", ec.fg, ec.bg);
    if (!AskTwoDigits(kMonthColumn, y, entry.month,
                      [day](int m) { return MonthFitsDay(day, m); }, month)) {
      return;
    }
  }
  entry = {static_cast<std::uint8_t>(day), static_cast<std::uint8_t>(month)};
}

std::string OtherDayLabel(const OtherDay& entry) {
  if (entry.day == 0) return std::string(6, ' ');
  std::string label = TwoDigits(entry.day) + ".";
  if (entry.month != 0) label += TwoDigits(entry.month) + ".";
  return PadRight(label, 6);
}

void EditOtherDays(Event& event) {
  auto& entries = event.OtherDayEntries;
  RunEntryListBox({
      .box = kOtherDaysBox,
      .title = "Other Days",
      .count = kOtherDaysEntries,
      .topic = kDaysTopic,
      .label = [&entries](int n) { return OtherDayLabel(entries[static_cast<std::size_t>(n - 1)]); },
      .edit = [&entries](int n, int y) { EditOtherDay(entries[static_cast<std::size_t>(n - 1)], y); },
      .remove =
          [&entries](int n) {
            if (ConfirmDelete(kDeleteBoxLeft, kDeleteBoxTop)) entries[static_cast<std::size_t>(n - 1)] = {};
          },
  });
  event.OtherDays = std::any_of(entries.begin(), entries.end(),
                                [](const OtherDay& entry) { return entry.day != 0; });
}

std::string Mark(bool on) { return std::string(1, on ? kMarkOn : ' '); }

}  // namespace

void EditEventDays(Event& event) {
  FormSpec form{.box = {35, 11, 49, 21}, .title = "Days", .labelColumn = 37, .labelWidth = 10,
                .valueColumn = 48, .firstRow = 12};
  for (std::size_t d = 0; d < kWeekDays; ++d) {
    FormField day = ActionField(std::string(kDayLabels[d]), std::string(kDaysHelp), kDaysTopic,
                                [&event, d] { event.Days[d] = !event.Days[d]; })
                        .Showing([&event, d] { return Mark(event.Days[d]); });
    day.width = 1;
    form.fields.push_back(std::move(day));
  }
  form.fields.push_back(ActionField("All       ", std::string(kDaysHelp), kDaysTopic, [&event] {
    event.Days.fill(!event.AllDays());
    event.OtherDays = false;
  }));
  FormField other = ActionField("Other Days", std::string(kOtherDaysHelp), kDaysTopic,
                                [&event] { EditOtherDays(event); })
                        .Showing([&event] { return Mark(event.OtherDays); });
  other.width = 1;
  form.fields.push_back(std::move(other));
  RunForm(form);
  // An event that would run on no day at all is switched off instead.
  if (!event.AnyDay() && !event.OtherDays) {
    event.Active = false;
    event.Days.fill(true);
  }
}

}  // namespace tvr
