// The nodelist control list: the 300 entries of TVRNODE.CFG, 20 rows at a
// time over the whole desktop, with the nodelist path in the lower border;
// edited in their rows, copied and deleted, and on leaving saved and, if the
// user wants, compiled with TVRNODE.EXE.
#include "managers/nodelist_manager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "managers/nodelist_entry_editor.h"
#include "managers/nodelist_file.h"
#include "platform/dos_path.h"
#include "tools/run_program.h"
#include "ui/control_file.h"
#include "ui/item_table.h"
#include "ui/line_editor.h"
#include "ui/line_functions.h"
#include "ui/messages.h"
#include "ui/palette.h"
#include "ui/path_check.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr std::string_view kTitle = "NodeListControl : ";
constexpr std::string_view kColumnHeads = "Type      Domain   Zone:Net   NodeListFiles";
constexpr std::string_view kCompiler = "TVRNODE.EXE";
constexpr int kRows = 20;
constexpr int kLastView = kNodeListEntries - kRows + 1;  // 281
constexpr int kRowX = 2;
constexpr int kFirstRowY = 2;
constexpr int kRowTopic = 6401;
constexpr int kLabelWidth = 76;
constexpr int kBorderY = 22;

// The path in the lower border: whole while it is shorter than 60 characters.
constexpr std::size_t kPathShown = 60;
constexpr std::size_t kPathCut = 56;

constexpr LegendEntry kLegend[] = {{"DEL", "ete "},
                                   {"INS", "ert "},
                                   {"F3", "-NodeListPath "},
                                   {"F10", "-Copy "},
                                   {"ESC", "-Quit "}};

constexpr MessageLine kFullLines[] = {
    {10, 6, "All 300 entries are used, there is no free slot."},
    {21, 7, " Press almost any key..."},
};
constexpr MessageBox kFullBox{
    .x1 = 8, .y1 = 5, .x2 = 60, .y2 = 8, .title = "NodeListControl", .lines = kFullLines};

struct NodeListList {
  std::string_view fileName;
  std::string_view homeDirectory;
  NodeListConfig& config;
  bool changed = false;
  int view = 1;  // the entry in the first row

  NodeListEntry& At(int entry) { return config.entries[static_cast<std::size_t>(entry - 1)]; }
  int CursorEntry() const { return view + CurrentItem() - 1; }
  NodeListEntry& CursorSlot() { return At(CursorEntry()); }
  void Show(int first, int row) {
    view = first;
    SetCurrentItem(row);
  }
};

std::string RowLabel(const NodeListEntry& entry) {
  std::string label;
  if (entry.type == kNodeList) {
    label = PadRight("NodeList  " + entry.domain.str(), 19) + std::to_string(entry.zone);
    label = PadRight(label, 23) + (entry.net != 0 ? ":" + std::to_string(entry.net) : "");
    label = PadRight(label, 30) + entry.files.str();
  } else if (entry.type == kPointList) {
    label = PadRight(PadRight("PointList ", 19) + std::to_string(entry.zone), 30) +
            entry.files.str();
  }
  return PadRight(Truncate(label, kLabelWidth), kLabelWidth);
}

void ShowRows(NodeListList& list) {
  for (int row = 1; row <= kRows; ++row) {
    AddListItem(RowLabel(list.At(list.view + row - 1)), kRowX, kFirstRowY + row - 1, "", 1, 24,
                false, kRowTopic);
  }
  ShowItems();
}

void ShowLegend() { ShowHelpLineLegend(kLegend); }

std::string PathShown(std::string_view path) {
  if (path.size() < kPathShown) return std::string(path) + " ";
  return std::string(path.substr(0, kPathCut)) + "... ";
}

void ShowPathInBorder(std::string_view path) {
  const Palette& c = Colors();
  const std::uint8_t frame = Attr(c.White, c.LightGray);
  PutCell(1, kBorderY, 0xB5, frame);
  const std::string text = " NodeListPath : " + PathShown(path);
  WriteCells(2, kBorderY, Attr(c.White, c.Cyan), text);
  PutCell(2 + static_cast<int>(text.size()), kBorderY, 0xC6, frame);
}

// The first empty slot, or 0 when all 300 are used.
int FirstEmptySlot(NodeListList& list) {
  for (int e = 1; e <= kNodeListEntries; ++e) {
    if (!list.At(e).Used()) return e;
  }
  return 0;
}

// Shows entry on the second row, or on its own row when it is among the first two.
void ShowEntry(NodeListList& list, int entry) {
  if (entry <= 2) {
    list.Show(1, entry);
    return;
  }
  const int first = std::min(entry - 1, kLastView);
  list.Show(first, entry - first + 1);
}

void EditAtCursor(NodeListList& list) {
  if (EditNodeEntry(CurrentItem(), list.CursorSlot())) list.changed = true;
}

void DeleteAtCursor(NodeListList& list) {
  if (!ConfirmDelete()) return;
  list.CursorSlot() = NodeListEntry{};
  list.changed = true;
}

// Ins: new entries are made by editing an empty slot; this goes to the first.
void GoToEmptySlot(NodeListList& list) {
  const int slot = FirstEmptySlot(list);
  if (slot == 0) {
    ShowMessageBox(kFullBox);
    return;
  }
  ShowEntry(list, slot);
}

