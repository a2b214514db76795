/*
 * Runs the request editor as nested dialogs: the choice of a file, the choice of a type, the list
 * of that type's entries, and the save question on leaving. One table in memory serves both files;
 * the scratch holds each file's table while it is not being edited, and saving works from there.
 * Both files must therefore be loaded and parked before the first dialog starts. A single changed
 * switch covers both files. Entry numbers last only until the next sort, so the entry list
 * collects them anew on each pass.
 */
#include "managers/request_editor.h"

#include <algorithm>
#include <string>
#include <vector>

#include "managers/request_editing.h"
#include "managers/request_entry_edit.h"
#include "managers/request_files.h"
#include "managers/request_panel.h"
#include "managers/request_screen.h"
#include "ui/item_table.h"
#include "ui/line_editor.h"
#include "ui/line_functions.h"
#include "ui/messages.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr std::string_view kFileChoiceTitle = "RequestConfig";

struct TypeChoice {
  char type;
  std::string_view label;
  std::string_view help;
  std::string_view title;  // behind the file name in the entry list's title
};

// The order here is the order of the rows: ChooseRequestType takes row r as kTypes[r - 1]. Its
// loop and its range check both count four types, so a further one needs changes there too.
constexpr TypeChoice kTypes[] = {
    {kTrashType, "TRASH    (#)", "Never send these files", " - TRASH"},
    {kProtectedType, "PROTECT  (P)", "Send only at protected sessions", " - PROTECT"},
    {kKnownType, "KNOWN    (K)", "Send to listed or protected systems", " - KNOWN"},
    {kUnknownType, "UNKNOWN  (U)", "Send to all requesting systems", " - UNKNOWN"},
};

// The table inside editing belongs to the file fetched last. Between two visits the parked copy is
// the valid one.
struct Editor {
  std::string requestCfg;
  std::string homeDirectory;
  std::string cdRomFile;
  RequestScratch scratch;
  RequestEditing editing;
  RequestPanel panel;
};

// A row of the left panel: its help on the panel's help row.
void AddLeftItem(std::string_view label, int row, std::string_view help) {
  AddListItem(label, PanelColumn(PanelSide::kLeft), row, Truncate(help, kPanelWidth),
              PanelColumn(PanelSide::kLeft), kPanelHelpRow, false, kRequestTopic);
}

// --- the entry list ------------------------------------------------------------

std::vector<int> EntriesOfType(const RequestTable& table, char type) {
  std::vector<int> numbers;
  for (int i = 1; i <= kRequestEntries; ++i) {
    if (table.at(i).Type == type) numbers.push_back(i);
  }
  return numbers;
}

std::string EntryLabel(const RequestEntry& e) {
  return PadRight((e.Magic.empty() ? " " : "@") + std::string(Truncate(e.Path, 37)), kPanelWidth);
}

std::string EntryHelp(const RequestEntry& e) {
  if (e.Type == kTrashType) return "(#)";
  // The widths keep the columns apart: "(K) " and a magic of 12 characters fill 16 places, so the
  // password mark starts behind one blank at the 18th place.
  std::string help = PadRight("(" + std::string(1, e.Type) + ") " + e.Magic.str(), 17);
  if (!e.Password.empty()) help += "!" + MaskedText(e.Password);
  help = PadRight(help, 27);
  if (e.Indexed) help += "Indexed";
  return help;
}

// A new entry in the first free one; a full table says so.
void EditNewEntry(RequestEditing& editing) {
  // The count plus one is the first free entry only because sorting keeps free entries behind the
  // used ones: with 5 in use, entry 6 is edited.
  const int used = UsedRequestEntries(editing.table);
  if (used < kRequestEntries) {
    EditRequestEntry(editing, used + 1);
  } else {
    ShowTableFull();
  }
}

