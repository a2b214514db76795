/*
 * Puts the panel's marked entries, or else the one under the cursor, into the request table.
 * CopyToRequests runs the dialog first and changes nothing if it is cancelled. CopyEntry then
 * turns each entry into one path, or into those a directory walk delivers, and hands them through
 * Copy::Add to AddRequestPath. The Copy object gathers the outcome over all paths, so refusals and
 * a full table are reported once, after the table has been sorted and redrawn.
 */
#include <optional>
#include <string>

#include "managers/request_panel.h"
#include "managers/request_screen.h"
#include "managers/request_walk.h"
#include "platform/pc_key.h"
#include "ui/global_keys.h"
#include "ui/keyboard.h"
#include "ui/line_editor.h"
#include "ui/line_functions.h"
#include "ui/messages.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr std::uint8_t kFocusAttr = 32;
constexpr std::uint8_t kPlaceAttr = 112;
constexpr std::size_t kMaxPath = 100;

struct CopyChoice {
  bool subdirectories = false;
  std::string password;
  std::string magic;
  // The user's own setting, kept while a magic overrides it; clearing the magic brings it back.
  bool indexed = true;
  // Magic entries are never indexed: the file cannot say so.
  bool Indexed() const { return indexed && magic.empty(); }
};

// The places that take the focus, in their order, and where each is painted.
enum Place { kSubdirectories, kPassword, kMagic, kIndexed, kOk, kPlaces };

struct PlaceCells {
  int x, y, width;
};

// Indexed by Place, so the rows must follow the order of the enum.
constexpr PlaceCells kPlaceCells[kPlaces] = {
    {6, 10, 3}, {51, 8, 8}, {51, 9, 12}, {51, 10, 3}, {35, 11, 6},
};

std::string_view TypeName(char type) {
  switch (type) {
    case kTrashType: return "(#) TRASH";
    case kProtectedType: return "(P) PROTECT";
    case kKnownType: return "(K) KNOWN";
    default: return "(U) UNKNOWN";
  }
}

std::string_view Check(bool on) { return on ? "X" : " "; }

void DrawChoice(const CopyChoice& choice, int focus) {
  const Palette& c = Colors();
  // The second bracket is the 46th character of this text and lands in column 51, where
  // kPlaceCells expects the Indexed box. A change to the wording must keep that distance.
  WriteAt(6, 10, "[" + std::string(Check(choice.subdirectories)) +
                     "] Include Subdirectories        Indexed    [" +
                     std::string(Check(choice.Indexed())) + "] ",
          c.Black, c.LightGray);
  WriteAt(51, 8, PadRight(MaskedText(choice.password), 8), c.Black, c.LightGray);
  WriteAt(51, 9, PadRight(choice.magic, 12), c.Black, c.LightGray);
  // Painting comes after the texts, since each WriteAt sets its own colours and would cover the
  // focus.
  for (int place = 0; place < kPlaces; ++place) {
    const PlaceCells& cells = kPlaceCells[place];
    PaintRect(cells.x, cells.y, cells.x + cells.width - 1, cells.y,
              place == focus ? kFocusAttr : kPlaceAttr);
  }
  HideCursor();
}

// Carries out Enter or Space at the place; true when the dialog is accepted.
bool Act(CopyChoice& choice, int place) {
  switch (place) {
    case kSubdirectories:
      choice.subdirectories = !choice.subdirectories;
      break;
    case kPassword:
      // Separators are kept out while typing, here and for the magic, because AddRequestPath
      // checks only the path for them.
      EditMasked(51, 8, 8, 8, choice.password, kWordSeparators);
      choice.password = UpperCase(choice.password);
      break;
    case kMagic:
      EditUpper(51, 9, 12, 12, choice.magic, kWordSeparators);
      break;
    case kIndexed:
      // With a magic the box shows blank, so a switch is ignored rather than changing the kept
      // setting unseen.
      if (choice.magic.empty()) choice.indexed = !choice.indexed;
      break;
    default:
      return true;
  }
  return false;
}

