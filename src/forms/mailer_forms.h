#pragma once
// The forms behind the Mailer menu, each run over the configuration record
// until Esc, and what their tables share.
#include <functional>
#include <string>
#include <utility>

#include "config/config_record.h"
#include "ui/form.h"
#include "ui/path_check.h"

namespace tvr {

// Call Control, Miscellaneous (with its sub-forms) and Logging (with the
// log-letter box).
void RunCallControlForm(ConfigRecord& record);
void RunMiscellaneousForm(ConfigRecord& record);
void RunLoggingForm(ConfigRecord& record);

// The external-mail list: ten modem strings, each with its errorlevel.
void RunExternalMailList(ConfigRecord& record);

// Request limits and files; Hydra options (with the advanced-options box);
// the terminal settings (with the init lines and the IEMSI options); the V7
// nodelist options; the out-call retry limits.
void RunRequestForm(ConfigRecord& record);
void RunHydraForm(ConfigRecord& record);
void RunTerminalForm(ConfigRecord& record);
void RunV7NodelistForm(ConfigRecord& record);
void RunOutCallTriesForm(ConfigRecord& record);

// The forms of the menu, built over the record without running them.
FormSpec CallControlForm(ConfigRecord& record);
FormSpec MiscellaneousForm(ConfigRecord& record);
FormSpec LoggingForm(ConfigRecord& record);
FormSpec RequestForm(ConfigRecord& record);
FormSpec HydraForm(ConfigRecord& record);
FormSpec TerminalForm(ConfigRecord& record);
FormSpec V7NodelistForm(ConfigRecord& record);
FormSpec OutCallTriesForm(ConfigRecord& record);

// Sub-forms of the Miscellaneous form, and the ring counter's own box.
FormSpec ScreenBlankForm(ConfigRecord& record);
FormSpec ProtocolForm(ConfigRecord& record);
FormSpec CurrencyForm(ConfigRecord& record);
FormSpec ScanForm(ConfigRecord& record);
void RunRingCounterForm(ConfigRecord& record);

// What every edit of a Mailer form reports.
inline std::function<void()> MarksChanged(ConfigRecord& record) {
  return [&record] { record.changed = true; };
}

// A file name typed in upper case, after which the directory it lies in is
// offered to be made.
inline FormField FileNameField(std::string label, std::string help, int topic, int width,
                               Text70& file) {
  return UpperField(std::move(label), std::move(help), topic, width, TextOf(file)).After([&file] {
    CheckFileDirectory(file.str());
  });
}

// A field whose value is drawn by its own text (a sub-form's summary, a row
// of cells) over the given columns.
inline FormField Spanning(FormField field, int width) {
  field.width = width;
  return field;
}

}  // namespace tvr
