#pragma once
// The small dialogs many screens share: message boxes that wait for a key, the
// memory message that keeps a manager closed, the delete confirmation, and the
// key legend of the list editors on the help line.
#include <cstdint>
#include <span>
#include <string_view>

#include "ui/palette.h"

namespace tvr {

inline constexpr std::string_view kPressAnyKeyToContinue = "Press almost any key to continue...";
inline constexpr std::string_view kPressAnyKey = "Press almost any key...";

// Waits for one key, plain or extended, and discards it.
void PressAnyKey();

// A line of a message box; x kCentered centres it on the screen row.
inline constexpr int kCentered = -1;
struct MessageLine {
  int x = kCentered;
  int y = 0;
  std::string_view text;
};

struct MessageBox {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string_view title;
  std::uint8_t titleAttr = kTitleAttr;
  std::span<const MessageLine> lines;
};

// Opens the titled box, writes its lines in Black on LightGray, waits for a key
// and closes the box again.
void ShowMessageBox(const MessageBox& box);

// The box of a table that has no room left ("Sorry, but Tovrin is limited
// to ..."): text over the key line, titled after the key that wanted room;
// right is the box's right column.
void ShowLimitBox(std::string_view title, std::string_view text, int right = 57);

// The box that keeps a manager from opening: it needs `needed` bytes.
void NotEnoughMemory(std::int32_t needed);

// Asks whether the entry is to be deleted; true only on Y or y. The box spans
// 40 columns from boxLeft (one editor moves it to column 18) and three rows
// from boxTop (a dialog low on the screen moves it below itself).
inline constexpr int kDeleteBoxLeft = 5;
inline constexpr int kDeleteBoxTop = 5;
bool ConfirmDelete(int boxLeft = kDeleteBoxLeft, int boxTop = kDeleteBoxTop);

// Waits for Y or N (either case) or Esc, sounding the beep at every other
// key; returns 'Y', 'N' or kCharEsc.
std::uint8_t WaitForYesNo();

// One part of a key legend: the key name in Red, then its word in Black.
struct LegendEntry {
  std::string_view key;
  std::string_view word;
};

// Writes the legend on the help line from column 1, on LightGray. Prompts that
// answer with a key use the same form ("Y" "es ", "N" "o").
void ShowKeyLegend(std::span<const LegendEntry> legend);

// ShowKeyLegend with the rest of the help line blanked up to the clock, so that
// nothing written there before shows behind a manager's legend or prompt.
void ShowHelpLineLegend(std::span<const LegendEntry> legend);

// Writes "Press ", the key letter in Red and text, in Black on LightGray: a
// line of a box that asks for one of several keys.
void WriteKeyPrompt(int x, int y, std::string_view key, std::string_view text);

// Waits for a plain key among answers (upper-case letters, typed in either
// case) and returns it as answers lists it; other keys are ignored. The command shell keys work
// while it waits.
char AwaitAnswer(std::string_view answers);

}  // namespace tvr
