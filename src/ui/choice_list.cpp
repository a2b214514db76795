/*
 * Opens a box of choices and returns the value of the one picked. The items are added, shown and
 * cleared again on each pass, until a choice or Esc ends the loop. Menu items count from 1 and the
 * vector from 0, so the code shifts by one in both directions.
 */
#include "ui/choice_list.h"

#include <algorithm>

#include "ui/line_functions.h"
#include "ui/palette.h"

namespace tvr {

namespace {

// With values 10, 20, 30 the value 20 gives item 2. An unknown value gives item 1, and of
// duplicates the first wins.
int ItemOfValue(const ChoiceList& list, std::int32_t value) {
  const auto it = std::find_if(list.choices.begin(), list.choices.end(),
                               [value](const Choice& c) { return c.value == value; });
  return it == list.choices.end() ? 1 : static_cast<int>(it - list.choices.begin()) + 1;
}

}  // namespace

std::optional<std::int32_t> RunChoiceList(const ChoiceList& list, std::int32_t current) {
  const int callerItem = CurrentItem();
  const int count = static_cast<int>(std::min<std::size_t>(list.choices.size(), kMaxItems));
  OpenTitledBox(list.box.x1, list.box.y1, list.box.x2, list.box.y2, kBoxAttr, kTitleAttr,
                list.title);
  SetCurrentItem(ItemOfValue(list, current));
  std::optional<std::int32_t> chosen;
  for (;;) {
    for (int i = 0; i < count; ++i) {
      const Choice& choice = list.choices[static_cast<std::size_t>(i)];
      const std::string label = PadRight(choice.label, list.labelWidth);
      const int x = list.box.x1 + 2;
      const int y = list.box.y1 + 1 + i;
      // A choice without help leaves the help line as it is (a key legend there stays).
      if (choice.help.empty()) {
        AddListItem(label, x, y, "", 1, 24, false, list.topic);
      } else {
        AddMenuItem(label, x, y, choice.help, list.topic);
      }
    }
    ShowItems();
    const int result = MenuSelect();
    ClearItems();
    if (result == result::kEsc) break;
    // Results outside 1 to count start another pass with the items rebuilt, so an empty list can
    // be left only with Esc.
    if (result >= 1 && result <= count) {
      chosen = list.choices[static_cast<std::size_t>(result - 1)].value;
      break;
    }
  }
  CloseWindow(true);
  SetCurrentItem(callerItem);
  return chosen;
}

std::string ChoiceLabel(const ChoiceList& list, std::int32_t value) {
  for (const Choice& c : list.choices) {
    if (c.value == value) return c.label;
  }
  return {};
}

}  // namespace tvr
