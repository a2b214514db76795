#include "managers/node_data_manager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "managers/node_data_browse.h"
#include "managers/node_data_file.h"
#include "managers/node_data_form.h"
#include "managers/node_data_table.h"
#include "ui/control_file.h"
#include "ui/item_table.h"
#include "ui/line_editor.h"
#include "ui/messages.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr LegendEntry kKeyLine[] = {
    {"DEL", "ete "},       {"INS", "ert "},        {"F2", "-Inactive "}, {"F3", "-SortNode "},
    {"F4", "-SortSysop "}, {"F5", "-Browse "},     {"F10", "-Copy "},
};
// The question on leaving, on a help line blanked behind it.
constexpr LegendEntry kSavePrompt[] = {{"", "Press "}, {"Y", " to save Enhanced NodeData"}};

constexpr Rect kBox{1, 0, 78, 21};
constexpr int kCountEnd = 75;          // the entry count in the lower border ends here
constexpr int kCountFrameStart = 60;   // frame characters restored under it
constexpr std::uint8_t kFrameLine = 205;
constexpr int kStateColumn = 3;        // ACTIVE / INACTIVE in the top border
constexpr std::uint8_t kStateLeft = 181;
constexpr std::uint8_t kStateRight = 198;

struct Manager {
  std::string_view fileName;
  NodeDataTable& table;
  int current = 1;
  int count = 0;
  bool changed = false;

  NodeDataEntry& Entry() { return table[current]; }
};

void ShowBorders(const Manager& m) {
  const Palette& c = Colors();
  const std::uint8_t frame = Attr(c.White, c.LightGray);
  const std::uint8_t text = Attr(c.Black, c.LightGray);
  WriteCells(kCountFrameStart, kBox.y2, frame,
             std::string(static_cast<std::size_t>(kCountEnd - kCountFrameStart + 1),
                         static_cast<char>(kFrameLine)));
  const std::string position =
      " " + std::to_string(m.current) + "/" + std::to_string(m.count) + " ";
  WriteCells(kCountEnd + 1 - static_cast<int>(position.size()), kBox.y2, text, position);

  PutCell(kStateColumn, kBox.y1, kStateLeft, frame);
  WriteCells(kStateColumn + 1, kBox.y1, text,
             m.table[m.current].Active ? "  ACTIVE  " : " INACTIVE ");
  PutCell(kStateColumn + 11, kBox.y1, kStateRight, frame);
}

// Insert and copy land on the first free entry behind the table; with all
// 120 in use there is none, and the user is told instead of an entry being
// overwritten.
void ShowTableFull() {
  const MessageLine lines[] = {
      {kCentered, 10, "All 120 entries are in use."},
      {kCentered, 12, kPressAnyKeyToContinue},
  };
  ShowMessageBox({.x1 = 20, .y1 = 9, .x2 = 59, .y2 = 13, .title = "Full", .lines = lines});
}

void ReportAddressesNotLoaded(std::string_view fileName, int lines) {
  ShowFileWarning(fileName,
                  std::to_string(lines) +
                      (lines == 1 ? " NodeData line holds" : " NodeData lines hold") +
                      " more than 14 addresses.",
                  "Only the first 14 were loaded; a save writes only those.");
}

// The first free entry from the current one on, or 0 when all are in use.
int FirstFree(const Manager& m) {
  if (m.count >= kNodeDataEntries) return 0;
  return std::max(m.current, m.count + 1);
}

void Copy(Manager& m) {
  if (!m.Entry().InUse()) return;
  const int free = FirstFree(m);
  if (free == 0) {
    ShowTableFull();
    return;
  }
  m.table[free] = m.Entry();
  m.current = free;
}

void Insert(Manager& m) {
  const int free = FirstFree(m);
  if (free == 0) {
    ShowTableFull();
    return;
  }
  m.current = free;
}

// A key of the form; false for Esc.
bool ActOnKey(int result, Manager& m) {
  switch (result) {
    case result::kEsc: return false;
    case result::kRight: m.current = std::min(m.current + 1, kNodeDataEntries); break;
    case result::kLeft: m.current = std::max(m.current - 1, 1); break;
    case result::kCtrlHome: m.current = 1; break;
    case result::kCtrlEnd: m.current = std::max(m.count, 1); break;
    case result::kIns: Insert(m); break;
    case result::kF10:
      m.changed = true;
      Copy(m);
      break;
    case result::kDel:
      m.changed = true;
      if (ConfirmDelete()) ClearNodeEntry(m.table, m.current);
      break;
    case result::kF2:
      m.changed = true;
      m.Entry().Active = !m.Entry().Active;
      break;
    case result::kF3:
      m.changed = true;
      SortNodesByAddress(m.table);
      break;
    case result::kF4:
      m.changed = true;
      SortNodesBySysop(m.table);
      break;
    case result::kF5: m.current = BrowseNodes(m.table, m.current); break;
    default:
      if (result >= 1 && result <= kNodeFormRows) {
        m.changed = true;
        EditNodeField(result, m.Entry());
        HideCursor();
      }
      break;
  }
  return true;
}

// Asks whether to save; true when the manager may close (the file was
// written, or the user does not want it written).
bool SaveOnLeaving(const Manager& m) {
  if (!m.changed) return true;
  ShowHelpLineLegend(kSavePrompt);
  Beep();
  if (AwaitAnswer("YN") == 'N') return true;
  return WriteNodeDataFile(m.fileName, m.table);
}

void RunManager(Manager& m) {
  OpenTitledBox(kBox.x1, kBox.y1, kBox.x2, kBox.y2, kBoxAttr, kTitleAttr,
                "NodeData : " + std::string(m.fileName));
  SetCurrentItem(1);
  for (;;) {
    // The legend is written again on every pass: a path check's prompt on
    // the help line would otherwise leave it blank.
    ShowKeyLegend(kKeyLine);
    // An entry typed into a free place behind the table moves up to the
    // others here; the form goes with it so that what is typed next lands in it.
    m.count = CompactNodeData(m.table, &m.current);
    ShowBorders(m);
    SetTextColor(Colors().Black);
    SetTextBackground(Colors().LightGray);
    ShowNodeForm(m.Entry());
    ShowItems();
    HideCursor();
    const int result = MenuSelect();
    ClearItems();
    // The labels stay drawn under every box and editor an action opens.
    RedrawItems();
    if (!ActOnKey(result, m) && SaveOnLeaving(m)) break;
  }
  CloseWindow(true);
}

}  // namespace

void NodeDataManager(std::string_view fileName) {
  if (fileName.empty()) return;
  const int callerItem = CurrentItem();
  auto table = std::make_unique<NodeDataTable>();
  NodeDataReadReport report;
  if (!ReadNodeDataFile(fileName, *table, report)) return;
  if (report.entriesNotLoaded > 0) ReportEntriesNotLoaded(fileName, report.entriesNotLoaded);
  if (report.linesWithTooManyAddresses > 0) {
    ReportAddressesNotLoaded(fileName, report.linesWithTooManyAddresses);
  }
  Manager manager{.fileName = fileName, .table = *table};
  RunManager(manager);
  SetCurrentItem(callerItem);
}

}  // namespace tvr
