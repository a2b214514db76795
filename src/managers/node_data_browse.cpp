#include "managers/node_data_browse.h"

#include <algorithm>
#include <string>

#include "managers/node_data_form.h"
#include "ui/item_table.h"
#include "ui/line_functions.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr int kRows = 18;
constexpr int kLastTop = kNodeDataEntries - kRows + 1;  // the top that shows entry 120 last
constexpr int kColumn = 3;
constexpr int kFirstRow = 4;
constexpr int kRuleLength = 74;
constexpr std::uint8_t kRuleChar = 196;

// Which entries are shown and which row the cursor stands on.
struct BrowseView {
  int top = 1;
  int row = 1;
  int Entry() const { return top + row - 1; }
};

std::string RowLabel(const NodeDataEntry& entry) {
  return PadRight(Truncate(FormatAddressList(entry.Addresses), 22), 23) +
         PadRight(Truncate(entry.Sysop.str(), 25), 26) +
         PadRight(Truncate(entry.System.str(), 25), 25);
}

int LastInUse(const NodeDataTable& table) {
  for (int i = kNodeDataEntries; i >= 1; --i) {
    if (table[i].InUse()) return i;
  }
  return 0;
}

// The view that shows entry under the cursor as low in the list as it can,
// with the entries before it above.
BrowseView ShowingLast(int entry) {
  if (entry < 1) return {};
  const int top = std::clamp(entry - kRows + 1, 1, kLastTop);
  return {top, entry - top + 1};
}

// Moves the view for a key code of the list loop; false for Enter and Esc.
bool Scroll(int result, const NodeDataTable& table, BrowseView& view) {
  switch (result) {
    case result::kUpAtTop: view = {std::max(view.top - 1, 1), 1}; return true;
    case result::kDownAtBottom: view = {std::min(view.top + 1, kLastTop), kRows}; return true;
    case result::kPgUp:
      view = view.top > kRows ? BrowseView{view.top - kRows, view.row} : BrowseView{1, 1};
      return true;
    case result::kPgDn: view = {std::min(view.top + kRows, kLastTop), kRows}; return true;
    case result::kHome: view = {1, 1}; return true;
    case result::kEnd: view = ShowingLast(LastInUse(table)); return true;
    case result::kEsc: return false;
    default: return result < 1 || result > kRows;  // other keys mean nothing here
  }
}

}  // namespace

int BrowseNodes(const NodeDataTable& table, int current) {
  const int callerItem = CurrentItem();
  BrowseView view{std::clamp(current, 1, kNodeDataEntries), 1};
  if (view.top > kLastTop) view = {kLastTop, view.top - kLastTop + 1};

  OpenTitledBox(1, 1, 78, 22, kBoxAttr, kTitleAttr, "Browse Nodes");
  const Palette& c = Colors();
  WriteAt(3, 2, "Nodenummer", c.Black, c.LightGray);
  WriteAt(26, 2, "Sysopname", c.Black, c.LightGray);
  WriteAt(52, 2, "Systemname", c.Black, c.LightGray);
  WriteAt(3, 3, std::string(kRuleLength, static_cast<char>(kRuleChar)), c.Black, c.LightGray);
  for (;;) {
    for (int row = 1; row <= kRows; ++row) {
      AddNodeItem(RowLabel(table[view.top + row - 1]), kColumn, kFirstRow + row - 1);
    }
    SetCurrentItem(view.row);
    ShowItems();
    const int result = ListSelect(kRows, false);
    ClearItems();
    if (result >= 1 && result <= kRows) view.row = result;
    else view.row = std::clamp(CurrentItem(), 1, kRows);
    if (!Scroll(result, table, view)) break;
  }
  CloseWindow(true);
  SetCurrentItem(callerItem);
  return view.Entry();
}

}  // namespace tvr
