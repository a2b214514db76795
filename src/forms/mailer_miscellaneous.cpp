// The miscellaneous form: screen blanking, history, sounds, time slices,
// routing and scanning switches, and the openers of its five sub-forms.
#include <string>

#include "forms/mailer_forms.h"
#include "ui/line_functions.h"

namespace tvr {

namespace {

// The blank timer (blank when not set) and, behind it, "B" when the word
// BLANK follows a timer of 0 or more.
std::string ScreenBlankSummary(const ConfigRecord& r) {
  // A timer of 0 counts as set and shows as 0; only a negative one gives the empty string.
  const std::string timer = r.ScreenBlank < 0 ? std::string() : std::to_string(r.ScreenBlank);
  // The flag alone is not enough: with a timer of -1 the mark stays off even when ScreenBlankBlank
  // is true.
  const bool blankMark = r.ScreenBlank >= 0 && r.ScreenBlankBlank;
  // The result fills the four columns the field spans: 90 with BLANK gives "90 B", and a timer not
  // set gives four blanks. Cutting a longer timer to three characters keeps the mark in the fourth
  // column.
  return PadRight(Truncate(timer, 3), 3) + (blankMark ? "B" : " ");
}

// Opens a sub-form; its own items report the changes they make.
FormField SubForm(std::string label, std::string help, int topic, FormSpec (*build)(ConfigRecord&),
                  ConfigRecord& r) {
  // Only the function pointer and a reference to the record are kept, so the sub-form's spec is
  // built when the lambda is called and from the record as it stands then. The record must
  // therefore outlive the field.
  return SubFormField(std::move(label), std::move(help), topic, [build, &r] { return build(r); })
      .NoChangeMark();
}

}  // namespace

// Collects fields of several kinds over one record. Plain settings are edited in place, four rows
// open a sub-form through SubForm, and the ring counter runs its own box from an action. The
// openers for the protocols and the scans carry no keyword of their own; the fields inside those
// sub-forms do.
FormSpec MiscellaneousForm(ConfigRecord& r) {
  // Nineteen fields from row 3 end at row 21, directly above the frame's bottom at 22, so another
  // field needs a taller box. RingTimer and AlertSound are left blank below 1, while MaxHistory
  // and AliveTime have no such limit, since their help gives 0 a meaning. The three texts of
  // SliceDuringTransfer are equally long, "No " having a trailing blank, so that each covers the
  // one before it.
  return FormSpec{
      .box = {28, 2, 51, 22},
      .title = "Miscellaneous",
      .labelColumn = 30,
      .labelWidth = 14,
      .valueColumn = 46,
      .firstRow = 3,
      .fields =
          {
              Spanning(SubForm("ScreenBlank", "Blank Screen timer in seconds (0 to disable)", 1538,
                               ScreenBlankForm, r)
                           .Showing([&r] { return ScreenBlankSummary(r); }),
                       4)
                  .Keyword("ScreenBlank"),
              YesNoField("NoNodelist", "Run Tvr without Nodelist. Only use infos from NodeData.",
                         1539, FlagOf(r.NoNodelist))
                  .Keyword("NoNodelist"),
              NumberField("MaxHistory",
                          "Max entries in the historyfiles. (0 dont't care, minimal is 4)", 1540, 3,
                          NumberOf(r.MaxHistory))
                  .Keyword("MaxHistory"),
              YesNoField("NoSound", "Dont' Sound at any things", 1541, FlagOf(r.NoSound))
                  .Keyword("NoSound"),
              StatesField("SliceDuringTr.",
                          "Give Timeslices during filetransfer in multitaskerenvironment", 1542,
                          {{0, "No "}, {1, "Yes"}, {2, "Dyn"}}, NumberOf(r.SliceDuringTransfer))
                  .Keyword("SliceDuringTransfer"),
              YesNoField("NoMailFlash", "Disable the 'Mail'-flashing on found PersMail", 1543,
                         FlagOf(r.NoMailFlash))
                  .Keyword("NoMailFlash"),
              YesNoField("NoRemoteScreen", "Yes=No Multilinecontrol", 1544,
                         FlagOf(r.NoRemoteScreen))
                  .Keyword("NoRemoteScreen"),
              YesNoField("SlowDisk", "Stop async I/O during disk access.", 1545, FlagOf(r.SlowDisk))
                  .Keyword("SlowDisk"),
              YesNoField("NoRoute", "Enable this, and Tovrin won't route anymore.", 1546,
                         FlagOf(r.NoRoute))
                  .Keyword("NoRoute"),
              YesNoField("ScaredMode",
                         "Incoming files in UNPROTECTED sessions are saved as UNKNOWN", 1547,
                         FlagOf(r.ScaredMode))
                  .Keyword("ScaredMode"),
              YesNoField("NoTransferSize",
                         "Don't calculate bytes to send (faster scan during mailsessions)", 1548,
                         FlagOf(r.NoTransferSize))
                  .Keyword("NoTransferSize"),
              SubForm("Don't use...", "Don't use ... at all sessions.", 1549, ProtocolForm, r),
              // The ring counter is edited in a box of its own.
              ActionField("RingCounter...", "Rings to receive before answer the phone", 1554,
                          [&r] { RunRingCounterForm(r); })
                  .NoChangeMark()
                  .Keyword("RingCounter"),
              NumberField("RingTimer", "Time in seconds between two RING's. Default=6", 1555, 2,
                          NumberOf(r.RingTimer))
                  .BlankBelow(1)
                  .Keyword("RingTimer"),
              NumberField("AlertSound",
                          "Frequency in Hz for $A-Macro in translationfile. Default=2000.", 1556, 4,
                          NumberOf(r.AlertSound))
                  .BlankBelow(1)
                  .Keyword("AlertSound"),
              YesNoField("AkaMatching", "Send only remote known Akas (ZoneMatching)", 1557,
                         FlagOf(r.AkaMatching))
                  .Keyword("AkaMatching"),
              SubForm("Currency...", "Change Currency-Info for Costdatas (Screen only)", 1558,
                      CurrencyForm, r)
                  .Keyword("Currency"),
              NumberField("AliveTime", "Touch TVRRUN.<task> every <n> seconds. 0=Off, 180=Default",
                          1559, 3, NumberOf(r.AliveTime))
                  .Keyword("AliveTime"),
              SubForm("Scan...", "Menue Scan", 1560, ScanForm, r),
          },
      .changed = MarksChanged(r),
  };
}

// Edits reach the record through the references held by the fields, so nothing has to be copied
// back once RunForm returns.
void RunMiscellaneousForm(ConfigRecord& r) { RunForm(MiscellaneousForm(r)); }

}  // namespace tvr
