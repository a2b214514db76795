#include "tools/edit_menu.h"

namespace tvr {

void OpenEditItem(int /*item*/, const ConfigRecord& /*record*/, std::string_view /*editorCommand*/) {}

}  // namespace tvr
