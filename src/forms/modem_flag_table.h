#pragma once
// The flag translation table as the list editor changes it: entries with an
// empty flag are free; the table is closed up after a deletion or an
// insertion, and an insertion makes room before the entry under the cursor.
#include <array>

#include "config/config_record.h"

namespace tvr {

using FlagTransTable = std::array<FlagTransSlot, 50>;

int UsedFlagTrans(const FlagTransTable& table);

// Removes every free entry; the used ones keep their order, packed from
// entry 1, and the places freed at the end are emptied.
void CloseUpFlagTrans(FlagTransTable& table);

// Makes an empty entry where entry (from 1) stands: when that entry is used,
// it and the used entries behind it up to the next free one move down one
// place. Without a free entry behind it the table is closed up first, so the
// new entry still comes just before the same used entry. Returns the number
// of the empty entry, or 0 when all entries are used.
int MakeRoomForFlagTrans(FlagTransTable& table, int entry);

}  // namespace tvr
