#pragma once
// What a save would do to a hand-edited main configuration file, worked out
// from what the reader reports on each line and from what the writer writes
// for the record. A finding is a line whose meaning a save would not keep:
//   - a line the reader skips: an unknown keyword, a task condition, a
//     disabled line other than node data, a run that is no keyword, a known
//     keyword whose line changes nothing, a list line beyond the list's slots
//     (and an AKA or node data line with zone 0);
//   - a line the reader takes with its value changed (cut to the field's
//     length, a number outside the field's range, not a number);
//   - a setting given again, where the later line replaces the earlier one;
//   - a setting the writer writes as unset although a line gives it (a value
//     below the least the writer writes);
//   - a line longer than the reader reads.
// Comments and empty lines are none: the writer makes its own comment
// blocks. Neither is text the reader passes over inside a line it takes (a
// comment behind a value, words after those a keyword uses, the value
// of a switch), since the mailer does not read them either.
#include <string>
#include <vector>

#include "config/config_record.h"
#include "ui/line_source.h"

namespace tvr {

struct CheckFinding {
  long lineNumber = 0;
  std::string message;  // without the file name and line number

  friend bool operator==(const CheckFinding&, const CheckFinding&) = default;
};

// Reads the source into record (set up by InitConfigRecord, as start-up sets
// it up) and fills findings in line order. Returns false when reading failed.
bool CheckConfiguration(ConfigRecord& record, LineSource& source,
                        std::vector<CheckFinding>& findings);

}  // namespace tvr
