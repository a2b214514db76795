#pragma once
// Where the System, Mailer and Modem menus lead: each item opens its form or
// list over the configuration record. Items without a screen of their own yet
// return at once.
#include "config/config_record.h"

namespace tvr {

// item is the menu item number (1 = the first item of the menu).
void OpenSystemItem(int item, ConfigRecord& record);  // System menu, built in system_forms.cpp
void OpenMailerItem(int item, ConfigRecord& record);  // Mailer menu, built in mailer_forms.cpp
void OpenModemItem(int item, ConfigRecord& record);   // Modem menu, built in modem_forms.cpp

}  // namespace tvr
