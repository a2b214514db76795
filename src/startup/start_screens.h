#pragma once
// The screens of start-up: the title screen, the status line, and the texts
// with which the program ends early (usage, fatal error, unable to create).
#include <string>
#include <string_view>
#include <vector>

#include "startup/setup_state.h"

namespace tvr {

// The version the title screen, the Information box and --version show.
inline constexpr std::string_view kVersion = "1.1h";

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
// What --help adds after the usage text: the other forms of the command, the
// environment variables and the options files.
const std::vector<std::string>& HelpLines();
ProgramExit UsageExit();                                    // exit code 1
// "tvrsetup: unknown option <option>", then the usage text; exit code 1.
std::vector<std::string> UnknownOptionLines(std::string_view option);
ProgramExit UnknownOptionExit(std::string_view option);
ProgramExit FatalExit();                                    // exit code 2
// exit code 1; the reason is the system's ("Permission denied")
ProgramExit UnableToCreateExit(std::string_view fileName, std::string_view reason);
ProgramExit FileInUseExit(std::string_view fileName);       // exit code 1

inline constexpr std::string_view kHomeDirectoryTooLong =
    "The home directory TVR is too long (at most 128 characters).";
ProgramExit HomeDirectoryTooLongExit();                      // exit code 1

}  // namespace tvr
