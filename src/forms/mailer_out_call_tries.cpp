// The out-call tries form: how often a call is tried again after a failed
// handshake, a failed session or NO CARRIER.
#include "forms/mailer_forms.h"

namespace tvr {

namespace {

// Builds and runs a small form of three retry limits, whose number fields are bound straight to
// the ConfigRecord, so that an edit changes the record itself and the form's callback marks it as
// changed.
constexpr int kDigits = 3;

}  // namespace

FormSpec OutCallTriesForm(ConfigRecord& r) {
  // The longest label, HandshakeFailureTries, has exactly the 21 characters of labelWidth; from
  // column 19 it ends at 39, leaving column 40 blank before the values. No field sets BlankBelow,
  // as 0 is a real choice: for handshakes the help gives it as ignore.
  return FormSpec{
      .box = {17, 4, 45, 8},
      .title = "OutCallTries",
      .labelColumn = 19,
      .labelWidth = 21,
      .valueColumn = 41,
      .firstRow = 5,
      .fields =
          {
              NumberField("HandshakeFailureTries",
                          "Max. tries if a handshakefailure occurs. (default=2, 0=ignore)", 3330,
                          kDigits, NumberOf(r.HandshakeFailureTries))
                  .Keyword("HandshakeFailureTries"),
              NumberField("SessionFailureTries",
                          "Max. tries if a zmodem, xmodem or hydrasession failes.", 3331, kDigits,
                          NumberOf(r.SessionFailureTries))
                  .Keyword("SessionFailureTries"),
              NumberField("NoCarrierTries", "Max. tries if modem reports NO CARRIER after dialing.",
                          3332, kDigits, NumberOf(r.NoCarrierTries))
                  .Keyword("NoCarrierTries"),
          },
      .changed = MarksChanged(r),
  };
}

void RunOutCallTriesForm(ConfigRecord& r) { RunForm(OutCallTriesForm(r)); }

}  // namespace tvr
