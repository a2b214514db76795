#pragma once
// The screens behind the Modem menu: the port and driver form, the modem
// command form, the fax and human-caller form, the two translation lists and
// the reject form. Each edits the configuration record in place.
#include "config/config_record.h"
#include "ui/form.h"

namespace tvr {

void OpenPortForm(ConfigRecord& record);          // "Hard+Soft"
void OpenCommandForm(ConfigRecord& record);       // "Commands/Settings"
void OpenFaxForm(ConfigRecord& record);           // "Fax & Human Caller"
void OpenDialTranslations(ConfigRecord& record);  // "Dial Translations"
void OpenFlagTranslations(ConfigRecord& record);  // "Flag Translations"
void OpenRejectForm(ConfigRecord& record);        // "Reject"

// The forms of the menu, built over the record without running them.
FormSpec PortForm(ConfigRecord& record);
FormSpec CommandForm(ConfigRecord& record);
FormSpec FaxForm(ConfigRecord& record);
FormSpec RejectForm(ConfigRecord& record);

}  // namespace tvr
