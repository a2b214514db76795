#include <iterator>

#include "forms/address_lists.h"
#include "forms/pull_down_screen.h"
#include "forms/settings_menus.h"
#include "forms/system_form_parts.h"

namespace tvr {

namespace {

// The System pull-down, drawn again behind its screens.
constexpr Rect kSystemPullDown{15, 1, 30, 13};

// The System menu's items in menu order.
constexpr void (*kSystemItems[])(ConfigRecord&) = {
    EditAddressList,     // Address
    OpenSiteInfo,        // SiteInfo
    OpenPathsOne,        // Path I
    OpenPathsTwo,        // Path II
    EditDomainList,      // Domains
    OpenColorSetup,      // ColorSetup
    OpenEnvironmentBox,  // Environment
    OpenFunctionKeys,    // FunctionKeys
    OpenDriveSpace,      // DriveSpace
    OpenKeyboardLock,    // KeyboardLock
    OpenVideoModeBox,    // VideoMode
};

}  // namespace

void OpenSystemItem(int item, ConfigRecord& record) {
  if (item < 1 || item > static_cast<int>(std::size(kSystemItems))) return;
  OpenOverPullDown(kSystemPullDown, item, kSystemItems[item - 1], record);
}

}  // namespace tvr
