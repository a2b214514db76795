// The request form: the request control file, the footers and banners sent
// with requests, how long and how much each kind of remote may request, and
// the external request processor.
#include "forms/mailer_forms.h"

namespace tvr {

namespace {

// Builds and runs the form that edits a record's request settings. RequestForm binds each field to
// a member of the ConfigRecord, so edits go straight into the record and the form's callback marks
// it as changed. The file name fields differ in what follows the typing: those made by
// FileNameField go on to check the directory, the others do not. The limits come in pairs of time
// and size for unknown, known and protected remotes.
constexpr int kFileWidth = 51;
constexpr int kTimeDigits = 3;
// Nine digits reach 999999999, which fits the int32_t that number fields work with; a tenth digit
// could go past its maximum of 2147483647.
constexpr int kSizeDigits = 9;

}  // namespace

// The external processor is a plain TextField, so unlike the file names above it is neither asked
// for in upper case nor followed by the directory check. The search time and the two limits for
// unknown remotes are left blank below 1; the limits for known and protected remotes set no such
// bound, so a 0 there is not blanked by this form.
FormSpec RequestForm(ConfigRecord& r) {
  // Fourteen fields from row 5 end at row 18, just above the frame's bottom at 19. The 51 columns
  // of a file name run from 22 to 72, short of the right border at 74, so a wider name field needs
  // a wider box.
  return FormSpec{
      .box = {4, 4, 74, 19},
      .title = "Request",
      .labelColumn = 6,
      .labelWidth = 15,
      .valueColumn = 22,
      .firstRow = 5,
      .fields =
          {
              FileNameField("RequestCfg", "Your request-controlfile. (Path and Name)", 2050,
                            kFileWidth, r.RequestCfg)
                  .Keyword("RequestCfg"),
              FileNameField("RequestFooter", "Request footer. A $T is replaced by the tasknr.",
                            2051, kFileWidth, r.RequestFooter)
                  .Keyword("RequestFooter"),
              FileNameField("NoRequestBanner", "Request banner. A $T is replaced by the tasknr.",
                            2052, kFileWidth, r.NoRequestBanner)
                  .Keyword("NoRequestBanner"),
              // The footer of failed requests is not checked for its directory.
              UpperField("FailedReqFooter", "Failedrequest footer. A $T is replaced by the tasknr.",
                         2053, kFileWidth, TextOf(r.FailedReqFooter))
                  .Keyword("FailedReqFooter"),
              NumberField("MaxSearchTime", "Max time in seconds to search for a request.", 2054,
                          kTimeDigits, NumberOf(r.MaxSearchTime))
                  .BlankBelow(1)
                  .Keyword("MaxSearchTime"),
              NumberField("UnKnownReqTime", "Max requesttime in minutes for UNKNOWN remotes.", 2055,
                          kTimeDigits, NumberOf(r.UnknownReqTime))
                  .BlankBelow(1)
                  .Keyword("UnknownReqTime"),
              NumberField("UnKnownReqSize", "Max requestsize in bytes for UNKNOWN remotes.", 2056,
                          kSizeDigits, NumberOf(r.UnknownReqSize))
                  .BlankBelow(1)
                  .Keyword("UnknownReqSize"),
              NumberField("KnownReqTime", "Max requesttime in minutes for KNOWN remotes.", 2057,
                          kTimeDigits, NumberOf(r.KnownReqTime))
                  .Keyword("KnownReqTime"),
              NumberField("KnownReqSize", "Max requestsize in bytes for KNOWN remotes.", 2058,
                          kSizeDigits, NumberOf(r.KnownReqSize))
                  .Keyword("KnownReqSize"),
              NumberField("ProtectReqTime", "Max requesttime in minutes for SECURE remotes.", 2059,
                          kTimeDigits, NumberOf(r.ProtectReqTime))
                  .Keyword("ProtectReqTime"),
              NumberField("ProtectReqSize", "Max requestsize in bytes for SECURE remotes.", 2060,
                          kSizeDigits, NumberOf(r.ProtectReqSize))
                  .Keyword("ProtectReqSize"),
              YesNoField("FirstMatch",
                         "Stop searching for a request on first match? (not wildcards!)", 2061,
                         FlagOf(r.FirstMatch))
                  .Keyword("FirstMatch"),
              YesNoField("NoRequestOnUs", "Don't process incoming filerequests on outgoing calls",
                         2062, FlagOf(r.NoRequestOnUs))
                  .Keyword("NoRequestOnUs"),
              TextField("ReqProcessor",
                        "Full path and name to an external Request Processor, if any.", 2063,
                        kFileWidth, TextOf(r.ReqProcessor))
                  .Keyword("ReqProcessor"),
          },
      .changed = MarksChanged(r),
  };
}

// The spec is a temporary that lives until RunForm returns, and the record must stay alive as
// long, since the fields refer to it.
void RunRequestForm(ConfigRecord& r) { RunForm(RequestForm(r)); }

}  // namespace tvr
