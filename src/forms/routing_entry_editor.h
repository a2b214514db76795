#pragma once
// The editor of one route in its row of the route list: the kind and the
// flavour from pick boxes, then the node fields in place.
#include "forms/routing_file.h"

namespace tvr {

// Edits entry on screen row y; a free entry becomes a new one. True when every
// prompt was answered and the entry holds what was entered; false after Esc at
// any prompt, the entry then exactly as it was (a new one stays free).
bool EditRouteEntry(RouteEntry& entry, int y);

}  // namespace tvr
