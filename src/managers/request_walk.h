#pragma once
// The walk behind "Include Subdirectories": every directory of a tree,
// deepest first, each once. A symbolic link or bind mount that leads back to
// a directory already walked is passed over, and so is a directory that
// cannot be read.
#include <functional>
#include <string>
#include <string_view>

namespace tvr {

// Visits the tree under hostPath: each subdirectory (sorted by name) before
// its parent. requestPath is the name of hostPath as the request file holds
// it; a subdirectory's is its parent's, separator and its own name. The walk
// ends when visit returns false.
void WalkDirectoryTree(const std::string& hostPath, const std::string& requestPath,
                       char separator,
                       const std::function<bool(const std::string& requestPath)>& visit);

}  // namespace tvr
