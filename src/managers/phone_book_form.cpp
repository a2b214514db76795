/*
 * Draws one system as a menu of seven items and edits the item the user picks. The order of
 * kTextFields gives the text items their numbers 1 to 6, and the capabilities follow as item 7, so
 * drawing and editing must keep the same order. Edits go straight into the system handed in, and
 * the form shows them only when the caller draws it again. The manager packs the table before each
 * drawing and clears the items after each choice.
 */
#include "managers/phone_book_form.h"

#include <string>

#include "ui/item_table.h"
#include "ui/line_editor.h"
#include "ui/line_functions.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr int kTopic = 6145;
constexpr int kLabelX = 3;
constexpr int kValueX = 14;
constexpr int kCapabilityRow = 10;
constexpr int kCapabilitiesShown = 40;
// The reader cuts every value at the first ";".
constexpr std::string_view kRefused = ";";

struct TextFieldSpec {
  std::string_view label;
  int row;
  SystemText text;
  bool masked = false;
};

constexpr TextFieldSpec kTextFields[] = {
    {"BBS-System", 4, SystemText::kName},           {"Sysop     ", 5, SystemText::kSysop},
    {"Password  ", 6, SystemText::kPassword, true}, {"Phone     ", 7, SystemText::kPhone},
    {"Prefix    ", 8, SystemText::kPrefix},         {"Suffix    ", 9, SystemText::kSuffix},
};
constexpr std::string_view kCapabilityLabel = "Capability";

// The lower border: the entry and the count end in column 73, over a
// stretch of border that is drawn anew first.
constexpr int kCounterBorderX = 55;
// Columns 55 to 70 are drawn anew. The shortest text, such as " 1/5 ", takes columns 69 to 73, so
// border and text together leave nothing of a longer one like " 75/75 ".
constexpr int kCounterBorderCells = 16;
constexpr int kCounterEndX = 73;
constexpr int kBorderY = 11;
constexpr std::uint8_t kDoubleLine = 0xCD;
// The upper border at (3, 3).
constexpr int kStateX = 3;
constexpr int kStateY = 3;
constexpr std::string_view kActive = "  ACTIVE  ";
constexpr std::string_view kInactive = " INACTIVE ";
constexpr std::uint8_t kTitleLeft = 0xB5;
constexpr std::uint8_t kTitleRight = 0xC6;

// The capability box.
constexpr Rect kCapabilityBox{20, 4, 70, 13};
constexpr std::string_view kCapabilityTitle = "Capability";
constexpr int kCapabilityLabelX = 22;
constexpr int kCapabilityFirstRow = 5;
constexpr int kCapabilityMarkX = 68;
constexpr std::uint8_t kSetMark = 0xFE;
// Index i here is flag i of the system and word i of kCapabilityWords, so the three orders must
// stay the same.
constexpr std::string_view kCapabilityLabels[kCapabilityCount] = {
    "Show bulletins, announcements,etc.       ", "Check for new mail.                      ",
    "Check for new files                      ", "Hot-Keys                                 ",
    "Screen clearing.                         ", "Do not disturb.                          ",
    "PagePauseing, often referred to as 'More'", "Full-screen editor.                      ",
};

std::uint8_t BorderAttr() { return Attr(Colors().White, Colors().LightGray); }
std::uint8_t TextOnGrey() { return Attr(Colors().Black, Colors().LightGray); }
std::uint8_t ValueAttr() { return Attr(Colors().Blue, Colors().LightGray); }

void ShowBorders(const PhoneSystem& system, int current, int count) {
  WriteCells(
      kCounterBorderX, kBorderY, BorderAttr(),
      std::string(static_cast<std::size_t>(kCounterBorderCells), static_cast<char>(kDoubleLine)));
  const std::string position = " " + std::to_string(current) + "/" + std::to_string(count) + " ";
  WriteCells(kCounterEndX + 1 - static_cast<int>(position.size()), kBorderY, TextOnGrey(),
             position);

  PutCell(kStateX, kStateY, kTitleLeft, BorderAttr());
  WriteCells(kStateX + 1, kStateY, TextOnGrey(), system.active ? kActive : kInactive);
  // Both marks are ten cells wide, so the closing piece stands in column 14 for either of them.
  PutCell(kStateX + 1 + static_cast<int>(kActive.size()), kStateY, kTitleRight, BorderAttr());
}

