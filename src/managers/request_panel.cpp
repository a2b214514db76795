/*
 * Runs the right-hand panel of the request editor as a loop of drawing a page, waiting for a key
 * and changing the panel state. The position is held as top and cursor, both counted from 1, and
 * key handlers may leave them out of range because ShowPage clamps them before it draws. The page
 * and the drive box share one global item table, so each empties it before adding its own items.
 * Directory mode and BBS mode use the same list and differ in page size, labels and help text.
 */
#include "managers/request_panel.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "managers/request_screen.h"
#include "platform/directory_list.h"
#include "platform/environment.h"
#include "ui/item_table.h"
#include "ui/line_functions.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr int kDirectoryPage = 60;  // three columns of 20
constexpr int kBbsPage = 20;
constexpr int kColumnX[] = {41, 54, 67};
// Each label is 12 columns wide, so the one at 41 ends at 52 and the line stands at 53, just
// before the next label at 54.
constexpr int kColumnLines[] = {53, 66};
constexpr int kNameColumns = 8;    // of the name, then a blank
constexpr int kExtColumns = 3;
constexpr int kHelpNameWidth = 13;
constexpr std::string_view kRaVariable = "RA";

int PageSize(const RequestPanel& p) { return p.bbs ? kBbsPage : kDirectoryPage; }
int Count(const RequestPanel& p) { return static_cast<int>(p.list.entries.size()); }
// The last page may be short: with 70 entries and top at 61, ten are shown. An empty list gives 0.
int Shown(const RequestPanel& p) { return std::clamp(Count(p) - p.top + 1, 0, PageSize(p)); }

DirectoryEntry* UnderCursor(RequestPanel& p) {
  // Both positions count from 1, hence the 2: top 21 and cursor 3 give index 22, the 23rd entry.
  // The range check covers an empty list, where the cursor still stands at 1.
  const int index = p.top + p.cursor - 2;
  if (index < 0 || index >= Count(p)) return nullptr;
  return &p.list.entries[static_cast<std::size_t>(index)];
}

std::optional<char> DriveOf(const std::string& dosName) {
  if (dosName.size() >= 2 && dosName[1] == ':') return dosName[0];
  return std::nullopt;
}

// The root of a drive or of the host has no "..".
bool IsRoot(const std::string& hostPath) {
  // A drive root is recognised by its three-character DOS name, such as "C:\". A path without a
  // DOS name counts as a root only when it is "/".
  return hostPath == "/" || DosNameOfHostPath(hostPath).value_or("").size() == 3;
}

// Lists a directory of the panel in its order; false (nothing changed) when
// it cannot be read.
bool ListPanelDirectory(RequestPanel& p, const std::string& hostPath) {
  DirectoryList list;
  // Read into a local list, so the panel keeps its old directory and entries on failure.
  if (!ReadDirectoryList(hostPath, IsRoot(hostPath), list)) return false;
  p.directory = hostPath;
  p.list = std::move(list);
  // Must follow the assignment of p.directory, from which PanelDirectoryName works out the drive.
  // A directory outside the mapped drives is not remembered.
  if (const std::optional<char> drive = DriveOf(PanelDirectoryName(p))) {
    p.driveDirectories[*drive] = hostPath;
  }
  SortDirectoryList(p.list, p.order);
  return true;
}

std::string ParentOf(const std::string& hostPath) {
  const std::size_t slash = hostPath.find_last_of('/');
  // "/a/b" gives "/a"; for "/a" the only slash is at position 0, and the root itself must be
  // returned instead of an empty string.
  if (slash == std::string::npos || slash == 0) return "/";
  return hostPath.substr(0, slash);
}

std::string ChildOf(const std::string& hostPath, const std::string& name) {
  return hostPath == "/" ? "/" + name : hostPath + "/" + name;
}

std::string TwoDigitsOf(std::int64_t n) { return TwoDigits(static_cast<long>(n)); }

// "dd.mm.yy  hh:mm" of a packed DOS time.
std::string DateAndTime(std::int64_t packed) {
  if (packed < 0) return {};
  // From the top, the fields are 7 bits of years since 1980, 4 of month, 5 of day, 5 of hour and 6
  // of minutes; the low 5 bits are not shown. A year field of 17 means 1997 and prints as 97.
  const auto t = static_cast<std::uint32_t>(packed);
  const int year = 1980 + static_cast<int>(t >> 25);
  return TwoDigitsOf((t >> 16) & 31) + "." + TwoDigitsOf((t >> 21) & 15) + "." +
         TwoDigitsOf(year >= 2000 ? year - 2000 : year - 1900) + "  " +
         TwoDigitsOf((t >> 11) & 31) + ":" + TwoDigitsOf((t >> 5) & 63);
}

