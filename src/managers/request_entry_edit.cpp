/*
 * Edits one request entry in a box and puts the result back into the table. EditRequestEntry works
 * on a copy, picks the short box for trash entries or the four-field box for the others, and then
 * either stores the copy or clears the entry. The boxes set the changed switch but do not touch
 * the table. The closing sort can move entries, so a number the caller held before the call may
 * mean another entry afterwards.
 */
#include "managers/request_entry_edit.h"

#include <algorithm>
#include <string>

#include "managers/request_screen.h"
#include "ui/item_table.h"
#include "ui/line_editor.h"
#include "ui/line_functions.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr int kPathWidth = 55;
constexpr int kValueColumn = 15;

// What the Path field may not hold: a path line is read up to its first
// blank, but a magic's paths and the section lines hold blanks.
std::string_view PathRefuses(const RequestEntry& e) {
  // An empty result refuses nothing. Trash paths are exempt because the reader takes everything
  // behind "#" as the path. The answer depends on the entry as it stood before this edit.
  if (e.Type == kTrashType || !e.Magic.empty() || (!e.Path.empty() && e.Path[0] == ':')) return {};
  return kWordSeparators;
}

// A magic's paths as the reader gives them back: words joined by single blanks.
std::string JoinedWords(std::string_view text) { return WordsFrom(TrimLeft(text), 1); }

void EditTrash(RequestEditing& editing, RequestEntry& e) {
  OpenTitledBox(4, 6, 71, 8, kBoxAttr, kTitleAttr, "Edit");
  WriteAt(6, 7, "Path  : ", Colors().Black, Colors().LightGray);
  std::string path = e.Path.str();
  // Esc drops the text, and confirming it unaltered does not count as a change.
  if (EditUpper(kValueColumn, 7, kPathWidth, 100, path) != EditExit::kEsc && path != e.Path) {
    e.Path = path;
    editing.changed = true;
  }
  HideCursor();
  CloseWindow(true);
}

void ShowEntryValues(const RequestEntry& e) {
  ShowValue(kValueColumn, 7, kPathWidth, PadRight(Truncate(e.Path, kPathWidth), kPathWidth));
  ShowValue(kValueColumn, 8, 12, PadRight(e.Magic, 12));
  ShowValue(kValueColumn, 9, 8, PadRight(MaskedText(e.Password), 8));
  // The blank in "No " covers the last letter of an earlier "Yes".
  ShowValue(kValueColumn, 10, 3, e.Indexed ? "Yes" : "No ");
}

// Edits one text of the entry; true when it changed.
template <std::size_t N>
bool EditEntryText(BoundedString<N>& text, int row, int width, bool masked,
                   std::string_view refused) {
  std::string value = text.str();
  const EditExit exit = masked ? EditMasked(kValueColumn, row, width, static_cast<int>(N), value, refused)
                               : EditUpper(kValueColumn, row, width, static_cast<int>(N), value, refused);
  HideCursor();
  if (exit == EditExit::kEsc) return false;
  // Upper case comes before the comparison, so confirming an old "abc" without typing still turns
  // it into "ABC" and counts as a change.
  value = UpperCase(value);
  if (value == text.str()) return false;
  text = value;
  return true;
}

void EditOther(RequestEditing& editing, RequestEntry& e) {
  constexpr std::string_view kLabels[] = {"Path    ", "Magic   ", "Password", "Indexed "};
  OpenTitledBox(4, 6, 71, 11, kBoxAttr, kTitleAttr, "Edit");
  int current = 1;
  for (;;) {
    ForgetItems();
    for (int i = 0; i < 4; ++i) {
      AddListItem(kLabels[i], 6, 7 + i, "", PanelColumn(PanelSide::kLeft), kPanelHelpRow, false,
                  kRequestTopic);
    }
    SetCurrentItem(current);
    ShowItems();
    ShowEntryValues(e);
    HideCursor();
    const int r = MenuSelect();
    current = std::max(CurrentItem(), 1);
    // Esc closes the box but does not undo it: fields already changed stay in the entry. Only Esc
    // inside a field drops that field's text.
    if (r == result::kEsc) break;
    bool changed = false;
    switch (r) {
      case 1:
        changed = EditEntryText(e.Path, 7, kPathWidth, false, PathRefuses(e));
        // Several blanks between a magic's paths shrink to one, so the entry matches what the
        // reader builds from the saved line.
        if (changed && !e.Magic.empty()) e.Path = JoinedWords(e.Path);
        break;
      case 2:
        changed = EditEntryText(e.Magic, 8, 12, false, kWordSeparators);
        // A magic name switches indexing off, as the writer puts magics outside the index blocks.
        // Removing the name later does not switch it on again.
        if (!e.Magic.empty()) e.Indexed = false;
        break;
      case 3:
        changed = EditEntryText(e.Password, 9, 8, true, kWordSeparators);
        break;
      case 4:
        // The file cannot mark a magic as indexed.
        changed = e.Magic.empty();
        if (changed) e.Indexed = !e.Indexed;
        break;
      default:
        break;
    }
    if (changed) editing.changed = true;
  }
  ForgetItems();
  CloseWindow(true);
}

}  // namespace

void EditRequestEntry(RequestEditing& editing, int number) {
  // The copy keeps a half-edited entry out of the table until the box is closed.
  RequestEntry e = editing.table.at(number);
  if (editing.type == kTrashType) {
    EditTrash(editing, e);
  } else {
    EditOther(editing, e);
  }
  // Emptying the path is thus a way to delete an entry, and a new entry left without a path stays
  // free.
  if (e.Path.empty()) {
    ClearRequestEntry(editing.table, number);
  } else {
    // A new entry starts from a free one and gets its type only here; without it the sort would
    // leave it among the free entries.
    e.Type = editing.type;
    editing.table.at(number) = e;
  }
  SortRequestTable(editing.table);
}

}  // namespace tvr
