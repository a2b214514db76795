#include "forms/modem_forms.h"

#include <iterator>

#include "forms/settings_menus.h"
#include "ui/item_table.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

// The Modem pull-down, drawn again as a frame behind its forms so that the
// menu stays visible with the used item highlighted.
constexpr Rect kModemPullDown{35, 1, 56, 8};

constexpr void (*kModemScreens[])(ConfigRecord&) = {
    OpenPortForm,         OpenCommandForm,      OpenFaxForm,
    OpenDialTranslations, OpenFlagTranslations, OpenRejectForm,
};

}  // namespace

void OpenModemItem(int item, ConfigRecord& record) {
  if (item < 1 || item > static_cast<int>(std::size(kModemScreens))) return;
  OpenPlainBox(kModemPullDown.x1, kModemPullDown.y1, kModemPullDown.x2, kModemPullDown.y2,
               kManagerFrameAttr);
  RedrawItems();
  kModemScreens[item - 1](record);
  CloseWindow(true);
  SetCurrentItem(item);
}

}  // namespace tvr
