/*
 * Computes which 15 entries are visible after a paging key or a jump to an entry. TurnPage looks
 * the key code up in a table of functions that turn the old page into the new one, and a top
 * between 1 and 36 stays in that range.
 */
#include "forms/modem_list_paging.h"

#include "ui/item_table.h"

namespace tvr {

namespace {

constexpr ListPage kFirstPage{1, 1};
constexpr ListPage kLastPage{kLastTop, kTranslationRows};

struct PageTurn {
  int result;
  ListPage (*turn)(ListPage page);
};

constexpr PageTurn kPageTurns[] = {
    {result::kDownAtBottom,
     [](ListPage p) {
       return p.top == kLastTop ? kFirstPage : ListPage{p.top + 1, kTranslationRows};
     }},
    {result::kUpAtTop,
     [](ListPage p) {
       return p.top == 1 ? kLastPage : ListPage{p.top - 1, 1};
     }},
    {result::kPgDn,
     [](ListPage p) {
       // From top 16 the next page starts at 31 with the same row; from 22 it would start at 37,
       // so the last page is shown.
       return p.top + kTranslationRows > kLastTop ? kLastPage
                                                  : ListPage{p.top + kTranslationRows, p.row};
     }},
    {result::kPgUp,
     [](ListPage p) {
       return p.top <= kTranslationRows ? kFirstPage : ListPage{p.top - kTranslationRows, p.row};
     }},
    {result::kHome, [](ListPage) { return kFirstPage; }},
    {result::kEnd, [](ListPage) { return kLastPage; }},
};

}  // namespace

bool TurnPage(int result, ListPage& page) {
  for (const PageTurn& entry : kPageTurns) {
    if (entry.result != result) continue;
    page = entry.turn(page);
    return true;
  }
  return false;
}

ListPage PageShowing(ListPage page, int entry) {
  if (entry < page.top) page.top = entry;
  // Entry 20 with top 1 gives top 6 and row 15.
  if (entry > page.top + kTranslationRows - 1) page.top = entry - kTranslationRows + 1;
  page.row = entry - page.top + 1;
  return page;
}

}  // namespace tvr