// The view keys of the entry list, with n entries of the type.
void ScrollEntries(RequestEditing& v, int key, int n, bool full) {
  switch (key) {
    case result::kHome:
      v.top = 1;
      v.row = 1;
      break;
    case result::kEnd:
      // With a full panel the last entry lands on the bottom row. A shorter list stays at the top
      // with the cursor on its last entry, or on row 1 when it is empty.
      if (n >= kPanelRows) {
        v.top = n - kPanelRows + 1;
        v.row = kPanelRows;
      } else {
        v.top = 1;
        v.row = std::max(n, 1);
      }
      break;
    case result::kPgUp:
      // Near the start, the first press goes to the top and keeps the row; a second one moves the
      // cursor to row 1. Further down, a page moves one row less than the panel holds, so one
      // entry stays in view.
      if (v.top <= kPanelRows) {
        if (v.top == 1) v.row = 1;
        v.top = 1;
      } else {
        v.top -= kPanelRows - 1;
      }
      break;
    case result::kPgDn:
      if (v.top + v.row + 49 < n) {
        v.top += kPanelRows - 1;
      } else if (v.top + kPanelRows - 1 < n) {
        v.top = n - kPanelRows + 1;
        v.row = 1;
      } else {
        // The last entry is already in view, so only the cursor moves: with 30 entries and top at
        // 25, it goes to row 6.
        v.row = std::max(n >= kPanelRows ? n - v.top + 1 : n, 1);
      }
      break;
    case result::kDownAtBottom:
      // An entry below, or the blank row of a new entry while there is room.
      if (v.top + kPanelRows - 1 < n || (!full && v.top + kPanelRows - 2 < n)) ++v.top;
      break;
    case result::kUpAtTop:
      if (v.top > 1) --v.top;
      break;
    default:
      break;
  }
}

// The rows of the list from the top entry on, the cursor's row highlighted.
void DrawEntryList(RequestEditing& v, const std::string& title, const std::vector<int>& numbers) {
  const int n = static_cast<int>(numbers.size());
  // A deletion can leave the view beyond the end of the list. The upper bound is at least 1
  // because std::clamp needs its bounds in order even when there are no entries.
  v.top = std::clamp(v.top, 1, std::max(n, 1));
  v.row = std::clamp(v.row, 1, kPanelRows);
  ClearPanel(PanelSide::kLeft);
  DrawPanelTitle(PanelSide::kLeft, title);
  ForgetItems();
  // Rows below the last entry become items too, so the cursor can stand on one and Enter there
  // starts a new entry.
  for (int r = 1; r <= kPanelRows; ++r) {
    const int k = v.top + r - 1;
    if (k <= n) {
      const RequestEntry& e = v.table.at(numbers[static_cast<std::size_t>(k - 1)]);
      AddLeftItem(EntryLabel(e), r, EntryHelp(e));
    } else {
      AddLeftItem(std::string(kPanelWidth, ' '), r, "");
    }
  }
  SetCurrentItem(v.row);
  ShowItems();
}

void RequestEntryList(Editor& ed, const std::string& title) {
  RequestEditing& v = ed.editing;
  for (;;) {
    const std::vector<int> numbers = EntriesOfType(v.table, v.type);
    const int n = static_cast<int>(numbers.size());
    // Entries of all types share one table, so it can be full although the type shown has few
    // entries.
    const bool full = UsedRequestEntries(v.table) >= kRequestEntries;
    DrawEntryList(v, title, numbers);
    const int key = ListSelect(kPanelRows, false);
    v.row = std::clamp(CurrentItem(), 1, kPanelRows);
    const int k = v.top + v.row - 1;
    // 0 stands for a blank row; it cannot collide with an entry, since numbering starts at 1.
    const int underCursor = k <= n ? numbers[static_cast<std::size_t>(k - 1)] : 0;
    if (key >= 1) {
      if (underCursor != 0) {
        EditRequestEntry(v, underCursor);
      } else {
        EditNewEntry(v);
      }
      continue;
    }
    switch (key) {
      case result::kEsc:
        ForgetItems();
        return;
      case result::kIns:
      case result::kF1 - 6:  // F7
        // Moves the cursor to the blank row behind the last entry before the Edit box opens. In a
        // full panel the bottom row is top + kPanelRows - 1, which comes to n + 1.
        if (n >= kPanelRows) {
          v.top = n - kPanelRows + 2;
          v.row = kPanelRows;
        } else {
          v.top = 1;
          v.row = n + 1;
        }
        DrawEntryList(v, title, numbers);
        EditNewEntry(v);
        break;
      case result::kDel:
      case result::kF1 - 7:  // F8
        if (ConfirmDelete(kDeleteBoxLeft) && underCursor != 0) {
          // Clearing leaves a gap in the table. The sort moves it behind the used entries, which
          // EditNewEntry relies on to find the first free one.
          ClearRequestEntry(v.table, underCursor);
          SortRequestTable(v.table);
          v.changed = true;
        }
        break;
      case result::kTab:
        RedrawItemsPlain();
        // The numbers are collected again inside the callback because a copy from the panel can
        // add entries and sort them in.
        v.redrawEntries = [&v, &title] {
          DrawEntryList(v, title, EntriesOfType(v.table, v.type));
          RedrawItemsPlain();
          ForgetItems();
        };
        RunRequestPanel(ed.panel, v);
        // The callback refers to title, which the caller passes as a temporary, so it must not
        // outlive this call.
        v.redrawEntries = nullptr;
        break;
      case result::kF1:
        ShowRequestHelp();
        break;
      default:
        ScrollEntries(v, key, n, full);
        break;
    }
  }
}

