// The event manager: the line's schedule as a table of one row per slot on a
// full-screen box, kept in order of start time, with the keys to edit, copy,
// disable and delete events and the question whether to save on leaving.
#include "managers/event_editor.h"

#include <algorithm>
#include <array>
#include <memory>

#include "managers/event_dialogs.h"
#include "managers/event_file.h"
#include "ui/control_file.h"
#include "ui/item_table.h"
#include "ui/line_editor.h"
#include "ui/line_functions.h"
#include "ui/messages.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr int kRows = 21;
constexpr int kFirstRowY = 2;
constexpr int kRowX = 1;
constexpr int kRowWidth = 78;
constexpr int kRowTopic = 5121;
constexpr int kPage = 10;
// The view's top slot: slots 20 to 40 fill the last page, so that slot 40
// can be seen and edited like every other.
constexpr int kLastTop = kEventSlots - kRows + 1;
constexpr std::string_view kColumnHead =
    "T Su Mo Tu We Th Fr Sa Start End   ME  SE  RD  BT CST   CBDPRSFNHAOI#MQ  PSDE";

// The key line, cut where the screen ends.
constexpr std::array<LegendEntry, 6> kLegend = {{{"F2", "-Inactive  "},
                                                 {"DEL", "ete  "},
                                                 {"INS", "ert  "},
                                                 {"RET", "-Edit  "},
                                                 {"F10", "-Copy  "},
                                                 {"ESC", "-Quit                      "}}};


// A copy or an insertion that finds no free slot says so (under the key's
// name) instead of landing on an event.
void ShowScheduleFull(std::string_view title) {
  Beep();
  ShowLimitBox(title, "Sorry, but Tovrin is limited to 40 events...", 58);
}

struct EventEditor {
  EventSchedule& schedule;
  std::string fileName;
  bool changed = false;
  int top = 1;  // the slot in the first row; the cursor row is the current item

  int CurrentSlot() const { return top + CurrentItem() - 1; }
  // Shows the view from first with the cursor on row.
  void Show(int first, int row) {
    top = first;
    SetCurrentItem(row);
  }
  // Shows slot n with the cursor on it.
  void ShowSlot(int n) {
    if (n <= kRows) {
      Show(1, n);
    } else if (n < kEventSlots) {
      Show(kLastTop - 1, n - kLastTop + 2);
    } else {
      Show(kLastTop, kRows);
    }
  }
};

std::string NumberIn(int number, int width) { return PadRight(std::to_string(number), width); }

std::string EventRow(const Event& e) {
  if (e.IsFree()) return std::string(kRowWidth, ' ');
  std::string row = e.Active ? " " : "I";
  row += e.Tag;
  row += ' ';
  for (const bool on : e.Days) {
    row += on ? kMarkOn : '-';
    row += "  ";
  }
  row += PadRight(e.StartTime.str(), 6) + PadRight(e.EndTime.str(), 6);
  row += NumberIn(e.MailLevel, 4) + NumberIn(e.ExitLevel, 4) + NumberIn(e.RetryDelay, 4) +
         NumberIn(e.BusyTries, 3);
  row += PadRight(e.CostMatch.str(), 6);
  row += FlagsShown(e) + "  ";
  for (const bool any : {HasEntries(e.Polls), HasEntries(e.Semaphores), HasEntries(e.Deny),
                         HasEntries(e.Except)}) {
    row += any ? kMarkEntry : ' ';
  }
  // Values wider than their columns never push the row out of the box.
  return PadRight(Truncate(row, kRowWidth), kRowWidth);
}

void ShowRows(EventEditor& editor) {
  for (int row = 1; row <= kRows; ++row) {
    const int slot = editor.top + row - 1;
    AddListItem(EventRow(editor.schedule.Slot(slot)), kRowX, kFirstRowY + row - 1, "", 1, 24,
                false, kRowTopic);
  }
  ShowItems();
  ForgetItems();
}

// Edits slot n; a slot that comes out of it without a tag is cleared whole,
// so that an event made there later starts from the defaults.
void EditSlot(EventEditor& editor, int n) {
  editor.changed = true;
  EditEvent(editor.schedule, n, editor.changed);
  if (editor.schedule.Slot(n).IsFree()) ClearEvent(editor.schedule, n);
}

void ToggleInactive(EventEditor& editor) {
  const int n = editor.CurrentSlot();
  Event& event = editor.schedule.Slot(n);
  if (IsStandardEvent(editor.schedule, n) || event.IsFree()) return;
  event.Active = !event.Active;
  editor.changed = true;
}

