#pragma once
// The "Find" box that "/" opens in the menu bar: a field for a piece of a
// keyword or label and, below it, the settings that contain it, each with
// where it lives and its current value. The box reads and changes nothing but
// its own field; the caller opens what was chosen.
#include <optional>
#include <vector>

#include "config/config_record.h"

namespace tvr {

// Where the chosen setting is: the menu item that leads to it and the field
// in each form on the way (none for a screen or a manager of its own).
struct FoundSetting {
  int menu = 0;
  int item = 0;
  std::vector<int> fields;
};

// Runs the box over whatever is on the screen until Enter on a setting or Esc
// (nothing); the screen, the item table and its current item are as before.
std::optional<FoundSetting> RunFindBox(ConfigRecord& record);

}  // namespace tvr
