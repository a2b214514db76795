#pragma once
// The picture of the mailer's screen behind the colour manager: sample
// contents in the mailer's layout, with the main address, the task, the port
// driver, the COM port and the port speed taken from the configuration.
#include "config/config_record.h"

namespace tvr {

// Clears the screen in LightGray on Black and draws the picture's characters;
// the colours come from PaintColourItems.
void DrawColourPicture(const ConfigRecord& record);

// Paints every item's regions in its attribute, in item order, and last the
// instruction panel in White on Black.
void PaintColourItems(const ConfigRecord& record);

}  // namespace tvr
