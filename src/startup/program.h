#pragma once
// The whole program from the title screen to its exit code, on any terminal
// backend. main() runs it on the real terminal; tests run it on the headless one.
#include <string>
#include <vector>

#include "platform/terminal_backend.h"
#include "startup/setup_state.h"
#include "startup/start_screens.h"

namespace tvr {

struct ProgramArguments {
  std::vector<std::string> args;  // the parameters, without the program name
  EnvironmentLookup environment;
  std::string programPath;        // the program file, for the options files
};

// Runs the program; returns how it ended (exit code and the lines to print
// once the terminal is back in its normal state).
ProgramExit RunTvrsetup(const ProgramArguments& arguments, TerminalBackend& backend);

}  // namespace tvr
