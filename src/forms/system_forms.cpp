#include <array>

#include "forms/address_lists.h"
#include "forms/settings_menus.h"
#include "forms/system_form_parts.h"
#include "ui/item_table.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

// The System pull-down, drawn again behind its screens so that the menu stays
// in view with the chosen item highlighted.
constexpr Rect kSystemPullDown{15, 1, 30, 13};

// The System menu's items in menu order. The address and domain lists keep the
// menu in view themselves.
struct SystemItem {
  void (*open)(ConfigRecord&);
  bool framed;
};

constexpr std::array<SystemItem, 11> kSystemItems = {{
    {OpenAddressList, false},    // Address
    {OpenSiteInfo, true},        // SiteInfo
    {OpenPathsOne, true},        // Path I
    {OpenPathsTwo, true},        // Path II
    {OpenDomainList, false},     // Domains
    {OpenColorSetup, true},      // ColorSetup
    {OpenEnvironmentBox, true},  // Environment
    {OpenFunctionKeys, true},    // FunctionKeys
    {OpenDriveSpace, true},      // DriveSpace
    {OpenKeyboardLock, true},    // KeyboardLock
    {OpenVideoModeBox, true},    // VideoMode
}};

}  // namespace

void OpenSystemItem(int item, ConfigRecord& record) {
  if (item < 1 || item > static_cast<int>(kSystemItems.size())) return;
  const SystemItem& entry = kSystemItems[static_cast<std::size_t>(item - 1)];
  if (entry.framed) {
    OpenPlainBox(kSystemPullDown.x1, kSystemPullDown.y1, kSystemPullDown.x2, kSystemPullDown.y2,
                 kManagerFrameAttr);
    RedrawItems();
  }
  entry.open(record);
  if (entry.framed) CloseWindow(true);
  SetCurrentItem(item);
}

}  // namespace tvr
