#pragma once
// Where the System, Mailer, Modem and Edit menus and the managers lead. Each
// item that has no screen of its own yet returns to the menu at once.
#include "startup/session.h"
#include "startup/setup_state.h"

namespace tvr {

// An item of the System, Mailer, Modem or Edit menu.
void DispatchSettingsItem(int menu, int item, SetupState& state, Session& session);

// A manager of the Managers menu, once its memory has been checked.
void OpenManagerItem(int item, SetupState& state, Session& session);

}  // namespace tvr
