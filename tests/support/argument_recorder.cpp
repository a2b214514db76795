/*
 * Generates the recorder script and parses its log, two halves that must agree on the NUL and
 * line-end framing.
 */
#include "support/argument_recorder.h"

#include <sys/stat.h>

#include <fstream>

namespace tvr::testing {

void WriteRecorder(const std::string& path, const std::string& log) {
  std::ofstream(path, std::ios::binary)
      << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done >> '" << log
      << "'\nprintf '\\n' >> '" << log << "'\n";
  ::chmod(path.c_str(), 0755);
}

std::vector<Argv> RecordedRuns(std::string_view log) {
  std::vector<Argv> runs;
  Argv args;
  std::string arg;
  for (const char c : log) {
    if (c == '\0') {
      args.push_back(arg);
      arg.clear();
    } else if (c == '\n') {
      // A lone line end gives a run with no arguments; "a", NUL, "b", NUL, line end gives {a, b}.
      runs.push_back(args);
      args.clear();
    } else {
      arg.push_back(c);
    }
  }
  return runs;
}

}  // namespace tvr::testing