std::string ItemLabel(const RequestPanel& p, const DirectoryEntry& e) {
  if (p.bbs) return PadRight(Truncate(e.Name, kPanelWidth), kPanelWidth);
  return PadRight(Truncate(e.Name, kNameColumns), kNameColumns + 1) +
         PadLeft(Truncate(e.Ext, kExtColumns), kExtColumns);
}

std::string ItemHelp(const RequestPanel& p, const DirectoryEntry& e) {
  std::string help;
  if (p.bbs) {
    // In BBS mode Size and Time are printed as plain numbers; Time is not decoded as a date.
    help = PadRight(e.Ext, 20) + PadLeft(std::to_string(e.Size), 6) +
           PadLeft(std::to_string(e.Time), 6);
  } else {
    const std::string name = e.Ext.empty() ? e.Name.str() : e.Name.str() + "." + e.Ext.str();
    help = PadRight(Truncate(name, kHelpNameWidth - 1), kHelpNameWidth);
    if (e.IsDir) {
      // Both directory texts are ten characters long, like the nine-digit size and its blank, so
      // the dates line up.
      help += e.IsParent() ? "\x10UP--DIR\x11 " : "\x10SUB-DIR\x11 ";
    } else {
      help += PadLeft(std::to_string(e.Size), 9) + " ";
    }
    help += DateAndTime(e.Time);
  }
  return std::string(Truncate(help, kPanelWidth));
}

void DrawColumnLines(const RequestPanel& p) {
  if (p.bbs) return;
  const std::uint8_t attr = Attr(Colors().White, Colors().LightGray);
  for (const int x : kColumnLines) {
    FillRect(x, 1, x, kPanelRows, 179, attr);
    PutCell(x, kPanelLineRow, 193, attr);
  }
}

void KeepCursorOnList(RequestPanel& p) {
  // The order matters: Shown depends on top, so top is settled before the cursor is held to the
  // page. The lower bound of 1 keeps both limits valid for an empty list.
  p.top = std::clamp(p.top, 1, std::max(Count(p), 1));
  p.cursor = std::clamp(p.cursor, 1, std::max(Shown(p), 1));
}

// Fills the item table with the page and draws it; the cursor's item is highlighted.
void ShowPage(RequestPanel& p) {
  KeepCursorOnList(p);
  ClearPanel(PanelSide::kRight);
  DrawColumnLines(p);
  DrawPanelTitle(PanelSide::kRight, PanelDirectoryName(p));
  ForgetItems();
  for (int k = 0; k < Shown(p); ++k) {
    const DirectoryEntry& e = p.list.entries[static_cast<std::size_t>(p.top - 1 + k)];
    // Directory entries run down one column before the next begins: with 20 rows, k = 45 lands in
    // the third column on row 6.
    const int x = p.bbs ? kColumnX[0] : kColumnX[k / kPanelRows];
    AddListItem(ItemLabel(p, e), x, 1 + k % kPanelRows, ItemHelp(p, e), kColumnX[0],
                kPanelHelpRow, e.Marked, kRequestTopic);
  }
  SetCurrentItem(p.cursor);
  ShowItems();
}

void Enter(RequestPanel& p) {
  const DirectoryEntry* e = UnderCursor(p);
  if (e == nullptr || !e->IsDir || p.bbs) return;
  // The target is built as its own string because listing it replaces the entries that e points
  // into.
  const std::string target = e->IsParent() ? ParentOf(p.directory) : ChildOf(p.directory, e->fullName);
  if (!ListPanelDirectory(p, target)) return;  // a directory that cannot be entered
  p.top = 1;
  p.cursor = 1;
}

