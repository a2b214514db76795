/*
 * Reads the local time from a replaceable source, or from the host when that source is empty.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace tvr {

namespace {
std::function<TimeOfDay()>& Source() {
  static std::function<TimeOfDay()> source;
  return source;
}
}  // namespace

TimeOfDay CurrentTimeOfDay() {
  if (Source()) return Source()();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return TimeOfDay{local.tm_hour, local.tm_min, local.tm_sec};
}

void SetTimeOfDaySource(std::function<TimeOfDay()> source) { Source() = std::move(source); }

int MsUntilNextSecond() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
  // At 250 ms past the second the wait is 750; exactly on the second it is 1000, never 0.
  return static_cast<int>(1000 - ms % 1000);
}

}  // namespace tvr
