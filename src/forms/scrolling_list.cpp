/*
 * Looks a key code up in a table of moves, applies the match to the view and reports whether there
 * was one.
 */
#include "forms/scrolling_list.h"

#include <algorithm>

namespace tvr {

namespace {

struct ScrollKey {
  int result;
  void (*move)(ListView&);
};

constexpr ScrollKey kScrollKeys[] = {
    {result::kUpAtTop, [](ListView& v) { v.top = std::max(1, v.top - 1); }},
    {result::kDownAtBottom, [](ListView& v) { v.top = std::min(v.LastTop(), v.top + 1); }},
    {result::kPgUp,
     [](ListView& v) {
       // With 10 rows, top 11 steps back to 1; top 10 would reach 0, so it takes the other branch.
       if (v.top > v.rows) {
         v.top -= v.rows;
       } else {
         v.ShowTop(1, 1);
       }
     }},
    {result::kHome, [](ListView& v) { v.ShowTop(1, 1); }},
};

}  // namespace

void ListView::ShowTop(int first, int row) {
  top = first;
  SetCurrentItem(row);
}

bool ScrollList(int result, ListView& view) {
  for (const ScrollKey& key : kScrollKeys) {
    if (key.result != result) continue;
    key.move(view);
    return true;
  }
  return false;
}

}  // namespace tvr
