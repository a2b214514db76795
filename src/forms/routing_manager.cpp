#include "forms/routing_manager.h"

namespace tvr {

void EditRouting(std::string_view /*routeFileName*/) {}

}  // namespace tvr
