#pragma once
// Where the System, Mailer and Modem menus lead: each item opens its form or
// list over the configuration record. Items without a screen of their own yet
// return at once.
#include <span>
#include <string_view>

#include "config/config_record.h"
#include "ui/form.h"

namespace tvr {

// item is the menu item number (1 = the first item of the menu).
void OpenSystemItem(int item, ConfigRecord& record);  // System menu, built in system_forms.cpp
void OpenMailerItem(int item, ConfigRecord& record);  // Mailer menu, built in mailer_forms.cpp
void OpenModemItem(int item, ConfigRecord& record);   // Modem menu, built in modem_forms.cpp

// The screen behind one menu item, and what the settings index needs of it:
// its form built over a record without running it, or, for a list or a box
// of its own, the keywords of the settings it edits (a keyword the file
// numbers per slot by its stem: "KeyF" for KeyF1 to KeyF12).
struct SettingsScreen {
  void (*open)(ConfigRecord&);
  FormSpec (*form)(ConfigRecord&) = nullptr;
  std::span<const std::string_view> keywords{};
};

// The screens of each menu in menu order (entry 0 = item 1).
std::span<const SettingsScreen> SystemScreens();
std::span<const SettingsScreen> MailerScreens();
std::span<const SettingsScreen> ModemScreens();

}  // namespace tvr
