/*
 * Keeps the flag translation table packed and opens a gap in it for an insertion. IsSlotUsed alone
 * decides what counts as free. The caller fills the returned entry and closes the table up again,
 * so an entry left without a flag disappears.
 */
#include "forms/modem_flag_table.h"

#include <algorithm>

namespace tvr {

int UsedFlagTrans(const FlagTransTable& table) {
  return static_cast<int>(std::count_if(table.begin(), table.end(),
                                        [](const FlagTransSlot& s) { return IsSlotUsed(s); }));
}

void CloseUpFlagTrans(FlagTransTable& table) {
  const auto end = std::stable_partition(table.begin(), table.end(),
                                         [](const FlagTransSlot& s) { return IsSlotUsed(s); });
  std::fill(end, table.end(), FlagTransSlot{});
}

int MakeRoomForFlagTrans(FlagTransTable& table, int entry) {
  const int count = static_cast<int>(table.size());
  if (entry < 1 || entry > count || UsedFlagTrans(table) == count) return 0;
  auto index = static_cast<std::size_t>(entry - 1);
  auto freeSlot = std::find_if(table.begin() + static_cast<std::ptrdiff_t>(index), table.end(),
                               [](const FlagTransSlot& s) { return !IsSlotUsed(s); });
  if (freeSlot == table.end()) {
    // The free places all lie before the entry: closing up moves the entry
    // forward by their number and leaves them at the end.
    const auto freeBefore = static_cast<std::size_t>(
        std::count_if(table.begin(), table.begin() + static_cast<std::ptrdiff_t>(index),
                      [](const FlagTransSlot& s) { return !IsSlotUsed(s); }));
    // The count above must come first, since closing up erases the gaps. With only entries 3 and 5
    // free, entry 10 becomes 8 and the first free one is 49.
    CloseUpFlagTrans(table);
    index -= freeBefore;
    freeSlot = table.begin() + static_cast<std::ptrdiff_t>(UsedFlagTrans(table));
  }
  const auto at = table.begin() + static_cast<std::ptrdiff_t>(index);
  // Copying from the back keeps overlapping entries intact; if the entry is already free, nothing
  // moves.
  std::move_backward(at, freeSlot, freeSlot + 1);
  *at = FlagTransSlot{};
  return static_cast<int>(index) + 1;
}

}  // namespace tvr
