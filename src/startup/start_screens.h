#pragma once
// The screens of start-up: the title screen, the status line, and the texts
// with which the program ends early (usage, fatal error, unable to create).
#include <string>
#include <string_view>
#include <vector>

#include "startup/setup_state.h"

namespace tvr {

void ShowTitleScreen();

// Row 23: the desktop pattern with " Line <task> " (or " <path> ") right-aligned.
void DrawStatusLine(const SetupState& state);
std::string StatusLabel(const SetupState& state);

// How the program ends when it cannot go on: the lines are drawn on the screen
// (light grey on black, from row 4) and printed again on the normal screen
// after the terminal has been given back, so that they can still be read.
struct ProgramExit {
  int code = 0;
  std::vector<std::string> lines;
  bool toStandardError = true;
};

// Draws the lines from row 4 on a cleared screen and returns the exit.
ProgramExit EndWithText(int code, std::vector<std::string> lines);

const std::vector<std::string>& UsageLines();
ProgramExit UsageExit();                                    // exit code 1
ProgramExit FatalExit();                                    // exit code 2
// exit code 1; the reason is the system's ("Permission denied")
ProgramExit UnableToCreateExit(std::string_view fileName, std::string_view reason);
ProgramExit FileInUseExit(std::string_view fileName);       // exit code 1

}  // namespace tvr
