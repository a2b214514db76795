#include "forms/settings_menus.h"

namespace tvr {

void OpenMailerItem(int /*item*/, ConfigRecord& /*record*/) {}

}  // namespace tvr
