#pragma once
// Paging through the 50 entries of the dial and flag translation lists, 15
// rows at a time. Both lists wrap around: Down on the last row of the last
// page shows the first page, Up on the first row of the first page the last.
namespace tvr {

inline constexpr int kTranslationEntries = 50;
inline constexpr int kTranslationRows = 15;
inline constexpr int kLastTop = kTranslationEntries - kTranslationRows + 1;  // 36

// The entry shown on the first row and the highlighted row (both from 1).
struct ListPage {
  int top = 1;
  int row = 1;
  // The entry on the highlighted row.
  int Entry() const { return top + row - 1; }
  friend bool operator==(const ListPage&, const ListPage&) = default;
};

// Moves the page for a key code of the list loop (Up or Down at the ends,
// PgUp, PgDn, Home, End); false for any other code, the page unchanged.
bool TurnPage(int result, ListPage& page);

// The page that keeps its top where possible and shows entry on a row.
ListPage PageShowing(ListPage page, int entry);

}  // namespace tvr
