#pragma once
// Fills the configuration record from the main configuration file: every
// line whose keyword is known sets its field; everything else is skipped.
// An observer, when given, is told for each line what the reader did with it,
// so that a check of the file reads through exactly the same code.
#include <functional>
#include <string>
#include <string_view>

#include "config/config_record.h"
#include "ui/line_source.h"

namespace tvr {

// What the reader did with one line.
enum class LineOutcome {
  kNoKeyword,       // an empty line or a comment: nothing to take
  kUnknownKeyword,  // a keyword the reader does not know: skipped
  kUnplaceable,     // a task condition, a disabled line other than node data,
                    // or a keyword run holding characters no keyword has: skipped
  kTaken,           // the value went into the record as the line gives it
  kChanged,         // taken, but the record holds the value changed (note says how)
  kIgnored,         // a known keyword, but the line changes nothing (note says why)
  kListFull,        // a list line with no free slot left: skipped
};

// How further lines of the same setting act on it.
enum class Repetition {
  kLastWins,  // a later line replaces the value of an earlier one
  kAddsUp,    // switches, lists and letter sets: later lines add to it
};

struct LineReport {
  long lineNumber = 0;
  std::string_view line;     // as read (cut to LineSource::kMaxLineLength)
  bool lineCut = false;      // the line was longer, and its rest is skipped
  std::string keyword;       // as the line spells it, with its ";;" mark
  LineOutcome outcome = LineOutcome::kNoKeyword;
  // For a known keyword: the setting it acts on (the keyword in upper case;
  // two keywords for one setting give the same name) and, for a keyword that
  // addresses one of several settings (MinDrvSpace: the drive), which one
  // from 1; else 0.
  std::string_view setting;
  int part = 0;
  Repetition repetition = Repetition::kLastWins;
  std::string note;  // for kChanged, kIgnored, kListFull and the skipped kinds
};

class ReadObserver {
 public:
  virtual ~ReadObserver() = default;
  virtual void OnLine(const LineReport& report) = 0;
};

// Reads from the source's current position to its end into a record set up
// by InitConfigRecord; fields no line names keep their start values. onLine,
// when given, is called with the number of each line read (for a progress
// counter); observer, when given, gets a report on each line. Returns false
// when reading failed with an input error; the record then holds what was
// read up to there.
bool ReadConfiguration(ConfigRecord& record, LineSource& source,
                       const std::function<void(long lineNumber)>& onLine = {},
                       ReadObserver* observer = nullptr);

}  // namespace tvr
