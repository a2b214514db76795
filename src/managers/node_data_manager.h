#pragma once
// The enhanced node data manager: one node entry at a time, browsed, sorted,
// added, deleted and saved to the file named by NodedataFile.
#include <string_view>

namespace tvr {

// Runs the manager on the file (the name as stored; nothing is put in front).
void NodeDataManager(std::string_view fileName);

}  // namespace tvr
