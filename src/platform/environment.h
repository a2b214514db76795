#pragma once
// The environment variables of the process.
#include <optional>
#include <string>
#include <string_view>

namespace tvr {

// The value of a variable, or nullopt when it is not set.
std::optional<std::string> HostEnvironmentVariable(std::string_view name);

}  // namespace tvr
