#pragma once
// The screens of the settings menus open with the menu's pull-down drawn again
// behind them as a plain frame, so that the menu stays in view with the chosen
// item highlighted; that item is the current one again when the screen closes.
#include "config/config_record.h"
#include "ui/screen.h"

namespace tvr {

// Runs open over the pull-down box of a menu whose item was chosen.
void OpenOverPullDown(const Rect& pullDown, int item, void (*open)(ConfigRecord&),
                      ConfigRecord& record);

}  // namespace tvr
