#pragma once
// The fixed comment lines around the routes of a route file: the header that
// explains the format to whoever opens the file, and the closing lines.
#include <span>
#include <string_view>

namespace tvr {

std::span<const std::string_view> RouteFileHeader();
std::span<const std::string_view> RouteFileFooter();

}  // namespace tvr
