#include "tools/external_editor.h"

#include <optional>
#include <string>

#include "platform/dos_path.h"
#include "tools/run_program.h"
#include "ui/line_editor.h"
#include "ui/messages.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr int kFreeNameCapacity = 127;

// The name typed for "Edit any ASCII-File", offered again the next time.
std::string gLastFreeFileName;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

void ExplainMissingEditor(std::string_view fileName) {
  const Palette& c = Colors();
  OpenFlatBox(10, 4, 71, 10, kBoxAttr, kTitleAttr, fileName);
  WriteAt(22, 5, "'TVREDIT' not defined in environment or cfg!", c.Black, c.LightGray);
  WriteAt(15, 7, "This variable contains full path to an external editor.");
  WriteAt(30, 9, kPressAnyKey);
  PressAnyKey();
  CloseWindow(true);
}

// A file on a drive that is not mapped cannot reach the editor; this is told
// the way a program that cannot be started is told.
void ReportUnreachableFile() { ShowRunResult(kResultInvalidDrive); }

// The argument the editor gets: the host path, never taken for an option.
std::string EditorArgument(std::string path) {
  if (!path.empty() && path.front() == '-') path.insert(0, "./");
  return path;
}

}  // namespace

void EditFile(std::string_view fileName, std::string_view editorCommand) {
  if (fileName.empty()) return;
  // A command of blanks only names no editor (and would start a shell).
  if (TrimBlanks(editorCommand).empty()) {
    ExplainMissingEditor(fileName);
    return;
  }
  const std::optional<std::string> path = HostPath(fileName);
  if (!path) {
    ReportUnreachableFile();
    return;
  }
  RunProgramWithArgs(editorCommand, {EditorArgument(*path)});
}

std::string SettingFileName(std::string_view value) {
  return std::string(TrimBlanks(value.substr(0, value.find(';'))));
}

void EditAnyFile(std::string_view editorCommand) {
  OpenTitledBox(3, 6, 75, 8, kBoxAttr, kTitleAttr, "Filename");
  const EditExit exit = EditText(5, 7, 69, kFreeNameCapacity, gLastFreeFileName);
  CloseWindow(true);
  if (exit != EditExit::kEnter) return;
  EditFile(gLastFreeFileName, editorCommand);
}

const std::string& LastFreeFileName() { return gLastFreeFileName; }

void ResetLastFreeFileName() { gLastFreeFileName.clear(); }

}  // namespace tvr
