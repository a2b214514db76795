/*
 * Gives each harness a scratch directory as the process's current one, and runs the program there
 * against a headless terminal. Settings made between runs stay in the harness and are handed to
 * every later run.
 */
#include "support/program_harness.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/dos_path.h"

namespace tvr::testing {

ProgramHarness::ProgramHarness() : terminal_(std::make_unique<HeadlessTerminal>()) {
  char pattern[] = "/tmp/tvr-scenario-XXXXXX";
  dir_ = ::mkdtemp(pattern);
  char cwd[4096];
  if (::getcwd(cwd, sizeof cwd) != nullptr) previousDir_ = cwd;
  if (::chdir(dir_.c_str()) != 0) std::abort();
  programPath_ = dir_ + "/tvrsetup";
}

ProgramHarness::~ProgramHarness() {
  // The process must leave the directory before it is removed, so that later relative paths still
  // resolve.
  if (!previousDir_.empty() && ::chdir(previousDir_.c_str()) != 0) std::abort();
  SetDriveMap({});
  std::system(("rm -rf '" + dir_ + "'").c_str());
}

void ProgramHarness::WriteFile(const std::string& relative, const std::string& bytes) const {
  std::ofstream(Path(relative), std::ios::binary) << bytes;
}

std::optional<std::string> ProgramHarness::ReadFile(const std::string& relative) const {
  std::ifstream in(Path(relative), std::ios::binary);
  // A file that cannot be opened gives nullopt, an empty one an empty string.
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool ProgramHarness::Exists(const std::string& relative) const {
  struct stat st{};
  return ::stat(Path(relative).c_str(), &st) == 0;
}

RunResult ProgramHarness::Run(const std::vector<std::string>& args, const std::string& keys) {
  // Each run gets a new terminal, so references taken from terminal() before it dangle afterwards.
  terminal_ = std::make_unique<HeadlessTerminal>();
  terminal_->Type(keys);
  terminal_->RecordFrames(true);
  terminal_->SetHook(hook_);
  terminal_->SetColours(terminalColours_);
  ProgramArguments arguments;
  arguments.args = args;
  arguments.programPath = programPath_;
  // Looks only in env_, so the real environment does not reach the program this way.
  arguments.environment = [this](std::string_view name) -> std::optional<std::string> {
    const auto it = env_.find(std::string(name));
    if (it == env_.end()) return std::nullopt;
    return it->second;
  };
  RunResult result;
  try {
    result.exit = RunTvrsetup(arguments, *terminal_);
  } catch (const InputEnded&) {
    // exit is not assigned on this path, so it counts only while inputEnded is false.
    result.inputEnded = true;
  }
  return result;
}

}  // namespace tvr::testing
