#pragma once
// Fills the configuration record from the main configuration file: every
// line whose keyword is known sets its field; everything else is skipped.
#include <functional>

#include "config/config_record.h"
#include "ui/line_source.h"

namespace tvr {

// Reads from the source's current position to its end into a record set up
// by InitConfigRecord; fields no line names keep their start values. onLine,
// when given, is called with the number of each line read (for a progress
// counter). Returns false when reading failed with an input error; the
// record then holds what was read up to there.
bool ReadConfiguration(ConfigRecord& record, LineSource& source,
                       const std::function<void(long lineNumber)>& onLine = {});

}  // namespace tvr
