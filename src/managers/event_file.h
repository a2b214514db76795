#pragma once
// The event schedule file: one line per event (tag, days, times, levels,
// cost match and flags) followed by its ToDo, Deny and Except lines, under a
// fixed header comment. The reader fills a schedule set to its defaults; the
// writer regenerates the whole file from the schedule.
#include <span>
#include <string>
#include <string_view>

#include "managers/event_schedule.h"
#include "ui/control_file.h"

namespace tvr {

// Reads the file into a schedule set up by InitEventSchedule; notLoaded is
// the number of event lines that found no free slot (with everything after
// them). A file created empty leaves the schedule counting as changed.
ControlFileRead ReadEventFile(std::string_view fileName, EventSchedule& schedule, int& notLoaded);
// Replaces the file with the schedule; false (after the error box) when the
// file could not be replaced.
bool WriteEventFile(std::string_view fileName, const EventSchedule& schedule);

// The reader and writer on bytes. ParseEventFile returns how many event lines
// were not loaded because the schedule was full.
int ParseEventFile(std::string_view bytes, EventSchedule& schedule);
std::string FormatEventFile(const EventSchedule& schedule);
// One event's line without its line end.
std::string FormatEventLine(const Event& event);

// The 132 comment lines the file begins with.
std::span<const std::string_view> EventFileHeader();

}  // namespace tvr