// The dialog; nothing when it is cancelled.
std::optional<CopyChoice> RunCopyDialog(std::string_view what, const RequestEditing& editing,
                                        bool subdirectories) {
  const Palette& c = Colors();
  OpenTitledBox(4, 6, 71, 12, kBoxAttr, kTitleAttr, "Copy");
  WriteAt(6, 7, "Copy " + std::string(what) + " to", c.Black, c.LightGray);
  WriteAt(6, 8,
          std::string(editing.cdRom ? "RequestConfig CDROM - " : "RequestConfig - ") +
              std::string(TypeName(editing.type)),
          c.Blue, c.LightGray);
  WriteAt(40, 8, "Password :", c.Black, c.LightGray);
  WriteAt(40, 9, "Magic    : ", c.Black, c.LightGray);
  WriteAt(35, 11, "[ OK ]", c.Black, c.LightGray);
  CopyChoice choice;
  choice.subdirectories = subdirectories;
  // Enter pressed at once accepts the defaults.
  int focus = kOk;
  std::optional<CopyChoice> accepted;
  for (;;) {
    DrawChoice(choice, focus);
    const PcKey key = ReadKey();
    const bool next = key == PcKey::Char(kCharTab) || key == PcKey::Extended(scan::kDown) ||
                      key == PcKey::Extended(scan::kRight);
    const bool previous = key == PcKey::Extended(scan::kUp) ||
                          key == PcKey::Extended(scan::kLeft) ||
                          key == PcKey::Extended(scan::kShiftTab);
    if (next) {
      focus = (focus + 1) % kPlaces;
    } else if (previous) {
      // Adding kPlaces first keeps the value from going negative: from place 0 it gives 4 % 5, the
      // OK button.
      focus = (focus + kPlaces - 1) % kPlaces;
    } else if (key == PcKey::Char(kCharEsc)) {
      break;
    } else if (key == PcKey::Char(kCharEnter) || (key == PcKey::Char(' ') && focus != kOk)) {
      if (Act(choice, focus)) {
        accepted = choice;
        break;
      }
    } else {
      HandleGlobalKey(key, kRequestTopic);
    }
  }
  CloseWindow(true);
  return accepted;
}

// Paths the request file could not hold, for the message after the copy.
struct Refused {
  // Only the first refused path is kept, the others are just counted: three refusals show this
  // path and "and 2 more."
  std::string first;
  int count = 0;
};

void ShowRefused(const Refused& refused) {
  const std::string path = std::string(Truncate(refused.first, 70));
  const std::string more =
      refused.count > 1 ? "and " + std::to_string(refused.count - 1) + " more." : "";
  const MessageLine lines[] = {
      {5, 10, "Not copied: the request file takes a path as one word of at most 100"},
      {5, 11, "characters, and this one has a blank or is longer:"},
      {5, 12, path},
      {5, 13, more},
      {kCentered, 14, kPressAnyKeyToContinue},
  };
  ShowMessageBox({.x1 = 2, .y1 = 9, .x2 = 78, .y2 = 15, .title = "Copy",
                  .titleAttr = kErrorTitleAttr, .lines = lines});
}

// The state of one copy run. It holds references to the editing state and the choice, so both must
// outlive it.
struct Copy {
  RequestEditing& editing;
  const CopyChoice& choice;
  bool dosNames;  // DOS names go into the table in upper case
  Refused refused;
  bool added = false;
  bool full = false;

  // False once the table is full.
  bool Add(const std::string& path) {
    // Upper case is applied before the search for duplicates, so DOS names differing only in case
    // meet as one entry.
    const AddResult r = AddRequestPath(editing.table, editing.type,
                                       dosNames ? UpperCase(path) : path, choice.magic,
                                       choice.password, choice.Indexed());
    if (r == AddResult::kAdded) added = true;
    if (r == AddResult::kRefused) {
      if (refused.count++ == 0) refused.first = path;
    }
    // Holds the result of the latest path only. Refused and already present paths return true and
    // the copy goes on; after a false no further path should be added, or the flag could be lost.
    full = r == AddResult::kFull;
    return !full;
  }
};

std::string EntryDisplayName(const DirectoryEntry& e) {
  return e.Ext.empty() ? e.Name.str() : e.Name.str() + "." + e.Ext.str();
}

