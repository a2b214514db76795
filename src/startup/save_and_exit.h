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

// Writes or discards as the save confirmed flag says and releases the record.
// Returns how the program ends: when the quit requested flag is set (exit code
// 0), or when saving failed (non-zero, the old file left as it was). Returns
// nothing when the caller is to start the next session.
std::optional<ProgramExit> EndSession(Session& session);

}  // namespace tvr
