#pragma once
// The colour manager: a picture of the mailer's screen painted in the 18
// colour items of the configuration's colour table, where Tab picks an item
// and the cursor keys step its foreground and background; and the four
// ready-made colour tables of the System menu's colour box.
#include "config/config_record.h"

namespace tvr {

// Runs the manager until Esc. A record whose colour state is not "table in
// use" gets the manager's start table first; the changed flag is left alone.
void ColourManager(ConfigRecord& record);

// Preset 1 switches to the mailer's built-in colours (no Color line), 2 to 4
// load the monochrome, gray-on-black and look-and-feel tables. Every preset
// marks the record as changed; any other number does nothing.
void ApplyColourPreset(ConfigRecord& record, int preset);

}  // namespace tvr
