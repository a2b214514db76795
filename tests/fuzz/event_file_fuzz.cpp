// The event file reader on any bytes, with the round-trip oracle.
#include "fuzz_support.h"
#include "managers/event_file.h"
#include "managers/event_schedule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tvr::fuzz::RequireStableRoundTrip<tvr::EventSchedule>(
      tvr::fuzz::AsText(data, size),
      [](std::string_view bytes, tvr::EventSchedule& schedule) {
        tvr::InitEventSchedule(schedule);
        tvr::ParseEventFile(bytes, schedule);
      },
      [](const tvr::EventSchedule& schedule) { return tvr::FormatEventFile(schedule); });
  return 0;
}