// --- the file and type choices -----------------------------------------------------

void ChooseRequestType(Editor& ed, const std::string& fileName) {
  int current = 1;
  for (;;) {
    ClearPanel(PanelSide::kLeft);
    DrawPanelTitle(PanelSide::kLeft, fileName);
    ForgetItems();
    for (int i = 0; i < 4; ++i) AddLeftItem(kTypes[i].label, 1 + i, kTypes[i].help);
    SetCurrentItem(current);
    ShowItems();
    const int r = MenuSelect();
    current = std::max(CurrentItem(), 1);
    if (r == result::kEsc) return;
    if (r == result::kF1) ShowRequestHelp();
    // Any result that is not one of the four rows, F1 included, just draws the menu again.
    if (r < 1 || r > 4) continue;
    const TypeChoice& choice = kTypes[r - 1];
    ed.editing.type = choice.type;
    // The view belongs to one type's list; a position from another type would have no meaning
    // here.
    ed.editing.top = 1;
    ed.editing.row = 1;
    RequestEntryList(ed, fileName + std::string(choice.title));
  }
}

void EditFile(Editor& ed, RequestFile which, const std::string& fileName) {
  if (!ed.scratch.Fetch(which, ed.editing.table)) return;
  ed.editing.cdRom = which == RequestFile::kCdRom;
  ChooseRequestType(ed, fileName);
  // Puts the edited table back. The next Fetch overwrites the one in memory, and Leave saves from
  // the scratch, so edits not parked would be lost.
  ed.scratch.Park(which, ed.editing.table);
}

// Until Esc.
void ChooseRequestFile(Editor& ed) {
  int current = 1;
  for (;;) {
    ClearPanel(PanelSide::kLeft);
    DrawPanelTitle(PanelSide::kLeft, kFileChoiceTitle);
    ForgetItems();
    AddLeftItem("REQUEST  CFG", 1, ed.requestCfg);
    AddLeftItem("REQCDROM CFG", 2, ed.cdRomFile);
    SetCurrentItem(current);
    ShowItems();
    const int r = MenuSelect();
    current = std::max(CurrentItem(), 1);
    switch (r) {
      case 1: EditFile(ed, RequestFile::kMain, ed.requestCfg); break;
      case 2: EditFile(ed, RequestFile::kCdRom, ed.cdRomFile); break;
      case result::kF1: ShowRequestHelp(); break;
      case result::kEsc: ForgetItems(); return;
      default: break;
    }
  }
}

// --- leaving ---------------------------------------------------------------------

