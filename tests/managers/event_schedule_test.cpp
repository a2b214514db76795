// The schedule's own rules: start times as minutes, the order the table and
// the file keep, and the name of the event file.
#include "managers/event_schedule.h"

#include <gtest/gtest.h>

#include <string>

namespace tvr {
namespace {

TEST(EventSchedule, MinutesOfATime) {
  struct Case {
    const char* time;
    int minutes;
  };
  const Case cases[] = {
      {"00:00", 0}, {"08:30", 510}, {"24:00", 1440}, {"99:99", 6039},
      {"8:30", 0},  // "8:" is no number, and characters 4 and 5 are "0"
      {"ab:cd", 0}, {"", 0},       {"12", 720},     {"12:5", 725},
  };
  for (const Case& c : cases) EXPECT_EQ(EventMinutes(c.time), c.minutes) << c.time;
}

TEST(EventSchedule, SortsByStartThenEndBehindTheStandardEvent) {
  EventSchedule s;
  InitEventSchedule(s);
  s.Slot(1).StartTime = "23:00";  // never moved
  struct Placed {
    int slot;
    char tag;
    const char* start;
    const char* end;
  };
  const Placed events[] = {
      {3, 'L', "99:00", "10:00"},  // 5940 minutes: never chosen
      {5, 'C', "08:00", "12:00"}, {6, 'B', "08:00", "09:00"}, {9, 'A', "07:00", "24:00"},
      {12, 'D', "08:00", "09:00"},  // a full tie with B: the first one found goes first
      {40, 'E', "xx:yy", "24:00"},  // no number: 0 minutes
  };
  for (const Placed& p : events) {
    Event& e = s.Slot(p.slot);
    e.Tag = p.tag;
    e.StartTime = p.start;
    e.EndTime = p.end;
  }
  SortEvents(s);
  std::string order;
  for (int n = 1; n <= 9; ++n) order += s.Slot(n).IsFree() ? '.' : s.Slot(n).Tag;
  EXPECT_EQ(order, "@EABDC..L");
  for (int n = 10; n <= kEventSlots; ++n) EXPECT_TRUE(s.Slot(n).IsFree()) << n;
}

TEST(EventSchedule, ClearingASlotLeavesNothingOfTheEvent) {
  EventSchedule s;
  InitEventSchedule(s);
  Event& e = s.Slot(7);
  e.Tag = 'X';
  e.StartTime = "03:00";
  e.Polls[4] = "C1:1/1";
  e.Active = false;
  ClearEvent(s, 7);
  EXPECT_EQ(s.Slot(7), Event{});
  EXPECT_TRUE(IsStandardEvent(s, 1));
  EXPECT_FALSE(IsStandardEvent(s, 7));
  EXPECT_EQ(FirstFreeSlot(s), 2);
  for (int n = 2; n <= kEventSlots; ++n) s.Slot(n).Tag = 'A';
  EXPECT_EQ(FirstFreeSlot(s), 0);
  EXPECT_EQ(FirstFreeSlotForView(s), kEventSlots);
}

TEST(EventSchedule, FileNameFromTheRecord) {
  struct Case {
    const char* eventFile;
    int task;
    const char* name;
  };
  const Case cases[] = {
      {"", 1, "C:\\TVR\\TOVRIN1.EVT"},
      {"", 42, "C:\\TVR\\TOVRIN42.EVT"},
      {"EVENTS$T.EVT", 7, "C:\\TVR\\EVENTS7.EVT"},
      {"ev\\e$t$T.evt", 3, "C:\\TVR\\ev\\e3$T.evt"},  // only the first one
      {"$T.EVT", 5, "C:\\TVR\\5.EVT"},
      {"D:EV$T.EVT", 12, "D:EV12.EVT"},
      {"\\MAILER\\TOVRIN.EVT", 1, "\\MAILER\\TOVRIN.EVT"},
      {"/srv/fido/tovrin.evt", 1, "/srv/fido/tovrin.evt"},
  };
  for (const Case& c : cases) {
    ConfigRecord record;
    record.configDirectory = "C:\\TVR\\";
    record.task = static_cast<std::int16_t>(c.task);
    record.EventFile = c.eventFile;
    EXPECT_EQ(EventFileName(record), c.name) << c.eventFile;
  }
}

}  // namespace
}  // namespace tvr
