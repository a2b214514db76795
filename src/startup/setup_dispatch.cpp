/*
 * Leads from a menu and item number to the screen or manager behind it, handing over the session's
 * record or a file name taken from it. Both functions dereference session.record, so the session
 * must be open. A number without a case returns with nothing done.
 */
#include "startup/setup_dispatch.h"

#include "forms/node_data_list.h"
#include "forms/routing_manager.h"
#include "forms/settings_menus.h"
#include "managers/event_editor.h"
#include "managers/node_data_manager.h"
#include "managers/nodelist_manager.h"
#include "managers/phone_book_manager.h"
#include "managers/request_editor.h"
#include "startup/menu_bar.h"
#include "tools/edit_menu.h"

namespace tvr {

namespace {

// The values are the item numbers of the Managers menu, counted from 1 up to 7 for
// kRoutingInformation; a new entry in the middle shifts those after it.
enum ManagerItem {
  kEventschedules = 1,
  kNodeData,
  kEnhancedNodeData,
  kRequestConfig,
  kPhoneBook,
  kNodeListControl,
  kRoutingInformation,
};

constexpr std::string_view kNodeListControlFile = "TVRNODE.CFG";

}  // namespace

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

void OpenManagerItem(int item, SetupState& state, Session& session) {
  ConfigRecord& record = *session.record;
  const std::string home = state.homeDirectory.str();
  switch (item) {
    case kEventschedules: EventManager(record); break;
    case kNodeData: EditNodeDataList(record); break;
    case kEnhancedNodeData: NodeDataManager(record.NodedataFile.str()); break;
    case kRequestConfig: RequestManager(record.RequestCfg.str(), home); break;
    case kPhoneBook: PhoneBookManager(record.PhoneBook.str()); break;
    case kNodeListControl:
      // ReadEnvironment ends the home directory with a separator, so the name is appended
      // directly: "C:\TVR\" gives "C:\TVR\TVRNODE.CFG".
      NodeListManager(home + std::string(kNodeListControlFile), home);
      break;
    case kRoutingInformation: EditRouting(record.RouteInfo.str()); break;
    default: break;
  }
}

}  // namespace tvr
