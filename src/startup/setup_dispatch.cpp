#include "startup/setup_dispatch.h"

#include "forms/settings_menus.h"
#include "startup/menu_bar.h"
#include "tools/edit_menu.h"

namespace tvr {

void DispatchSettingsItem(int menu, int item, SetupState& state, Session& session) {
  ConfigRecord& record = *session.record;
  switch (menu) {
    case kSystemMenu: OpenSystemItem(item, record); break;
    case kMailerMenu: OpenMailerItem(item, record); break;
    case kModemMenu: OpenModemItem(item, record); break;
    case kEditMenu: EditMenu(item, record, state.editorCommand.str()); break;
    default: break;
  }
}

void OpenManagerItem(int /*item*/, SetupState& /*state*/, Session& /*session*/) {}

}  // namespace tvr