bool AskCompile(const std::string& fileName) {
  OpenTitledBox(8, 7, 71, 11, kBoxAttr, kTitleAttr, "CD-Compile");
  WriteKeyPrompt(10, 8, "Y", " to compile the following File :");
  WriteAt(10, 9, Truncate(fileName, 60), Colors().Blue, Colors().LightGray);
  WriteKeyPrompt(10, 10, "N", " to leave this alone");
  Beep();
  const char answer = AwaitAnswer("NY");
  CloseWindow(true);
  return answer == 'Y';
}

// The Save/Compile question; false when the save failed and the user stays.
bool Leave(Editor& ed) {
  if (!ed.editing.changed) return true;
  OpenTitledBox(8, 7, 40, 11, kBoxAttr, kTitleAttr, "Save/Compile");
  WriteKeyPrompt(10, 8, "Y", " to save RequestConfig");
  WriteKeyPrompt(10, 9, "C", " to save and Compile");
  WriteKeyPrompt(10, 10, "N", " to discard changes");
  Beep();
  const char answer = AwaitAnswer("CNY");
  CloseWindow(true);
  if (answer == 'N') return true;
  if (!SaveRequestFiles(ed.scratch, ed.requestCfg, ed.homeDirectory)) return false;
  if (answer == 'C') {
    CompileRequestFiles(ed.scratch, ed.requestCfg, ed.homeDirectory, AskCompile);
  }
  return true;
}

// Reads one file into its scratch file; false when it can be neither read nor created.
bool Load(Editor& ed, RequestFile which, const std::string& fileName, bool& created) {
  int notLoaded = 0;
  const ControlFileRead read = ReadRequestFile(fileName, ed.editing.table, notLoaded);
  if (read == ControlFileRead::kFailed) return false;
  // Entries beyond the table's capacity are reported, but the load goes on with those that fit.
  if (notLoaded > 0) ReportEntriesNotLoaded(fileName, notLoaded);
  // The flag is shared by the loads of both files, so a later load must not reset what an earlier
  // one found.
  created = created || read == ControlFileRead::kCreated;
  // Sorted before parking, since the dialogs count on free entries standing last.
  SortRequestTable(ed.editing.table);
  return ed.scratch.Park(which, ed.editing.table);
}

}  // namespace

void RequestManager(std::string_view requestCfg, std::string_view homeDirectory) {
  if (requestCfg.empty()) return;
  Editor ed;
  ed.requestCfg = std::string(requestCfg);
  ed.homeDirectory = std::string(homeDirectory);
  ed.cdRomFile = ed.homeDirectory + std::string(kCdRomFileName);
  const RequestScratch::Status opened = ed.scratch.Open(ed.homeDirectory);
  // Returns before a window is open and without Remove: the scratch was not opened here, and in
  // the kInUse case another session is working with it.
  if (opened != RequestScratch::Status::kOk) {
    ShowFileError("Unable to create File.", ed.scratch.failedName(),
                  opened == RequestScratch::Status::kInUse
                      ? "In use by another setup session"
                      : "It cannot be created");
    return;
  }
  bool created = false;
  if (!Load(ed, RequestFile::kMain, ed.requestCfg, created) ||
      !Load(ed, RequestFile::kCdRom, ed.cdRomFile, created)) {
    ed.scratch.Remove();
    return;
  }
  // A file that was just created counts as a change, so leaving asks the save question even if no
  // entry was touched.
  ed.editing.changed = created;

  OpenWindow(0, 24, kScreenColumns - 1, 24);  // the key line replaces the help line
  OpenFlatBox(0, 0, 39, 23, kBoxAttr, kTitleAttr, "");
  OpenFlatBox(40, 0, 79, 23, kBoxAttr, kTitleAttr, "");
  ShowRequestKeyLine();
  ClearPanel(PanelSide::kLeft);
  StartRequestPanel(ed.panel);
  DrawRequestPanel(ed.panel);
  // A failed save leads back to the file choice with the edits still in the scratch, so the user
  // can try again or discard them.
  do {
    ChooseRequestFile(ed);
  } while (!Leave(ed));
  // One call for each of the three windows opened above. The scratch goes last, because Leave
  // still reads from it.
  CloseWindow(true);
  CloseWindow(true);
  CloseWindow(true);
  ed.scratch.Remove();
}

}  // namespace tvr
