#pragma once
// The routing information file: which node mail (and, after FILES, file
// attaches) for given nodes goes through, and with which flavour. The table of
// 250 routes, its reader and its writer. Node texts are kept as written:
// wildcards and "!" are the mailer's business.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "config/bounded_string.h"
#include "ui/control_file.h"

namespace tvr {

inline constexpr int kRouteEntries = 250;

enum RouteKind : std::int16_t { kMailRoute = 0, kFileRoute = 1, kRouteComment = 2 };

// Flavours as the table keeps them; 0 marks a free entry.
enum RouteFlavour : std::int16_t {
  kFreeRoute = 0,
  kHold = 1,
  kNormal = 2,
  kDirect = 3,
  kCrash = 4,
  kImmediate = 5,
  kCommentFlavour = 9,
};
inline constexpr int kFlavourCount = 5;

struct RouteEntry {
  std::int16_t kind = kMailRoute;
  std::int16_t flavour = kFreeRoute;
  BoundedString<23> toNode;
  BoundedString<221> forNodes;  // for a comment, its text

  bool Used() const { return flavour != kFreeRoute; }
  friend bool operator==(const RouteEntry&, const RouteEntry&) = default;
};

using RouteTable = std::array<RouteEntry, kRouteEntries>;

// "HLD" .. "IMM" for the flavours 1-5, "" for any other.
std::string_view FlavourKeyword(int flavour);

// Fills the table from the lines of a route file (every entry cleared first).
// Returns how many entries the file held beyond the 250 that were taken.
int ParseRoutes(std::string_view bytes, RouteTable& table);

// The whole file for the table: the header, one line per used entry, ";EOF".
std::string RouteFileText(const RouteTable& table);

// Reads the route file into the table; a missing file is created empty and a
// file that cannot be read is reported in a box. notLoaded: as ParseRoutes.
ControlFileRead ReadRouteFile(std::string_view fileName, RouteTable& table, int& notLoaded);

// Replaces the route file with the table; false (after the error box) when
// the file could not be replaced.
bool WriteRouteFile(const RouteTable& table, std::string_view fileName);

}  // namespace tvr
