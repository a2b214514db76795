#pragma once
// What the route list does to its table besides editing one entry: finding a
// free entry, making room for an inserted one, and closing the table up after
// a deletion. Entries are numbered from 1 as the list shows them.
#include "forms/routing_file.h"

namespace tvr {

RouteEntry& RouteAt(RouteTable& table, int entry);
const RouteEntry& RouteAt(const RouteTable& table, int entry);

// The first free entry, or 0 when all 250 are used.
int FirstFreeRoute(const RouteTable& table);

// Frees a place for a new entry at entry and returns where it stands; the
// table must have a free entry. A used entry there moves down together with
// the used ones behind it into the next free entry. When every free entry
// lies before entry, the used ones between the nearest of them and entry move
// up instead, and the new entry stands just before entry: nothing is pushed
// off the end of the table.
int MakeRouteRoom(RouteTable& table, int entry);

// Removes the free entries: the used ones keep their order from entry 1.
void CloseUpRoutes(RouteTable& table);

}  // namespace tvr
