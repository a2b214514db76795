// The grid of the least free space the mailer needs on each drive C to Z:
// a letter key edits that drive's byte count in place.
#include <string>

#include "forms/system_form_parts.h"
#include "platform/pc_key.h"
#include "ui/keyboard.h"
#include "ui/line_editor.h"
#include "ui/line_functions.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

// Drives C to N stand in the left column, O to Z in the right one.
constexpr int kDrivesPerColumn = 12;
constexpr int kFirstDriveRow = 5;
constexpr int kLetterColumns[2] = {10, 23};
constexpr int kCountColumns[2] = {13, 26};
constexpr int kCountDigits = 9;

struct DrivePlace {
  int letterX;
  int countX;
  int y;
};

DrivePlace PlaceOf(std::size_t slot) {
  const std::size_t column = slot / kDrivesPerColumn;
  return DrivePlace{kLetterColumns[column], kCountColumns[column],
                    kFirstDriveRow + static_cast<int>(slot % kDrivesPerColumn)};
}

// A drive without a minimum (the count 0 or less) shows 0.
std::string CountText(std::int32_t bytes) { return bytes > 0 ? std::to_string(bytes) : "0"; }

void DrawGrid(const ConfigRecord& record) {
  const Palette& c = Colors();
  for (std::size_t slot = 0; slot < kDriveSpaceSlots; ++slot) {
    const DrivePlace place = PlaceOf(slot);
    const char letter = static_cast<char>(kFirstSpaceDrive + static_cast<int>(slot));
    WriteAt(place.letterX, place.y, std::string(1, letter) + ": ", c.Black, c.LightGray);
    const std::string count = PadRight(CountText(record.MinDrvSpace[slot].bytes), kCountDigits);
    ShowValue(place.countX, place.y, static_cast<int>(count.size()), count);
  }
}

// The slot of a drive letter key C to Z in either case, or -1.
int SlotOfKey(PcKey key) {
  if (key.IsExtended()) return -1;
  const int letter = (key.ch >= 'a' && key.ch <= 'z') ? key.ch - 'a' + 'A' : key.ch;
  const int slot = letter - kFirstSpaceDrive;
  return slot >= 0 && slot < static_cast<int>(kDriveSpaceSlots) ? slot : -1;
}

}  // namespace

void OpenDriveSpace(ConfigRecord& record) {
  OpenTitledBox(8, 4, 36, 17, kBoxAttr, kTitleAttr, "MinDrvSpace");
  for (;;) {
    DrawGrid(record);
    HideCursor();
    const PcKey key = ReadKey();
    if (key == PcKey::Char(kCharEsc)) break;
    const int slot = SlotOfKey(key);
    if (slot < 0) continue;  // other keys, function and cursor keys too, mean nothing here
    DriveSpaceSlot& drive = record.MinDrvSpace[static_cast<std::size_t>(slot)];
    const DrivePlace place = PlaceOf(static_cast<std::size_t>(slot));
    // Only the count is edited; the slot keeps its drive letter.
    std::int32_t bytes = drive.bytes;
    EditNumber(place.countX, place.y, kCountDigits, bytes);
    drive.bytes = bytes;
    MarkChanged(record);
  }
  HideCursor();
  CloseWindow(true);
}

}  // namespace tvr
