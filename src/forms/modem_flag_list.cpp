// "Flag Translations": the dial prefix and suffix chosen by a nodelist flag,
// 50 entries shown 15 at a time, with insertion and deletion. The flag, the
// prefix and the suffix are written as one word each on the FlagTrans line
// and read back by words, so none of them may hold a blank.
#include <string>
#include <string_view>

#include "forms/modem_flag_table.h"
#include "forms/modem_forms.h"
#include "forms/modem_list_paging.h"
#include "ui/item_table.h"
#include "ui/line_editor.h"
#include "ui/line_functions.h"
#include "ui/messages.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr Rect kBox{5, 2, 73, 19};
constexpr int kHeadRow = 3;
constexpr int kFirstRow = 4;
constexpr int kItemColumn = 7;
constexpr int kTopic = 4609;
constexpr std::string_view kHelp =
    "NodelistFlag, e.g. HST; DialPrefix, e.g. ATB1D; Dialsuffix, e.g. |";
constexpr std::string_view kWordRefused = kWordSeparators;

// The three parts of an entry on its row: where each is edited and how many
// columns it has; the label pads each part up to the next one's column.
struct EntryPart {
  int column;
  int width;
};
constexpr EntryPart kFlagPart{10, 10};
constexpr EntryPart kPrefixPart{21, 25};
constexpr EntryPart kSuffixPart{47, 25};
constexpr int kLabelEnd = 72;  // the label ends before the box's right edge

struct Head {
  int column;
  std::string_view text;
};
constexpr Head kHeads[] = {{10, "Flag"}, {21, "DialPrefix"}, {47, "DialSuffix"}};

// Appends text cut and padded so that the label reaches column end.
void AppendUpTo(std::string& label, std::string_view text, int end) {
  const auto room = static_cast<std::size_t>(end - kItemColumn) - label.size();
  label.append(text.substr(0, room));
  label.append(room - std::min(room, text.size()), ' ');
}

std::string EntryLabel(int number, const FlagTransSlot& slot) {
  std::string label = number < 10 ? " " : "";
  label += std::to_string(number) + " ";
  AppendUpTo(label, slot.flag.str(), kPrefixPart.column);
  AppendUpTo(label, slot.prefix.str(), kSuffixPart.column);
  AppendUpTo(label, slot.suffix.str(), kLabelEnd);
  return label;
}

void AddRows(const FlagTransTable& table, const ListPage& page) {
  for (int row = 1; row <= kTranslationRows; ++row) {
    const int entry = page.top + row - 1;
    AddMenuItem(EntryLabel(entry, table[static_cast<std::size_t>(entry - 1)]), kItemColumn,
                kFirstRow + row - 1, kHelp, kTopic);
  }
}

void DrawHeads() {
  for (const Head& head : kHeads) {
    WriteAt(head.column, kHeadRow, head.text, Colors().Black, Colors().LightGray);
  }
}

// Edits one part of an entry on its row with the part's full capacity. The
// text is stored as the editor leaves it (Esc keeps the old one), or with
// storeOnEnterOnly only when the editor ends with Enter.
template <class Text>
EditExit EditPart(const EntryPart& part, int y, Text& value, bool storeOnEnterOnly) {
  std::string text = value.str();
  const EditExit exit =
      EditText(part.column, y, part.width, static_cast<int>(Text::kCapacity), text, kWordRefused);
  if (!storeOnEnterOnly || exit == EditExit::kEnter) value = text;
  return exit;
}

// The flag first, kept only when its editor ends with Enter, which also goes
// on to the prefix and the suffix; those two are stored whatever key ends
// their editors.
void EditEntry(FlagTransSlot& slot, int y) {
  if (EditPart(kFlagPart, y, slot.flag, true) == EditExit::kEnter) {
    EditPart(kPrefixPart, y, slot.prefix, false);
    EditPart(kSuffixPart, y, slot.suffix, false);
  }
  HideCursor();
}

int RowY(const ListPage& page) { return kFirstRow + page.row - 1; }

void ShowTableFull() {
  const MessageLine lines[] = {
      {10, 6, "Sorry, but Tovrin is limited to 50 entries..."},
      {21, 8, " Press almost any key..."},
  };
  ShowMessageBox({.x1 = 8, .y1 = 5, .x2 = 57, .y2 = 9, .title = "Insert", .lines = lines});
}

// Draws the rows of the page again, the edited one highlighted, and leaves
// them on the screen while the entry is edited.
void RedrawRows(const FlagTransTable& table, const ListPage& page) {
  SetCurrentItem(page.row);
  AddRows(table, page);
  ShowItems();
  ForgetItems();
}

void InsertEntry(ConfigRecord& r, ListPage& page) {
  FlagTransTable& table = r.FlagTrans;
  const int entry = MakeRoomForFlagTrans(table, page.Entry());
  if (entry == 0) {
    ShowTableFull();
    return;
  }
  page = PageShowing(page, entry);
  RedrawRows(table, page);
  EditEntry(table[static_cast<std::size_t>(entry - 1)], RowY(page));
  CloseUpFlagTrans(table);
  r.changed = true;
}

void DeleteEntry(ConfigRecord& r, const ListPage& page) {
  if (!ConfirmDelete(kItemColumn)) return;
  r.FlagTrans[static_cast<std::size_t>(page.Entry() - 1)] = FlagTransSlot{};
  CloseUpFlagTrans(r.FlagTrans);
  r.changed = true;
}

}  // namespace

void OpenFlagTranslations(ConfigRecord& r) {
  const int callerItem = CurrentItem();
  OpenTitledBox(kBox.x1, kBox.y1, kBox.x2, kBox.y2, kBoxAttr, kTitleAttr, "Flag Translations");
  DrawHeads();
  ListPage page;
  for (;;) {
    SetTextColor(Colors().Black);
    SetTextBackground(Colors().LightGray);
    SetCurrentItem(page.row);
    AddRows(r.FlagTrans, page);
    ShowItems();
    const int result = ListSelect(kTranslationRows, false);
    ClearItems();
    if (result == result::kEsc) break;
    // The rows stay on the screen under the editor and the dialogs.
    RedrawItems();
    page.row = result >= 1 && result <= kTranslationRows ? result : CurrentItem();
    if (result >= 1 && result <= kTranslationRows) {
      r.changed = true;
      EditEntry(r.FlagTrans[static_cast<std::size_t>(page.Entry() - 1)], RowY(page));
    } else if (result == result::kIns) {
      InsertEntry(r, page);
    } else if (result == result::kDel) {
      DeleteEntry(r, page);
    } else {
      TurnPage(result, page);
    }
  }
  CloseWindow(true);
  SetCurrentItem(callerItem);
}

}  // namespace tvr
