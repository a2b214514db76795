#pragma once
// The time of day, with a hook so that tests can set the clock.
#include <functional>

namespace tvr {

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
};

TimeOfDay CurrentTimeOfDay();

// Replaces the clock (tests); an empty function restores the host clock.
void SetTimeOfDaySource(std::function<TimeOfDay()> source);

}  // namespace tvr
