/*
 * Draws the parts of the screen that belong to two side-by-side panels and opens two message
 * boxes. A panel is named by its left border column, 0 or 40, and its other columns are derived
 * from that value. Title and body cover separate rows, so either can be redrawn without disturbing
 * the other.
 */
#include "managers/request_screen.h"

#include <string>

#include "ui/line_editor.h"
#include "ui/messages.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr std::uint8_t kBorderChar = 205;
constexpr std::uint8_t kLineChar = 196;
constexpr std::size_t kTitleRoom = 36;
// Head, three dots and tail add up to kTitleRoom: 16 + 3 + 17 = 36. Change one and the others must
// follow.
constexpr std::size_t kTitleHead = 16;
constexpr std::size_t kTitleTail = 17;

constexpr LegendEntry kKeyLine[] = {
    {"F1", "-Help "}, {"F2", "-Drive "}, {"F4", "-Edit "},  {"F5", "-Copy "},
    {"F6", "-Rename "}, {"F7", "-MkDir "}, {"F8", "-Delete"},
};

constexpr std::string_view kHelpLines[] = {
    "F1     : This text          Ctrl-F3 : Sort Name",
    "F5     : Copy               Ctrl-F4 : Sort Ext",
    "F7     : MkDir/New Entry    Ctrl-F5 : Sort Time",
    "F8     : Delete             Ctrl-F6 : Sort Size",
    "Alt-F2 : Change Drive       Enter   : ChDir / Edit",
};

std::uint8_t FrameAttr() { return Attr(Colors().White, Colors().LightGray); }

}  // namespace

void DrawPanelTitle(PanelSide side, std::string_view title) {
  const int left = static_cast<int>(side);
  // The whole border is redrawn first, which wipes out what a longer earlier title left behind.
  for (int x = left + 1; x <= left + kPanelWidth; ++x) PutCell(x, 0, kBorderChar, FrameAttr());
  std::string shown(title);
  if (shown.size() > kTitleRoom) {
    shown = shown.substr(0, kTitleHead) + "..." + shown.substr(shown.size() - kTitleTail);
  }
  // A 36-character title gives x = left + 1, so its two end pieces land on left + 1 and left + 38,
  // the first and last columns inside the panel.
  const int x = (39 - static_cast<int>(shown.size())) / 2 + left;
  PutCell(x, 0, 181, FrameAttr());
  WriteCells(x + 1, 0, Attr(Colors().Black, Colors().Cyan), shown);
  PutCell(x + 1 + static_cast<int>(shown.size()), 0, 198, FrameAttr());
}

void ClearPanel(PanelSide side) {
  const int x1 = PanelColumn(side);
  const int x2 = x1 + kPanelWidth - 1;
  FillRect(x1, 1, x2, kPanelRows, ' ', kBoxAttr);
  FillRect(x1, kPanelLineRow, x2, kPanelLineRow, kLineChar, FrameAttr());
  FillRect(x1, kPanelHelpRow, x2, kPanelHelpRow, ' ', kBoxAttr);
}

void ShowRequestKeyLine() {
  FillRect(0, 24, 69, 24, ' ', Attr(Colors().Black, Colors().LightGray));
  ShowKeyLegend(kKeyLine);
}

void ShowRequestHelp() {
  // The five lines take rows 8 to 12, between y1 and y2 of the box; another line needs a larger
  // y2.
  MessageLine lines[std::size(kHelpLines)];
  for (std::size_t i = 0; i < std::size(kHelpLines); ++i) {
    lines[i] = {14, 8 + static_cast<int>(i), kHelpLines[i]};
  }
  ShowMessageBox({.x1 = 12, .y1 = 7, .x2 = 65, .y2 = 13, .title = "Help", .lines = lines});
}

void ShowTableFull() {
  const MessageLine lines[] = {
      {kCentered, 10, "The table is full: it holds 500 entries."},
      {kCentered, 11, kPressAnyKeyToContinue},
  };
  ShowMessageBox({.x1 = 18, .y1 = 9, .x2 = 61, .y2 = 12, .title = "Full",
                  .titleAttr = kErrorTitleAttr, .lines = lines});
}

}  // namespace tvr
