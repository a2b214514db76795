#pragma once
// The setup program's own options: the environment variables TVR, TVREDIT,
// TVRSETUP and TVRDRIVES, overridden by the options files beside the program
// file (<program>.CFG, then <program>.<task> when the task is not 0).
#include <string>

#include "startup/setup_state.h"

namespace tvr {

// The longest home directory (TVR), without its closing separator.
inline constexpr std::size_t kMaxHomeDirectory = 128;

// Reads the options for the state's task into it, normalises the home
// directory, chooses the palette and sets the drive map. Without TVREDIT in
// the environment or the options files the editor is VISUAL, else EDITOR.
// False, with the state's home directory left as it was, when TVR is longer
// than kMaxHomeDirectory.
bool ReadEnvironment(SetupState& state);

// The names of the two options files for a program file: the extension (or,
// without one, nothing) replaced by "CFG" and by the task number.
std::string OptionsFileName(const std::string& programPath, const std::string& extension);

}  // namespace tvr
