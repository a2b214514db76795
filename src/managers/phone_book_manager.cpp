// The phone book manager: one system at a time in a form, paged with Left and
// Right, browsed in a list, inserted, copied, deleted, switched inactive and
// sorted; on leaving after a change it asks whether to save, and a save that
// fails keeps the user in the manager.
#include "managers/phone_book_manager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "managers/phone_book_browse.h"
#include "managers/phone_book_file.h"
#include "managers/phone_book_form.h"
#include "managers/phone_book_table.h"
#include "ui/control_file.h"
#include "ui/item_table.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr Rect kBox{1, 3, 75, 11};
constexpr std::string_view kTitlePrefix = "PhoneBook : ";

constexpr LegendEntry kLegend[] = {
    {"DEL", "ete "},    {"INS", "ert "},   {"F2", "-Inactive "}, {"F3", "-Sort "},
    {"F5", "-Browse "}, {"F10", "-Copy "}, {"ESC", "-Quit "},
};
constexpr LegendEntry kSaveQuestion[] = {
    {"", "Press "},
    {"Y", " to save PhoneBook                                    "},
};

constexpr MessageLine kNoFreeEntryLines[] = {
    {22, 6, "Sorry, there is no free entry left."},
    {22, 8, kPressAnyKey},
};
MessageBox NoFreeEntryBox(std::string_view title) {
  return MessageBox{
      .x1 = 20, .y1 = 5, .x2 = 59, .y2 = 9, .title = title, .lines = kNoFreeEntryLines};
}

struct Manager {
  std::string_view fileName;
  PhoneBookTable& table;
  int current = 1;  // the entry the form shows, 1-100
  bool changed = false;
  int formItem = 1;

  PhoneSystem& Current() { return table.At(current); }
};

void Delete(Manager& m) {
  if (!ConfirmDelete()) return;
  m.Current() = PhoneSystem{};
  m.changed = true;
}

// The first free entry from `from` up to last; 0, after telling the user,
// when there is none.
int FreeEntry(const Manager& m, int from, int last, std::string_view action) {
  const int entry = FirstFreeEntry(m.table, from, last);
  if (entry == 0) ShowMessageBox(NoFreeEntryBox(action));
  return entry;
}

// To the first free entry from the current one on below entry 75, else to
// entry 75 itself (also from behind it) when that one is free.
void Insert(Manager& m) {
  int entry = FirstFreeEntry(m.table, m.current, kPackedSystems - 1);
  if (entry == 0) entry = FreeEntry(m, kPackedSystems, kPackedSystems, "Insert");
  if (entry != 0) m.current = entry;
}

// The current system into the first free entry from it on, which becomes current.
void Copy(Manager& m) {
  const int entry = FreeEntry(m, m.current, kPhoneBookSystems, "Copy");
  if (entry == 0) return;
  m.table.At(entry) = m.Current();
  m.current = entry;
  m.changed = true;
}

void Browse(Manager& m) { m.current = BrowsePhoneBook(m.table, m.current); }

void Sort(Manager& m) {
  SortPhoneBook(m.table);
  m.changed = true;
}

void SwitchActive(Manager& m) {
  m.Current().active = !m.Current().active;
  m.changed = true;
}

void Next(Manager& m) { m.current = std::min(m.current + 1, kPhoneBookSystems); }
void Previous(Manager& m) { m.current = std::max(m.current - 1, 1); }

struct KeyAction {
  int result;
  void (*act)(Manager&);
};

// The keys the form answers besides choosing a field. Home and End move the
// highlight to the first and the last field, as in every form.
constexpr KeyAction kKeyActions[] = {
    {result::kDel, Delete}, {result::kIns, Insert},    {result::kF10, Copy},
    {result::kF5, Browse},  {result::kF3, Sort},       {result::kF2, SwitchActive},
    {result::kRight, Next}, {result::kLeft, Previous},
};

// The form until Esc.
void RunSystemForm(Manager& m) {
  for (;;) {
    const int count = CompactPhoneBook(m.table, m.current);
    SetCurrentItem(m.formItem);
    ShowSystemForm(m.Current(), m.current, count);
    const int result = MenuSelect();
    m.formItem = CurrentItem();
    ClearItems();
    RedrawItems();
    if (result == result::kEsc) return;
    if (result >= 1 && result <= kCapabilityItem) {
      if (EditSystemField(result, m.Current())) m.changed = true;
      continue;
    }
    for (const KeyAction& key : kKeyActions) {
      if (key.result == result) {
        key.act(m);
        break;
      }
    }
  }
}

// Asks on the help line; true when the manager may close: the answer was N,
// or Y and the file has been saved.
bool SaveAnswered(Manager& m) {
  ShowKeyLegend(kSaveQuestion);
  Beep();
  for (;;) {
    const PcKey key = ReadKey();
    if (key.IsExtended()) continue;
    if (key.ch == 'N' || key.ch == 'n') return true;
    if (key.ch == 'Y' || key.ch == 'y') return WritePhoneBook(m.fileName, m.table);
  }
}

}  // namespace

void PhoneBookManager(std::string_view fileName) {
  if (fileName.empty()) return;
  const auto table = std::make_unique<PhoneBookTable>();
  int notLoaded = 0;
  const ControlFileRead read = ReadPhoneBook(fileName, *table, notLoaded);
  if (read == ControlFileRead::kFailed) return;
  if (notLoaded > 0) ReportEntriesNotLoaded(fileName, notLoaded);

  Manager m{.fileName = fileName, .table = *table, .changed = read == ControlFileRead::kCreated};
  const int callerItem = CurrentItem();
  ShowKeyLegend(kLegend);
  OpenTitledBox(kBox.x1, kBox.y1, kBox.x2, kBox.y2, kBoxAttr, kTitleAttr,
                std::string(kTitlePrefix) + std::string(fileName));
  for (;;) {
    RunSystemForm(m);
    if (!m.changed || SaveAnswered(m)) break;
    // The save failed and its box has said why: back to the form.
    ShowKeyLegend(kLegend);
  }
  CloseWindow(true);
  SetCurrentItem(callerItem);
}

}  // namespace tvr
