#include "forms/colour_manager.h"

#include "forms/colour_clock.h"
#include "forms/colour_picture.h"
#include "forms/colour_tables.h"
#include "platform/clock.h"
#include "platform/mouse_event.h"
#include "ui/global_keys.h"
#include "ui/keyboard.h"
#include "ui/line_functions.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr int kItemCount = static_cast<int>(kColorItems);
constexpr int kStateColumn = 15;
constexpr int kNameWidth = 19;
constexpr int kColourNameWidth = 17;

// The current item's name and colours, then the whole picture repainted.
void ShowState(const ConfigRecord& record, int item) {
  const ColorItem& colours = record.Color[static_cast<std::size_t>(item)];
  WriteCells(kStateColumn, 14, kInstructionAttr,
             PadRight(ColourItems()[static_cast<std::size_t>(item)].name, kNameWidth));
  WriteCells(kStateColumn, 15, kInstructionAttr,
             PadRight(ColourName(ShownForeground(colours)), kColourNameWidth));
  WriteCells(kStateColumn, 16, kInstructionAttr,
             PadRight(ColourName(ShownBackground(colours)), kColourNameWidth));
  PaintColourItems(record);
}

// Steps a colour by delta with wrap-around within count colours.
int Stepped(int colour, int delta, int count) { return (colour + delta + count) % count; }

void StepForeground(ColorItem& item, int delta) {
  // The blink bit rides on the foreground number; stepping keeps it.
  const int blink = item.foreground & kBlinkBit;
  item.foreground = static_cast<std::uint8_t>(
      Stepped(ShownForeground(item), delta, kForegroundColours) | blink);
}

void StepBackground(ColorItem& item, int delta) {
  item.background =
      static_cast<std::uint8_t>(Stepped(ShownBackground(item), delta, kBackgroundColours));
}

// Carries out a key of the manager; true when the state shown has changed.
bool HandleKey(ConfigRecord& record, int& item, PcKey key) {
  ColorItem& colours = record.Color[static_cast<std::size_t>(item)];
  if (!key.IsExtended()) {
    if (key.ch != kCharTab) return false;
    item = Stepped(item, 1, kItemCount);
    return true;
  }
  switch (key.scan) {
    case scan::kShiftTab: item = Stepped(item, -1, kItemCount); return true;
    case scan::kUp: StepBackground(colours, 1); return true;
    case scan::kDown: StepBackground(colours, -1); return true;
    case scan::kLeft: StepForeground(colours, 1); return true;
    case scan::kRight: StepForeground(colours, -1); return true;
    default: break;
  }
  if (IsShellKey(key)) RunCommandShell();
  return false;
}

}  // namespace

void ColourManager(ConfigRecord& record) {
  OpenWindow(0, 0, 79, 24);
  if (record.colourState != kColorTableInUse) {
    record.colourState = kColorTableInUse;
    record.Color = kStartColours;
  }
  HideCursor();
  DrawColourPicture(record);
  int item = 0;
  ShowState(record, item);
  // The picture's own clock runs in row 0 instead of the one on row 24.
  ColourClock clock;
  for (;;) {
    clock.Update(ColourAttribute(record.Color[0]));
    PresentScreen();
    const std::optional<PcKey> key = Backend().WaitKey(MsUntilNextSecond());
    if (!key) continue;
    if (!key->IsExtended() && key->ch == kCharEsc) break;
    // A right click leaves, as Esc does in every box.
    if (IsMouseKey(*key) && IsRightClick(Backend().LastMouse())) break;
    if (HandleKey(record, item, *key)) ShowState(record, item);
  }
  CloseWindow();
}

}  // namespace tvr
