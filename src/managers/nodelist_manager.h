#pragma once
// The nodelist control manager: the entries of TVRNODE.CFG in the home
// directory, edited, saved and optionally compiled with TVRNODE.EXE.
#include <string_view>

namespace tvr {

// The whole manager on fileName (home directory + "TVRNODE.CFG"); an empty
// name returns at once. homeDirectory ends in a backslash.
void NodeListManager(std::string_view fileName, std::string_view homeDirectory);

}  // namespace tvr
