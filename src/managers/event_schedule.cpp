/*
 * Resets, sorts and searches the forty event slots and works out the name of the schedule's file.
 * Slot numbers run from 1 and are not checked; a zero tag means free, so resetting a slot also
 * frees it. Sorting compares times through EventMinutes, which reads them with DigitsValue. The
 * functions keep nothing between calls: the state is the schedule passed in.
 */
#include "managers/event_schedule.h"

#include <algorithm>
#include <optional>
#include <utility>


namespace tvr {

namespace {

// An event that starts this late (or later) is never moved by the sort.
constexpr int kSortBound = 2000;

bool IsAbsoluteName(std::string_view name) {
  return name.starts_with('\\') || name.starts_with('/') || (name.size() >= 2 && name[1] == ':');
}

}  // namespace

std::optional<int> DigitsValue(std::string_view text) {
  if (text.empty() || text.size() > 4) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

void InitEventSchedule(EventSchedule& schedule) {
  schedule = EventSchedule{};
  schedule.Slot(1).Tag = kStandardTag;
}

void ClearEvent(EventSchedule& schedule, int n) { schedule.Slot(n) = Event{}; }

bool IsStandardEvent(const EventSchedule& schedule, int n) {
  return n == 1 && schedule.Slot(1).Tag == kStandardTag;
}

int EventMinutes(std::string_view time) {
  const int hours = DigitsValue(time.substr(0, 2)).value_or(0);
  // The size test keeps substr from throwing on a short text. "13:45" gives 13 * 60 + 45 = 825.
  const int minutes = time.size() > 3 ? DigitsValue(time.substr(3, 2)).value_or(0) : 0;
  return hours * 60 + minutes;
}

void SortEvents(EventSchedule& schedule) {
  for (int i = 2; i < kEventSlots; ++i) {
    int best = 0;
    int bestStart = kSortBound;
    int bestEnd = kSortBound;
    for (int j = i; j <= kEventSlots; ++j) {
      const Event& event = schedule.Slot(j);
      if (event.IsFree()) continue;
      const int start = EventMinutes(event.StartTime);
      const int end = EventMinutes(event.EndTime);
      if (start >= kSortBound) continue;
      // Both comparisons are strict, so the lowest slot wins when start and end are equal.
      if (start < bestStart || (start == bestStart && end < bestEnd)) {
        best = j;
        bestStart = start;
        bestEnd = end;
      }
    }
    if (best != 0 && best != i) std::swap(schedule.Slot(i), schedule.Slot(best));
  }
}

int FirstFreeSlotForView(const EventSchedule& schedule) {
  for (int n = 1; n < kEventSlots; ++n) {
    if (schedule.Slot(n).IsFree()) return n;
  }
  return kEventSlots;
}

int FirstFreeSlot(const EventSchedule& schedule) {
  for (int n = 1; n <= kEventSlots; ++n) {
    if (schedule.Slot(n).IsFree()) return n;
  }
  return 0;
}

std::string EventFileName(const ConfigRecord& record) {
  const std::string task = std::to_string(record.task);
  std::string name = record.EventFile.str();
  if (name.empty()) {
    name = "TOVRIN" + task + ".EVT";
  } else {
    const std::size_t upper = name.find("$T");
    const std::size_t lower = name.find("$t");
    // npos is the largest value, so the minimum is the earlier match, or npos without one. For
    // task 3, "EV$T.EVT" becomes "EV3.EVT".
    const std::size_t at = std::min(upper, lower);
    if (at != std::string::npos) name.replace(at, 2, task);
  }
  if (!IsAbsoluteName(name)) name = record.configDirectory.str() + name;
  return name;
}

}  // namespace tvr
