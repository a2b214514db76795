#pragma once
// The enhanced node data file: read into the NodeDataTable and written back
// whole with its fixed header comment.
#include <span>
#include <string>
#include <string_view>

#include "managers/node_data_table.h"

namespace tvr {

// What did not fit into the table while reading.
struct NodeDataReadReport {
  int entriesNotLoaded = 0;      // NodeData lines (with their entries) beyond the 120th
  int linesWithTooManyAddresses = 0;  // NodeData lines whose addresses beyond the 14th were left
};

// Reads the lines of a file into a cleared table. Keyword lines belong to the
// entry of the NodeData line above them; an entry whose NodeData line lies
// beyond the table's capacity is left out whole, lines and all.
NodeDataReadReport ParseNodeDataFile(std::string_view bytes, NodeDataTable& table);

// Reads the file into a cleared table: false when the name is empty or the
// file can be neither read nor created (the box saying why has been shown).
// A missing file is created empty and gives an empty table.
bool ReadNodeDataFile(std::string_view fileName, NodeDataTable& table, NodeDataReadReport& report);

// The whole file as the writer writes it: the header comment, every entry
// that has an address, the trailer; lines end in CR LF.
std::string NodeDataFileText(const NodeDataTable& table);

// Replaces the file with the table; false (after the failure box) when the
// file could not be replaced and is as it was.
bool WriteNodeDataFile(std::string_view fileName, const NodeDataTable& table);

// The fixed comment at the top of the file, one text per line.
std::span<const std::string_view> NodeDataHeader();

}  // namespace tvr
