// The external-mail list: the ten modem strings on which the mailer exits
// with an errorlevel of their own, each shown as its string and level and
// edited in place, the string first and then its level.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "forms/mailer_forms.h"
#include "ui/item_table.h"
#include "ui/line_editor.h"
#include "ui/line_functions.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr Rect kBox{7, 2, 49, 14};
constexpr std::string_view kTitle = "ExternalMail";
constexpr int kTopic = 2561;
constexpr int kEntryCount =
    static_cast<int>(std::tuple_size_v<decltype(ConfigRecord::ExternalMail)>);

struct ColumnHead {
  int x;
  std::string_view text;
};
constexpr int kHeadRow = 3;
constexpr ColumnHead kHeads[] = {{12, "String"}, {43, "Level"}};

// Each entry's row: its number, then the label (string and level) as the item.
constexpr int kFirstRow = 4;
constexpr int kNumberColumn = 9;
constexpr int kNumberWidth = 2;
constexpr int kTextColumn = 12;
constexpr int kTextWidth = 30;  // the string's visible part, in the label and in the editor
constexpr int kTextCells = 32;  // the string's part of the label
constexpr int kLevelColumn = 44;
constexpr int kLevelCells = 4;
constexpr int kLevelDigits = 3;
// Blanked before an edit: the end of the highlighted label, around the level.
constexpr int kClearFrom = 42;
constexpr int kClearTo = 47;

// The string is written as one word followed by the level and read back word
// by word, so a word separator inside it would split the entry: the blank and
// character 255 are refused with the beep.
constexpr std::string_view kRefused = kWordSeparators;

int RowOf(int entry) { return kFirstRow + entry - 1; }

// A level of 0 or less means none and shows as blanks.
std::string LevelText(std::int16_t level) {
  return level > 0 ? std::to_string(level) : std::string();
}

std::string LabelOf(const ExternalMailSlot& slot) {
  return PadRight(Truncate(slot.text.str(), kTextWidth), kTextCells) +
         PadRight(LevelText(slot.errorlevel), kLevelCells);
}

void WritePlain(int x, int y, std::string_view text) {
  const Palette& c = Colors();
  WriteAt(x, y, text, c.Black, c.LightGray);
}

// The string, then (for a string that is left) its level; an entry without a
// string keeps no level.
void EditEntry(ExternalMailSlot& slot, int row, ConfigRecord& record) {
  WritePlain(kClearFrom, row, std::string(kClearTo - kClearFrom + 1, ' '));
  const std::string level = LevelText(slot.errorlevel);
  if (!level.empty()) WritePlain(kLevelColumn, row, level);

  const TextAccess text = TextOf(slot.text);
  std::string edited = text.get();
  if (EditText(kTextColumn, row, kTextWidth, text.capacity, edited, kRefused) != EditExit::kEsc) {
    text.set(edited);
  }
  if (slot.text.empty()) {
    slot.errorlevel = 0;
  } else {
    std::int32_t number = slot.errorlevel;
    EditNumber(kLevelColumn, row, kLevelDigits, number);
    NumberOf(slot.errorlevel).set(number);
  }
  HideCursor();
  record.changed = true;
}

}  // namespace

void RunExternalMailList(ConfigRecord& record) {
  const int callerItem = CurrentItem();
  OpenTitledBox(kBox.x1, kBox.y1, kBox.x2, kBox.y2, kBoxAttr, kTitleAttr, kTitle);
  SetCurrentItem(1);
  for (;;) {
    const Palette& c = Colors();
    SetTextColor(c.Black);
    SetTextBackground(c.LightGray);
    for (const ColumnHead& head : kHeads) WritePlain(head.x, kHeadRow, head.text);
    for (int n = 1; n <= kEntryCount; ++n) {
      WritePlain(kNumberColumn, RowOf(n), PadLeft(std::to_string(n), kNumberWidth));
      AddMenuItem(LabelOf(record.ExternalMail[static_cast<std::size_t>(n - 1)]), kTextColumn,
                  RowOf(n), "", kTopic);
    }
    ShowItems();
    HideCursor();

    const int result = MenuSelect();
    ClearItems();
    if (result == result::kEsc) break;
    if (result < 1 || result > kEntryCount) continue;  // other keys mean nothing here
    RedrawItems();
    EditEntry(record.ExternalMail[static_cast<std::size_t>(result - 1)], RowOf(result), record);
  }
  CloseWindow(true);
  SetCurrentItem(callerItem);
}

}  // namespace tvr
