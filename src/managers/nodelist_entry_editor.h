#pragma once
// The editor of one nodelist control entry in its row of the list: the list
// type from a pick box, then domain, zone, net and files in place.
#include "managers/nodelist_file.h"

namespace tvr {

// Edits entry in list row row (1-20); an empty slot becomes a new entry. True
// when every prompt was answered and the entry holds what was entered; false
// after Esc at any prompt, the entry then exactly as it was (an empty slot
// stays empty). The list's current item is the same afterwards.
bool EditNodeEntry(int row, NodeListEntry& entry);

}  // namespace tvr
