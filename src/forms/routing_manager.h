#pragma once
// The routing information manager: the routes of the file named by
// RouteInfo, edited in their list and written back.
#include <string_view>

namespace tvr {

// Runs the manager on the route file name as stored; an empty name does
// nothing.
void EditRouting(std::string_view routeFileName);

}  // namespace tvr
