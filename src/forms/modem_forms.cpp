/*
 * Ties the items of the Modem menu to their screens through one table, which serves both for
 * opening an item and for listing the screens to callers.
 */
#include "forms/modem_forms.h"

#include <iterator>

#include "forms/pull_down_screen.h"
#include "forms/settings_menus.h"

namespace tvr {

namespace {

// The Modem pull-down, drawn again behind its forms.
constexpr Rect kModemPullDown{35, 1, 56, 8};

constexpr std::string_view kDialKeywords[] = {"Dial"};
constexpr std::string_view kFlagTransKeywords[] = {"FlagTrans"};

// Table order is item order: item 1 opens PortForm's screen. The two lists have no form, so they
// name their keywords here.
constexpr SettingsScreen kModemScreens[] = {
    {OpenPortForm, PortForm},
    {OpenCommandForm, CommandForm},
    {OpenFaxForm, FaxForm},
    {OpenDialTranslations, nullptr, kDialKeywords},
    {OpenFlagTranslations, nullptr, kFlagTransKeywords},
    {OpenRejectForm, RejectForm},
};

}  // namespace

std::span<const SettingsScreen> ModemScreens() { return kModemScreens; }

void OpenModemItem(int item, ConfigRecord& record) {
  if (item < 1 || item > static_cast<int>(std::size(kModemScreens))) return;
  OpenOverPullDown(kModemPullDown, item, kModemScreens[item - 1].open, record);
}

}  // namespace tvr