void ToggleMark(RequestPanel& p) {
  DirectoryEntry* e = UnderCursor(p);
  if (e == nullptr) return;
  // The ".." entry cannot be marked, but the cursor still moves past it. The marked count changes
  // with each flag and must stay in step with it.
  if (!e->IsParent()) {
    e->Marked = !e->Marked;
    p.list.marked += e->Marked ? 1 : -1;
  }
  if (p.cursor < Shown(p)) {
    // top + cursor - 1 is the number of the entry under the cursor. At the foot of a full page the
    // list scrolls instead: with 70 entries, top 1 and cursor 60, top becomes 2 and the cursor
    // reaches entry 61.
    ++p.cursor;
  } else if (p.top + p.cursor - 1 < Count(p)) {
    ++p.top;
  }
}

// --- the drive box ---------------------------------------------------------------

struct DriveChoice {
  char letter;  // 0: the BBS list
  std::string label;
};

void ChooseDrive(RequestPanel& p) {
  std::vector<DriveChoice> choices;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (DriveRoot(letter)) choices.push_back({letter, std::string(1, letter)});
  }
  // From 16 drives on, the labels lose their blanks to keep the box narrow: 15 padded drives take
  // 45 columns, 16 bare ones take 16.
  const bool narrow = choices.size() >= 16;
  for (DriveChoice& choice : choices) {
    if (!narrow) choice.label = " " + choice.label + " ";
  }
  if (HostEnvironmentVariable(kRaVariable)) choices.push_back({0, " ra "});
  if (choices.empty()) return;

  int width = 0;
  for (const DriveChoice& choice : choices) width += static_cast<int>(choice.label.size());
  // Three padded drives and " ra " make a width of 13, so the labels start at column 34 and the
  // box spans 32 to 48.
  const int left = 40 - width / 2;
  OpenTitledBox(left - 2, 8, left + width + 1, 10, kBoxAttr, kTitleAttr, "Drive");
  ForgetItems();
  // Letter 0 stands for the BBS list here too. A host path without a drive matches no choice, and
  // the first one is highlighted.
  const std::optional<char> current = p.bbs ? std::optional<char>(0) : DriveOf(PanelDirectoryName(p));
  int start = 1;
  int x = left;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    AddListItem(choices[i].label, x, 9, "", kColumnX[0], kPanelHelpRow, false, kRequestTopic);
    x += static_cast<int>(choices[i].label.size());
    if (current && choices[i].letter == *current) start = static_cast<int>(i) + 1;
  }
  SetCurrentItem(start);
  ShowItems();
  const int n = static_cast<int>(choices.size());
  int chosen = 0;
  for (;;) {
    const int r = MenuSelect();
    if (r == result::kLeft || r == result::kRight) {
      // The old item is drawn plain before the current item changes, since DrawItem works on the
      // current one. Moving past either end wraps round.
      DrawItem(false, false);
      const int item = CurrentItem() + (r == result::kLeft ? -1 : 1);
      SetCurrentItem(item < 1 ? n : (item > n ? 1 : item));
      DrawItem(true, true);
      continue;
    }
    if (r == result::kEsc || (r >= 1 && r <= n)) {
      chosen = r;
      break;
    }
  }
  ForgetItems();
  CloseWindow(true);
  // Relies on the Esc code being below 1; the panel is then left as it was.
  if (chosen < 1) return;
  const DriveChoice& choice = choices[static_cast<std::size_t>(chosen - 1)];
  if (choice.letter == 0) {
    p.bbs = true;
    return;
  }
  const auto remembered = p.driveDirectories.find(choice.letter);
  // A remembered directory may have vanished since, in which case the drive's root is taken. Only
  // the path is set here; the caller has to read the list.
  const bool usable = remembered != p.driveDirectories.end() && IdentifyDirectory(remembered->second);
  p.directory = usable ? remembered->second : *DriveRoot(choice.letter);
  p.bbs = false;
}

void Order(RequestPanel& p, DirectoryOrder order) {
  p.order = order;
  SortDirectoryList(p.list, order);
  p.top = 1;
  p.cursor = 1;
}

