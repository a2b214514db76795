#pragma once
// The event schedule editor: lists the line's events, edits, sorts, copies,
// switches inactive, deletes and saves them to the event file.
#include "config/config_record.h"

namespace tvr {

// Runs the whole editor over the event file of the record's line and returns
// to the menu.
void EventManager(const ConfigRecord& record);

}  // namespace tvr
