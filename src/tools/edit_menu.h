#pragma once
// The Edit menu: the mailer's text files named in the configuration, or any
// file by name, opened in the external editor named by TVREDIT.
#include <string_view>

#include "config/config_record.h"

namespace tvr {

// item is the Edit menu item number (1-8); editorCommand the value of TVREDIT.
void EditMenu(int item, const ConfigRecord& record, std::string_view editorCommand);

}  // namespace tvr
