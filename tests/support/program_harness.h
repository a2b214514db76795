#pragma once
// Runs the whole program in-process on the headless terminal, in a scratch
// home directory, with a chosen environment and a key script.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless_terminal.h"
#include "startup/program.h"

namespace tvr::testing {

struct RunResult {
  ProgramExit exit;
  bool inputEnded = false;  // the key script ran out while the program waited
};

class ProgramHarness {
 public:
  ProgramHarness();   // creates a scratch directory and makes it the current one
  ~ProgramHarness();  // goes back and removes it

  ProgramHarness(const ProgramHarness&) = delete;
  ProgramHarness& operator=(const ProgramHarness&) = delete;

  // The scratch directory (absolute host path, no trailing slash).
  const std::string& dir() const { return dir_; }
  std::string Path(const std::string& relative) const { return dir_ + "/" + relative; }

  void SetEnv(const std::string& name, const std::string& value) { env_[name] = value; }
  void UnsetEnv(const std::string& name) { env_.erase(name); }
  // The program file the options files are found beside (default: dir()/tvrsetup).
  void SetProgramPath(const std::string& path) { programPath_ = path; }

  void WriteFile(const std::string& relative, const std::string& bytes) const;
  std::optional<std::string> ReadFile(const std::string& relative) const;
  bool Exists(const std::string& relative) const;

  // The next runs' terminal shows no colours (vt100) when false.
  void SetTerminalColours(bool on) { terminalColours_ = on; }

  // Runs at each "<hook>" of the next key scripts.
  void SetHook(std::function<void()> hook) { hook_ = std::move(hook); }

  // Runs the program with args, typing keys; the screen stays in terminal().
  RunResult Run(const std::vector<std::string>& args, const std::string& keys = "");

  HeadlessTerminal& terminal() { return *terminal_; }

 private:
  std::string dir_;
  std::string previousDir_;
  std::string programPath_;
  std::map<std::string, std::string> env_;
  std::unique_ptr<HeadlessTerminal> terminal_;
  std::function<void()> hook_;
  bool terminalColours_ = true;
};

}  // namespace tvr::testing
