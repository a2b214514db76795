#include "forms/settings_menus.h"

namespace tvr {

void OpenSystemItem(int /*item*/, ConfigRecord& /*record*/) {}

}  // namespace tvr
