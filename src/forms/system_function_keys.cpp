// The mailer's function keys: the list of the twelve keys and the twelve
// shifted keys, the form of a key's menu title and command, and the box of a
// shifted key's command.
#include <string>

#include "forms/system_form_parts.h"
#include "ui/form.h"
#include "ui/item_table.h"
#include "ui/line_editor.h"
#include "ui/line_functions.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr int kKeyTopic = 1029;
constexpr int kKeyCount = 12;
constexpr std::string_view kListHelp = "Select the key you want to change";

// The list: the keys F1-F12 in the left column, ShF1-ShF12 in the right one,
// each with the start of its setting beside it.
struct KeyColumn {
  const char* prefix;
  int labelWidth;
  int labelColumn;
  int valueColumn;
};
constexpr KeyColumn kPlainKeys{"F", 3, 7, 11};
constexpr KeyColumn kShiftedKeys{"ShF", 5, 38, 44};
constexpr int kFirstKeyRow = 4;
constexpr int kListValueWidth = 25;

// The menu title and the command are written as "title,command", so the
// title can never hold a comma.
constexpr std::string_view kTitleSeparator = ",";

std::string PlainKeyText(const KeyFSlot& slot) {
  if (!IsSlotUsed(slot)) return {};
  return slot.title.str() + std::string(kTitleSeparator) + slot.command.str();
}

void ShowListValue(int x, int y, std::string_view text) {
  ShowValue(x, y, kListValueWidth, PadRight(Truncate(text, kListValueWidth), kListValueWidth));
}

void EditPlainKey(KeyFSlot& slot, int n, ConfigRecord& record) {
  FormSpec form;
  form.box = {3, 6, 76, 9};
  form.title = "F" + std::to_string(n);
  form.labelColumn = 5;
  form.labelWidth = 6;
  form.valueColumn = 12;
  form.firstRow = 7;
  form.changed = [&record] { MarkChanged(record); };
  form.fields = {
      TextField("Title", "Title for this Functionkey", kKeyTopic, 63, TextOf(slot.title))
          .Refusing(std::string(kTitleSeparator)),
      TextField("Action", "Program to execute, preced with # to clear screen. *nnn for ErrLvl",
                kKeyTopic, 63, TextOf(slot.command)),
  };
  RunForm(form);
}

void EditShiftedKey(Text70& command, int n) {
  OpenTitledBox(3, 6, 76, 8, kBoxAttr, kTitleAttr, "Action for ShF" + std::to_string(n));
  std::string text = command.str();
  if (EditText(5, 7, 70, static_cast<int>(Text70::kCapacity), text) != EditExit::kEsc) {
    command = text;
  }
  HideCursor();
  CloseWindow(true);
}

void AddKeyItems(const KeyColumn& column) {
  for (int n = 1; n <= kKeyCount; ++n) {
    AddMenuItem(PadRight(column.prefix + std::to_string(n), column.labelWidth),
                column.labelColumn, kFirstKeyRow + n - 1, kListHelp, kKeyTopic);
  }
}

}  // namespace

void OpenFunctionKeys(ConfigRecord& record) {
  const int callerItem = CurrentItem();
  OpenTitledBox(5, 3, 71, 16, kBoxAttr, kTitleAttr, "FunctionKeys");
  SetCurrentItem(1);
  for (;;) {
    SetTextColor(Colors().Black);
    SetTextBackground(Colors().LightGray);
    AddKeyItems(kPlainKeys);
    AddKeyItems(kShiftedKeys);
    ShowItems();
    for (int n = 1; n <= kKeyCount; ++n) {
      const int row = kFirstKeyRow + n - 1;
      const auto slot = static_cast<std::size_t>(n - 1);
      ShowListValue(kPlainKeys.valueColumn, row, PlainKeyText(record.KeyF[slot]));
      ShowListValue(kShiftedKeys.valueColumn, row, record.KeySF[slot].str());
    }
    HideCursor();

    const int result = MenuSelect();
    ClearItems();
    if (result == result::kEsc) break;
    if (result < 1 || result > 2 * kKeyCount) continue;
    RedrawItems();
    if (result <= kKeyCount) {
      EditPlainKey(record.KeyF[static_cast<std::size_t>(result - 1)], result, record);
    } else {
      const int n = result - kKeyCount;
      EditShiftedKey(record.KeySF[static_cast<std::size_t>(n - 1)], n);
    }
  }
  CloseWindow(true);
  SetCurrentItem(callerItem);
  // Leaving the list counts as a change, whether or not a key was edited.
  MarkChanged(record);
}

}  // namespace tvr
