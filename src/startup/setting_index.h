#pragma once
// The settings index behind "/" in the menu bar: every setting of the System,
// Mailer and Modem forms (with their sub-forms) by the keyword the
// configuration file writes it under, the screens without a form by the
// keywords they edit and their menu item, and the managers by name. It is read from the menu
// tables and the forms themselves, built over the record without running them.
#include <string>
#include <string_view>
#include <vector>

#include "config/config_record.h"
#include "ui/form.h"

namespace tvr {

struct SettingEntry {
  std::string keyword;             // as the file spells it; a manager's name
  std::string label;               // the field's label, a screen's menu item; "" for a manager
  std::vector<std::string> where;  // menu title, item label, sub-form openers, field label
  int menu = 0;                    // where the menu bar leads to it: menu and item
  int item = 0;
  std::vector<int> fields;  // the field in each form on the way, from the item's form down
  FormField field{};        // the field itself, for its current value (kAction when none)
};

// The index over record, in menu order.
std::vector<SettingEntry> BuildSettingIndex(ConfigRecord& record);

// The entries whose keyword or label contains text, without regard to case;
// every entry for an empty text.
std::vector<const SettingEntry*> FindSettings(const std::vector<SettingEntry>& index,
                                              std::string_view text);

// "Modem > Hard+Soft > BaudRate".
std::string WhereText(const SettingEntry& entry);

// The entry's value as its form shows it, without the trailing blanks.
std::string CurrentValue(const SettingEntry& entry);

}  // namespace tvr
