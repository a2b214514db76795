// The route list: the 250 entries of the route file, 20 rows at a time over
// the whole desktop, edited in their rows, inserted, deleted and saved on
// leaving.
#include "forms/routing_manager.h"

#include <memory>
#include <string>

#include "forms/routing_entry_editor.h"
#include "forms/routing_file.h"
#include "forms/routing_table.h"
#include "forms/scrolling_list.h"
#include "ui/control_file.h"
#include "ui/item_table.h"
#include "ui/line_editor.h"
#include "ui/line_functions.h"
#include "ui/messages.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr std::string_view kTitle = "Routing Information : ";
constexpr std::string_view kColumnHeads = "FILES Flavour ToNode             ForNodes";
constexpr int kRows = 20;
// 250 - 20 + 1, so the last page shows entries 231 to 250 with no empty rows below.
constexpr int kLastTop = kRouteEntries - kRows + 1;  // 231
constexpr int kRowX = 2;
constexpr int kFirstRowY = 2;
constexpr int kRowTopic = 6657;
constexpr int kLabelWidth = 76;
constexpr int kFlavourWidth = 8;
// The label has 6 columns for the kind and 8 for the flavour, so the to-node starts at 14 and the
// for-nodes at 33. The entry editor uses the same offsets; change them together.
constexpr int kForNodesColumn = 33;  // in the label

// Key and text are shown next to each other, so "DEL" and "ete " read as one word.
constexpr LegendEntry kLegend[] = {
    {"F1", "-Help "}, {"DEL", "ete "}, {"INS", "ert "}, {"ESC", "-Quit"}};
constexpr LegendEntry kSaveQuestion[] = {{"", "Press "}, {"Y", " to save Route Information"}};

constexpr MessageLine kFullLines[] = {
    {10, 6, "This version is limited to 250 entries, sorry."},
    {10, 7, "I'll try to change this as soon as possible..."},
    {21, 8, " Press almost any key..."},
};
constexpr MessageBox kFullBox{
    .x1 = 8, .y1 = 5, .x2 = 57, .y2 = 9, .title = "Insert", .lines = kFullLines};

constexpr MessageLine kHelpLines[] = {
    {10, 4, "Routes Mail addressed to [ForNodes] through [ToNode]."},
    {10, 5, "You must specify at least 2 entries, a mail-destination"},
    {10, 6, "[ForNodes] and a final pkt-destination [toNode]."},
    {10, 8, "It's possible to do a kind of HUB-routing, but"},
    {10, 9, "without nodelist-checking it can do junk!"},
    {11, 11, "NRM 2:2448/100 2:2448/1*"},
    {12, 12, "All mail for 2:2448/1, 2:2448/1?, 2:2448/1??"},
    {12, 13, "and 2:2448/1??? is packed for 2:2448/100."},
    {10, 15, "If you add a ! in front of an address, this address"},
    {10, 16, "will be excluded."},
    {11, 18, "NRM 2:2448/0 2:2448/* !2:2448/400 !2:2448/410"},
    {12, 19, "Routes mail for net 2:2448 to 2:2448/0, but"},
    {12, 20, "not for 2:2448/400 and 2:2448/410."},
    {26, 21, "Press almost any key..."},
};
constexpr MessageBox kHelpBox{
    .x1 = 8, .y1 = 3, .x2 = 66, .y2 = 22, .title = "Help", .lines = kHelpLines};

// What the key actions share while the list runs. The file name is a view and the table a
// reference, so both must outlive this struct; EditRouting's caller holds the name and EditRouting
// the table.
struct RouteList {
  std::string_view fileName;
  RouteTable& table;
  bool changed = false;
  ListView view{.entries = kRouteEntries, .rows = kRows};

  RouteEntry& CursorRoute() { return RouteAt(table, view.CursorEntry()); }
  static int RowY(int row) { return kFirstRowY + row - 1; }
};

std::string RowLabel(const RouteEntry& entry) {
  if (!entry.Used()) return std::string(kLabelWidth, ' ');
  std::string label;
  if (entry.kind == kRouteComment) {
    label = ";;    " + entry.forNodes.str();
  } else {
    label = entry.kind == kFileRoute ? "FILES " : "      ";
    label += PadRight(FlavourKeyword(entry.flavour), kFlavourWidth) + entry.toNode.str();
    label = PadRight(label, kForNodesColumn) + entry.forNodes.str();
  }
  // Only the label is cut to 76 columns. The entry keeps its full text, which can be up to 221
  // characters.
  return PadRight(Truncate(label, kLabelWidth), kLabelWidth);
}

// Adds the 20 visible rows to the item table and draws them. Callers follow it with ForgetItems,
// so that the next call starts from an empty item table.
void ShowRows(RouteList& list) {
  for (int row = 1; row <= kRows; ++row) {
    const RouteEntry& entry = RouteAt(list.table, list.view.top + row - 1);
    AddListItem(RowLabel(entry), kRowX, RouteList::RowY(row), "", 1, 24, false, kRowTopic);
  }
  ShowItems();
}

void EditAtCursor(RouteList& list) {
  // The current item is read after the rows were forgotten, so this relies on ForgetItems leaving
  // it alone.
  if (EditRouteEntry(list.CursorRoute(), RouteList::RowY(CurrentItem()))) list.changed = true;
}

void DeleteAtCursor(RouteList& list) {
  if (!ConfirmDelete()) return;
  list.CursorRoute() = RouteEntry{};
  // Closing up moves the later entries forward, so no gap stays where the route was.
  CloseUpRoutes(list.table);
  list.changed = true;
}

