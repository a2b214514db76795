#pragma once
// The request configuration editor: the request entries of RequestCfg and of
// the home directory's REQCDROM.CFG in their sections, the directory panel,
// and the save with an optional compile run.
#include <string_view>

namespace tvr {

// Runs the editor on the RequestCfg name; homeDirectory ends in a backslash.
void RequestManager(std::string_view requestCfg, std::string_view homeDirectory);

}  // namespace tvr
