#pragma once
// Running a program with the setup program's screen put aside: the child gets
// the real terminal, the screen comes back exactly afterwards, and a failure
// or a non-zero exit code is shown for two seconds in the "DOS-Shell" box.
// The command shell, the external editor and the compilers all come here.
#include <string>
#include <string_view>
#include <vector>

#include "tools/execute_command.h"

namespace tvr {

// Runs commandLine (empty: the interactive command interpreter) and reports.
void RunProgram(std::string_view commandLine);

// RunProgram with arguments appended, each reaching the program as exactly one
// argument whatever characters it holds: the way to hand over a file name.
void RunProgramWithArgs(std::string_view commandLine, const std::vector<std::string>& args);

// Runs program (one word, blanks and all: a compiler in the home directory)
// with args, never through the command interpreter, and reports as RunProgram.
void RunProgramFile(std::string_view program, const std::vector<std::string>& args);

// The "DOS-Shell" box with the message of a result code, for two seconds.
void ShowRunResult(int result);

// The text the box shows for a result code.
std::string ResultMessage(int result);

}  // namespace tvr
