#pragma once
// The nodelist compiler's control file TVRNODE.CFG: the directory of the raw
// nodelists and the nodelists and pointlists to compile, held in a table of
// 300 entries, with its reader and its writer.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "config/bounded_string.h"
#include "ui/control_file.h"

namespace tvr {

inline constexpr int kNodeListEntries = 300;

enum NodeListType : std::uint8_t { kEmptySlot = 0, kNodeList = 1, kPointList = 2 };

struct NodeListEntry {
  std::uint8_t type = kEmptySlot;
  BoundedString<8> domain;  // empty for a pointlist
  std::uint16_t zone = 0;
  std::uint16_t net = 0;  // 0: none; always 0 for a pointlist
  BoundedString<200> files;

  bool Used() const { return type != kEmptySlot; }
  friend bool operator==(const NodeListEntry&, const NodeListEntry&) = default;
};

struct NodeListConfig {
  // The NodeListPath value: a directory, optionally followed by zones.
  BoundedString<220> path;
  std::array<NodeListEntry, kNodeListEntries> entries{};

  friend bool operator==(const NodeListConfig&, const NodeListConfig&) = default;
};

// Fills config from the lines of the file (everything cleared first). Returns
// how many NodeList and PointList lines the file held beyond the 300 taken.
int ParseNodeConfig(std::string_view bytes, NodeListConfig& config);

// The whole file: the fixed header, the path, the nodelists, then the
// pointlists, and the closing lines.
std::string NodeConfigText(const NodeListConfig& config);

// Reads the file into config; a missing file is created empty and a file that
// cannot be read is reported in a box. notLoaded: as ParseNodeConfig.
ControlFileRead ReadNodeConfig(std::string_view fileName, NodeListConfig& config, int& notLoaded);

// Replaces the file with config; false (after the error box) when it could not.
bool WriteNodeConfig(std::string_view fileName, const NodeListConfig& config);

}  // namespace tvr