// The scrolling keys of the table, with c entries and a page of size n.
void Scroll(RequestPanel& p, int key) {
  const int c = Count(p);
  const int n = PageSize(p);
  // With 200 entries and a page of 60, PgDn from top 1 and cursor 1 goes to top 60, 119 and 141,
  // then moves the cursor to entry 200. Full steps are one short of a page, so one entry stays in
  // view.
  const int pageDownReach = p.bbs ? 49 : 2 * n - 1;
  switch (key) {
    case result::kHome:
      p.top = 1;
      p.cursor = 1;
      break;
    case result::kEnd:
      if (c >= n) {
        p.top = c - n + 1;
        p.cursor = n;
      } else {
        p.top = 1;
        p.cursor = c;
      }
      break;
    case result::kPgDn:
      if (p.top + p.cursor + pageDownReach < c) {
        p.top += n - 1;
      } else if (p.top + n - 1 < c) {
        p.top = c - n + 1;
        p.cursor = 1;
      } else {
        p.cursor = c - p.top + 1;
      }
      break;
    case result::kPgUp:
      // Near the start, the first PgUp goes to the first page and keeps the cursor's place; a
      // second one moves the cursor to the first entry.
      if (p.top < n + 1) {
        if (p.top == 1) p.cursor = 1;
        p.top = 1;
      } else {
        p.top -= n - 1;
      }
      break;
    case result::kDownAtBottom:
      if (p.top < c - n + 1) ++p.top;
      break;
    case result::kUpAtTop:
      if (p.top > 1) {
        --p.top;
        p.cursor = 1;
      }
      break;
    case result::kColumnRight:
      // Shifts by one column while enough entries remain, otherwise goes to the last entry. With
      // 200 entries, top 1 and cursor 41, the test is 200 >= 101 and top becomes 21.
      if (c >= p.top + p.cursor + n - 1) {
        p.top += kPanelRows;
      } else if (c < n) {
        p.top = 1;
        p.cursor = c;
      } else {
        p.top = c - n + 1;
        p.cursor = n;
      }
      break;
    case result::kColumnLeft:
      if (p.top < kPanelRows + 1) {
        p.top = 1;
        p.cursor = 1;
      } else {
        p.top -= kPanelRows;
      }
      break;
    default:
      break;
  }
}

}  // namespace

std::string PanelDirectoryName(const RequestPanel& panel) {
  if (panel.bbs) return std::string(kBbsPanelName);
  return DosNameOfHostPath(panel.directory).value_or(panel.directory);
}

void StartRequestPanel(RequestPanel& panel) {
  panel = RequestPanel{};
  panel.directory = CurrentHostDirectory();
  ReadPanelList(panel);
}

void ReadPanelList(RequestPanel& panel) {
  if (!panel.bbs && ListPanelDirectory(panel, panel.directory)) return;
  // Reached in BBS mode or when the directory cannot be read. In the latter case the panel keeps
  // its directory name but shows no entries.
  panel.list = DirectoryList{};
  if (panel.bbs) ReadFilesRa(HostEnvironmentVariable(kRaVariable).value_or(""), panel.list);
  SortDirectoryList(panel.list, panel.order);
}

void DrawRequestPanel(RequestPanel& panel) {
  ShowPage(panel);
  // ShowPage highlights the cursor's item, so the page is redrawn plain, and the item table is
  // emptied for whoever uses it next.
  RedrawItemsPlain();
  ForgetItems();
}

void RunRequestPanel(RequestPanel& panel, RequestEditing& editing) {
  for (;;) {
    ShowPage(panel);
    const int r = ListSelect(Shown(panel), !panel.bbs);
    // The cursor is taken over before any key is handled, because Enter, ToggleMark and Scroll
    // work from panel.cursor and not from the returned item number.
    if (Shown(panel) > 0) panel.cursor = std::max(CurrentItem(), 1);
    if (r >= 1) {
      Enter(panel);
      continue;
    }
    switch (r) {
      case result::kTab:
      case result::kEsc:
        RedrawItemsPlain();
        ForgetItems();
        return;
      case result::kIns: ToggleMark(panel); break;
      case result::kF5: CopyToRequests(panel, editing); break;
      case result::kF2:
      case result::kAltF2:
        ChooseDrive(panel);
        // The list is read again even when the drive box was left with Esc.
        ReadPanelList(panel);
        panel.top = 1;
        panel.cursor = 1;
        break;
      case result::kCtrlF3: Order(panel, DirectoryOrder::kName); break;
      case result::kCtrlF3 - 1: Order(panel, DirectoryOrder::kExtension); break;
      case result::kCtrlF3 - 2: Order(panel, DirectoryOrder::kTime); break;
      case result::kCtrlF3 - 3: Order(panel, DirectoryOrder::kSize); break;
      case result::kF1: ShowRequestHelp(); break;
      default: Scroll(panel, r); break;
    }
  }
}

}  // namespace tvr
