/*
 * Draws the start-up screens and builds the ProgramExit values for an early end. The exit
 * functions gather their lines and pass through EndWithText, which shows them and returns the code
 * and text; it does not end the program itself, so the caller must hand the result on. The status
 * label is built apart from its drawing, and its length limit keeps DrawStatusLine within the row.
 */
#include "startup/start_screens.h"

#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr std::uint8_t kDesktopChar = 0xB0;
constexpr std::uint8_t kMoreMark = 0x10;

}  // namespace

void ShowTitleScreen() {
  const Palette& c = Colors();
  GotoXY(0, 0);
  SetTextAttr(Attr(c.LightGray, c.Black));
  ClearScreen();
  HideCursor();
  // Three bands cover the 80 by 25 screen: row 0, the desktop on rows 1 to 23, and row 24. The
  // texts come after them, since the fills would overwrite them.
  FillRect(0, 0, 79, 0, ' ', Attr(c.Black, c.LightGray));
  FillRect(0, 1, 79, 23, kDesktopChar, Attr(c.Blue, c.LightGray));
  FillRect(0, 24, 79, 24, ' ', Attr(c.Black, c.LightGray));
  SetTextAttr(Attr(c.Black, c.LightGray));
  CenterText(10, " Tovrin Setup - V" + std::string(kVersion) + " ");
  WriteAt(0, 0, " Please wait...");
  SetTextColor(c.Red);
  WriteAt(0, 24, " Working...");
  SetTextAttr(Attr(c.LightGray, c.Black));
}

std::string StatusLabel(const SetupState& state) {
  std::string label = state.directPath.empty()
                          ? " Line " + std::to_string(state.task) + " "
                          : " " + state.directPath.str() + " ";
  // A path of 73 characters makes a label of 75 with its two blanks and still fits. One of 74
  // makes 76, which is cut to 74 plus the mark, so the result is 75 again.
  if (label.size() > 75) {
    label.resize(74);
    label.push_back(static_cast<char>(kMoreMark));
  }
  return label;
}

void DrawStatusLine(const SetupState& state) {
  const Palette& c = Colors();
  // The whole row is repainted first, so that a longer label drawn earlier leaves nothing behind.
  FillRect(0, 23, 79, 23, kDesktopChar, Attr(c.Blue, c.LightGray));
  const std::string label = StatusLabel(state);
  WriteCells(77 - static_cast<int>(label.size()), 23, Attr(c.Black, c.LightGray), label);
}

ProgramExit EndWithText(int code, std::vector<std::string> lines) {
  SetTextAttr(Attr(7, 0));
  ClearScreen();
  HideCursor();
  int y = 4;
  // One row per line without a check against the bottom: from row 4, 21 lines reach row 24. The
  // longest text here, an unknown option with the usage lines, has 17 and ends on row 20.
  for (const auto& line : lines) WriteAt(0, y++, line);
  PresentScreen();
  // The lines are moved only now, after the loop has drawn them.
  return ProgramExit{code, std::move(lines), true};
}

const std::vector<std::string>& UsageLines() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid.
  static const std::vector<std::string> lines = {
      "Usage : TVRSETUP [task] </EVT> </ENH>",
      "[task] can be a value ranging from 0-99.",
      "",
      "You can specify instead of [task] a configfile,",
      "e.g. 'TVRSETUP F:\\TVR\\LINE1\\TOVRIN.CFG'",
      "",
      "You can also define an environment varible TASK",
      "to indicate the active task.",
      "",
      "/EVT specifies to start directly on the event-manager.",
      "/ENH specifies to start dirctly on the enhanced nodedata.",
      "The parameters /ENH or /EVT must be the second parameter,",
      "so if you want to use them, you have to specify a task or",
      "configfile as first parameter.",
      "",
  };
  return lines;
}

const std::vector<std::string>& HelpLines() {
  static const std::vector<std::string> lines = {
      "Also:  tvrsetup --print [--no-comments] [task | configfile]",
      "       tvrsetup --check [task | configfile]",
      "       tvrsetup --help | --version",
      "",
      "Environment:",
      "  TASK       the line to edit when no parameter is given",
      "  TVR        the home directory of the mailer's files (C:\\TVR or /srv/fido)",
      "  TVREDIT    the editor of the Edit menu; else VISUAL, else EDITOR",
      "  TVRSETUP   options: MONO, SLICE, NOREM (commands only), NOBAK (no .BAK on save),",
      "             NOMOUSE (no mouse)",
      "  TVRDRIVES  the drive map, e.g. C=/srv/fido/c;D=/mnt/d",
      "  COMSPEC, SHELL  the command interpreter of the DOS-Shell",
      "",
      "Options files beside the program file override the environment:",
      "  tvrsetup.cfg, then tvrsetup.<task>; lines TVR, TVREDIT, TVRSETUP, DRIVE <letter> <dir>",
      "",
      "See tvrsetup(1).",
  };
  return lines;
}

// EndWithText takes its lines by value, so it moves from a copy and the shared usage text stays
// whole.
ProgramExit UsageExit() { return EndWithText(1, UsageLines()); }

std::vector<std::string> UnknownOptionLines(std::string_view option) {
  std::vector<std::string> lines = {"tvrsetup: unknown option " + std::string(option), ""};
  lines.insert(lines.end(), UsageLines().begin(), UsageLines().end());
  return lines;
}

ProgramExit UnknownOptionExit(std::string_view option) {
  return EndWithText(1, UnknownOptionLines(option));
}

// Code 2 sets this end apart from the other exits here, which use 1.
ProgramExit FatalExit() {
  return EndWithText(2, {"Sorry, there was an internal unrecoverable error...", ""});
}

ProgramExit UnableToCreateExit(std::string_view fileName, std::string_view reason) {
  return EndWithText(1, {"Error    : Unable to create File.",
                         "Filename : " + std::string(fileName),
                         "Reason   : " + std::string(reason)});
}

ProgramExit HomeDirectoryTooLongExit() {
  return EndWithText(1, {"Error    : " + std::string(kHomeDirectoryTooLong)});
}

ProgramExit FileInUseExit(std::string_view fileName) {
  return EndWithText(1, {"Error    : File in use by another tvrsetup session.",
                         "Filename : " + std::string(fileName)});
}

}  // namespace tvr
