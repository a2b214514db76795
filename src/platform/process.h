#pragma once
// Child programs on the host: started from an argument vector (never from a
// shell line pasted together), waited for, their exit code learned; programs
// found along PATH; and the command interpreter that runs command lines.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tvr {

// How a child ended. spawnError is the system's error number when the program
// could not be started at all (ENOENT: no such program); exitCode is then 0.
// A child killed by a signal reports 128 + the signal number, as shells do.
struct ChildOutcome {
  int spawnError = 0;
  int exitCode = 0;
};

// Runs argv[0] (a host path, used as it is: no PATH search) with the whole
// vector as its arguments, and waits for it. The child shares the terminal and
// the environment; it gets only the standard input, output and error of this
// program, and INT and QUIT with their default actions. While it runs, INT and
// QUIT from the keyboard are meant for the child and are ignored here.
ChildOutcome RunChild(const std::vector<std::string>& argv);

// A regular file (after symbolic links) that may be executed.
bool IsExecutableFile(const std::string& hostPath);

// The first executable file called name in the directories of pathList
// (entries separated by ':', an empty entry meaning the current directory).
std::optional<std::string> FindOnPath(std::string_view name, std::string_view pathList);
// The same along this program's PATH.
std::optional<std::string> FindOnPath(std::string_view name);

// The command interpreter: its program (a host path), the options written
// after its name in COMSPEC, and whether it is a POSIX shell (which takes a
// command as "-c line") or a COMMAND.COM/CMD kind (which takes "/C line").
struct CommandInterpreter {
  std::string program;
  std::vector<std::string> options;
  bool posix = true;
  friend bool operator==(const CommandInterpreter&, const CommandInterpreter&) = default;
};

// COMSPEC when it names an executable file (blanks and separators in front
// skipped, options after the name kept), else SHELL when it names one, else
// /bin/sh. A null or empty value counts as not set.
CommandInterpreter ChooseCommandInterpreter(const char* comspec, const char* shell);
// The same from this program's environment.
CommandInterpreter HostCommandInterpreter();

// The argument vector that makes the interpreter carry out commandLine: the
// program, its options, and "-c line" or "/C line". An empty line gives the
// interactive interpreter (program and options only; args are dropped). args
// follow as separate arguments; a POSIX shell sees them as "$@" appended to
// the line, so their characters are never read as shell syntax.
std::vector<std::string> InterpreterArgv(const CommandInterpreter& interpreter,
                                         std::string_view commandLine,
                                         const std::vector<std::string>& args = {});

// Like InterpreterArgv, for a line whose program word is already found: a
// POSIX shell gets "$0" in its place and the program as $0, so the program's
// host path is never shell text either. rest is the line after the program word.
std::vector<std::string> InterpreterArgvForProgram(const CommandInterpreter& interpreter,
                                                   const std::string& program,
                                                   std::string_view rest,
                                                   const std::vector<std::string>& args = {});

}  // namespace tvr
