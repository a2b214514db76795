// "Dial Translations": the 50 lines of number prefixes and their
// replacements, 15 at a time. A line is kept as typed; it is emptied by
// editing it, and there is nothing to insert or delete.
#include "forms/modem_forms.h"
#include "forms/modem_list_paging.h"
#include "ui/item_table.h"
#include "ui/line_editor.h"
#include "ui/line_functions.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr Rect kBox{2, 4, 75, 20};
constexpr int kColumn = 4;
constexpr int kFirstRow = 5;
constexpr int kLineWidth = 70;
constexpr int kTopic = 4353;

std::string PaddedLine(std::string_view text) { return PadRight(text, kLineWidth); }

void AddRows(const ConfigRecord& r, const ListPage& page) {
  for (int row = 1; row <= kTranslationRows; ++row) {
    const auto line = static_cast<std::size_t>(page.top + row - 2);
    AddMenuItem(PaddedLine(r.Dial[line].str()), kColumn, kFirstRow + row - 1, "", kTopic);
  }
}

void EditDialLine(ConfigRecord& r, const ListPage& page) {
  r.changed = true;
  Text70& line = r.Dial[static_cast<std::size_t>(page.Entry() - 1)];
  std::string text = line.str();
  EditText(kColumn, kFirstRow + page.row - 1, kLineWidth, static_cast<int>(Text70::kCapacity),
           text);
  line = text;
  HideCursor();
}

}  // namespace

void OpenDialTranslations(ConfigRecord& r) {
  const int callerItem = CurrentItem();
  OpenTitledBox(kBox.x1, kBox.y1, kBox.x2, kBox.y2, kBoxAttr, kTitleAttr, "Dial Translations");
  ListPage page;
  for (;;) {
    SetTextColor(Colors().Black);
    SetTextBackground(Colors().LightGray);
    SetCurrentItem(page.row);
    AddRows(r, page);
    ShowItems();
    const int result = ListSelect(kTranslationRows, false);
    ClearItems();
    if (result == result::kEsc) break;
    if (result >= 1 && result <= kTranslationRows) {
      page.row = result;
      RedrawItems();
      EditDialLine(r, page);
      continue;
    }
    page.row = CurrentItem();
    TurnPage(result, page);
  }
  CloseWindow(true);
  SetCurrentItem(callerItem);
}

}  // namespace tvr
