// The Mailer menu: each item opens its form while the pull-down stays drawn
// behind it.
#include "forms/mailer_forms.h"

#include "forms/pull_down_screen.h"
#include "forms/settings_menus.h"

namespace tvr {

namespace {

// The Mailer pull-down, redrawn as a frame behind its forms.
constexpr Rect kPullDown{25, 1, 41, 11};

struct MailerItem {
  int item;
  void (*open)(ConfigRecord&);
};

constexpr MailerItem kMailerItems[] = {
    {1, RunCallControlForm}, {2, RunMiscellaneousForm}, {3, RunLoggingForm},
    {4, RunRequestForm},     {5, RunHydraForm},         {6, RunExternalMailList},
    {7, RunTerminalForm},    {8, RunV7NodelistForm},    {9, RunOutCallTriesForm},
};

}  // namespace

void OpenMailerItem(int item, ConfigRecord& record) {
  for (const MailerItem& entry : kMailerItems) {
    if (entry.item == item) OpenOverPullDown(kPullDown, item, entry.open, record);
  }
}

}  // namespace tvr
