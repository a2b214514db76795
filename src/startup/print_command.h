#pragma once
// `tvrsetup --print`: the main configuration read exactly as start-up reads
// it, and written to standard output exactly as a save would write it. It
// creates, changes and deletes nothing and needs no terminal.
#include <cstdio>
#include <string>
#include <vector>

#include "startup/setup_state.h"

namespace tvr {

// args are the parameters after --print (task or file, and --no-comments).
// Returns the exit code; errors go to err.
int PrintConfiguration(const std::vector<std::string>& args, const EnvironmentLookup& environment,
                       const std::string& programPath, std::FILE* out, std::FILE* err);

}  // namespace tvr
