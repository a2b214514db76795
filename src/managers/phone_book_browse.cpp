/*
 * Lets the user page through the phone book and returns the number of the chosen entry. The
 * position has two parts: view, the entry in the first row, and the current item, the cursor's
 * row; the entry under the cursor is view + row - 1. Each round of the loop fills the item table
 * from view, waits for a key and moves one or both parts.
 */
#include "managers/phone_book_browse.h"

#include <algorithm>
#include <string>

#include "ui/item_table.h"
#include "ui/line_functions.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr Rect kBox{1, 1, 78, 22};
constexpr std::string_view kTitle = "Browse Systems";
constexpr int kTopic = 6145;
constexpr int kRows = 18;
constexpr int kLastView = kPhoneBookSystems - kRows + 1;  // 83: the last page is full
// PgDn goes a page on from views up to 64; from further on it shows the last page.
constexpr int kLastPageStep = 64;
constexpr int kRowX = 3;
constexpr int kFirstRowY = 4;
constexpr int kNameShown = 36;
// One cell wider than the name shown, so a blank stays before the sysop. The sysop then starts at
// 3 + 37 = 40, under its heading.
constexpr int kNameColumn = 37;
constexpr int kSysopShown = 37;
constexpr int kSysopColumn = 37;

constexpr int kHeadY = 2;
constexpr int kNameHeadX = 3;
constexpr int kSysopHeadX = 40;
constexpr int kRuleY = 3;
constexpr int kRuleCells = 74;
constexpr std::uint8_t kSingleLine = 0xC4;

std::string RowLabel(const PhoneSystem& system) {
  return PadRight(Truncate(system.name.str(), kNameShown), kNameColumn) +
         PadRight(Truncate(system.sysop.str(), kSysopShown), kSysopColumn);
}

void DrawHead() {
  const Palette& c = Colors();
  WriteAt(kNameHeadX, kHeadY, "BBS-System", c.Blue, c.LightGray);
  WriteAt(kSysopHeadX, kHeadY, "Sysopname", c.Blue, c.LightGray);
  WriteCells(kNameHeadX, kRuleY, Attr(c.Blue, c.LightGray),
             std::string(static_cast<std::size_t>(kRuleCells), static_cast<char>(kSingleLine)));
}

// Shows entry in the first row, or, near the end of the table, on its row of the last page.
void ShowEntry(int entry, int& view) {
  // Entry 90 gives view 83 and row 8. Both are set together, since either alone would point at
  // another entry.
  view = std::min(entry, kLastView);
  SetCurrentItem(entry - view + 1);
}

// The last entry with a phone number: the one before the first without one.
int LastWithPhone(const PhoneBookTable& table) {
  const int withoutPhone = FirstWithoutPhone(table, 1, kPhoneBookSystems);
  if (withoutPhone == 0) return kPhoneBookSystems;
  // If entry 1 already lacks a number, this would be 0; max keeps it a valid entry.
  return std::max(withoutPhone - 1, 1);
}

}  // namespace

int BrowsePhoneBook(const PhoneBookTable& table, int current) {
  OpenTitledBox(kBox.x1, kBox.y1, kBox.x2, kBox.y2, kBoxAttr, kTitleAttr, kTitle);
  DrawHead();
  int view = 1;
  ShowEntry(current, view);
  // Stays the result when the list is left with Esc.
  int chosen = current;
  for (;;) {
    for (int row = 1; row <= kRows; ++row) {
      AddMenuItemKeepingHelpLine(RowLabel(table.At(view + row - 1)), kRowX, kFirstRowY + row - 1,
                                 kTopic);
    }
    ShowItems();
    const int result = ListSelect(kRows, false);
    ClearItems();
    if (result >= 1 && result <= kRows) {
      chosen = view + result - 1;
      break;
    }
    // Tested outside the switch, where break would leave only the switch and not the loop.
    if (result == result::kEsc) break;
    switch (result) {
      case result::kUpAtTop: view = std::max(view - 1, 1); break;
      case result::kDownAtBottom: view = std::min(view + 1, kLastView); break;
      case result::kPgUp:
        if (view - kRows >= 1) {
          view -= kRows;
        } else {
          ShowEntry(1, view);
        }
        break;
      case result::kPgDn:
        // The largest step ends at 64 + 18 = 82, still within kLastView, and leaves the current
        // item alone. From view 65 on, ShowEntry sets view 83 and the cursor on row 18.
        if (view <= kLastPageStep) {
          view += kRows;
        } else {
          ShowEntry(kPhoneBookSystems, view);
        }
        break;
      case result::kHome: ShowEntry(1, view); break;
      case result::kEnd: ShowEntry(LastWithPhone(table), view); break;
      default: break;
    }
  }
  CloseWindow(true);
  return chosen;
}

}  // namespace tvr
