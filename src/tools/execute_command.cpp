#include "tools/execute_command.h"

#include <cerrno>

#include "platform/dos_path.h"
#include "platform/memory.h"

namespace tvr {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view SkipBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  return s;
}

// Characters that mean something to a shell and nothing to a program that
// gets its arguments split on blanks: with one of them the line is meant for
// the interpreter. Backslashes are not among them (they separate DOS paths),
// nor a tilde inside a word (DOS short names such as PROGRA~1).
bool HoldsShellSyntax(std::string_view s) {
  if (s.find_first_of("|&;<>()$`\"'*?[]\n") != std::string_view::npos) return true;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '~' && (i == 0 || IsBlank(s[i - 1]))) return true;
  }
  return false;
}

bool HasDirectoryOrDrive(std::string_view word) {
  return word.find_first_of("/\\") != std::string_view::npos ||
         (word.size() >= 2 && word[1] == ':');
}

// A DOS program name: a dot inside the name, not in front of it.
bool HasExtension(std::string_view word) {
  const std::size_t dot = word.rfind('.');
  return dot != std::string_view::npos && dot > 0;
}

std::vector<std::string> SplitOnBlanks(std::string_view s) {
  std::vector<std::string> words;
  for (;;) {
    s = SkipBlanks(s);
    if (s.empty()) return words;
    std::size_t end = 0;
    while (end < s.size() && !IsBlank(s[end])) ++end;
    words.emplace_back(s.substr(0, end));
    s.remove_prefix(end);
  }
}

// A host path that execve and a shell both take for a path, not a name to
// look up: relative names get "./" in front.
std::string AsPath(std::string path) {
  if (path.find('/') == std::string::npos) path.insert(0, "./");
  return path;
}

struct Located {
  std::optional<std::string> path;  // the program to run directly
  bool badDrive = false;            // a DOS name on a drive that is not mapped
};

Located LocateProgram(std::string_view word) {
  if (HasDirectoryOrDrive(word)) {
    // Named with its directory: run as named, whether or not it is there, so
    // that a missing program is reported as such.
    auto path = HostPath(word);
    if (!path) return Located{std::nullopt, true};
    return Located{AsPath(std::move(*path)), false};
  }
  if (HasExtension(word)) {
    if (auto path = HostPath(word); path && IsExecutableFile(*path)) {
      return Located{AsPath(std::move(*path)), false};
    }
  }
  return Located{FindOnPath(word), false};
}

}  // namespace

CommandPlan PlanCommand(std::string_view commandLine, const std::vector<std::string>& args,
                        const CommandInterpreter& interpreter) {
  const std::string_view line = SkipBlanks(commandLine);
  if (line.empty()) return CommandPlan{InterpreterArgv(interpreter, ""), true, 0};

  std::size_t wordEnd = 0;
  while (wordEnd < line.size() && !IsBlank(line[wordEnd])) ++wordEnd;
  const std::string_view word = line.substr(0, wordEnd);
  const std::string_view rest = SkipBlanks(line.substr(wordEnd));

  if (HoldsShellSyntax(word)) return CommandPlan{InterpreterArgv(interpreter, line, args), true, 0};

  Located located = LocateProgram(word);
  if (located.badDrive) return CommandPlan{{}, false, kResultInvalidDrive};
  if (!located.path) return CommandPlan{InterpreterArgv(interpreter, line, args), true, 0};

  if (HoldsShellSyntax(rest)) {
    return CommandPlan{InterpreterArgvForProgram(interpreter, *located.path, rest, args), true, 0};
  }
  CommandPlan plan;
  plan.argv.push_back(std::move(*located.path));
  for (std::string& arg : SplitOnBlanks(rest)) plan.argv.push_back(std::move(arg));
  plan.argv.insert(plan.argv.end(), args.begin(), args.end());
  return plan;
}

CommandPlan PlanProgram(std::string_view program, const std::vector<std::string>& args) {
  Located located = LocateProgram(program);
  if (located.badDrive) return CommandPlan{{}, false, kResultInvalidDrive};
  if (!located.path) return CommandPlan{{}, false, kResultNotFound};
  CommandPlan plan;
  plan.argv.push_back(std::move(*located.path));
  plan.argv.insert(plan.argv.end(), args.begin(), args.end());
  return plan;
}

namespace {

int Execute(const CommandPlan& plan) {
  if (plan.error != 0) return plan.error;

  const ChildOutcome outcome = RunChild(plan.argv);
  if (outcome.spawnError == 0) return outcome.exitCode;
  if (outcome.spawnError == ENOENT) {
    return plan.viaInterpreter ? kResultNoInterpreter : kResultNotFound;
  }
  return kResultStartError + (outcome.spawnError & 0xFF);
}

}  // namespace

int ExecuteCommand(std::string_view commandLine) { return ExecuteCommand(commandLine, {}); }

int ExecuteCommand(std::string_view commandLine, const std::vector<std::string>& args) {
  if (FreeMemory().largest < kMinimumFreeMemory) return kResultLowMemory;
  return Execute(PlanCommand(commandLine, args, HostCommandInterpreter()));
}

int ExecuteProgram(std::string_view program, const std::vector<std::string>& args) {
  if (FreeMemory().largest < kMinimumFreeMemory) return kResultLowMemory;
  return Execute(PlanProgram(program, args));
}

}  // namespace tvr
