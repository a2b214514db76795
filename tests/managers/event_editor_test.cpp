// The event manager as a sysop drives it: started with "1 /EVT" and opened
// from the Managers menu, its table, every dialog of the edit form, sorting,
// copying, disabling and deleting, the save question, and what each save
// writes, byte for byte.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <string>

#include "managers/event_file.h"
#include "platform/file_replace.h"
#include "support/failing_save.h"
#include "support/scenario_test.h"
#include "support/screen_text.h"

namespace tvr {
namespace {

using namespace testing::colours;

using testing::Padded;
using testing::Repeat;
using testing::ScenarioTest;
using testing::Text;
using testing::TitleOf;
using testing::Trimmed;

// The standard event, A on Monday and Wednesday with a poll, B at noon.
const std::string kFile =
    "@\r\n"
    " A   Mon+Wed  08:00 10:00 1 2 3 4 >300 CQ\r\n"
    "      ToDo C1:2/3\r\n"
    " B   ALL 12:00 13:00\r\n";
// Table rows (screen rows) of the slots, with the view at slot 1.
constexpr int kRowOfStandard = 2;
constexpr int kRowOfA = 3;
constexpr int kRowOfB = 4;

// Keys in the edit form: its items from the tag (item 1) on.
std::string ToItem(int item) { return Repeat("<Down>", item - 1); }
// Saves on leaving.
constexpr const char* kLeaveAndSave = "<Esc>Y";

// The row as the table shows it for a slot (columns 1-78).
std::string RowText(const CellGrid& g, int y) { return Text(g, 1, y, 78); }

class EventEditorTest : public ScenarioTest {
 protected:
  // Writes the event file (none: no file), starts "tvrsetup 1 /EVT" and
  // opens the manager from the Managers menu, then types keys.
  void Open(const std::optional<std::string>& events, const std::string& keys,
            const std::string& config = "") {
    h_.WriteFile("TOVRIN1.CFG", config);
    if (events) h_.WriteFile("TOVRIN1.EVT", *events);
    h_.Run({"1", "/EVT"}, "<Enter>" + keys);
  }
  std::string Events() const { return h_.ReadFile("TOVRIN1.EVT").value_or(""); }
  int Beeps() { return h_.terminal().Beeps(); }

