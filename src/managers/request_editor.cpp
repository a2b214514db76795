#include "managers/request_editor.h"

namespace tvr {

void RequestManager(std::string_view /*requestCfg*/, std::string_view /*homeDirectory*/) {}

}  // namespace tvr
