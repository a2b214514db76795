/*
 * Keeps the used routes in order while one is inserted or deleted. Single entries are reached
 * through RouteAt, which turns the list's numbers from 1 into indexes without a range check.
 */
#include "forms/routing_table.h"

#include <algorithm>

namespace tvr {

RouteEntry& RouteAt(RouteTable& table, int entry) {
  return table[static_cast<std::size_t>(entry - 1)];
}

const RouteEntry& RouteAt(const RouteTable& table, int entry) {
  return table[static_cast<std::size_t>(entry - 1)];
}

int FirstFreeRoute(const RouteTable& table) {
  for (int e = 1; e <= kRouteEntries; ++e) {
    if (!RouteAt(table, e).Used()) return e;
  }
  return 0;
}

int MakeRouteRoom(RouteTable& table, int entry) {
  if (!RouteAt(table, entry).Used()) return entry;
  int freeEntry = entry + 1;
  while (freeEntry <= kRouteEntries && RouteAt(table, freeEntry).Used()) ++freeEntry;
  if (freeEntry <= kRouteEntries) {
    // Copying from the back keeps each entry from being overwritten before it has moved.
    for (int e = freeEntry; e > entry; --e) RouteAt(table, e) = RouteAt(table, e - 1);
    RouteAt(table, entry) = RouteEntry{};
    return entry;
  }
  // This search has no lower bound and relies on the promised free entry. With entry 249 and 247
  // free, 248 moves to 247 and 248 is returned.
  freeEntry = entry - 1;
  while (RouteAt(table, freeEntry).Used()) --freeEntry;
  for (int e = freeEntry; e < entry - 1; ++e) RouteAt(table, e) = RouteAt(table, e + 1);
  RouteAt(table, entry - 1) = RouteEntry{};
  return entry - 1;
}

void CloseUpRoutes(RouteTable& table) {
  const auto end = std::stable_partition(table.begin(), table.end(),
                                         [](const RouteEntry& e) { return e.Used(); });
  std::fill(end, table.end(), RouteEntry{});
}

}  // namespace tvr
