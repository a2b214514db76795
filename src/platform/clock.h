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

// Milliseconds until the host clock's next full second (1 to 1000), a wait
// after which the clock shown has moved on.
int MsUntilNextSecond();

}  // namespace tvr
