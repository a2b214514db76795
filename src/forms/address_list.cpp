// The address list: the system's 256 AKAs with their domains, 17 at a time
// in a scrolling window. Entry 1 is the main address. Deleting and inserting
// close the list up again, so that the used entries stand together from
// entry 1; F3 sorts every entry behind the main address.
#include <span>
#include <string>

#include "config/net_address.h"
#include "forms/address_lists.h"
#include "forms/scrolling_list.h"
#include "ui/item_table.h"
#include "ui/line_editor.h"
#include "ui/line_functions.h"
#include "ui/messages.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr Rect kBox{7, 2, 53, 21};
constexpr std::string_view kTitle = "AKAs";
constexpr std::string_view kColumnHead = "Node                    Domain";
constexpr int kColumnHeadX = 13;
constexpr int kColumnHeadY = 3;
constexpr int kLegendX = 9;  // on the bottom border

constexpr int kEntries = 256;
constexpr int kRows = 17;
constexpr int kLastTop = kEntries - kRows + 1;  // entries 240-256 fill the last page
constexpr int kRowX = 9;
constexpr int kFirstRowY = 4;
constexpr std::string_view kRowHelp = "Your addresses (first is mainaddres, max 256 <g>)";
constexpr int kRowTopic = 257;

// A row: the entry number in 4 columns, the address up to column 28, the
// first 15 characters of the domain up to column 43.
constexpr int kNumberWidth = 4;
constexpr int kAddressEnd = 28;
constexpr int kDomainShown = 15;
constexpr int kRowWidth = 43;

// Where an entry is edited on its row. The address field holds the longest
// address there is, 65535:65535/65535.65535.
constexpr int kAddressX = 13;
constexpr int kAddressWidth = 23;
constexpr int kAddressCapacity = 23;
constexpr int kDomainX = 37;
constexpr int kDomainWidth = 15;
constexpr int kDomainCapacity = static_cast<int>(decltype(AkaSlot::domain)::kCapacity);
// In the file the domain follows the address after an at-sign up to a comment:
// a ";" in it would cut it short when the file is read again.
constexpr std::string_view kDomainRefused = ";";

constexpr std::string_view kFull = "Sorry, but Tovrin is limited to 256 AKAs...";

using Entries = std::span<AkaSlot, kEntries>;

struct AddressList {
  ConfigRecord& record;
  Entries entries;
  ListView view{.entries = kEntries, .rows = kRows};

  AkaSlot& At(int entry) { return entries[static_cast<std::size_t>(entry - 1)]; }
  int CursorEntry() const { return view.CursorEntry(); }
  int RowY(int row) const { return kFirstRowY + row - 1; }
};

std::string RowLabel(int entry, const AkaSlot& slot) {
  std::string label = PadRight(std::to_string(entry), kNumberWidth);
  label = PadRight(label + FormatAddress(slot.address), kAddressEnd);
  return PadRight(label + std::string(Truncate(slot.domain.str(), kDomainShown)), kRowWidth);
}

void AddRows(AddressList& list) {
  for (int row = 1; row <= kRows; ++row) {
    const int entry = list.view.top + row - 1;
    AddMenuItem(RowLabel(entry, list.At(entry)), kRowX, list.RowY(row), kRowHelp, kRowTopic);
  }
}

void DrawFrameTexts() {
  const Palette& c = Colors();
  WriteAt(kColumnHeadX, kColumnHeadY, kColumnHead, c.Black, c.LightGray);
  WriteAt(kLegendX, kBox.y2, " F3", c.Red, c.LightGray);
  WriteAt(OutputX(), kBox.y2, " - Sort ", c.Black, c.LightGray);
}

// One pass that closes one gap: every free entry takes the one behind it.
void CloseUp(Entries entries) {
  for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
    if (!IsSlotUsed(entries[i])) {
      entries[i] = entries[i + 1];
      entries[i + 1] = AkaSlot{};
    }
  }
  if (!IsSlotUsed(entries.back())) entries.back() = AkaSlot{};
}

bool IsFull(Entries entries) {
  for (const AkaSlot& slot : entries) {
    if (!IsSlotUsed(slot)) return false;
  }
  return true;
}

