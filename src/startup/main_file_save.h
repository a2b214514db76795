#pragma once
// Writing the main configuration file of a session: the question when the
// file was changed on disk since it was read, the old text kept as .BAK, the
// new one moved into place through the session's temporary file, and what a
// hang-up leaves in the .SAV file.
#include <string>

#include "startup/session.h"

namespace tvr {

// Asks before replacing a main file that another program changed (or
// removed) since the session read it. True when it is unchanged or the user
// answered Y.
bool MayReplaceMainFile(const Session& session);

// Replaces the main file with contents. Unless the session keeps no backup,
// the file's text as it is now is first kept as <name>.BAK beside it. True
// when the main file holds the contents; a failure is shown in a box with its
// reason, and the main file, the temporary file and the record are as they
// were, so that the user can mend the cause and save again.
bool SaveMainFile(Session& session, const std::string& contents);

// After a hang-up or a termination request: when the record was changed,
// writes what a save would write into the .SAV file beside the main file
// (never over the main file itself). Shows nothing; the terminal is going.
void SaveForHangup(const Session& session);

}  // namespace tvr
