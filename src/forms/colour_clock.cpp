/*
 * Writes a running time and the date at the right of row 0: Update counts its calls, lets most of
 * them pass, and has LocalDate read the date only when one is due.
 */
#include "forms/colour_clock.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "platform/clock.h"
#include "ui/line_functions.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr std::array<std::string_view, 7> kWeekdays = {"Sun", "Mon", "Tue", "Wed",
                                                       "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr int kCallsPerUpdate = 20;

std::tm LocalDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace

std::string ColourClockDate(const std::tm& date) {
  const auto weekday = static_cast<std::size_t>(date.tm_wday) % kWeekdays.size();
  const auto month = static_cast<std::size_t>(date.tm_mon) % kMonths.size();
  return std::string(kWeekdays[weekday]) + " " + TwoDigits(date.tm_mday % 100) + " " +
         std::string(kMonths[month]);
}

void ColourClock::Update(std::uint8_t attr) {
  // The count starts at 1 and goes back to 1, so the writes fall on calls 19, 38, 57 and so on.
  if (++calls_ < kCallsPerUpdate) return;
  calls_ = 1;
  const TimeOfDay now = CurrentTimeOfDay();
  char time[16];
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", now.hour % 100, now.minute % 100,
                now.second % 100);
  WriteCells(71, 0, attr, time);
  // With passes no more than a second apart, 19 of them fit into these 30 seconds, so a write
  // lands here and the new date is shown.
  const bool justAfterMidnight = now.hour == 0 && now.minute == 0 && now.second < 30;
  if (!dateShown_ || justAfterMidnight) {
    WriteCells(60, 0, attr, ColourClockDate(LocalDate()));
    dateShown_ = true;
  }
}

}  // namespace tvr
