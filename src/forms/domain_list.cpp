// The domain list: the 40 lines that tell the mailer which nodelist indexes
// serve which domain and zones, 15 at a time in a scrolling window. The lines
// are plain text to this editor; empty lines may stand anywhere.
#include <string>

#include "forms/address_lists.h"
#include "forms/scrolling_list.h"
#include "ui/item_table.h"
#include "ui/line_editor.h"
#include "ui/line_functions.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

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
  ListView view{.entries = kLines, .rows = kRows};

  Text70& Line(int line) { return record.Domain[static_cast<std::size_t>(line - 1)]; }
};

void AddRows(DomainList& list) {
  for (int row = 1; row <= kRows; ++row) {
    AddMenuItem(PadRight(list.Line(list.view.top + row - 1).str(), kLineWidth), kRowX,
                kFirstRowY + row - 1, kRowHelp, kRowTopic);
  }
}

void EditAtCursor(DomainList& list) {
  list.record.changed = true;
  const int row = CurrentItem();
  Text70& line = list.Line(list.view.top + row - 1);
  std::string text = line.str();
  if (EditText(kRowX, kFirstRowY + row - 1, kLineWidth, kLineCapacity, text) != EditExit::kEsc) {
    line = text;
  }
  HideCursor();
}

// The keys the domain list answers in its own way: PgDn takes the last page,
// the cursor on line 40, once a page on would go past it; End takes it at once.
constexpr ListKey<DomainList> kListKeys[] = {
    {result::kPgDn,
     [](DomainList& l) {
       if (l.view.top + kRows > kLastTop) {
         l.view.ShowTop(kLastTop, kRows);
       } else {
         l.view.top += kRows;
       }
     }},
    {result::kEnd, [](DomainList& l) { l.view.ShowTop(kLastTop, kRows); }},
};

constexpr ListEditor<DomainList> kEditor{
    .addRows = AddRows, .editAtCursor = EditAtCursor, .keys = kListKeys};

}  // namespace

void EditDomainList(ConfigRecord& record) {
  DomainList list{.record = record};
  OpenTitledBox(kBox.x1, kBox.y1, kBox.x2, kBox.y2, kBoxAttr, kTitleAttr, kTitle);
  RunListEditor(list, list.view, kEditor);
  CloseWindow(true);
}

}  // namespace tvr
