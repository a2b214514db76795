// The Mailer menu: each item opens its form while the pull-down stays drawn
// behind it. Request, HydraControl, Terminal, V7-Nodelist and OutCallTries
// have no form yet and return at once.
#include "forms/mailer_forms.h"

#include "forms/settings_menus.h"
#include "ui/item_table.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

// The Mailer pull-down, redrawn as a frame behind its forms.
constexpr Rect kPullDown{25, 1, 41, 11};

struct MailerItem {
  int item;
  void (*open)(ConfigRecord&);
};

constexpr MailerItem kMailerItems[] = {
    {1, RunCallControlForm},
    {2, RunMiscellaneousForm},
    {3, RunLoggingForm},
    {6, RunExternalMailList},
};

}  // namespace

void OpenMailerItem(int item, ConfigRecord& record) {
  for (const MailerItem& entry : kMailerItems) {
    if (entry.item != item) continue;
    OpenPlainBox(kPullDown.x1, kPullDown.y1, kPullDown.x2, kPullDown.y2, kManagerFrameAttr);
    RedrawItems();
    entry.open(record);
    CloseWindow(true);
    SetCurrentItem(item);
    return;
  }
}

}  // namespace tvr
