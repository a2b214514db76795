// The edit form of one event: fourteen items from the tag to the Except
// list, each value beside its label, and the small editors of the tag, the
// times, the cost match and the flags.
#include <algorithm>
#include <array>

#include "managers/event_dialogs.h"
#include "platform/pc_key.h"
#include "ui/choice_list.h"
#include "ui/form.h"
#include "ui/line_editor.h"
#include "ui/palette.h"

namespace tvr {

namespace {

constexpr Rect kFormBox{4, 5, 36, 20};
constexpr int kLabelColumn = 6;
constexpr int kLabelWidth = 10;
constexpr int kValueColumn = 17;
constexpr int kFirstRow = 6;
// The tag and time editors draw over their own items, so these rows depend on the order of the
// form's items: with the first on row 6, the third is on 8 and the fourth on 9.
constexpr int kTagRow = 6;
constexpr int kStartRow = 8;
constexpr int kEndRow = 9;
constexpr int kFirstTopic = 5122;
constexpr int kTimeLength = 5;

// --- the tag -----------------------------------------------------------------------

// Keys are read on the tag until one settles it: Del empties it (the slot
// becomes free), a printable character other than ";" and "@" becomes the
// tag, Enter, Esc and the other extended keys leave it as it is.
void EditTag(Event& event) {
  for (;;) {
    // The key is both the character shown and the one read back, so each round sets it again from
    // the event; a free slot shows a blank instead of its zero tag.
    std::uint8_t key = event.IsFree() ? ' ' : static_cast<std::uint8_t>(event.Tag);
    if (ReadKeyAt(kValueColumn, kTagRow, key)) {
      if (key == scan::kDel) event.Tag = kNoTag;
      return;
    }
    if (key == kCharEnter || key == kCharEsc) return;
    // Enter and Esc are tested before this because they too lie below the blank and would be
    // skipped here. A blank tag would look the same as a free slot on the form.
    if (key <= ' ') continue;
    // In slot 1 "@" is what IsStandardEvent looks for; accepted there, it would lock the event's
    // tag, days and times.
    if (key == ';' || key == static_cast<std::uint8_t>(kStandardTag)) {
      Beep();
      continue;
    }
    event.Tag = static_cast<char>(key);
    return;
  }
}

// --- the times ---------------------------------------------------------------------

// A time is edited as five characters; one of any other length becomes the
// fallback ("00:00" or "24:00"). Esc keeps what was there.
void EditTime(BoundedString<5>& time, int y, std::string_view fallback) {
  // Editing works on a copy, so Esc keeps even a value of the wrong length that was shown as the
  // fallback. For a start time, "7:30" has four characters and is stored as "00:00", while "07:30"
  // is kept.
  std::string text = time.size() == kTimeLength ? time.str() : std::string(fallback);
  if (EditText(kValueColumn, y, kTimeLength, kTimeLength, text, kEventRefused) == EditExit::kEsc) {
    return;
  }
  time = text.size() == kTimeLength ? std::string_view(text) : fallback;
}

// --- the cost match ----------------------------------------------------------------

constexpr std::string_view kCompares = "0><=#";  // by item: ignore, higher, lower, equal, unequal

const ChoiceList& CostChoices() {
  static const ChoiceList list{
      .box = {35, 11, 57, 17},
      .title = "CostMatch",
      .labelWidth = 0,
      .topic = kFirstTopic + 8,
      .choices = {{"Ignore TimeUnit    ", "", 0},
                  {"TimeUnit higher as ", "", 1},
                  {"TimeUnit lower as  ", "", 2},
                  {"TimeUnit equal to  ", "", 3},
                  {"TimeUnit unequal to", "", 4}},
  };
  return list;
}

// The value is a comparison character followed by a number, or "0" alone for no comparison. A
// comparison is stored only after both prompts are confirmed, so Esc at either one leaves the old
// value.
void EditCostMatch(Event& event) {
  const std::string cost = event.CostMatch.str();
  // "<25" finds index 2 and opens the list on "lower"; an empty value or an unknown first
  // character opens it on "Ignore".
  const std::size_t current = cost.empty() ? 0 : kCompares.find(cost[0]);
  const auto chosen =
      RunChoiceList(CostChoices(), current == std::string_view::npos ? 0 : static_cast<int>(current));
  if (!chosen) return;
  if (*chosen == 0) {
    event.CostMatch = kNoCostMatch;
    return;
  }
  OpenTitledBox(41, 14, 52, 16, kBoxAttr, kTitleAttr, "TimeUnit");
  std::int32_t unit = -1;
  if (cost.size() > 1) unit = ParseNumber(cost.substr(1, 4)).value_or(-1);
  const EditExit exit = EditNumber(45, 15, 4, unit);
  CloseWindow(true);
  if (exit == EditExit::kEsc) return;
  // A unit still at -1 is stored as 0: "higher" without a number gives ">0", and with 25 it gives
  // ">25".
  event.CostMatch = std::string(1, kCompares[static_cast<std::size_t>(*chosen)]) +
                    std::to_string(std::max(unit, 0));
}

// --- the flags ---------------------------------------------------------------------

constexpr std::array<std::string_view, kEventFlags> kFlagTexts = {
    "CrashMail only",
    "Allow BBS-Callers",
    "Dynamic. end event if there is no more Mail to send",
    "Pickup Mail on outgoing calls",
    "Receive only, don't call out",
    "Send only, ignore RING",
    "Forced event on Starttime. (Limited Online- & Req.Time)",
    "No FileRequest allowed.",
    "Don't send any ARC-Mail or Fileattaches, (.PKT Only)",
    "All Mail will be send on outgoing calls, even Hold-Mail.",
    "Create an enhanced Outbound and see 'Whats on Hold'",
    "Immediat Mail only",
    "Allow calling nonCM-Systems",
    "Mute. no sound in this event",
    "Hold Filerequests on outgoing calls",
};

// Row f joins kFlagTexts, kEventFlagLetters and Event::Flags by position: index 3 pairs "Pickup
// Mail" with P. Reordering one of them alone would put a text beside another flag's switch.
void EditFlags(Event& event) {
  FormSpec form{.box = {2, 2, 71, 18}, .title = "Flags", .labelColumn = 4, .valueColumn = 67,
                .firstRow = 3};
  for (std::size_t f = 0; f < kEventFlags; ++f) {
    const std::string label =
        PadRight(kFlagTexts[f], 59) + std::string(1, kEventFlagLetters[f]) + " ";
    form.fields.push_back(YesNoField(label, "", kFirstTopic + 9, FlagOf(event.Flags[f])));
  }
  RunForm(form);
}

template <class List>
std::string ListMark(const List& list) {
  return std::string(1, HasEntries(list) ? kMarkEntry : ' ');
}

// An action item whose value is shown by show, cut and padded to width.
FormField ShownAction(std::string label, std::string help, int topic, int width,
                      std::function<std::string()> show, std::function<void()> action) {
  FormField field = ActionField(std::move(label), std::move(help), topic, std::move(action))
                        .Showing(std::move(show));
  field.width = width;
  return field;
}

}  // namespace

std::string FlagsShown(const Event& event) {
  std::string text;
  // A flag keeps its place whether set or not: with flags 0 and 3 set, the text is "C--P" followed
  // by eleven dashes.
  for (std::size_t f = 0; f < kEventFlags; ++f) text += event.Flags[f] ? kEventFlagLetters[f] : '-';
  return text;
}

std::string DaysShown(const Event& event) {
  std::string text;
  // Seven day marks and one for the other days make eight characters, the width EditEvent gives
  // the Days item.
  for (const bool on : event.Days) text += on ? kMarkOn : '-';
  text += event.OtherDays ? 'O' : kMarkNoOther;
  return text;
}

void EditEvent(EventSchedule& schedule, int n, bool& changed) {
  // The tag, time and cost editors write to the slot itself, so there is no copy to go back to
  // when the form is left. n must be from 1 to 40, as Slot does not check it.
  Event& e = schedule.Slot(n);
  // The standard event keeps its tag, days and times.
  const bool standard = IsStandardEvent(schedule, n);
  const auto unlessStandard = [standard](std::function<void()> edit) {
    // The wrapper holds its own copies of the flag and the edit, because it is called after
    // unlessStandard has returned. The standard event's items still show their values, but
    // choosing them changes nothing.
    return [standard, edit = std::move(edit)] {
      if (!standard) edit();
    };
  };
  // Counts up in item order, which a braced list evaluates from first to last. CostMatch, the
  // ninth, gets 5130, equal to the kFirstTopic + 8 of its list; an item inserted earlier would
  // break that match.
  int topic = kFirstTopic;
  FormSpec form{.box = kFormBox, .title = "Edit", .labelColumn = kLabelColumn,
                .labelWidth = kLabelWidth, .valueColumn = kValueColumn, .firstRow = kFirstRow};
  form.changed = [&changed] { changed = true; };
  form.fields = {
      ShownAction("Tag       ", "Tag is only for remember to know what Event is running", topic++,
                  1, [&e] { return std::string(1, e.IsFree() ? ' ' : e.Tag); },
                  unlessStandard([&e] { EditTag(e); })),
      ShownAction("Days      ", "Which days the Event is activ.", topic++, 8,
                  [&e] { return DaysShown(e); }, unlessStandard([&e] { EditEventDays(e); })),
      ShownAction("StartTime ", "Start time", topic++, kTimeLength,
                  [&e] { return e.StartTime.str(); },
                  unlessStandard([&e] { EditTime(e.StartTime, kStartRow, kDefaultStartTime); })),
      ShownAction("EndTime   ", "End time", topic++, kTimeLength, [&e] { return e.EndTime.str(); },
                  unlessStandard([&e] { EditTime(e.EndTime, kEndRow, kDefaultEndTime); })),
      NumberField("MailLevel ", "Errorlevel to exit on received Mail", topic++, 3,
                  NumberOf(e.MailLevel))
          .EmptyStores(0),
      NumberField("ExitLevel ", "Errorlevel to exit on start of event", topic++, 3,
                  NumberOf(e.ExitLevel))
          .EmptyStores(0),
      NumberField("RetryDelay", "Seconds to wait before make the next outcall", topic++, 3,
                  NumberOf(e.RetryDelay))
          .EmptyStores(0),
      NumberField("BusyTries ", "Busyretry for outcalls", topic++, 2, NumberOf(e.BusyTries))
          .EmptyStores(0),
      ShownAction("CostMatch ", "Costmatch.", topic++, 6, [&e] { return e.CostMatch.str(); },
                  [&e] { EditCostMatch(e); }),
      ShownAction("Flags     ", "Flags for this event", topic++, kEventFlags,
                  [&e] { return FlagsShown(e); }, [&e] { EditFlags(e); }),
      ShownAction("MkPoll    ", "Generate Polls when event starts", topic++, 1,
                  [&e] { return ListMark(e.Polls); }, [&e] { EditEventPolls(e); }),
      ShownAction("Semaphores", "Generate a Semaphore when event starts", topic++, 1,
                  [&e] { return ListMark(e.Semaphores); }, [&e] { EditEventSemaphores(e); }),
      ShownAction("Deny      ", "Don't send mail to specified nodes during this Event", topic++,
                  1, [&e] { return ListMark(e.Deny); }, [&e] { EditEventDeny(e); }),
      ShownAction("Except    ", "If you deny global nets you can exclude special nodes here.",
                  topic++, 1, [&e] { return ListMark(e.Except); }, [&e] { EditEventExcept(e); }),
  };
  RunForm(form);
}

}  // namespace tvr
