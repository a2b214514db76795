#pragma once
// The event schedule of one line: 40 slots of events, the standard event "@"
// in slot 1, the rules that keep the slots in order, and the name of the
// file the schedule lives in.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/bounded_string.h"
#include "config/config_record.h"

namespace tvr {

inline constexpr int kEventSlots = 40;
inline constexpr int kEventListEntries = 15;
inline constexpr int kOtherDaysEntries = 10;
inline constexpr int kWeekDays = 7;
inline constexpr int kEventFlags = 15;
inline constexpr char kStandardTag = '@';
inline constexpr char kNoTag = '\0';

// The flag letters in the order of Event::Flags, as the file and the list show them.
inline constexpr std::string_view kEventFlagLetters = "CBDPRSFNHAOI#MQ";

inline constexpr std::string_view kDefaultStartTime = "00:00";
inline constexpr std::string_view kDefaultEndTime = "24:00";
inline constexpr std::string_view kNoCostMatch = "0";

// One further day of an event: day 0 is an empty entry; month 0 means that
// day of every month, months 1-12 one day of the year.
struct OtherDay {
  std::uint8_t day = 0;
  std::uint8_t month = 0;
  friend bool operator==(const OtherDay&, const OtherDay&) = default;
};

struct Event {
  bool Active = true;
  char Tag = kNoTag;  // kNoTag: a free slot
  std::array<bool, kWeekDays> Days{true, true, true, true, true, true, true};  // Sunday first
  bool OtherDays = false;
  std::array<OtherDay, kOtherDaysEntries> OtherDayEntries{};
  BoundedString<5> StartTime{kDefaultStartTime};
  BoundedString<5> EndTime{kDefaultEndTime};
  std::int16_t MailLevel = 0;
  std::int16_t ExitLevel = 0;
  std::int16_t RetryDelay = 0;
  std::int16_t BusyTries = 0;
  BoundedString<6> CostMatch{kNoCostMatch};
  std::array<bool, kEventFlags> Flags{};
  std::array<BoundedString<58>, kEventListEntries> Polls{};
  std::array<BoundedString<13>, kEventListEntries> Semaphores{};
  std::array<BoundedString<23>, kEventListEntries> Deny{};
  std::array<BoundedString<23>, kEventListEntries> Except{};

  bool IsFree() const { return Tag == kNoTag; }
  bool AllDays() const { return std::all_of(Days.begin(), Days.end(), [](bool on) { return on; }); }
  bool AnyDay() const { return std::any_of(Days.begin(), Days.end(), [](bool on) { return on; }); }
  friend bool operator==(const Event&, const Event&) = default;
};

// Slots 1 to 40; slot n is slots[n - 1].
struct EventSchedule {
  std::array<Event, kEventSlots> slots{};

  Event& Slot(int n) { return slots[static_cast<std::size_t>(n - 1)]; }
  const Event& Slot(int n) const { return slots[static_cast<std::size_t>(n - 1)]; }
  friend bool operator==(const EventSchedule&, const EventSchedule&) = default;
};

// Every slot free with the defaults, then slot 1 the standard event.
void InitEventSchedule(EventSchedule& schedule);
// Slot n back to the defaults, free.
void ClearEvent(EventSchedule& schedule, int n);
// Slot 1 holding "@": the event that cannot be deleted, disabled or retimed.
bool IsStandardEvent(const EventSchedule& schedule, int n);

// Whether a list of an event has an entry.
template <class List>
bool HasEntries(const List& list) {
  return std::any_of(list.begin(), list.end(), [](const auto& entry) { return !entry.empty(); });
}

// A text of one to four decimal digits as a number; nothing for any other text.
std::optional<int> DigitsValue(std::string_view text);

// Hours in the first two characters times 60 plus the minutes in characters
// 4 and 5; a part that is no number counts 0.
int EventMinutes(std::string_view time);

// Orders slots 2 to 40 by start time, then end time; free slots and events
// starting at 2000 minutes or later stay behind.
void SortEvents(EventSchedule& schedule);

// The first free slot from 1 to 39, or 40 when all of them hold events.
int FirstFreeSlotForView(const EventSchedule& schedule);
// The first free slot from 1 to 40, or 0 when the schedule is full.
int FirstFreeSlot(const EventSchedule& schedule);

// The event file of the record's line: EventFile with its first "$T" (or
// "$t") replaced by the task, else TOVRIN<task>.EVT; a relative name gets the
// home directory in front.
std::string EventFileName(const ConfigRecord& record);

}  // namespace tvr
