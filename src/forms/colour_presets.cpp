/*
 * Swaps the record's whole colour table for a ready-made one and sets the colour state to match.
 */
#include "forms/colour_manager.h"
#include "forms/colour_tables.h"

namespace tvr {

void ApplyColourPreset(ConfigRecord& record, int preset) {
  const ColourTable* table = nullptr;
  switch (preset) {
    case 1:
      // With this state the manager replaces the zeroed table by kStartColours when it opens.
      record.Color = {};
      record.colourState = kBuiltInColors;
      record.changed = true;
      return;
    case 2: table = &kMonochromeColours; break;
    case 3: table = &kGrayOnBlackColours; break;
    case 4: table = &kLookAndFeelColours; break;
    default: return;
  }
  record.Color = *table;
  record.colourState = kColorTableInUse;
  record.changed = true;
}

}  // namespace tvr
