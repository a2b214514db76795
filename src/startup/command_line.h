#pragma once
// The command line: an optional task 0-99 or configuration file name, then
// optionally /EVT or /ENH.
#include <string>
#include <vector>

#include "startup/setup_state.h"

namespace tvr {

struct CommandLine {
  bool valid = false;  // false: the usage text is shown
  int task = 0;
  std::string directPath;  // set when the first parameter is not a number
  StartMode startMode = StartMode::Normal;
};

// taskVariable is the value of TASK (nullopt or empty when not set).
CommandLine ParseCommandLine(const std::vector<std::string>& args,
                             const std::optional<std::string>& taskVariable);

// A decimal number with leading blanks allowed and an optional sign; nullopt
// when the text is no number.
std::optional<long> ParseDecimal(std::string_view text);

}  // namespace tvr
