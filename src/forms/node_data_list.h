#pragma once
// The node data list of the main configuration: the Nodedata lines of the
// record, edited, inserted, deleted, sorted and switched inactive.
#include "config/config_record.h"

namespace tvr {

// Runs the list; returns on Esc.
void EditNodeDataList(ConfigRecord& record);

}  // namespace tvr
