#pragma once
// The node data list of the main configuration: the Nodedata lines of the
// record, edited, copied, deleted, sorted and switched inactive.
#include "config/config_record.h"

namespace tvr {

// Runs the list; returns on Esc.
void EditNodeDataList(ConfigRecord& record);

// Runs the entry form on entry 1 to 100 of the table; returns on Esc.
void EditNodeDataEntry(ConfigRecord& record, int entry);

}  // namespace tvr