void CopyEntry(Copy& copy, const RequestPanel& panel, const DirectoryEntry& e) {
  // The link to the parent directory is passed over even when it is marked.
  if (e.IsParent()) return;
  if (panel.bbs) {
    copy.Add(e.fullName);
    return;
  }
  const std::string directory = PanelDirectoryName(panel);
  const char separator = copy.dosNames ? '\\' : '/';
  // A root already ends with the separator: "/" and "pub" give "/pub", while "/srv" and "pub" give
  // "/srv/pub".
  const std::string path =
      directory.ends_with(separator) ? directory + e.fullName : directory + separator + e.fullName;
  if (e.IsDir && copy.choice.subdirectories) {
    // The walk gets two names for the directory: this one with forward slashes from the panel's
    // own directory, and path in the form meant for the table, which may be a DOS name.
    const std::string host =
        panel.directory == "/" ? "/" + e.fullName : panel.directory + "/" + e.fullName;
    WalkDirectoryTree(host, path, separator, [&copy](const std::string& p) { return copy.Add(p); });
  } else {
    // A directory also ends up here when subdirectories are off, and goes in as its own path.
    copy.Add(path);
  }
}

}  // namespace

AddResult AddRequestPath(RequestTable& table, char type, const std::string& path,
                         const std::string& magic, const std::string& password, bool indexed) {
  // The file takes a path as one word, so an empty path, one above 100 bytes or one with a
  // separator or tab is refused before the table is touched.
  if (path.empty() || path.size() > kMaxPath ||
      path.find_first_of(std::string(kWordSeparators) + "\t") != std::string::npos) {
    return AddResult::kRefused;
  }
  // The whole table is searched before a free entry is taken, so a known path is reported as
  // present even when the table is full. Its magic and password stay as they are, and the same
  // path under another type is a separate entry.
  for (const RequestEntry& e : table.entries) {
    if (e.Type == type && e.Path == path) return AddResult::kPresent;
  }
  for (RequestEntry& e : table.entries) {
    if (e.used()) continue;
    e.Type = type;
    e.Path = path;
    // A trash entry takes only its type and path; the magic, password and index setting given are
    // ignored.
    if (type != kTrashType) {
      e.Magic = magic;
      e.Password = password;
      e.Indexed = indexed && magic.empty();
    }
    return AddResult::kAdded;
  }
  return AddResult::kFull;
}

void CopyToRequests(RequestPanel& panel, RequestEditing& editing) {
  // Both top and cursor count from 1: top 11 with cursor 3 is index 12.
  const int index = panel.top + panel.cursor - 2;
  const bool onEntry = index >= 0 && index < static_cast<int>(panel.list.entries.size());
  // Past this check, current is not null whenever nothing is marked; the lines below rely on that.
  if (panel.list.marked == 0 && !onEntry) return;
  const DirectoryEntry* current =
      onEntry ? &panel.list.entries[static_cast<std::size_t>(index)] : nullptr;
  const std::string what = panel.list.marked > 0
                               ? std::to_string(panel.list.marked) + " files"
                               : "\"" + EntryDisplayName(*current) + "\"";
  // Preset only for a single directory under the cursor; with marked entries the user has to
  // switch it on.
  const bool subdirectories = panel.list.marked == 0 && current->IsDir;
  const std::optional<CopyChoice> choice = RunCopyDialog(what, editing, subdirectories);
  if (!choice) return;

  // Areas of a BBS and directories on a mapped drive are DOS names.
  const bool dosNames = panel.bbs || PanelDirectoryName(panel) != panel.directory;
  Copy copy{editing, *choice, dosNames, {}};
  if (panel.list.marked > 0) {
    for (DirectoryEntry& e : panel.list.entries) {
      if (!e.Marked) continue;
      // Marks are cleared even after the table has filled up, so that they agree with the count
      // set to 0 below.
      e.Marked = false;
      if (!copy.full) CopyEntry(copy, panel, e);
    }
    panel.list.marked = 0;
  } else {
    CopyEntry(copy, panel, *current);
  }
  // Sorting can move any entry, so the old position means nothing and the view goes back to the
  // first row.
  SortRequestTable(editing.table);
  editing.top = 1;
  editing.row = 1;
  // Only ever set here, so a copy that added nothing keeps earlier unsaved changes flagged.
  if (copy.added) editing.changed = true;
  if (editing.redrawEntries) editing.redrawEntries();
  if (copy.refused.count > 0) ShowRefused(copy.refused);
  if (copy.full) ShowTableFull();
}

}  // namespace tvr
