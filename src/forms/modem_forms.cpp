#include "forms/settings_menus.h"

namespace tvr {

void OpenModemItem(int /*item*/, ConfigRecord& /*record*/) {}

}  // namespace tvr
