#pragma once
// The menu bar and its dispatch, from the first session to the program's end.
#include "startup/session.h"
#include "startup/setup_state.h"
#include "startup/start_screens.h"

namespace tvr {

// Runs the main menu over the open session until the program ends; every way
// out ends the session first.
ProgramExit RunMainMenu(SetupState& state, Session& session);

}  // namespace tvr
