#pragma once
// `tvrsetup --check`: the main configuration read exactly as start-up reads
// it, and every line whose meaning a save would not keep listed on standard
// output as "FILE:LINE: message" (see config/config_check.h for what counts).
// It creates and changes nothing and needs no terminal.
#include <cstdio>
#include <string>
#include <vector>

#include "startup/setup_state.h"

namespace tvr {

// Exit codes of --check.
inline constexpr int kCheckClean = 0;      // a save keeps the meaning of every line
inline constexpr int kCheckFindings = 1;   // a save would drop or change something
inline constexpr int kCheckUnreadable = 2; // the file cannot be read (or a wrong command line)

// args are the parameters after --check (a task or a file). Returns the exit
// code; findings go to out, errors to err.
int CheckConfigurationFile(const std::vector<std::string>& args,
                           const EnvironmentLookup& environment, const std::string& programPath,
                           std::FILE* out, std::FILE* err);

}  // namespace tvr
