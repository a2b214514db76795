#pragma once
// Node data entries and files for the tests of the enhanced node data file
// and its manager: entries with every field filled, tables of them, and file
// texts put together line by line.
#include <initializer_list>
#include <string>
#include <string_view>

#include "managers/node_data_file.h"
#include "managers/node_data_table.h"

namespace tvr::testing {

// Lines joined, each ended by CR LF.
inline std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (const std::string_view line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

// Entry i (1 to 999) of a realistic installation, every field filled and
// different from every other entry's: two addresses (entry 7 all 14), its own
// capabilities and fax attribute, every fifth one disabled.
inline NodeDataEntry FullEntry(int i) {
  const std::string n = std::to_string(i);
  NodeDataEntry e;
  e.Active = i % 5 != 0;
  e.Addresses[0] = {2, 240, static_cast<std::uint16_t>(i), 0};
  e.Addresses[1] = {2, 241, static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(i % 3)};
  if (i == 7) {
    for (std::uint16_t k = 2; k < kNodeAddresses; ++k) e.Addresses[k] = {21, 100, k, 0};
  }
  e.Sysop = "Sysop" + n + " Vor Nach";
  e.Password = "pw" + n;
  e.Phone = "49-89-" + n + " 49-30-" + n;
  e.Flags = "CM,V34,!ZYX";
  e.Prefix = "ATDT" + n;
  e.Suffix = "|";
  e.MaxAKAs = std::to_string(i % 10);
  e.ZoneMatch = "2 21:100";
  e.TaskKey = "-X-" + n;
  for (std::size_t c = 0; c < kCapabilities; ++c) e.Capability[c] = ((i >> (c % 7)) & 1) != 0;
  e.System = "System " + n;
  e.OutDir = "N=D:\\OUT\\N" + n + " H=!D:\\OUT\\H" + n;
  e.InDir = "D:\\IN\\" + n;
  e.CostLog = "D:\\LOG\\COST" + n + ".LOG";
  e.InfoID = "ID" + n;
  e.InfoSize = n + "00";
  e.CCBSize = n + "000";
  e.FaxFwdID = "FAX" + n + " *";
  e.FaxFwdAttr = static_cast<std::uint8_t>(i % 4);
  return e;
}

// Entries 1 to count filled as FullEntry gives them.
inline NodeDataTable FullTable(int count) {
  NodeDataTable table;
  for (int i = 1; i <= count; ++i) table[i] = FullEntry(i);
  return table;
}

inline NodeDataTable Parsed(std::string_view text, NodeDataReadReport* report = nullptr) {
  NodeDataTable table;
  const NodeDataReadReport r = ParseNodeDataFile(text, table);
  if (report != nullptr) *report = r;
  return table;
}

}  // namespace tvr::testing
