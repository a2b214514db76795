#include "ui/path_check.h"

#include <string>

#include "platform/dos_path.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr LegendEntry kCreatePrompt[] = {
    {"", "Can't locate Path!  Create? "},
    {"Y", "es "},
    {"N", "o                              "},
};
constexpr int kPromptWidth = 68;  // the part of the help line the prompt is blanked over

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool HasDrive(std::string_view path) {
  return path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// Y or N (either case) or Esc; other keys are passed over without a sound.
bool AskCreate() {
  ShowKeyLegend(kCreatePrompt);
  bool yes = false;
  for (;;) {
    const PcKey key = ReadKey();
    if (key.IsExtended()) continue;
    if (key.ch == 'Y' || key.ch == 'y') {
      yes = true;
      break;
    }
    if (key.ch == 'N' || key.ch == 'n' || key.ch == kCharEsc) break;
  }
  const Palette& c = Colors();
  WriteCells(1, 24, Attr(c.Black, c.LightGray), std::string(kPromptWidth, ' '));
  return yes;
}

// Creates the directory; when a level above it is missing too, every level from
// the top down: each prefix that ends before a separator (after the drive),
// then the whole path. Levels already there are passed over.
void MakeDirectoryLevels(std::string_view path) {
  if (DosMakeDirectory(path)) return;
  const std::size_t start = HasDrive(path) ? 2 : 0;
  for (std::size_t i = start; i < path.size(); ++i) {
    if (!IsSeparator(path[i])) continue;
    const std::string_view level = path.substr(0, i);
    if (level.size() <= start) continue;  // the root or the drive itself
    if (!DosDirectoryExists(level)) DosMakeDirectory(level);
  }
  if (!DosDirectoryExists(path)) DosMakeDirectory(path);
}

}  // namespace

void CheckDirectory(std::string_view path) {
  if (path.empty()) return;
  if (DosDirectoryExists(path)) return;
  if (AskCreate()) MakeDirectoryLevels(path);
}

void CheckFileDirectory(std::string_view fileName) {
  // "VIEW.EXE /A" is a program and its switch: the switch is no directory.
  fileName = WithoutSwitches(fileName);
  const std::size_t last = fileName.find_last_of("\\/");
  if (last == std::string_view::npos) return;
  CheckDirectory(fileName.substr(0, last));
}

}  // namespace tvr