void CopyToEmptySlot(NodeListList& list) {
  if (!list.CursorSlot().Used()) return;
  const int slot = FirstEmptySlot(list);
  if (slot == 0) {
    ShowMessageBox(kFullBox);
    return;
  }
  list.At(slot) = list.CursorSlot();
  ShowEntry(list, slot);
  list.changed = true;
}

void EditPath(NodeListList& list) {
  OpenFlatBox(3, 8, 76, 10, kBoxAttr, kTitleAttr, "NodeListPath");
  std::string path = list.config.path.str();
  const int capacity = static_cast<int>(decltype(list.config.path)::kCapacity);
  const EditExit exit = EditUpper(5, 9, 70, capacity, path);
  HideCursor();
  CloseWindow(true);
  if (exit == EditExit::kEsc) return;
  // The reader drops the blanks in front of the path.
  list.config.path = TrimLeft(path);
  const Palette& c = Colors();
  WriteCells(1, kBorderY, Attr(c.White, c.LightGray), std::string(78, '\xCD'));
  ShowPathInBorder(list.config.path);
  // Zones to add to the user list may follow the directory.
  CheckDirectory(WordAt(list.config.path, 1));
  ShowLegend();
  list.changed = true;
}

void MoveByKey(NodeListList& list, int result) {
  switch (result) {
    case result::kEnd: {
      const int slot = FirstEmptySlot(list);
      ShowEntry(list, slot == 0 ? kNodeListEntries : slot);
      break;
    }
    case result::kPgDn:
      if (list.view + kRows > kLastView) {
        list.Show(kLastView, kRows);
      } else {
        list.view += kRows;
      }
      break;
    case result::kPgUp:
      if (list.view <= kRows) {
        list.Show(1, 1);
      } else {
        list.view -= kRows;
      }
      break;
    case result::kHome: list.Show(1, 1); break;
    case result::kDownAtBottom: list.Show(std::min(list.view + 1, kLastView), kRows); break;
    case result::kUpAtTop: list.Show(std::max(list.view - 1, 1), 1); break;
    default: break;
  }
}

// Y, C or N, asked in the Save/Compile box.
char AskSaveOrCompile() {
  OpenTitledBox(8, 7, 46, 11, kBoxAttr, kTitleAttr, "Save/Compile");
  WriteKeyPrompt(10, 8, "Y", " to save NodeListConfig");
  WriteKeyPrompt(10, 9, "C", " to save and Compile (/F /U)");
  WriteKeyPrompt(10, 10, "N", " to discard changes");
  Beep();
  const char answer = AwaitAnswer("YCN");
  CloseWindow(true);
  return answer;
}

// The compiler in the home directory, the switches and the file's full name,
// each one argument: blanks in the home directory change nothing.
void Compile(const NodeListList& list) {
  const std::optional<std::string> file = HostPath(list.fileName);
  RunProgramFile(std::string(list.homeDirectory) + std::string(kCompiler),
                 {"/F", "/U", file.value_or(std::string(list.fileName))});
}

// True when the list may close: no changes, N, or the file saved (and, on C,
// compiled). A failed save has been reported and keeps the list open.
bool SaveOnLeaving(NodeListList& list) {
  if (!list.changed) return true;
  const char answer = AskSaveOrCompile();
  if (answer == 'N') return true;
  if (!WriteNodeConfig(list.fileName, list.config)) return false;
  if (answer == 'C') Compile(list);
  return true;
}

void RunNodeList(NodeListList& list) {
  SetCurrentItem(1);
  for (;;) {
    ShowRows(list);
    const int result = ListSelect(kRows, false);
    ForgetItems();
    if (result >= 1 && result <= kRows) {
      EditAtCursor(list);
      continue;
    }
    switch (result) {
      case result::kEsc:
        if (SaveOnLeaving(list)) return;
        break;
      case result::kDel: DeleteAtCursor(list); break;
      case result::kIns: GoToEmptySlot(list); break;
      case result::kF10: CopyToEmptySlot(list); break;
      case result::kF3: EditPath(list); break;
      default: MoveByKey(list, result); break;
    }
  }
}

}  // namespace

void NodeListManager(std::string_view fileName, std::string_view homeDirectory) {
  if (fileName.empty()) return;
  const auto config = std::make_unique<NodeListConfig>();
  int notLoaded = 0;
  const ControlFileRead read = ReadNodeConfig(fileName, *config, notLoaded);
  if (read == ControlFileRead::kFailed) return;
  NodeListList list{.fileName = fileName,
                    .homeDirectory = homeDirectory,
                    .config = *config,
                    .changed = read == ControlFileRead::kCreated};

  ShowLegend();
  OpenFlatBox(0, 0, kScreenColumns - 1, kBorderY, kBoxAttr, kTitleAttr,
              std::string(kTitle) + std::string(fileName));
  WriteAt(kRowX, 1, kColumnHeads, Colors().Black, Colors().LightGray);
  ShowPathInBorder(config->path);
  // The list is drawn behind the message about the entries the table could not take.
  if (notLoaded > 0) {
    SetCurrentItem(1);
    ShowRows(list);
    ForgetItems();
    ReportEntriesNotLoaded(fileName, notLoaded);
  }
  RunNodeList(list);
  CloseWindow(true);
}

}  // namespace tvr