// Values are shown one cell wider than their fields.
int ShownWidth(const TextFieldSpec& field) { return PhoneSystem::Capacity(field.text) + 1; }

// The text as the reader gives it back: no blanks at either end.
std::string AsRead(std::string_view text) {
  text = TrimLeft(text);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

bool EditTextField(const TextFieldSpec& field, PhoneSystem& system) {
  // The editor works on a copy, so Esc leaves the stored text as it was.
  std::string edited(system.Text(field.text));
  const int capacity = PhoneSystem::Capacity(field.text);
  const EditExit exit = field.masked
                            ? EditMasked(kValueX, field.row, capacity, capacity, edited, kRefused)
                            : EditText(kValueX, field.row, capacity, capacity, edited, kRefused);
  // Trimming first keeps the table equal to what a later read would give. A name of blanks alone
  // becomes empty, and the next packing then puts the system behind the named ones.
  if (exit != EditExit::kEsc) system.SetText(field.text, AsRead(edited));
  return true;
}

bool EditCapabilities(PhoneSystem& system) {
  bool changed = false;
  OpenTitledBox(kCapabilityBox.x1, kCapabilityBox.y1, kCapabilityBox.x2, kCapabilityBox.y2,
                kBoxAttr, kTitleAttr, kCapabilityTitle);
  // The current item is shared with the form below. RunSystemForm has noted its own before the
  // edit and sets it again on its next pass.
  SetCurrentItem(1);
  for (;;) {
    for (int i = 0; i < kCapabilityCount; ++i) {
      const int row = kCapabilityFirstRow + i;
      AddMenuItemKeepingHelpLine(kCapabilityLabels[i], kCapabilityLabelX, row, kTopic);
      const bool set = system.capabilities[static_cast<std::size_t>(i)];
      // A blank is written for a cleared flag, which wipes the mark of an earlier pass.
      PutCell(kCapabilityMarkX, row, set ? kSetMark : ' ', ValueAttr());
    }
    ShowItems();
    const int result = MenuSelect();
    ClearItems();
    if (result == result::kEsc) break;
    if (result >= 1 && result <= kCapabilityCount) {
      bool& flag = system.capabilities[static_cast<std::size_t>(result - 1)];
      flag = !flag;
      // Stays true even when a second switch restores the flag.
      changed = true;
    }
  }
  CloseWindow(true);
  return changed;
}

}  // namespace

void ShowSystemForm(const PhoneSystem& system, int current, int count) {
  ShowBorders(system, current, count);
  for (const TextFieldSpec& field : kTextFields) {
    AddMenuItemKeepingHelpLine(field.label, kLabelX, field.row, kTopic);
  }
  AddMenuItemKeepingHelpLine(kCapabilityLabel, kLabelX, kCapabilityRow, kTopic);
  ShowItems();
  for (const TextFieldSpec& field : kTextFields) {
    const std::string_view text = system.Text(field.text);
    const std::string value = field.masked ? MaskedText(text) : std::string(text);
    // Padding to the full width wipes what a longer value of another system left behind.
    ShowValue(kValueX, field.row, ShownWidth(field), PadRight(value, ShownWidth(field)));
  }
  // All eight words with their blanks take 38 cells, so the 40 are enough.
  ShowValue(kValueX, kCapabilityRow, kCapabilitiesShown,
            PadRight(CapabilityText(system), kCapabilitiesShown));
}

bool EditSystemField(int item, PhoneSystem& system) {
  if (item == kCapabilityItem) return EditCapabilities(system);
  // Item numbers start at 1 and the table at 0: item 3 is kTextFields[2], the password.
  if (item < 1 || item > static_cast<int>(std::size(kTextFields))) return false;
  return EditTextField(kTextFields[item - 1], system);
}

}  // namespace tvr
