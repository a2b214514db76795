#include "managers/nodelist_manager.h"

namespace tvr {

void NodeListManager(std::string_view /*fileName*/, std::string_view /*homeDirectory*/) {}

}  // namespace tvr
