// The domain list: the 40 lines that tell the mailer which nodelist indexes
// serve which domain and zones, 15 at a time in a scrolling window. The lines
// are plain text to this editor; empty lines may stand anywhere.
#include <algorithm>
#include <string>

#include "forms/address_lists.h"
#include "ui/item_table.h"
#include "ui/line_editor.h"
#include "ui/line_functions.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

// The System pull-down, drawn again behind the list.
constexpr Rect kSystemPullDown{15, 1, 30, 13};

constexpr Rect kBox{2, 4, 75, 20};
constexpr std::string_view kTitle = "Domains for Nodelistsearching";

constexpr int kLines = static_cast<int>(std::tuple_size_v<decltype(ConfigRecord::Domain)>);
constexpr int kRows = 15;
constexpr int kLastTop = kLines - kRows + 1;  // lines 26-40 fill the last page
constexpr int kRowX = 4;
constexpr int kFirstRowY = 5;
constexpr int kLineWidth = 70;
constexpr int kLineCapacity = static_cast<int>(Text70::kCapacity);
constexpr std::string_view kRowHelp = "<domainname> <Indexes without extension> <zones to match>";
constexpr int kRowTopic = 1025;

struct DomainList {
  ConfigRecord& record;
  int top = 1;  // line shown in the first row; the cursor row is the current item

  Text70& Line(int line) { return record.Domain[static_cast<std::size_t>(line - 1)]; }
};

void AddRows(DomainList& list) {
  for (int row = 1; row <= kRows; ++row) {
    AddMenuItem(PadRight(list.Line(list.top + row - 1).str(), kLineWidth), kRowX,
                kFirstRowY + row - 1, kRowHelp, kRowTopic);
  }
}

void EditAtCursor(DomainList& list) {
  list.record.changed = true;
  const int row = CurrentItem();
  Text70& line = list.Line(list.top + row - 1);
  std::string text = line.str();
  if (EditText(kRowX, kFirstRowY + row - 1, kLineWidth, kLineCapacity, text) != EditExit::kEsc) {
    line = text;
  }
  HideCursor();
}

void ShowTop(DomainList& list, int top, int row) {
  list.top = top;
  SetCurrentItem(row);
}

// What the keys of the list do besides choosing a row.
struct ListKey {
  int result;
  void (*act)(DomainList&);
};

constexpr ListKey kListKeys[] = {
    {result::kUpAtTop, [](DomainList& l) { l.top = std::max(1, l.top - 1); }},
    {result::kDownAtBottom, [](DomainList& l) { l.top = std::min(kLastTop, l.top + 1); }},
    {result::kPgUp,
     [](DomainList& l) {
       if (l.top > kRows) {
         l.top -= kRows;
       } else {
         ShowTop(l, 1, 1);
       }
     }},
    {result::kPgDn,
     [](DomainList& l) {
       if (l.top + kRows > kLastTop) {
         ShowTop(l, kLastTop, kRows);
       } else {
         l.top += kRows;
       }
     }},
    {result::kHome, [](DomainList& l) { ShowTop(l, 1, 1); }},
    {result::kEnd, [](DomainList& l) { ShowTop(l, kLastTop, kRows); }},
};

}  // namespace

void EditDomainList(ConfigRecord& record) {
  DomainList list{.record = record};
  OpenTitledBox(kBox.x1, kBox.y1, kBox.x2, kBox.y2, kBoxAttr, kTitleAttr, kTitle);
  SetCurrentItem(1);
  for (;;) {
    AddRows(list);
    ShowItems();
    const int result = ListSelect(kRows, false);
    ClearItems();
    if (result == result::kEsc) break;
    if (result >= 1 && result <= kRows) {
      RedrawItems();
      EditAtCursor(list);
      continue;
    }
    for (const ListKey& key : kListKeys) {
      if (key.result == result) {
        key.act(list);
        break;
      }
    }
  }
  CloseWindow(true);
}

void OpenDomainList(ConfigRecord& record) {
  const int menuItem = CurrentItem();
  OpenPlainBox(kSystemPullDown.x1, kSystemPullDown.y1, kSystemPullDown.x2, kSystemPullDown.y2,
               kManagerFrameAttr);
  RedrawItems();
  EditDomainList(record);
  CloseWindow(true);
  SetCurrentItem(menuItem);
}

}  // namespace tvr
