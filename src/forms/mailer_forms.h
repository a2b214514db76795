#pragma once
// The forms behind the Mailer menu, each run over the configuration record
// until Esc, and what their tables share.
#include <functional>
#include <utility>

#include "config/config_record.h"
#include "ui/form.h"

namespace tvr {

// Call Control, Miscellaneous (with its sub-forms) and Logging (with the
// log-letter box).
void RunCallControlForm(ConfigRecord& record);
void RunMiscellaneousForm(ConfigRecord& record);
void RunLoggingForm(ConfigRecord& record);

// The external-mail list: ten modem strings, each with its errorlevel.
void RunExternalMailList(ConfigRecord& record);

// Sub-forms of the Miscellaneous form.
void RunScreenBlankForm(ConfigRecord& record);
void RunProtocolForm(ConfigRecord& record);
void RunRingCounterForm(ConfigRecord& record);
void RunCurrencyForm(ConfigRecord& record);
void RunScanForm(ConfigRecord& record);

// What every edit of a Mailer form reports.
inline std::function<void()> MarksChanged(ConfigRecord& record) {
  return [&record] { record.changed = true; };
}

// A field whose value is drawn by its own text (a sub-form's summary, a row
// of cells) over the given columns.
inline FormField Spanning(FormField field, int width) {
  field.width = width;
  return field;
}

}  // namespace tvr
