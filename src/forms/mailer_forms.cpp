// The Mailer menu: each item opens its form while the pull-down stays drawn
// behind it.
#include "forms/mailer_forms.h"

#include <iterator>

#include "forms/pull_down_screen.h"
#include "forms/settings_menus.h"

namespace tvr {

namespace {

// The Mailer pull-down, redrawn as a frame behind its forms.
constexpr Rect kPullDown{25, 1, 41, 11};

constexpr std::string_view kExternalMailKeywords[] = {"ExternalMail"};

// The Mailer menu's items in menu order.
constexpr SettingsScreen kMailerItems[] = {
    {RunCallControlForm, CallControlForm},
    {RunMiscellaneousForm, MiscellaneousForm},
    {RunLoggingForm, LoggingForm},
    {RunRequestForm, RequestForm},
    {RunHydraForm, HydraForm},
    {RunExternalMailList, nullptr, kExternalMailKeywords},
    {RunTerminalForm, TerminalForm},
    {RunV7NodelistForm, V7NodelistForm},
    {RunOutCallTriesForm, OutCallTriesForm},
};

}  // namespace

std::span<const SettingsScreen> MailerScreens() { return kMailerItems; }

void OpenMailerItem(int item, ConfigRecord& record) {
  if (item < 1 || item > static_cast<int>(std::size(kMailerItems))) return;
  OpenOverPullDown(kPullDown, item, kMailerItems[item - 1].open, record);
}

}  // namespace tvr
