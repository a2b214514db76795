#pragma once
// The form of one enhanced node data entry: twenty labelled rows with their
// values, and the editor behind each row.
#include <string>
#include <string_view>
#include <vector>

#include "managers/node_data_table.h"

namespace tvr {

inline constexpr int kNodeFormRows = 20;
// Manual topic of the manager's rows and boxes.
inline constexpr int kNodeDataTopic = 5633;

// Adds a row without help. Its help position lies off the screen, so moving
// onto it leaves the help line alone and the manager's key legend stays.
void AddNodeItem(std::string_view label, int x, int y);

// Adds the twenty rows as items (empty help) and shows the entry's values
// beside them; the caller runs ShowItems and the key loop.
void ShowNodeForm(const NodeDataEntry& entry);

// Edits the field of row (1 to 20) in place, or steps it (FaxFwdAttr), or
// opens its box (Capability, OutDir). Esc leaves the entry as it was.
void EditNodeField(int row, NodeDataEntry& entry);

// The boxes of two rows.
void EditCapabilities(NodeDataEntry& entry);
void EditOutDir(int x, int y, NodeDataEntry& entry);

// The text as the file's reader gives it back: without blanks around it.
std::string_view WithoutOuterBlanks(std::string_view text);

// The paths an OutDir value names: each blank-separated item without its
// "N=" or "H=" and an optional "!".
std::vector<std::string> OutDirPaths(std::string_view value);

}  // namespace tvr
