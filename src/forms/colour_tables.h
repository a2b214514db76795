#pragma once
// The data of the colour manager: the 18 colour items with their names and
// the regions of the screen picture each one paints, the names of the 16
// colours, and the colour tables the manager and the presets load.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "config/config_record.h"
#include "ui/screen.h"

namespace tvr {

struct ColourItem {
  std::string_view name;
  std::span<const Rect> regions;  // painted in this order, later over earlier
};

// Item k (1 to 18) is entry k - 1.
const std::array<ColourItem, kColorItems>& ColourItems();

// The instruction panel, painted last in White on Black.
inline constexpr Rect kInstructionPanel{2, 14, 32, 21};
inline constexpr std::uint8_t kInstructionAttr = 15;

// "Black (0)" .. "White (15)".
inline constexpr int kForegroundColours = 16;
inline constexpr int kBackgroundColours = 8;
std::string_view ColourName(int colour);

using ColourTable = std::array<ColorItem, kColorItems>;

// Loaded when the manager opens on a record without a colour table in use.
extern const ColourTable kStartColours;
// Presets 2, 3 and 4.
extern const ColourTable kMonochromeColours;
extern const ColourTable kGrayOnBlackColours;
extern const ColourTable kLookAndFeelColours;

// The bit of a stored foreground number that makes the item blink.
inline constexpr std::uint8_t kBlinkBit = 128;

// What a stored pair shows: the foreground within 0-15, the background
// within 0-7; numbers outside come from hand-edited files (the reader keeps
// 8 bits) and are folded into range rather than used as they are.
int ShownForeground(const ColorItem& item);
int ShownBackground(const ColorItem& item);
// The screen attribute of an item, blinking when its foreground says so.
std::uint8_t ColourAttribute(const ColorItem& item);

}  // namespace tvr
