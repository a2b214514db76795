#pragma once
// The command line: an optional task 0-99 or configuration file name, then
// optionally /EVT or /ENH.
#include <string>
#include <vector>

#include "startup/setup_state.h"

namespace tvr {

struct CommandLine {
  bool valid = false;  // false: the usage text is shown
  // Set (and valid false) when the first parameter looks like an option ("-x",
  // "--bogus") but is none of the program's: never taken for a file name.
  std::string unknownOption;
  int task = 0;
  std::string directPath;  // set when the first parameter is not a number
  StartMode startMode = StartMode::Normal;
};

// taskVariable is the value of TASK (nullopt or empty when not set). A first
// parameter /EVT or /ENH is refused too: the task in front of it was
// forgotten, and it would name a file in the root directory.
CommandLine ParseCommandLine(const std::vector<std::string>& args,
                             const std::optional<std::string>& taskVariable);

// A decimal number with leading blanks allowed and an optional sign; nullopt
// when the text is no number.
std::optional<long> ParseDecimal(std::string_view text);

}  // namespace tvr
