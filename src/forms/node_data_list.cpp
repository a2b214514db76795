// The node data list: the 100 Nodedata entries of the main configuration, 18
// at a time, each shown by its address with "I" in front of an inactive one.
// Entries are edited in a form, copied into the first free entry, deleted in
// place (the free entry stays where it was), switched inactive and sorted by
// address. The key legend on the help line stays while the list runs: its
// rows have no help text.
#include "forms/node_data_list.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include "config/net_address.h"
#include "forms/scrolling_list.h"
#include "ui/item_table.h"
#include "ui/line_functions.h"
#include "ui/messages.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr Rect kBox{3, 2, 30, 21};
constexpr std::string_view kTitle = "Nodes";

constexpr int kEntries = static_cast<int>(std::tuple_size_v<decltype(ConfigRecord::Nodedata)>);
constexpr int kRows = 18;
constexpr int kLastTop = kEntries - kRows + 1;  // entries 83-100 fill the last page
constexpr int kRowX = 5;
constexpr int kFirstRowY = 3;
constexpr int kRowWidth = 24;
constexpr int kTopic = 5377;

constexpr LegendEntry kLegend[] = {
    {"DEL RET", "-Edit "}, {"F2-", "Inactive "}, {"F3-", "Sort "},
    {"F10", "-Copy "},     {"ESC", "-Quit"},
};

// The delete confirmation stands right of the list, over its right part.
constexpr int kDeleteBoxColumn = 18;

// A table without a free entry takes no new one and says so.
constexpr std::string_view kFull = "Sorry, but Tovrin is limited to 100 Nodes...";

struct NodeDataList {
  ConfigRecord& record;
  ListView view{.entries = kEntries, .rows = kRows};

  NodedataSlot& At(int entry) { return record.Nodedata[static_cast<std::size_t>(entry - 1)]; }
};

std::string RowLabel(const NodedataSlot& slot) {
  return PadRight((slot.active ? " " : "I") + FormatAddress(slot.address), kRowWidth);
}

void AddRows(NodeDataList& list) {
  ShowKeyLegend(kLegend);
  for (int row = 1; row <= kRows; ++row) {
    AddMenuItemKeepingHelpLine(RowLabel(list.At(list.view.top + row - 1)), kRowX, kFirstRowY + row - 1,
                       kTopic);
  }
}

// The rows as they stand now, left on the screen under a box that opens
// over the list.
void DrawRows(NodeDataList& list) {
  AddRows(list);
  ShowItems();
  ForgetItems();
}

// The first free entry among 1 to last, or 0.
int FirstFree(NodeDataList& list, int last) {
  for (int entry = 1; entry <= last; ++entry) {
    if (!IsSlotUsed(list.At(entry))) return entry;
  }
  return 0;
}

// Brings entry into view on the given row, or as near to it as the ends of
// the table allow.
void ShowEntryNear(NodeDataList& list, int entry, int row) {
  const int top = std::clamp(entry - row + 1, 1, kLastTop);
  list.view.ShowTop(top, entry - top + 1);
}

void EditAtCursor(NodeDataList& list) {
  list.record.changed = true;
  EditNodeDataEntry(list.record, list.view.CursorEntry());
}

void DeleteAtCursor(NodeDataList& list) {
  DrawRows(list);
  if (!ConfirmDelete(kDeleteBoxColumn)) return;
  NodedataSlot& slot = list.At(list.view.CursorEntry());
  const bool active = slot.active;
  slot = NodedataSlot{};
  slot.active = active;
  list.record.changed = true;
}

void SwitchInactive(NodeDataList& list) {
  NodedataSlot& slot = list.At(list.view.CursorEntry());
  slot.active = !slot.active;
  list.record.changed = true;
}

void SortByAddress(NodeDataList& list) {
  SortAddressSlots(std::span<NodedataSlot>(list.record.Nodedata),
                   [](const NodedataSlot& slot) -> const NetAddress& { return slot.address; });
  list.record.changed = true;
}

// The entry under the cursor, whole, into the first free entry, which is
// then edited; a full table is reported and left as it is. A copy left
// without a change is taken back, so that Esc abandons the new entry.
void CopyAtCursor(NodeDataList& list) {
  const int target = FirstFree(list, kEntries);
  if (target == 0) {
    DrawRows(list);
    ShowLimitBox("Copy", kFull);
    return;
  }
  const NodedataSlot freeEntry = list.At(target);
  const NodedataSlot copy = list.At(list.view.CursorEntry());
  list.At(target) = copy;
  list.record.changed = true;
  DrawRows(list);
  EditNodeDataEntry(list.record, target);
  if (list.At(target) == copy) list.At(target) = freeEntry;
}

// The cursor onto the first free entry, where Enter makes a new one, with
// the entry above it in view; a full table is reported.
void GoToFreeEntry(NodeDataList& list) {
  const int target = FirstFree(list, kEntries);
  if (target == 0) {
    DrawRows(list);
    ShowLimitBox("Insert", kFull);
    return;
  }
  ShowEntryNear(list, target, 3);
}

// The entry before the first free one among 1 to 99 (entry 99 when those are
// all used), on the second row; the first two entries are shown from the top.
void GoToLastInRow(NodeDataList& list) {
  int firstFree = FirstFree(list, kEntries - 1);
  if (firstFree == 0) firstFree = kEntries;
  ShowEntryNear(list, firstFree <= 2 ? firstFree : firstFree - 1, 2);
}

constexpr ListKey<NodeDataList> kListKeys[] = {
    {result::kPgDn,
     [](NodeDataList& l) {
       if (l.view.top + kRows > kLastTop) {
         l.view.ShowTop(kLastTop, kRows);
       } else {
         l.view.top += kRows;
       }
     }},
    {result::kEnd, GoToLastInRow},
    {result::kIns, GoToFreeEntry},
    {result::kDel, DeleteAtCursor},
    {result::kF2, SwitchInactive},
    {result::kF3, SortByAddress},
    {result::kF10, CopyAtCursor},
};

constexpr ListEditor<NodeDataList> kEditor{
    .addRows = AddRows, .editAtCursor = EditAtCursor, .keys = kListKeys};

}  // namespace

void EditNodeDataList(ConfigRecord& record) {
  NodeDataList list{.record = record};
  OpenWindow(0, 0, kScreenColumns - 1, kScreenRows - 1);
  OpenTitledBox(kBox.x1, kBox.y1, kBox.x2, kBox.y2, kBoxAttr, kTitleAttr, kTitle);
  RunListEditor(list, list.view, kEditor);
  CloseWindow(true);
  CloseWindow(true);
}

}  // namespace tvr