// Frees a place for a new entry in front of the one under the cursor and
// returns it. The used entries from the cursor on move down into the next
// free entry behind them. When the only free entries lie above the cursor
// (left there by erased addresses), the entries between the nearest of them
// and the cursor move up instead, so that nothing is pushed off the end of
// the table and the new entry still stands just before the cursor's entry.
int MakeRoom(AddressList& list, int entry) {
  if (!IsSlotUsed(list.At(entry))) return entry;
  int freeEntry = entry + 1;
  while (freeEntry <= kEntries && IsSlotUsed(list.At(freeEntry))) ++freeEntry;
  if (freeEntry <= kEntries) {
    for (int e = freeEntry; e > entry; --e) list.At(e) = list.At(e - 1);
    list.At(entry) = AkaSlot{};
    return entry;
  }
  freeEntry = entry - 1;
  while (IsSlotUsed(list.At(freeEntry))) --freeEntry;  // the table is not full
  for (int e = freeEntry; e < entry - 1; ++e) list.At(e) = list.At(e + 1);
  list.At(entry - 1) = AkaSlot{};
  return entry - 1;
}

// The row label of an entry drawn highlighted, while it is being edited.
void DrawEditedRow(AddressList& list, int entry, int y) {
  const MenuColors& mc = MenuColor();
  WriteCells(kRowX, y, Attr(mc.highlightFg, mc.highlightBg), RowLabel(entry, list.At(entry)));
}

// The address, and when it was left with Enter, the domain. An address
// erased to nothing leaves the entry free where it stands.
void EditEntry(AddressList& list, int entry, int y) {
  list.record.changed = true;
  AkaSlot& slot = list.At(entry);
  std::string address = FormatAddress(slot.address);
  if (EditChecked(kAddressX, y, kAddressWidth, kAddressCapacity, address, AddressPartsFit) ==
      EditExit::kEnter) {
    slot.address = ParseAddress(address);
    DrawEditedRow(list, entry, y);
    std::string domain = slot.domain.str();
    if (EditText(kDomainX, y, kDomainWidth, kDomainCapacity, domain, kDomainRefused) ==
        EditExit::kEnter) {
      slot.domain = domain;
    }
  }
  HideCursor();
}

void EditAtCursor(AddressList& list) {
  EditEntry(list, list.CursorEntry(), list.RowY(CurrentItem()));
}

void DeleteAtCursor(AddressList& list) {
  // The rows stay on the screen around the question.
  RedrawItems();
  if (!ConfirmDelete()) return;
  list.At(list.CursorEntry()) = AkaSlot{};
  list.record.changed = true;
  CloseUp(list.entries);
}

void InsertAtCursor(AddressList& list) {
  if (IsFull(list.entries)) {
    ShowLimitBox("Insert", kFull);
    return;
  }
  const int entry = MakeRoom(list, list.CursorEntry());
  if (entry < list.CursorEntry()) {
    // The new entry stands one above the cursor's: follow it.
    if (CurrentItem() > 1) {
      SetCurrentItem(CurrentItem() - 1);
    } else {
      --list.view.top;
    }
  }
  AddRows(list);
  ShowItems();
  ForgetItems();
  EditAtCursor(list);
  CloseUp(list.entries);
  list.record.changed = true;
}

void SortBehindMainAddress(AddressList& list) {
  SortAddressSlots(list.entries.subspan(1),
                   [](const AkaSlot& slot) -> const NetAddress& { return slot.address; });
  list.record.changed = true;
}

int LastUsedEntry(AddressList& list) {
  for (int e = kEntries; e > 1; --e) {
    if (IsSlotUsed(list.At(e))) return e;
  }
  return 1;
}

// The keys the address list answers in its own way: PgDn takes the last page
// as soon as a page on would reach it, End goes to the last used entry, and
// Del, Ins and F3 edit the table.
constexpr ListKey<AddressList> kListKeys[] = {
    {result::kPgDn,
     [](AddressList& l) {
       if (l.view.top + kRows >= kLastTop) {
         l.view.ShowTop(kLastTop, kRows);
       } else {
         l.view.top += kRows;
       }
     }},
    {result::kEnd,
     [](AddressList& l) {
       const int last = LastUsedEntry(l);
       if (last <= kLastTop) {
         l.view.ShowTop(last, 1);
       } else {
         l.view.ShowTop(kLastTop, last - kLastTop + 1);
       }
     }},
    {result::kDel, DeleteAtCursor},
    {result::kIns, InsertAtCursor},
    {result::kF3, SortBehindMainAddress},
};

constexpr ListEditor<AddressList> kEditor{
    .addRows = AddRows, .editAtCursor = EditAtCursor, .keys = kListKeys};

}  // namespace

void EditAddressList(ConfigRecord& record) {
  AddressList list{.record = record, .entries = Entries(record.AKA)};
  OpenTitledBox(kBox.x1, kBox.y1, kBox.x2, kBox.y2, kBoxAttr, kTitleAttr, kTitle);
  DrawFrameTexts();
  RunListEditor(list, list.view, kEditor);
  CloseWindow(true);
}

}  // namespace tvr
