#pragma once
// The end of a session: the question whether to keep the changes, then the
// configuration written through the temporary file, or the temporary file
// thrown away.
#include <optional>

#include "startup/session.h"
#include "startup/start_screens.h"

namespace tvr {

// True when the session may end: the answer was Y or N, or nothing changed.
// False when the user cancelled with Esc. Sets the save confirmed flag.
bool AskKeepChanges(ConfigRecord& record);

// How EndSession left the session.
struct SessionEnd {
  // False: the save was declined or failed (shown in a box); the session goes
  // on with the record, its changes and both files as they were.
  bool ended = false;
  // When the session ended with the quit requested flag set: how the program
  // ends (exit code 0). Nothing when the caller is to start the next session.
  std::optional<ProgramExit> exit;
};

// Writes or discards as the save confirmed flag says and, unless the save
// failed, releases the record.
SessionEnd EndSession(Session& session);

}  // namespace tvr