// Room for a new entry at the cursor, edited in the cursor's row. Abandoning
// it puts the table and the cursor back as they were.
void InsertAtCursor(RouteList& list) {
  // Tested before anything is moved, as making room needs a free entry to use up.
  if (FirstFreeRoute(list.table) == 0) {
    ShowMessageBox(kFullBox);
    return;
  }
  // Making room can move many entries, so undoing it restores a full copy instead of moving them
  // back.
  const RouteTable before = list.table;
  const int top = list.view.top;
  const int row = CurrentItem();
  // MakeRouteRoom returns where the new entry is. If that is above the cursor, the cursor goes up
  // one row, or from row 1 the page moves instead: with top 40 and row 1, a new entry at 39 makes
  // top 39. Top cannot drop below 1 here, because an entry above the cursor exists.
  if (MakeRouteRoom(list.table, list.view.CursorEntry()) < list.view.CursorEntry()) {
    // The new entry stands just above the cursor's: follow it.
    if (row > 1) {
      SetCurrentItem(row - 1);
    } else {
      --list.view.top;
    }
  }
  // The shifted rows must be on screen before the editor writes its fields into one of them.
  ShowRows(list);
  ForgetItems();
  if (EditRouteEntry(list.CursorRoute(), RouteList::RowY(CurrentItem()))) {
    list.changed = true;
    return;
  }
  list.table = before;
  list.view.ShowTop(top, row);
}

void PageDown(RouteList& list) {
  // From top 201 a page down gives 221. From 221 it would give 241, past 231, so the last page is
  // shown with the cursor on entry 250.
  if (list.view.top + kRows > kLastTop) {
    list.view.ShowTop(kLastTop, kRows);
  } else {
    list.view.top += kRows;
  }
}

// To the first free entry (entry 250 when no other is free).
void GoToEnd(RouteList& list) {
  int first = FirstFreeRoute(list.table);
  if (first == 0) first = kRouteEntries;
  // The page cannot start after 231, so the cursor moves down within it: a first free entry of 240
  // is shown on row 10.
  if (first > kLastTop) {
    list.view.ShowTop(kLastTop, first - kLastTop + 1);
  } else if (first < 3) {
    list.view.ShowTop(1, first);
  } else {
    list.view.ShowTop(first - 2, 2);
  }
}

// Asks on the help line; true when the list may close: the answer N, or Y
// and the file saved. A failed save has been reported and keeps the list open.
bool SaveOnLeaving(RouteList& list) {
  // An unchanged table closes without a question.
  if (!list.changed) return true;
  ShowHelpLineLegend(kSaveQuestion);
  Beep();
  if (AwaitAnswer("YN") == 'N') return true;
  if (WriteRouteFile(list.table, list.fileName)) return true;
  // The question has replaced the key legend on the help line, so it is put back for the list that
  // stays open.
  ShowHelpLineLegend(kLegend);
  return false;
}

// The keys this list handles itself. Any other key result falls through to ScrollList in
// RunRouteList.
constexpr ListKey<RouteList> kListKeys[] = {
    {result::kDel, DeleteAtCursor},
    {result::kIns, InsertAtCursor},
    {result::kF1, [](RouteList&) { ShowMessageBox(kHelpBox); }},
    {result::kPgDn, PageDown},
    {result::kEnd, GoToEnd},
};

// Draws the rows anew on every pass, so an action only has to change the table, the view or the
// current item. It ends only through Esc, once SaveOnLeaving agrees.
void RunRouteList(RouteList& list) {
  SetCurrentItem(1);
  for (;;) {
    ShowRows(list);
    const int result = ListSelect(kRows, false);
    ForgetItems();
    if (result == result::kEsc) {
      if (SaveOnLeaving(list)) return;
      continue;
    }
    // Results from 1 to 20 are the number of the chosen row; keys have results outside that range.
    if (result >= 1 && result <= kRows) {
      EditAtCursor(list);
      continue;
    }
    bool answered = false;
    for (const ListKey<RouteList>& key : kListKeys) {
      if (key.result != result) continue;
      key.act(list);
      answered = true;
      break;
    }
    if (!answered) ScrollList(result, list.view);
  }
}

}  // namespace

void EditRouting(std::string_view routeFileName) {
  if (routeFileName.empty()) return;
  // The table lives here until the list closes, and the list works on it directly by reference.
  const auto table = std::make_unique<RouteTable>();
  int notLoaded = 0;
  const ControlFileRead read = ReadRouteFile(routeFileName, *table, notLoaded);
  if (read == ControlFileRead::kFailed) return;
  // A file that was just created starts as changed, so leaving asks about saving even when no
  // route was entered.
  RouteList list{
      .fileName = routeFileName, .table = *table, .changed = read == ControlFileRead::kCreated};

  ShowHelpLineLegend(kLegend);
  OpenFlatBox(0, 0, kScreenColumns - 1, 22, kBoxAttr, kTitleAttr,
              std::string(kTitle) + std::string(routeFileName));
  WriteAt(kRowX, 1, kColumnHeads, Colors().Black, Colors().LightGray);
  // The list is drawn behind the message about the entries the table could not take.
  if (notLoaded > 0) {
    // The current item is set before drawing because it may still be one left by the menu.
    SetCurrentItem(1);
    ShowRows(list);
    ForgetItems();
    ReportEntriesNotLoaded(routeFileName, notLoaded);
  }
  RunRouteList(list);
  CloseWindow(true);
}

}  // namespace tvr
