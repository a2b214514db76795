// The event file on its own: the columns of an event line (values of normal
// width under the header's titles, wider ones never running into the next
// column), the reader's rules on hand-written files, and random schedules
// that come back from the file as they went in.
#include "managers/event_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace tvr {
namespace {

// The lines of a file without their CRLF ends.
std::vector<std::string> Lines(const std::string& file) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < file.size()) {
    const std::size_t end = file.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "every line ends with CRLF";
    if (end == std::string::npos) break;
    lines.push_back(file.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// A schedule read from hand-written lines (joined with LF).
EventSchedule Read(const std::string& text, int* notLoaded = nullptr) {
  EventSchedule schedule;
  InitEventSchedule(schedule);
  const int dropped = ParseEventFile(text, schedule);
  if (notLoaded != nullptr) *notLoaded = dropped;
  return schedule;
}

Event Standard() {
  Event e;
  e.Tag = '@';
  return e;
}

// --- the writer --------------------------------------------------------------------

TEST(EventFileWriter, EventLinesKeepTheColumnsAndAlwaysABlankBetween) {
  struct Case {
    const char* what;
    std::function<void(Event&)> edit;
    const char* line;
  };
  const Case cases[] = {
      {"standard event", [](Event&) {},
       " @   ALL                         00:00 24:00 0   0   0   0   0     "},
      {"weekdays, dates and every column",
       [](Event& e) {
         e.Tag = 'A';
         e.Days = {false, true, false, true, false, false, false};
         e.OtherDays = true;
         e.OtherDayEntries[0] = {1, 12};
         e.OtherDayEntries[2] = {15, 0};  // entries after a gap are written too
         e.StartTime = "08:00";
         e.EndTime = "09:30";
         e.MailLevel = 10;
         e.ExitLevel = 20;
         e.RetryDelay = 300;
         e.BusyTries = 5;
         e.CostMatch = ">1200";
         e.Flags[0] = e.Flags[3] = e.Flags[12] = e.Flags[14] = true;
       },
       " A   Mon+Wed+0112+15             08:00 09:30 10  20  300 5   >1200 CP#Q"},
      {"disabled ALL stands one further right",
       [](Event& e) {
         e.Tag = 'B';
         e.Active = false;
         e.OtherDays = true;  // all seven days: the dates are not written
         e.OtherDayEntries[0] = {3, 0};
       },
       ";;B   ALL                         00:00 24:00 0   0   0   0   0     "},
      {"disabled weekdays are padded to the same column",
       [](Event& e) {
         e.Tag = 'C';
         e.Active = false;
         e.Days = {true, false, false, false, false, false, true};
       },
       ";;C   Sun+Sat                    00:00 24:00 0   0   0   0   0     "},
      {"six weekdays and a date fill the days column",
       [](Event& e) {
         e.Tag = 'D';
         e.Days = {true, true, true, true, true, true, false};
         e.OtherDays = true;
         e.OtherDayEntries[0] = {24, 12};
       },
       " D   Sun+Mon+Tue+Wed+Thu+Fri+2412 00:00 24:00 0   0   0   0   0     "},
      {"four-digit levels and a six-character cost",
       [](Event& e) {
         e.Tag = 'E';
         e.MailLevel = 1000;
         e.ExitLevel = -999;
         e.RetryDelay = 32767;
         e.BusyTries = -32768;
         e.CostMatch = "#12345";
         e.Flags[1] = true;
       },
       " E   ALL                         00:00 24:00 1000 -999 32767 -32768 #12345 B"},
      {"days that match nothing", [](Event& e) {
         e.Tag = 'F';
         e.Days.fill(false);
         e.OtherDays = true;  // but no entry holds a day
       },
       " F   -                           00:00 24:00 0   0   0   0   0     "},
      {"short and empty times keep the later columns in place",
       [](Event& e) {
         e.Tag = 'G';
         e.StartTime = "8:00";
         e.EndTime = "";
       },
       " G   ALL                         8:00  24:00 0   0   0   0   0     "},
      {"a cost without comparison, or a comparison alone, is 0",
       [](Event& e) {
         e.Tag = 'H';
         e.CostMatch = "1200";
       },
       " H   ALL                         00:00 24:00 0   0   0   0   0     "},
      {"a lone comparison", [](Event& e) {
         e.Tag = 'J';
         e.CostMatch = ">";
       },
       " J   ALL                         00:00 24:00 0   0   0   0   0     "},
  };
  for (const Case& c : cases) {
    Event e = Standard();
    c.edit(e);
    EXPECT_EQ(FormatEventLine(e), c.line) << c.what;
  }
}

TEST(EventFileWriter, WritesHeaderEventsListsSeparatorsAndTrailer) {
  EventSchedule s;
  InitEventSchedule(s);
  s.Slot(1).Semaphores[0] = "*STD.SEM";
  Event& a = s.Slot(2);
  a.Tag = 'A';
  a.Active = false;
  a.Polls[0] = "C2:240/1";
  a.Polls[3] = "P2:240/2,5000";  // a gap in the list is closed up
  a.Semaphores[0] = "*GO.NOW";
  a.Deny[0] = "idRING";
  a.Except[14] = "2:240/9";
  s.Slot(4).Tag = 'B';  // behind a free slot: still separated from A
  const std::vector<std::string> lines = Lines(FormatEventFile(s));

  const auto header = EventFileHeader();
  ASSERT_EQ(header.size(), 132u);
  ASSERT_GT(lines.size(), 132u);
  EXPECT_EQ(lines[0], ";" + std::string(75, '='));
  EXPECT_EQ(lines[85], ";             ToDo C2:2480/55");
  EXPECT_EQ(lines[109],
            ";           You can also specify \"DENY idXXXXXX\". This will reject callers");
  EXPECT_EQ(lines[117],
            ";           Rejecting callers with CallerID \"0911*\" except \"09114711*\".");
  EXPECT_EQ(lines[130], ";Tag Days                        Start End   ME  SE  RD  RT  CST   FL");
  EXPECT_EQ(lines[131], ";" + std::string(70, '-'));

  const std::string separator = ";" + std::string(70, '-');
  const std::vector<std::string> body(lines.begin() + 132, lines.end());
  const std::vector<std::string> expected = {
      " @   ALL                         00:00 24:00 0   0   0   0   0     ",
      "      ToDo *STD.SEM",
      separator,
      ";;A   ALL                         00:00 24:00 0   0   0   0   0     ",
      ";;    ToDo C2:240/1",
      ";;    ToDo P2:240/2,5000",
      ";;    ToDo *GO.NOW",
      ";;    Deny idRING",
      ";;    Except 2:240/9",
      separator,
      " B   ALL                         00:00 24:00 0   0   0   0   0     ",
      ";" + std::string(75, '='),
      ";EOF",
      ";" + std::string(75, '='),
  };
  EXPECT_EQ(body, expected);
}

// --- the reader --------------------------------------------------------------------

TEST(EventFileReader, ReadsDaysInEveryForm) {
  struct Case {
    const char* days;
    std::array<bool, kWeekDays> weekdays;
    std::vector<OtherDay> others;  // the entries from position 1
  };
  const Case cases[] = {
      {"ALL", {true, true, true, true, true, true, true}, {}},
      {"all", {true, true, true, true, true, true, true}, {}},
      {"mon+WED+Fri", {false, true, false, true, false, true, false}, {}},
      {"Mon+0112+15", {false, true, false, false, false, false, false}, {{1, 12}, {15, 0}}},
      {"5+Xyz+Sunday+31ab+ab01+-1", {}, {{5, 0}, {31, 0}}},
      // Position 10 takes the eleventh date and every later one.
      {"01+02+03+04+05+06+07+08+09+10+11+1212",
       {},
       {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {12, 12}}},
      {"-", {}, {}},
  };
  for (const Case& c : cases) {
    const EventSchedule s = Read(std::string("@\nA ") + c.days + " 08:00 09:00\n");
    const Event& e = s.Slot(2);
    EXPECT_EQ(e.Days, c.weekdays) << c.days;
    EXPECT_EQ(e.OtherDays, !c.others.empty()) << c.days;
    std::array<OtherDay, kOtherDaysEntries> entries{};
    std::copy(c.others.begin(), c.others.end(), entries.begin());
    EXPECT_EQ(e.OtherDayEntries, entries) << c.days;
  }
}

TEST(EventFileReader, ReadsTheColumnsOfAnEventLine) {
  const EventSchedule s = Read(
      "  ;;x  Sat+Sun  23:00 07:30 12 x 70000 -3 <300 cbq#z ; a comment\n"
      "\tY\n"
      "Z Mon 6:00\n");
  const Event& x = s.Slot(2);
  EXPECT_FALSE(x.Active);
  EXPECT_EQ(x.Tag, 'x');
  EXPECT_EQ(x.StartTime, "23:00");
  EXPECT_EQ(x.EndTime, "07:30");
  EXPECT_EQ(x.MailLevel, 12);
  EXPECT_EQ(x.ExitLevel, 0);   // no number
  EXPECT_EQ(x.RetryDelay, 0);  // no 16-bit number
  EXPECT_EQ(x.BusyTries, -3);
  EXPECT_EQ(x.CostMatch, "<300");
  std::array<bool, kEventFlags> flags{};
  flags[0] = flags[1] = flags[12] = flags[14] = true;
  EXPECT_EQ(x.Flags, flags);
  // Short lines: the words they lack leave the defaults, so that the file
  // is written back with every column.
  Event y = Standard();
  y.Tag = 'Y';
  EXPECT_EQ(s.Slot(3), y);
  EXPECT_EQ(s.Slot(4).StartTime, "6:00");
  EXPECT_EQ(s.Slot(4).EndTime, "24:00");
  EXPECT_EQ(FormatEventLine(s.Slot(3)),
            " Y   ALL                         00:00 24:00 0   0   0   0   0     ");
}

TEST(EventFileReader, PutsTheStandardEventIntoSlotOneAndTheOthersBehind) {
  struct Case {
    const char* what;
    std::string file;
    std::string tags;  // slots 1, 2, ... up to the first free one
  };
  const Case cases[] = {
      {"empty file", "", "@"},
      {"standard first", "@\nA\nB\n", "@AB"},
      // No event ever lands in the standard event's slot.
      {"standard later", "A\nB\n;;@\nC\n", "@ABC"},
      {"no standard event", "A\n", "@A"},
      {"after ;EOF", ";EOF\nA\n", "@A"},
      {"three-character keyword", "ABC\n;;D\n", "@AD"},
  };
  for (const Case& c : cases) {
    const EventSchedule s = Read(c.file);
    std::string tags;
    for (int n = 1; n <= kEventSlots && !s.Slot(n).IsFree(); ++n) tags += s.Slot(n).Tag;
    EXPECT_EQ(tags, c.tags) << c.what;
  }
  // The standard event runs all day on all days, whatever its line says.
  const EventSchedule s = Read("A Mon\n;;@ Mon+15 08:00 09:00 7\nToDo P1:2/3\n");
  Event standard = Standard();
  standard.Active = false;
  standard.OtherDays = true;
  standard.OtherDayEntries[0] = {15, 0};
  standard.MailLevel = 7;
  standard.Polls[0] = "P1:2/3";
  EXPECT_EQ(s.Slot(1), standard);
}

TEST(EventFileReader, StopsAtTheEventThatFindsNoSlot) {
  std::string file = "@\n";
  for (int i = 0; i < 41; ++i) file += std::string(1, static_cast<char>('A' + i)) + " Mon\nDeny 1:1/" + std::to_string(i) + "\n";
  file += "@ Tue\nToDo *LATE\n";
  int notLoaded = 0;
  const EventSchedule s = Read(file, &notLoaded);
  EXPECT_EQ(notLoaded, 3);  // the 41st and 42nd events and the late standard event
  for (int n = 2; n <= kEventSlots; ++n) {
    EXPECT_EQ(s.Slot(n).Tag, static_cast<char>('A' + n - 2));
    EXPECT_EQ(s.Slot(n).Deny[0], "1:1/" + std::to_string(n - 2));
    EXPECT_TRUE(s.Slot(n).Deny[1].empty()) << "no list line of a dropped event lands here";
  }
  EXPECT_TRUE(s.Slot(1).Semaphores[0].empty());
}

TEST(EventFileReader, FillsTheListsOfTheEventAbove) {
  std::string polls;
  std::string semaphores;
  for (int i = 1; i <= 16; ++i) {
    polls += " P1:1/" + std::to_string(i);
    semaphores += " *S" + std::to_string(i);
  }
  // 300 characters: the line is read up to 255, and each word cut to 23.
  const std::string longDeny = "Deny " + std::string(40, 'a') + " " + std::string(254, 'b');
  const EventSchedule s = Read(
      "ToDo P9:9/9\n"  // before the first event: ignored
      "@\n"
      "todo" + polls + semaphores + "\n" +
      longDeny + "\n"
      ";;EXCEPT e1 e2 ; e3\n"
      "DENY d1 d2 d3 d4 d5 d6 d7 d8 d9 d10 d11 d12 d13 d14 d15\n"
      "Unknown x\n");
  const Event& e = s.Slot(1);
  for (int i = 1; i <= 14; ++i) {
    EXPECT_EQ(e.Polls[i - 1], "P1:1/" + std::to_string(i));
    EXPECT_EQ(e.Semaphores[i - 1], "*S" + std::to_string(i));
  }
  // Entry 15 takes every later word of its kind, until both lists have
  // stored their entry 15: then the line ends.
  EXPECT_EQ(e.Polls[14], "P1:1/16");
  EXPECT_EQ(e.Semaphores[14], "*S15");
  EXPECT_EQ(e.Deny[0], std::string(23, 'a'));
  EXPECT_EQ(e.Deny[1], std::string(23, 'b'));
  for (int i = 3; i <= 15; ++i) EXPECT_EQ(e.Deny[i - 1], "d" + std::to_string(i - 2));
  EXPECT_EQ(e.Except[0], "e1");
  EXPECT_EQ(e.Except[1], "e2");
  EXPECT_TRUE(e.Except[2].empty());
  for (const auto& poll : e.Polls) EXPECT_NE(poll, "P9:9/9");
}

TEST(EventFileReader, AToDoLineSplitsPollsFromSemaphores) {
  const EventSchedule s = Read("@\n;;A ALL\n;;    ToDo C2:240/1,500 *NAME.SEM\n");
  EXPECT_EQ(s.Slot(2).Polls[0], "C2:240/1,500");
  EXPECT_EQ(s.Slot(2).Semaphores[0], "*NAME.SEM");
  const std::vector<std::string> lines = Lines(FormatEventFile(s));
  EXPECT_EQ(lines[lines.size() - 5], ";;    ToDo C2:240/1,500");
  EXPECT_EQ(lines[lines.size() - 4], ";;    ToDo *NAME.SEM");
}

// --- round trip --------------------------------------------------------------------

class RandomSchedules {
 public:
  explicit RandomSchedules(unsigned seed) : rng_(seed) {}

  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool Chance(int percent) { return Int(0, 99) < percent; }

  // A word the reader takes whole: no blank, tab, 0xFF or ";".
  std::string Word(int lo, int hi) {
    std::string s;
    const int length = Int(lo, hi);
    while (static_cast<int>(s.size()) < length) {
      const int c = Chance(10) ? Int(0x80, 0xFE) : Int(0x21, 0x7E);
      if (c != ';') s += static_cast<char>(c);
    }
    return s;
  }

  char Tag() {
    for (;;) {
      const int c = Int(0x21, 0xFF);
      if (c != ';' && c != '@') return static_cast<char>(c);
    }
  }

  // An event as a file can hold it: its list entries and dates from the
  // first position on, dates only when some weekday is off.
  Event CleanEvent(bool standard) {
    Event e;
    e.Tag = standard ? '@' : Tag();
    e.Active = Chance(70);
    if (!standard) {
      for (bool& day : e.Days) day = Chance(50);
      if (!std::all_of(e.Days.begin(), e.Days.end(), [](bool d) { return d; }) && Chance(50)) {
        e.OtherDays = true;
        const int count = Int(1, kOtherDaysEntries);
        for (int i = 0; i < count; ++i) {
          e.OtherDayEntries[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(Int(1, 99)),
                                                            static_cast<std::uint8_t>(Chance(50) ? 0 : Int(1, 99))};
        }
      }
      e.StartTime = Word(1, 5);
      e.EndTime = Word(1, 5);
    }
    for (std::int16_t* level : {&e.MailLevel, &e.ExitLevel, &e.RetryDelay, &e.BusyTries}) {
      *level = static_cast<std::int16_t>(Chance(50) ? Int(0, 99) : Int(-32768, 32767));
    }
    if (Chance(60)) e.CostMatch = std::string(1, "#<=>"[Int(0, 3)]) + Word(1, 5);
    for (bool& flag : e.Flags) flag = Chance(30);
    FillList(e.Polls, [this] {
      std::string w = Word(1, 58);
      if (w[0] == '*') w[0] = 'P';
      return w;
    });
    FillList(e.Semaphores, [this] { return "*" + Word(0, 12); });
    FillList(e.Deny, [this] { return Word(1, 23); });
    FillList(e.Except, [this] { return Word(1, 23); });
    return e;
  }

  // Full lists now and then, else a few entries or none.
  template <class List, class Make>
  void FillList(List& list, Make make) {
    const int count = Chance(15) ? kEventListEntries : Chance(50) ? 0 : Int(1, 4);
    for (int i = 0; i < count; ++i) list[static_cast<std::size_t>(i)] = make();
  }

  EventSchedule Clean() {
    EventSchedule s;
    InitEventSchedule(s);
    s.Slot(1) = CleanEvent(true);
    const int events = Chance(25) ? kEventSlots : Int(1, kEventSlots);
    for (int n = 2; n <= events; ++n) s.Slot(n) = CleanEvent(false);
    return s;
  }

  // Anything the editor can leave behind: free slots between events, lists
  // with gaps, dates that are switched off or empty, times of any length.
  EventSchedule Loose() {
    EventSchedule s = Clean();
    for (int n = 2; n <= kEventSlots; ++n) {
      Event& e = s.Slot(n);
      if (Chance(20)) {
        e = Event{};
        continue;
      }
      if (e.IsFree()) continue;
      if (Chance(30)) std::swap(e.Polls[0], e.Polls[Int(1, 14)]);
      if (Chance(30)) std::swap(e.Deny[0], e.Deny[Int(1, 14)]);
      if (Chance(20)) e.OtherDayEntries[static_cast<std::size_t>(Int(0, 9))] = {0, 5};
      if (Chance(20)) e.OtherDays = !e.OtherDays;
      if (Chance(10)) e.StartTime = "";
      if (Chance(10)) e.CostMatch = Word(0, 6);
    }
    return s;
  }

 private:
  std::mt19937 rng_;
};

TEST(EventFileRoundTrip, RandomSchedulesComeBackAsWritten) {
  for (unsigned seed = 1; seed <= 100; ++seed) {
    RandomSchedules random(seed);
    const EventSchedule clean = random.Clean();
    const std::string written = FormatEventFile(clean);
    const EventSchedule back = Read(written);
    ASSERT_TRUE(back == clean) << "seed " << seed;
    ASSERT_EQ(FormatEventFile(back), written) << "seed " << seed;

    const std::string loose = FormatEventFile(random.Loose());
    ASSERT_EQ(FormatEventFile(Read(loose)), loose) << "seed " << seed;
  }
}

// Garbage of every kind: whatever the reader makes of it, the file written
// from that reads back to the same file.
TEST(EventFileRoundTrip, GarbageReadsIntoAStableFile) {
  const std::string pieces[] = {"@", ";;", ";", " ", "\t", "\r", "\n", "\r\n", std::string(1, '\0'),
                                "\xFF", "+", "A", "b", "ToDo", "deny", "EXCEPT", "*", "ALL", "Mon",
                                "12", "3112", "08:00", "-5", "99999", ">", "#12", "CBQ", ",",
                                std::string(300, 'x')};
  std::mt19937 rng(7);
  for (int run = 0; run < 300; ++run) {
    std::string garbage;
    const int count = std::uniform_int_distribution<int>(0, 200)(rng);
    for (int i = 0; i < count; ++i) {
      garbage += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(rng)];
    }
    const std::string once = FormatEventFile(Read(garbage));
    ASSERT_EQ(FormatEventFile(Read(once)), once) << "run " << run;
  }
}

}  // namespace
}  // namespace tvr
