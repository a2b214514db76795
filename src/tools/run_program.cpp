#include "tools/run_program.h"

#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

// A range of result codes and its message; withLowBits appends the code's low
// 8 bits (the exit code, or the system's error number), then the suffix.
struct ResultText {
  int low;
  int high;
  std::string_view text;
  bool withLowBits;
  std::string_view suffix;
};

constexpr ResultText kResultTexts[] = {
    {1, 255, "Dos-Exitcode returned : ", true, ""},
    {257, 257, "No Memory left in XMS/EMS/Disk.", false, ""},
    {258, 258, "Program code too near at begin of program.", false, ""},
    {511, 511, "No Memory left for swapping.", false, ""},
    {512, 512, "Program to execute not found.", false, ""},
    {513, 513, "Invalid Drive", false, ""},
    {514, 514, "Invalid Path", false, ""},
    {515, 515, "Invalid Filename", false, ""},
    {516, 516, "Invalid Drive letter", false, ""},
    {517, 517, "Path too long", false, ""},
    {518, 518, "Drive not ready", false, ""},
    {519, 519, "COMMAND.COM not found", false, ""},
    {520, 520, "Error allocating temporary buffer", false, ""},
    {768, 1023, "Dos-Error-Code ", true, ""},
    {1024, 1024, "Error allocating environmentvariable copy.", false, ""},
    {1280, 1280, "Internal Swap-Error.", false, ""},
    {1281, 1281, "MCB structure error", false, ""},
    {1282, 1282, "Error swapping program.", false, ""},
    {1536, 1536, "Redirection syntaxerror", false, ""},
    {1537, 1791, "Dos-Error ", true, " at redirection."},
};

constexpr std::string_view kUnexpectedError = "Unexpected Error executing program";
constexpr std::string_view kBoxTitle = "DOS-Shell";
constexpr int kMessageMs = 2000;

// The whole screen is saved and cleared for the child, then put back. When
// there is no memory to save it, it is left as it is: the child works on the
// real terminal, and a cleared screen could not be brought back.
int PutScreenAside() {
  const int window = OpenWindow(0, 0, kScreenColumns - 1, kScreenRows - 1);
  SetTextColor(Colors().LightGray);
  SetTextBackground(Colors().Black);
  if (window >= 0) ClearScreen();
  SetCursorPos(0, 0);
  GotoXY(0, 0);
  return window;
}

void BringScreenBack(int window) {
  SetTextColor(Colors().Black);
  SetTextBackground(Colors().LightGray);
  HideCursor();
  // Without a window of our own (memory was short) there is nothing to close;
  // closing anyway would take down a window that belongs to the caller.
  if (window >= 0) CloseWindow(true);
  PutCell(70, 24, ' ', 0x70);
  PutCell(79, 24, ' ', 0x70);
}

}  // namespace

void ShowRunResult(int result) {
  const int box = OpenTitledBox(5, 14, 47, 18, kBoxAttr, kErrorTitleAttr, kBoxTitle);
  WriteAt(7, 16, ResultMessage(result), Colors().Black, Colors().LightGray);
  PresentScreen();
  Backend().Pause(kMessageMs);
  if (box >= 0) CloseWindow(true);
}

std::string ResultMessage(int result) {
  for (const ResultText& entry : kResultTexts) {
    if (result < entry.low || result > entry.high) continue;
    std::string message(entry.text);
    if (entry.withLowBits) message += std::to_string(result & 0xFF);
    message += entry.suffix;
    return message;
  }
  return std::string(kUnexpectedError);
}

namespace {

// Gives the terminal to the child that run starts and reports its result.
template <class Run>
void RunAside(const Run& run) {
  const int window = PutScreenAside();
  Backend().Suspend();
  const int result = run();
  Backend().Resume();
  BringScreenBack(window);
  if (result != 0) ShowRunResult(result);
}

}  // namespace

void RunProgramWithArgs(std::string_view commandLine, const std::vector<std::string>& args) {
  RunAside([&] { return ExecuteCommand(commandLine, args); });
}

void RunProgramFile(std::string_view program, const std::vector<std::string>& args) {
  RunAside([&] { return ExecuteProgram(program, args); });
}

void RunProgram(std::string_view commandLine) { RunProgramWithArgs(commandLine, {}); }

}  // namespace tvr
