/*
 * Builds the shared dialogs out of three steps: open a box over the screen, write its text, then
 * wait for a key and close the box, which puts the covered cells back. The waiting loops differ in
 * what they do with a key that is no answer: some pass over it in silence, one beeps. Prompts on
 * the help line open no window, so what they overwrite is not restored.
 */
#include "ui/messages.h"

#include <string>

#include "ui/keyboard.h"
#include "ui/line_editor.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr int kHelpLineX = 1;
constexpr int kHelpLineY = 24;
constexpr int kHelpLineWidth = 69;  // up to the clock

void WriteDialogText(int x, int y, std::string_view text) {
  const Palette& c = Colors();
  if (x == kCentered) x = (kScreenColumns - static_cast<int>(text.size())) / 2;
  WriteAt(x, y, text, c.Black, c.LightGray);
}

bool IsAnswer(std::uint8_t ch, std::string_view answers) {
  // Zero is refused first, so it never matches, whatever answers holds.
  return ch != 0 && answers.find(static_cast<char>(ch)) != std::string_view::npos;
}

}  // namespace

void PressAnyKey() { ReadKey(); }

void ShowMessageBox(const MessageBox& box) {
  OpenTitledBox(box.x1, box.y1, box.x2, box.y2, kBoxAttr, box.titleAttr, box.title);
  for (const MessageLine& line : box.lines) WriteDialogText(line.x, line.y, line.text);
  PressAnyKey();
  CloseWindow(true);
}

void NotEnoughMemory(std::int32_t needed) {
  const std::string minimum =
      "You must have a minimum of " + std::to_string(needed) + " Bytes in the information menu.";
  const MessageLine lines[] = {
      {26, 5, "Sorry, not enough memory..."},
      {8, 6, minimum},
      {22, 7, kPressAnyKeyToContinue},
  };
  ShowMessageBox({.x1 = 6, .y1 = 4, .x2 = 72, .y2 = 8, .title = "Error",
                  .titleAttr = kErrorTitleAttr, .lines = lines});
}

bool ConfirmDelete(int boxLeft, int boxTop) {
  OpenTitledBox(boxLeft, boxTop, boxLeft + 39, boxTop + 2, kBoxAttr, kTitleAttr, "Delete");
  const Palette& c = Colors();
  const int y = boxTop + 1;
  WriteAt(boxLeft + 2, y, "Press ", c.Black, c.LightGray);
  // OutputX() is the column where the previous piece stopped. With boxLeft 5, "Press " fills
  // columns 7 to 12, the Y lands on 13 and the rest runs from 14 to 42, inside the frame at 44.
  WriteAt(OutputX(), y, "Y", c.Red, c.LightGray);
  WriteAt(OutputX(), y, " to really delete this entry.", c.Black, c.LightGray);
  // The key reader at a position off the screen shows nothing and only waits
  // (the command shell still works in it).
  std::uint8_t answer = 0;
  for (;;) {
    const bool extended = ReadKeyAt(kScreenColumns, 0, answer);
    // Esc ends the wait as N does; neither is in "Yy", so both return false below.
    if (!extended && IsAnswer(answer, "YyNn\x1b")) break;
  }
  CloseWindow(true);
  return IsAnswer(answer, "Yy");
}

void ShowHelpLineLegend(std::span<const LegendEntry> legend) {
  // Blanks columns 1 to 69, short of the clock at 71; the legend then starts again at column 1.
  WriteAt(kHelpLineX, kHelpLineY, std::string(kHelpLineWidth, ' '), Colors().Black,
          Colors().LightGray);
  ShowKeyLegend(legend);
}

void ShowLimitBox(std::string_view title, std::string_view text, int right) {
  const MessageLine lines[] = {{13, 6, text}, {24, 8, kPressAnyKey}};
  ShowMessageBox({.x1 = 11, .y1 = 5, .x2 = right, .y2 = 9, .title = title, .lines = lines});
}

void WriteKeyPrompt(int x, int y, std::string_view key, std::string_view text) {
  const Palette& c = Colors();
  WriteAt(x, y, "Press ", c.Black, c.LightGray);
  WriteAt(OutputX(), y, key, c.Red, c.LightGray);
  WriteAt(OutputX(), y, text, c.Black, c.LightGray);
}

char AwaitAnswer(std::string_view answers) {
  for (;;) {
    std::uint8_t key = 0;
    if (ReadKeyAt(kScreenColumns, 0, key)) continue;
    // Only the typed key is folded, so a lower-case letter in answers could never match.
    if (key >= 'a' && key <= 'z') key = static_cast<std::uint8_t>(key - 'a' + 'A');
    if (IsAnswer(key, answers)) return static_cast<char>(key);
  }
}

std::uint8_t WaitForYesNo() {
  for (;;) {
    const PcKey key = ReadKey();
    if (!key.IsExtended() && IsAnswer(key.ch, "YyNn\x1b")) {
      // After Esc and Y are ruled out, only N or n is left.
      return key.ch == kCharEsc ? kCharEsc : IsAnswer(key.ch, "Yy") ? 'Y' : 'N';
    }
    Beep();
  }
}

void ShowKeyLegend(std::span<const LegendEntry> legend) {
  const Palette& c = Colors();
  GotoXY(kHelpLineX, kHelpLineY);
  for (const LegendEntry& entry : legend) {
    // The red must be set again for each entry, as the word before it left the colour black.
    SetTextColor(c.Red);
    SetTextBackground(c.LightGray);
    WriteText(entry.key);
    SetTextColor(c.Black);
    WriteText(entry.word);
  }
}

}  // namespace tvr
