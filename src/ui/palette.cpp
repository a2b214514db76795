/*
 * Holds a colour and a monochrome set of each table and one shared flag that picks between them at
 * every call.
 */
#include "ui/palette.h"

namespace tvr {

namespace {

constexpr Palette kColourPalette{0, 1, 2, 3, 4, 7, 14, 15};
constexpr Palette kMonoPalette{0, 15, 0, 15, 15, 7, 0, 15};
constexpr MenuColors kColourMenu{0, 7, 0, 2, 4};
constexpr MenuColors kMonoMenu{0, 7, 7, 0, 15};
constexpr EditColors kColourEdit{15, 1};
constexpr EditColors kMonoEdit{15, 0};

struct PaletteState {
  bool mono = false;
};
PaletteState gPalette;

}  // namespace

void SelectPalette(bool monochrome) { gPalette.mono = monochrome; }
bool MonochromePalette() { return gPalette.mono; }
// The reference names a constant table, so one kept across SelectPalette still shows the set
// chosen before.
const Palette& Colors() { return gPalette.mono ? kMonoPalette : kColourPalette; }
const MenuColors& MenuColor() { return gPalette.mono ? kMonoMenu : kColourMenu; }
const EditColors& EditColor() { return gPalette.mono ? kMonoEdit : kColourEdit; }

}  // namespace tvr
