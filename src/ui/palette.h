#pragma once
// The named colours through which every screen chooses its attributes, in a
// colour and a monochrome variant, and the menu and edit colours that go with them.
#include <cstdint>

namespace tvr {

struct Palette {
  std::uint8_t Black, Blue, Green, Cyan, Red, LightGray, Yellow, White;
};

struct MenuColors {
  std::uint8_t itemFg, itemBg, highlightFg, highlightBg, progressFg;
};

struct EditColors {
  std::uint8_t fg, bg;
};

// Chooses the colour or the monochrome set of all three (the setup option MONO).
void SelectPalette(bool monochrome);
bool MonochromePalette();

const Palette& Colors();
const MenuColors& MenuColor();
const EditColors& EditColor();

// Attribute byte of a foreground on a background.
constexpr std::uint8_t Attr(std::uint8_t fg, std::uint8_t bg) {
  return static_cast<std::uint8_t>((bg << 4) | (fg & 0x0F));
}

// Attributes used as fixed numbers throughout the dialogs.
inline constexpr std::uint8_t kBoxAttr = 0x7F;       // white frame on light grey
inline constexpr std::uint8_t kTitleAttr = 0x3F;     // white on cyan
inline constexpr std::uint8_t kErrorTitleAttr = 0x4F;  // white on red
inline constexpr std::uint8_t kManagerFrameAttr = 0x70;

}  // namespace tvr
