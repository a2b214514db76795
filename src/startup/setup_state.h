#pragma once
// What the setup program knows about itself for the whole run: which line it
// configures, where the files lie, and its own options.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/bounded_string.h"

namespace tvr {

// Looks up an environment variable; nullopt when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;

enum class StartMode { Normal = 0, EventManager = 1, EnhancedNodedata = 2 };

struct SetupState {
  int task = 0;                        // 0-99
  BoundedString<255> directPath;       // a configuration file named instead of a task
  StartMode startMode = StartMode::Normal;
  BoundedString<128> editorCommand;    // TVREDIT
  // TVR (at most 128 characters) and the separator that always ends it.
  BoundedString<129> homeDirectory;
  BoundedString<128> setupOptions;     // TVRSETUP, upper case
  bool mono = false;
  bool monochromeTerminal = false;     // the terminal shows no colours: as MONO
  bool slice = false;
  bool noMouse = false;                // NOMOUSE: mouse reporting stays off

  // Where the program file lies (for the options files beside it).
  std::string programPath;
  EnvironmentLookup environment;
};

}  // namespace tvr
