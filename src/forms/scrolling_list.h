#pragma once
// The scrolling list editors of the System menu (addresses, domains): a fixed
// table shown a page of rows at a time from a top entry, the cursor being the
// item table's current row. The list loop and the moves both lists make alike
// live here; each editor brings its rows, its row editor and the keys it
// answers in its own way.
#include <span>

#include "ui/item_table.h"

namespace tvr {

// Which entries of the table a list shows.
struct ListView {
  int entries = 0;  // the table's size; entries are numbered from 1
  int rows = 0;     // rows on a page
  int top = 1;      // the entry in the first row

  // The top entry of the last page.
  int LastTop() const { return entries - rows + 1; }
  // The entry under the cursor.
  int CursorEntry() const { return top + CurrentItem() - 1; }
  // Shows entry first in the first row, with the cursor on row.
  void ShowTop(int first, int row);
};

// The keys every list answers alike: Up on the top row and Down on the bottom
// row move by one entry, not past either end, the cursor staying where it is;
// PgUp goes a page back, and from the first page shows entry 1 with the cursor
// on the first row, as Home does. False for any other key code, the view
// unchanged.
bool ScrollList(int result, ListView& view);

// What a key code does in one list besides choosing a row.
template <class List>
struct ListKey {
  int result;
  void (*act)(List&);
};

// One list editor: its rows as items of the item table, the edit of the entry
// under the cursor, and the keys it answers itself.
template <class List>
struct ListEditor {
  void (*addRows)(List&);
  void (*editAtCursor)(List&);
  std::span<const ListKey<List>> keys;
};

// Runs the list until Esc, the cursor starting on the first row. A chosen row
// is edited where it stands, its rows left on the screen; any other key code
// goes to the list's own keys, and then to ScrollList.
template <class List>
void RunListEditor(List& list, ListView& view, const ListEditor<List>& editor) {
  SetCurrentItem(1);
  for (;;) {
    editor.addRows(list);
    ShowItems();
    const int result = ListSelect(view.rows, false);
    ClearItems();
    if (result == result::kEsc) return;
    if (result >= 1 && result <= view.rows) {
      RedrawItems();
      editor.editAtCursor(list);
      continue;
    }
    bool answered = false;
    for (const ListKey<List>& key : editor.keys) {
      if (key.result != result) continue;
      key.act(list);
      answered = true;
      break;
    }
    if (!answered) ScrollList(result, view);
  }
}

}  // namespace tvr