  // What a save writes: the schedule read from text, edited as the keys
  // should have edited it (and ordered as the table keeps it).
  static std::string Expected(const std::string& text,
                              const std::function<void(EventSchedule&)>& edit) {
    EventSchedule s;
    InitEventSchedule(s);
    ParseEventFile(text, s);
    edit(s);
    SortEvents(s);
    return FormatEventFile(s);
  }
  // The values of the edit form, rows 6 to 19 at column 17.
  static std::string FormValue(const CellGrid& g, int item, int width) {
    return Text(g, 17, 5 + item, width);
  }
};

TEST_F(EventEditorTest, ShowsTheScheduleWithItsHeadRowsAndKeyLine) {
  Open(kFile, "<snap><Down><snap><Esc><snap>");
  const CellGrid& g = Snap(0);
  const std::string name = h_.dir() + "/TOVRIN1.EVT";
  EXPECT_EQ(TitleOf(g, 79, 0, name), name);
  EXPECT_EQ(g.at(0, 0).ch, 0xC9);  // a box without shadow over the whole desktop
  EXPECT_EQ(g.at(79, 23).ch, 0xBC);
  EXPECT_EQ(Text(g, 2, 1, 77),
            "T Su Mo Tu We Th Fr Sa Start End   ME  SE  RD  BT CST   CBDPRSFNHAOI#MQ  PSDE");
  EXPECT_EQ(g.at(2, 1).attr, kBlackOnGrey);
  EXPECT_EQ(RowText(g, kRowOfStandard),
            " @ \xFE  \xFE  \xFE  \xFE  \xFE  \xFE  \xFE  00:00 24:00 0   0   0   0  0     "
            "---------------      ");
  EXPECT_EQ(RowText(g, kRowOfA),
            " A -  \xFE  -  \xFE  -  -  -  08:00 10:00 1   2   3   4  >300  C-------------Q  "
            "\xFB   ");
  EXPECT_EQ(RowText(g, 5), std::string(78, ' '));
  EXPECT_EQ(g.at(1, kRowOfStandard).attr, kBlackOnGreen);
  EXPECT_EQ(g.at(78, kRowOfStandard).attr, kBlackOnGreen);
  EXPECT_EQ(g.at(1, kRowOfA).attr, kBlackOnGrey);
  // The key line ends at the screen's last column.
  const std::string legend = "F2-Inactive  DELete  INSert  RET-Edit  F10-Copy  ESC-Quit";
  EXPECT_EQ(Text(g, 1, 24, 79), Padded(legend, 79));
  for (const int x : {1, 14, 22, 30, 40, 50}) EXPECT_EQ(g.at(x, 24).attr, kRedOnGrey) << x;
  for (const int x : {3, 17, 25, 33, 43, 53, 79}) EXPECT_EQ(g.at(x, 24).attr, kBlackOnGrey) << x;
  // Rows have no help: moving leaves the key line as it is.
  EXPECT_EQ(Text(Snap(1), 1, 24, 79), Padded(legend, 79));
  EXPECT_EQ(Snap(1).at(1, kRowOfA).attr, kBlackOnGreen);
  // Nothing changed: Esc leaves at once, the screen is restored and the
  // hand-written file stays as it was.
  EXPECT_EQ(Text(Snap(2), 46, 2, 14), "Eventschedules");
  EXPECT_EQ(Snap(2).at(46, 2).attr, kBlackOnGreen);
  EXPECT_EQ(Events(), kFile);
}

TEST_F(EventEditorTest, BuildsANewEventInEveryFieldOfTheForm) {
  const std::string keys =
      "<Down><Down><Down><Enter>"  // the free slot 4
      "<Enter>N"                    // Tag
      "<Down><Enter>" + Repeat("<Down>", 7) + "<Enter><Home><Down><Enter><Esc>"  // Days: All off, Monday
      "<Down><Enter><C-Y>07;:30<Enter>"    // StartTime: ";" is refused
      "<Down><Enter><C-Y>09 :00<Enter>"    // EndTime: the blank is refused
      "<Down><Enter><C-Y>12<Enter>"        // MailLevel
      "<Down><Enter><C-Y>5<Enter>"         // ExitLevel
      "<Down><Enter><C-Y>300<Enter>"       // RetryDelay
      "<Down><Enter><C-Y>7<Enter>"         // BusyTries
      "<Down><Enter><Down><Enter>1200<Enter>"  // CostMatch: higher than 1200
      "<Down><Enter><Enter><End><Enter><Esc>"  // Flags: C and Q
      "<Down><Enter><Enter><Home><Down><Down><Enter>2:240/1<Enter>5000<Enter>2:240/2<Enter><Esc>"
      "<Down><Enter><Enter>MY SEM<Enter><Esc>"     // Semaphores
      "<Down><Enter><Enter>2:240/*<Enter><Esc>"    // Deny
      "<Down><Enter><Enter>id0911<Enter><Esc>"     // Except
      "<snap><Esc><snap>";
  Open(kFile, keys + kLeaveAndSave);
  const CellGrid& form = Snap(0);
  EXPECT_EQ(TitleOf(form, 36, 5, "Edit"), "Edit");
  const char* const values[] = {"N", "-\xFE-----\xFA", "07:30", "09:00", "12 ", "5  ", "300",
                                "7 ", ">1200 ", "C-------------Q", "\xFB", "\xFB", "\xFB", "\xFB"};
  for (int item = 1; item <= 14; ++item) {
    const std::string value = values[item - 1];
    EXPECT_EQ(FormValue(form, item, static_cast<int>(value.size())), value) << item;
    EXPECT_EQ(form.at(17, 5 + item).attr, kBlueOnGrey) << item;
  }
  EXPECT_EQ(Text(form, 6, 19, 10), "Except    ");
  EXPECT_EQ(Beeps(), 4);  // three refused characters, then the save question
  // The new event starts first, and the table is sorted at once.
  EXPECT_EQ(RowText(Snap(1), kRowOfA),
            " N -  \xFE  -  -  -  -  -  07:30 09:00 12  5   300 7  >1200 C-------------Q  "
            "\xFB\xFB\xFB\xFB");
  const std::string saved = Events();
  EXPECT_EQ(saved, Expected(kFile, [](EventSchedule& s) {
              Event& n = s.Slot(4);
              n.Tag = 'N';
              n.Days = {false, true, false, false, false, false, false};
              n.StartTime = "07:30";
              n.EndTime = "09:00";
              n.MailLevel = 12;
              n.ExitLevel = 5;
              n.RetryDelay = 300;
              n.BusyTries = 7;
              n.CostMatch = ">1200";
              n.Flags[0] = n.Flags[14] = true;
              n.Polls[0] = "C2:240/1,5000,2:240/2";
              n.Semaphores[0] = "*MYSEM";
              n.Deny[0] = "2:240/*";
              n.Except[0] = "id0911";
            }));
  EXPECT_NE(saved.find("\r\n N   Mon                         07:30 09:00 12  5   300 7   >1200 CQ\r\n"
                       "      ToDo C2:240/1,5000,2:240/2\r\n"
                       "      ToDo *MYSEM\r\n"
                       "      Deny 2:240/*\r\n"
                       "      Except id0911\r\n"),
            std::string::npos);
}

TEST_F(EventEditorTest, ReSortsAtOnceAndCountsAnOpenedEventAsAChange) {
  // A starts after B now: the cursor stays on its row, which shows B.
  Open(kFile, "<Down><Enter>" + ToItem(3) + "<Enter><C-Y>13:00<Enter><Esc><snap><Esc><snap>N");
  EXPECT_EQ(Text(Snap(0), 2, kRowOfA, 1), "B");
  EXPECT_EQ(Text(Snap(0), 2, kRowOfB, 1), "A");
  EXPECT_EQ(Snap(0).at(2, kRowOfA).attr, kBlackOnGreen);
  // The save question on the help line; N leaves the file as it was.
  const CellGrid& question = Snap(1);
  EXPECT_EQ(Text(question, 1, 24, 57), Padded("Press Y to save eventconfig", 57));
  EXPECT_EQ(question.at(1, 24).attr, kBlackOnGrey);
  EXPECT_EQ(question.at(7, 24).attr, kRedOnGrey);
  EXPECT_EQ(question.at(8, 24).attr, kBlackOnGrey);
  EXPECT_EQ(Events(), kFile);

  // Opening an event and closing it with Esc still asks; only Y and N answer.
  Open(kFile, "<Down><Enter><Esc><Esc>x<Esc>n<snap>");
  EXPECT_EQ(Text(Snap(0), 46, 2, 14), "Eventschedules");
  EXPECT_EQ(Events(), kFile);
}

TEST_F(EventEditorTest, TheStandardEventKeepsItsTagDaysTimesAndState) {
  Open(kFile,
       "<F2><Del><Enter><Enter>X<Down><Enter><Down><Enter><Down><Enter>"  // tag, days, times
       "<Down><Enter><C-Y>9<Enter><snap><Esc>" + std::string(kLeaveAndSave));
  const CellGrid& form = Snap(0);
  EXPECT_EQ(FormValue(form, 1, 1), "@");
  EXPECT_EQ(FormValue(form, 2, 8), "\xFE\xFE\xFE\xFE\xFE\xFE\xFE\xFA");
  EXPECT_EQ(FormValue(form, 3, 5), "00:00");
  EXPECT_EQ(FormValue(form, 5, 3), "9  ");  // the levels are its own
  EXPECT_EQ(Events(), Expected(kFile, [](EventSchedule& s) { s.Slot(1).MailLevel = 9; }));
}

TEST_F(EventEditorTest, F2SwitchesAnEventInactive) {
  Open(kFile, "<Down><F2><snap>" + std::string(kLeaveAndSave));
  EXPECT_EQ(Text(Snap(0), 1, kRowOfA, 2), "IA");
  const std::string saved = Events();
  EXPECT_EQ(saved, Expected(kFile, [](EventSchedule& s) { s.Slot(2).Active = false; }));
  EXPECT_NE(saved.find("\r\n;;A   Mon+Wed                    08:00 10:00 1   2   3   4   >300  CQ\r\n"
                       ";;    ToDo C1:2/3\r\n"),
            std::string::npos);
}

TEST_F(EventEditorTest, DeletesAfterConfirmation) {
  Open(kFile, "<Del><snap><Down><Del><snap>n<Del>Y<snap>" + std::string(kLeaveAndSave));
  // Not the standard event: Del there asks nothing.
  EXPECT_NE(TitleOf(Snap(0), 44, 5, "Delete"), "Delete");
  EXPECT_EQ(Text(Snap(0), 7, 6, 36), std::string(36, ' '));
  const CellGrid& box = Snap(1);
  EXPECT_EQ(TitleOf(box, 44, 5, "Delete"), "Delete");
  EXPECT_EQ(Text(box, 7, 6, 36), "Press Y to really delete this entry.");
  EXPECT_EQ(box.at(13, 6).attr, kRedOnGrey);
  // The list stays drawn around the box.
  EXPECT_EQ(Text(box, 2, kRowOfA, 1), "A");
  EXPECT_EQ(Text(box, 2, kRowOfB, 1), "B");
  EXPECT_EQ(Text(Snap(2), 2, kRowOfA, 1), "B");
  EXPECT_EQ(Events(), Expected(kFile, [](EventSchedule& s) { ClearEvent(s, 2); }));
}

TEST_F(EventEditorTest, CopiesAnEventWithItsListsIntoTheFirstFreeSlot) {
  Open(kFile, "<Down><F10><snap><Enter><snap>;@ C<Esc><snap>" + std::string(kLeaveAndSave));
  const CellGrid& form = Snap(0);
  EXPECT_EQ(FormValue(form, 1, 1), " ");  // the copy has no tag yet
  EXPECT_EQ(FormValue(form, 2, 8), "-\xFE-\xFE---\xFA");
  EXPECT_EQ(FormValue(form, 9, 6), ">300  ");
  EXPECT_EQ(FormValue(form, 11, 1), "\xFB");
  EXPECT_EQ(form.at(1, 5).attr, kBlackOnGreen);  // the view moved to slot 4
  // The tag waits for its key in White on Blue; ";", "@" and the blank do
  // not become tags.
  EXPECT_EQ(Snap(1).at(17, 6).attr, kWhiteOnBlue);
  EXPECT_EQ(h_.terminal().Beeps(), 3);  // ";", "@" and the save question
  // Equal times: the original stays first, the copy before B.
  EXPECT_EQ(Text(Snap(2), 2, kRowOfB, 1), "C");
  EXPECT_EQ(Events(), Expected(kFile, [](EventSchedule& s) {
              s.Slot(4) = s.Slot(2);
              s.Slot(4).Tag = 'C';
            }));
}

TEST_F(EventEditorTest, ASlotThatBecomesFreeIsClearedWhole) {
  struct Case {
    const char* what;
    std::string keys;
    int rows;  // rows that still show an event
    std::function<void(EventSchedule&)> edit;
  };
  const Case cases[] = {
      {"tag deleted", "<Down><Enter><Enter><Del><Esc>", 2,
       [](EventSchedule& s) { ClearEvent(s, 2); }},
      {"copy left without a tag", "<Down><F10><Esc>", 3, [](EventSchedule&) {}},
      {"event deleted", "<Down><Del>y", 2, [](EventSchedule& s) { ClearEvent(s, 2); }},
  };
  for (const Case& c : cases) {
    // End puts the cursor on the first free slot; a new event made there
    // starts from the defaults.
    Open(kFile, c.keys + "<snap><End><Enter><snap><Esc>" + kLeaveAndSave);
    int shown = 0;
    for (int y = 2; y <= 22; ++y) shown += Trimmed(RowText(Snap(0), y)).empty() ? 0 : 1;
    EXPECT_EQ(shown, c.rows) << c.what;
    const CellGrid& form = Snap(1);
    const char* const defaults[] = {" ", "\xFE\xFE\xFE\xFE\xFE\xFE\xFE\xFA", "00:00", "24:00",
                                    "0  ", "0  ", "0  ", "0 ", "0     ", "---------------",
                                    " ", " ", " ", " "};
    for (int item = 1; item <= 14; ++item) {
      const std::string value = defaults[item - 1];
      EXPECT_EQ(FormValue(form, item, static_cast<int>(value.size())), value)
          << c.what << " item " << item;
    }
    EXPECT_EQ(Events(), Expected(kFile, c.edit)) << c.what;
  }
}

TEST_F(EventEditorTest, DaysDialogTogglesAndSwitchesOffAnEventWithoutDays) {
  // Monday and Wednesday off: no day left, so A is disabled and runs on all days.
  Open(kFile, "<Down><Enter><Down><Enter><snap><Down><Enter><Down><Down><Enter><Esc><snap><Esc>" +
                  std::string(kLeaveAndSave));
  const CellGrid& days = Snap(0);
  EXPECT_EQ(TitleOf(days, 49, 11, "Days"), "Days");
  EXPECT_EQ(Text(days, 37, 12, 10), "Sunday    ");
  EXPECT_EQ(Text(days, 37, 20, 10), "Other Days");
  EXPECT_EQ(Text(days, 48, 12, 1), " ");
  EXPECT_EQ(Text(days, 48, 13, 1), "\xFE");
  EXPECT_EQ(Text(days, 1, 24, 30), "Which days the Event is activ.");
  EXPECT_EQ(FormValue(Snap(1), 2, 8), "\xFE\xFE\xFE\xFE\xFE\xFE\xFE\xFA");
  EXPECT_EQ(Events(), Expected(kFile, [](EventSchedule& s) {
              s.Slot(2).Days.fill(true);
              s.Slot(2).Active = false;
            }));

  // "All" switches all days on, and then all off again; other days go off too.
  // Then Friday alone: the dates stay in the event but are no longer written.
  const std::string mondayAnd15 = "@\r\nA Mon+15\r\n";
  Open(mondayAnd15, "<Down><Enter><Down><Enter>" + Repeat("<Down>", 7) +
                        "<Enter><snap><Enter><Up><Up><Enter><Esc><Esc>" + kLeaveAndSave);
  for (int y = 12; y <= 18; ++y) EXPECT_EQ(Text(Snap(0), 48, y, 1), "\xFE") << y;
  EXPECT_EQ(Text(Snap(0), 48, 20, 1), " ");
  EXPECT_EQ(Events(), Expected(mondayAnd15, [](EventSchedule& s) {
              s.Slot(2).Days = {false, false, false, false, false, true, false};
              s.Slot(2).OtherDays = false;
            }));
}

TEST_F(EventEditorTest, OtherDaysRefuseDatesThatDoNotExist) {
  const std::string keys =
      "<Down><Enter><Down><Enter><End><Enter>"  // A's days, the other-days list
      "<Enter>31<Enter>4<Enter>5<Enter>"         // 31.04. refused, 31.05.
      "<Down><Enter>30<Enter>2<Enter><C-Y><Enter>"  // 30.02. refused, 30.
      "<Down><Enter>31<Enter><Enter><C-Y>12<Enter>"  // 31 needs a month: 31.12.
      "<Down><Enter>32<Enter><C-Y>15<Enter><Enter>"  // no day 32: 15.
      "<Down><Enter>07<Esc>"                        // Esc keeps the empty entry
      "<Home><Down><Del><snap>y<snap><Esc><snap><Esc><snap><Esc>";
  Open(kFile, keys + kLeaveAndSave);
  const CellGrid& ask = Snap(0);
  EXPECT_EQ(TitleOf(ask, 44, 16, "Delete"), "Delete");
  EXPECT_EQ(Text(ask, 7, 17, 36), "Press Y to really delete this entry.");
  const CellGrid& list = Snap(1);
  EXPECT_EQ(TitleOf(list, 44, 3, "Other Days"), "Other Days");
  const char* const labels[] = {"31.05.", "      ", "31.12.", "15.   ", "      "};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Text(list, 32, 4 + i, 6), labels[i]) << i;
  EXPECT_EQ(Text(Snap(2), 48, 20, 1), "\xFE");  // other days on
  EXPECT_EQ(FormValue(Snap(3), 2, 8), "-\xFE-\xFE---O");
  EXPECT_EQ(Beeps(), 5);  // four refusals and the save question
  EXPECT_EQ(Events(), Expected(kFile, [](EventSchedule& s) {
              Event& a = s.Slot(2);
              a.OtherDays = true;
              a.OtherDayEntries[0] = {31, 5};
              a.OtherDayEntries[1] = {31, 12};
              a.OtherDayEntries[2] = {15, 0};
            }));
}

TEST_F(EventEditorTest, TimesLevelsAndCostMatchKeepTheirForm) {
  struct Case {
    const char* what;
    std::string keys;  // in A's form
    std::function<void(Event&)> edit;
  };
  const Case cases[] = {
      {"a time of other length", ToItem(3) + "<Enter><C-Y>8:00<Enter>",
       [](Event& a) { a.StartTime = "00:00"; }},
      {"Esc keeps the time", ToItem(4) + "<Enter><C-Y>11:11<Esc>", [](Event&) {}},
      {"an emptied level is 0", ToItem(6) + "<Enter><C-Y><Enter>", [](Event& a) { a.ExitLevel = 0; }},
      {"cost match ignored", ToItem(9) + "<Enter><Home><Enter>", [](Event& a) { a.CostMatch = "0"; }},
      {"cost match unequal, prefilled", ToItem(9) + "<Enter><End><Enter>5<Enter>",
       [](Event& a) { a.CostMatch = "#5300"; }},
      {"Esc in the time unit", ToItem(9) + "<Enter><Down><Down><Enter><C-Y>7<Esc>", [](Event&) {}},
  };
  for (const Case& c : cases) {
    Open(kFile, "<Down><Enter>" + c.keys + "<Esc>" + kLeaveAndSave);
    EXPECT_EQ(Events(), Expected(kFile, [&c](EventSchedule& s) { c.edit(s.Slot(2)); })) << c.what;
  }
}

TEST_F(EventEditorTest, FlagsDialogShowsEveryFlagWithItsLetter) {
  Open(kFile, "<Down><Enter>" + ToItem(10) + "<Enter><Down><Enter><snap><Esc><Esc>" + kLeaveAndSave);
  const CellGrid& g = Snap(0);
  EXPECT_EQ(TitleOf(g, 71, 2, "Flags"), "Flags");
  EXPECT_EQ(Text(g, 4, 3, 66), Padded("CrashMail only", 59) + "C   Yes");
  EXPECT_EQ(Text(g, 4, 4, 66), Padded("Allow BBS-Callers", 59) + "B   Yes");
  EXPECT_EQ(Text(g, 4, 17, 66), Padded("Hold Filerequests on outgoing calls", 59) + "Q   Yes");
  EXPECT_EQ(Text(g, 4, 15, 66), Padded("Allow calling nonCM-Systems", 59) + "#   No ");
  EXPECT_EQ(Events(), Expected(kFile, [](EventSchedule& s) { s.Slot(2).Flags[1] = true; }));
}

TEST_F(EventEditorTest, PollEntriesAreBuiltFromFlavourNodeAndBytes) {
  struct Case {
    const char* what;
    std::string entry;  // A's first ToDo entry in the file
    std::string keys;   // on that entry in the Polls box
    std::string result;
  };
  const Case cases[] = {
      {"Esc in the flavour", "C1:2/3", "<Enter><Down><Esc>", "C1:2/3"},
      {"Esc in the node box keeps the whole entry", "C1:2/3,500,1:2/4", "<Enter><Down><Down><Enter><Esc>",
       "C1:2/3,500,1:2/4"},
      {"another flavour", "C1:2/3", "<Enter><Down><Down><Enter><Enter><Enter>", "N1:2/3"},
      {"no poll", "C1:2/3", "<Enter><End><Enter>", ""},
      {"bytes and the node they wait for", "c1:2/3",
       "<Enter><Home><Enter><End> 7<Enter>50 0<Enter>1:2/ 9<Enter>", "P1:2/37,500,1:2/9"},
      {"emptied bytes drop the second node", "T1:2/3,500,1:2/4", "<Enter><Enter><Enter><C-Y><Enter>",
       "T1:2/3"},
      {"an emptied node empties the entry", "I1:2/3", "<Enter><Enter><C-Y><Enter>", ""},
  };
  for (const Case& c : cases) {
    const std::string file = "@\r\nA ALL\r\nToDo " + c.entry + "\r\n";
    Open(file, "<Down><Enter>" + ToItem(11) + "<Enter>" + c.keys + "<snap><Esc><Esc>" +
                   kLeaveAndSave);
    EXPECT_EQ(Trimmed(Text(Snap(0), 17, 4, 59)), c.result) << c.what;
    EXPECT_EQ(Events(), Expected(file, [&c](EventSchedule& s) { s.Slot(2).Polls[0] = c.result; }))
        << c.what;
  }
  // The flavour box starts on the entry's flavour.
  Open("@\r\nA ALL\r\nToDo i1:2/3\r\n", "<Down><Enter>" + ToItem(11) + "<Enter><Enter><snap>");
  EXPECT_EQ(TitleOf(Snap(0), 69, 3, "Flavour"), "Flavour");
  EXPECT_EQ(Text(Snap(0), 45, 7, 23), Padded("Immidiat", 23));
  EXPECT_EQ(Snap(0).at(45, 7).attr, kBlackOnGreen);
  EXPECT_EQ(Text(Snap(0), 45, 9, 7), "NO POLL");
}

TEST_F(EventEditorTest, SemaphoresDenyAndExceptBoxes) {
  const std::string file = "@\r\nA ALL\r\nToDo *OLD.SEM\r\nDeny 1:1/1\r\n";
  Open(file,
       "<Down><Enter>" + ToItem(12) + "<Enter><snap><Enter><C-Y>NEW .SEM<Enter><Down><Enter>X<Esc>"
       "<Esc><Down><Enter><Down><Enter>id RING<Enter><snap><Esc>"
       "<Down><Enter><Enter><Esc><Esc><Esc>" + kLeaveAndSave);
  EXPECT_EQ(TitleOf(Snap(0), 45, 3, "Semaphores"), "Semaphores");
  EXPECT_EQ(Text(Snap(0), 32, 4, 12), Padded("OLD.SEM", 12));
  EXPECT_EQ(TitleOf(Snap(1), 56, 3, "Deny-Systems"), "Deny-Systems");
  EXPECT_EQ(Text(Snap(1), 32, 4, 23), Padded("1:1/1", 23));
  EXPECT_EQ(Text(Snap(1), 32, 5, 23), Padded("idRING", 23));
  EXPECT_EQ(Events(), Expected(file, [](EventSchedule& s) {
              s.Slot(2).Semaphores[0] = "*NEW.SEM";
              s.Slot(2).Deny[1] = "idRING";
            }));
}

TEST_F(EventEditorTest, ScrollsThroughAllFortySlots) {
  // The standard event and 39 more, in order of their start times.
  std::string full = "@\r\n";
  for (int i = 0; i < 39; ++i) {
    full += std::string(1, static_cast<char>('A' + i)) + " ALL 00:" + std::to_string(10 + i) + " 24:00\r\n";
  }
  const auto tagOfSlot = [](int n) { return n == 1 ? '@' : static_cast<char>('A' + n - 2); };
  struct Case {
    std::string keys;
    int top;
    int cursor;
  };
  const Case cases[] = {
      {"<Up>", 1, 1},
      {Repeat("<Down>", 21), 2, 22},
      {Repeat("<Down>", 40), 20, 40},
      {"<PgDn>", 11, 11},
      {"<PgDn><PgDn>", 20, 30},
      {"<PgDn><PgDn><PgDn>", 20, 40},
      {"<PgDn><Down><PgUp>", 1, 2},
      {"<Down><Down><PgUp>", 1, 1},
      {"<PgDn><PgDn><Home>", 1, 1},
      {"<End>", 20, 40},
  };
  for (const Case& c : cases) {
    Open(full, c.keys + "<snap><Esc>");
    const CellGrid& g = Snap(0);
    EXPECT_EQ(g.at(2, 2).ch, tagOfSlot(c.top)) << c.keys;
    int cursor = 0;
    for (int row = 1; row <= 21; ++row) {
      if (g.at(1, 1 + row).attr == kBlackOnGreen) cursor = c.top + row - 1;
    }
    EXPECT_EQ(cursor, c.cursor) << c.keys;
  }
  EXPECT_EQ(Events(), full);
  // A full schedule has no room for a copy or a new event: that is said,
  // the cursor stays, and nothing changes.
  Open(full, "<F10><snap><Esc><Down><Ins><snap><Esc><snap><Esc>");
  EXPECT_EQ(TitleOf(Snap(0), 58, 5, "Copy"), "Copy");
  EXPECT_EQ(Text(Snap(0), 13, 6, 44), "Sorry, but Tovrin is limited to 40 events...");
  EXPECT_EQ(TitleOf(Snap(1), 58, 5, "Insert"), "Insert");
  EXPECT_EQ(Snap(2).at(1, 3).attr, kBlackOnGreen);
  EXPECT_EQ(Events(), full);
  // A few events: End and Ins go to the first free slot.
  Open(kFile, "<End><snap><Home><Ins><snap>");
  EXPECT_EQ(Snap(0).at(1, 5).attr, kBlackOnGreen);
  EXPECT_EQ(Snap(1).at(1, 5).attr, kBlackOnGreen);
}

TEST_F(EventEditorTest, ReportsEventsThatFoundNoSlot) {
  std::string file = "@\r\n";
  for (int i = 0; i < 41; ++i) file += std::string(1, static_cast<char>('A' + i)) + " ALL\r\n";
  Open(file, "<snap><Esc><snap><Esc>");
  const CellGrid& g = Snap(0);
  EXPECT_EQ(Text(g, 5, 11, 45), "2 entries were not loaded: the table is full.");
  EXPECT_EQ(Text(g, 2, kRowOfA, 1), "A");  // the table is drawn around the box
  EXPECT_EQ(Text(Snap(1), 2, kRowOfA, 1), "A");
  EXPECT_EQ(Events(), file);  // nothing changed: no question, no save
}

TEST_F(EventEditorTest, AMissingFileIsCreatedAndSavedWithTheStandardEvent) {
  Open(std::nullopt, "<snap>" + std::string(kLeaveAndSave), "EventFile EV$T.EVT\r\n");
  const std::string name = h_.dir() + "/EV1.EVT";
  EXPECT_EQ(TitleOf(Snap(0), 79, 0, name), name);
  const std::string saved = h_.ReadFile("EV1.EVT").value_or("");
  EventSchedule standard;
  InitEventSchedule(standard);
  EXPECT_EQ(saved, FormatEventFile(standard));
  EXPECT_NE(saved.find("\r\n @   ALL                         00:00 24:00 0   0   0   0   0     \r\n"),
            std::string::npos);
}

TEST_F(EventEditorTest, AFileThatCannotBeReadIsReportedAndLeftAlone) {
  h_.WriteFile("TOVRIN1.CFG", "");
  ASSERT_EQ(::mkdir(h_.Path("TOVRIN1.EVT").c_str(), 0755), 0);
  h_.Run({"1", "/EVT"}, "<Enter><snap>x<snap>");
  EXPECT_EQ(Text(Snap(0), 5, 10, 20), "Unable to read File.");
  EXPECT_EQ(Text(Snap(1), 46, 2, 14), "Eventschedules");
}

TEST_F(EventEditorTest, ASaveThatFailsKeepsTheScheduleOnScreen) {
  {
    const testing::FailingSave failing(testing::FailingSave::Step::kRename, EACCES);
    Open(kFile, "<Down><F2><Esc>Y<snap>x<snap><Esc><snap>N<snap>");
  }
  const CellGrid& error = Snap(0);
  EXPECT_EQ(Text(error, 5, 10, 20), "Unable to save File.");
  EXPECT_EQ(Text(error, 5, 12, 27), "Reason   : Cannot rename to");
  // Back in the editor with the change still there.
  EXPECT_EQ(Text(Snap(1), 1, kRowOfA, 2), "IA");
  EXPECT_EQ(Text(Snap(1), 1, 24, 8), "F2-Inact");
  EXPECT_EQ(Text(Snap(2), 1, 24, 27), "Press Y to save eventconfig");
  EXPECT_EQ(Text(Snap(3), 46, 2, 14), "Eventschedules");
  EXPECT_EQ(Events(), kFile);
}

}  // namespace
}  // namespace tvr
