#include <iterator>

#include "forms/address_lists.h"
#include "forms/pull_down_screen.h"
#include "forms/settings_menus.h"
#include "forms/system_form_parts.h"

namespace tvr {

namespace {

// The System pull-down, drawn again behind its screens.
constexpr Rect kSystemPullDown{15, 1, 30, 13};

// What the screens without a form edit.
constexpr std::string_view kAddressKeywords[] = {"AKA"};
constexpr std::string_view kDomainKeywords[] = {"Domain"};
constexpr std::string_view kColorKeywords[] = {"Color"};
constexpr std::string_view kEnvironmentKeywords[] = {"Environment"};
constexpr std::string_view kFunctionKeyKeywords[] = {"KeyF", "KeySF"};  // KeyF1 to KeyF12, ...
constexpr std::string_view kDriveSpaceKeywords[] = {"MinDrvSpace"};
constexpr std::string_view kKeyboardLockKeywords[] = {"KbdLock"};
constexpr std::string_view kVideoModeKeywords[] = {"VideoMode"};

// The System menu's items in menu order.
constexpr SettingsScreen kSystemItems[] = {
    {EditAddressList, nullptr, kAddressKeywords},         // Address
    {OpenSiteInfo, SiteInfoForm},                         // SiteInfo
    {OpenPathsOne, PathsOneForm},                         // Path I
    {OpenPathsTwo, PathsTwoForm},                         // Path II
    {EditDomainList, nullptr, kDomainKeywords},           // Domains
    {OpenColorSetup, nullptr, kColorKeywords},            // ColorSetup
    {OpenEnvironmentBox, nullptr, kEnvironmentKeywords},  // Environment
    {OpenFunctionKeys, nullptr, kFunctionKeyKeywords},    // FunctionKeys
    {OpenDriveSpace, nullptr, kDriveSpaceKeywords},       // DriveSpace
    {OpenKeyboardLock, nullptr, kKeyboardLockKeywords},   // KeyboardLock
    {OpenVideoModeBox, nullptr, kVideoModeKeywords},      // VideoMode
};

}  // namespace

std::span<const SettingsScreen> SystemScreens() { return kSystemItems; }

void OpenSystemItem(int item, ConfigRecord& record) {
  if (item < 1 || item > static_cast<int>(std::size(kSystemItems))) return;
  OpenOverPullDown(kSystemPullDown, item, kSystemItems[item - 1].open, record);
}

}  // namespace tvr
