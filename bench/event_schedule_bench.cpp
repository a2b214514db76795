// The event file at its largest: 40 events, each with full ToDo, Deny and
// Except lists, read from its bytes, sorted in reverse order, and written.
#include <benchmark/benchmark.h>

#include <string>

#include "managers/event_file.h"
#include "ui/line_functions.h"

namespace tvr {
namespace {

// Events in reverse order of their start times, so that the sort has to
// move every one of them.
EventSchedule FullSchedule() {
  EventSchedule s;
  InitEventSchedule(s);
  for (int n = 2; n <= kEventSlots; ++n) {
    Event& e = s.Slot(n);
    e.Tag = static_cast<char>('A' + n - 2);
    e.Active = n % 3 != 0;
    e.Days = {false, true, true, false, true, false, n % 2 == 0};
    e.OtherDays = true;
    for (int i = 0; i < kOtherDaysEntries; ++i) {
      e.OtherDayEntries[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i + 1),
                                                         static_cast<std::uint8_t>(i % 13)};
    }
    const int minutes = (kEventSlots - n) * 30;
    e.StartTime = TwoDigits(minutes / 60) + ":" + TwoDigits(minutes % 60);
    e.CostMatch = ">1200";
    e.Flags[0] = e.Flags[7] = true;
    for (int i = 0; i < kEventListEntries; ++i) {
      const std::string node = "2:2480/" + std::to_string(n * 100 + i);
      e.Polls[static_cast<std::size_t>(i)] = "C" + node + ",50000,2:2480/1";
      e.Semaphores[static_cast<std::size_t>(i)] = "*EVENT" + std::to_string(i) + ".SEM";
      e.Deny[static_cast<std::size_t>(i)] = node;
      e.Except[static_cast<std::size_t>(i)] = "id0911" + std::to_string(i);
    }
  }
  return s;
}

void BM_EventFileRead(benchmark::State& state) {
  const std::string bytes = FormatEventFile(FullSchedule());
  for (auto _ : state) {
    EventSchedule s;
    InitEventSchedule(s);
    benchmark::DoNotOptimize(ParseEventFile(bytes, s));
    benchmark::DoNotOptimize(s);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_EventFileRead);

void BM_EventScheduleSort(benchmark::State& state) {
  const EventSchedule reversed = FullSchedule();
  for (auto _ : state) {
    EventSchedule s = reversed;
    SortEvents(s);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_EventScheduleSort);

void BM_EventFileWrite(benchmark::State& state) {
  EventSchedule s = FullSchedule();
  SortEvents(s);
  for (auto _ : state) benchmark::DoNotOptimize(FormatEventFile(s));
}
BENCHMARK(BM_EventFileWrite);

// What the manager does from opening to a save: read, sort, write.
void BM_EventFileReadSortWrite(benchmark::State& state) {
  const std::string bytes = FormatEventFile(FullSchedule());
  for (auto _ : state) {
    EventSchedule s;
    InitEventSchedule(s);
    ParseEventFile(bytes, s);
    SortEvents(s);
    benchmark::DoNotOptimize(FormatEventFile(s));
  }
}
BENCHMARK(BM_EventFileReadSortWrite);

}  // namespace
}  // namespace tvr
