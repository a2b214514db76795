#pragma once
// The facility that runs one command line and returns a single result code:
// 0 when the program ran and returned 0, 1-255 its non-zero exit code, and
// the facility's own error codes above that.
//
// The program word (the text up to the first blank) is run directly, with the
// rest split on blanks as its arguments, when it names an executable file: a
// name with a directory or drive (a DOS name or a host path), a DOS program
// name with an extension in the current directory, or a program found along
// PATH. Anything else, and a line whose arguments hold shell syntax
// (redirection, pipes, quotes, variables), runs through the command
// interpreter. An empty line starts the interpreter interactively.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process.h"

namespace tvr {

inline constexpr int kResultLowMemory = 8;        // reported like an exit code
inline constexpr int kResultNotFound = 512;       // program to execute not found
inline constexpr int kResultInvalidDrive = 513;   // the program's drive is not mapped
inline constexpr int kResultNoInterpreter = 519;  // the command interpreter is missing
inline constexpr int kResultStartError = 768;     // + the system's error number (low 8 bits)

// Below this much free memory nothing is started.
inline constexpr std::int32_t kMinimumFreeMemory = 4096;

// What running a line comes down to: the argument vector to start, or a result
// code when the line cannot be started at all (error is then not 0).
struct CommandPlan {
  std::vector<std::string> argv;
  bool viaInterpreter = false;
  int error = 0;
};

// Works out how commandLine is run; args are appended each as one argument,
// whatever characters they hold.
CommandPlan PlanCommand(std::string_view commandLine, const std::vector<std::string>& args,
                        const CommandInterpreter& interpreter);

// Works out how program is run directly with args: the program is one word
// whatever characters it holds (a directory with blanks in it included) and
// never goes through the command interpreter.
CommandPlan PlanProgram(std::string_view program, const std::vector<std::string>& args);

// Runs commandLine and waits for it; the terminal is the caller's business.
int ExecuteCommand(std::string_view commandLine);
// The same with arguments appended, each passed as exactly one argument (file
// names from control files or typed by the user).
int ExecuteCommand(std::string_view commandLine, const std::vector<std::string>& args);
// Runs the program of PlanProgram and waits for it.
int ExecuteProgram(std::string_view program, const std::vector<std::string>& args);

}  // namespace tvr
