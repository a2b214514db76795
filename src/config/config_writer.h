#pragma once
// Turns the configuration record into the complete main configuration file:
// every setting in one fixed order, as an active line or as commented sample
// lines, with the macro header and a comment block before each setting when
// the record's write comments flag is on, commands only when it is off.
#include <string>

#include "config/config_record.h"

namespace tvr {

// Replaces out with the whole file, CP437 bytes with CRLF line ends. The
// record is not changed. Writing the bytes to the temporary file, and
// checking every write and the flush, is the caller's.
void WriteConfiguration(const ConfigRecord& record, std::string& out);

}  // namespace tvr