void DeleteEvent(EventEditor& editor) {
  const int n = editor.CurrentSlot();
  if (IsStandardEvent(editor.schedule, n)) return;
  if (!ConfirmDelete()) return;
  ClearEvent(editor.schedule, n);
  editor.changed = true;
}

void CopyEvent(EventEditor& editor) {
  const int target = FirstFreeSlot(editor.schedule);
  if (target == 0) {
    ShowScheduleFull("Copy");
    return;
  }
  Event& copy = editor.schedule.Slot(target);
  copy = editor.schedule.Slot(editor.CurrentSlot());
  copy.Tag = kNoTag;
  editor.ShowSlot(target);
  ShowRows(editor);
  EditSlot(editor, target);
}

void MoveView(EventEditor& editor, int result) {
  const int row = CurrentItem();
  switch (result) {
    case result::kUpAtTop: editor.Show(std::max(1, editor.top - 1), 1); break;
    case result::kDownAtBottom: editor.Show(std::min(kLastTop, editor.top + 1), kRows); break;
    case result::kPgUp:
      if (editor.top - kPage >= 1) {
        editor.Show(editor.top - kPage, row);
      } else {
        editor.Show(1, std::max(1, row - kPage));
      }
      break;
    case result::kPgDn:
      if (editor.top + kPage <= kLastTop) {
        editor.Show(editor.top + kPage, row);
      } else {
        editor.Show(kLastTop, std::min(kRows, row + kPage));
      }
      break;
    case result::kHome: editor.Show(1, 1); break;
    case result::kIns:
      if (FirstFreeSlot(editor.schedule) == 0) {
        ShowScheduleFull("Insert");
        break;
      }
      [[fallthrough]];
    case result::kEnd: editor.ShowSlot(FirstFreeSlotForView(editor.schedule)); break;
    default: break;
  }
}

// Asks on the help line whether to save; true for Y.
bool SaveWanted() {
  const LegendEntry question[] = {{"", "Press "},
                                  {"Y", " to save eventconfig                              "}};
  ShowKeyLegend(question);
  Beep();
  return AwaitAnswer("YN") == 'Y';
}

// Leaving: true when the editor may close. A save that fails has shown why,
// and the schedule stays on screen to be saved again or left.
bool MayLeave(EventEditor& editor) {
  if (!editor.changed || !SaveWanted()) return true;
  return WriteEventFile(editor.fileName, editor.schedule);
}

void RunEditor(EventEditor& editor, int notLoaded) {
  SetCurrentItem(1);
  for (;;) {
    SortEvents(editor.schedule);
    ShowRows(editor);
    ShowKeyLegend(kLegend);
    if (notLoaded > 0) {
      ReportEntriesNotLoaded(editor.fileName, notLoaded);
      notLoaded = 0;
    }
    const int result = ListSelect(kRows, false);
    if (result == result::kEsc) {
      if (MayLeave(editor)) return;
    } else if (result >= 1 && result <= kRows) {
      EditSlot(editor, editor.CurrentSlot());
    } else if (result == result::kF2) {
      ToggleInactive(editor);
    } else if (result == result::kDel) {
      DeleteEvent(editor);
    } else if (result == result::kF10) {
      CopyEvent(editor);
    } else {
      MoveView(editor, result);
    }
  }
}

}  // namespace

void EventManager(const ConfigRecord& record) {
  const auto schedule = std::make_unique<EventSchedule>();
  const int callerItem = CurrentItem();
  OpenWindow(0, 0, kScreenColumns - 1, kScreenRows - 1);
  EventEditor editor{.schedule = *schedule, .fileName = EventFileName(record)};
  InitEventSchedule(editor.schedule);
  int notLoaded = 0;
  const ControlFileRead read = ReadEventFile(editor.fileName, editor.schedule, notLoaded);
  if (read == ControlFileRead::kFailed) {
    CloseWindow(true);
    return;
  }
  editor.changed = read == ControlFileRead::kCreated;
  OpenFlatBox(0, 0, kScreenColumns - 1, kScreenRows - 2, kBoxAttr, kTitleAttr, editor.fileName);
  const Palette& c = Colors();
  WriteAt(2, 1, kColumnHead, c.Black, c.LightGray);
  RunEditor(editor, notLoaded);
  HideCursor();
  CloseWindow(true);
  CloseWindow(true);
  SetCurrentItem(callerItem);
}

}  // namespace tvr
