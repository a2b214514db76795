#pragma once
// A shell script that stands in for an external program and writes down the
// arguments of every run, so that a test sees exactly which words arrived.
// Each run appends its arguments to a log, every one ended by a NUL, and a
// line end after the last (so arguments holding a line end cannot be told
// apart from two runs).
#include <string>
#include <string_view>
#include <vector>

namespace tvr::testing {

using Argv = std::vector<std::string>;

// Writes the recorder as an executable file at path, logging into log.
void WriteRecorder(const std::string& path, const std::string& log);

// The runs a recorder's log holds, in order.
std::vector<Argv> RecordedRuns(std::string_view log);

}  // namespace tvr::testing
