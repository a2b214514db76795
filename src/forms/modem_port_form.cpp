// "Hard+Soft": the serial port, the fossil driver and how the mailer talks to
// the modem.
#include "forms/modem_forms.h"
#include "ui/form.h"

namespace tvr {

namespace {

// Numbers that are not set, or 0 or less, show as blanks.
FormField Number(std::string label, std::string help, int topic, int digits, NumberAccess number) {
  // The limit is 1, so a stored 1 is the lowest value that still shows as a number, while 0 and -3
  // both come out blank. The parameters are taken by value, which is why they can be moved on into
  // the field.
  return NumberField(std::move(label), std::move(help), topic, digits, std::move(number))
      .BlankBelow(1);
}

// FosDebugline: no line, the 8th screen line, the last screen line.
const std::vector<FieldState> kDebugLines = {{0, "No  "}, {1, "8th "}, {2, "Last"}};

}  // namespace

// Builds the form but does not run it. The changed callback captures r by reference, so the record
// must outlive the returned FormSpec.
FormSpec PortForm(ConfigRecord& r) {
  FormSpec form;
  // The 18 fields take one row each from row 4 to row 21, which just fills the space between the
  // frame rows 3 and 22. Another field needs a taller box. Across, labels take columns 31 to 44
  // and values start at 46, so the widest number, the 6 digits of BaudRate, ends at column 51,
  // inside the frame at 53.
  form.box = {29, 3, 53, 22};
  form.title = "Hard+Soft";
  form.labelColumn = 31;
  form.labelWidth = 14;
  form.valueColumn = 46;
  form.firstRow = 4;
  // The flag is set on the record itself, so the change is still known after the form is gone.
  form.changed = [&r] { r.changed = true; };
  // The help topics run from 3586 to 3603 in field order without a gap. Label and keyword are
  // separate texts and differ in places, as in label UseFIFO with keyword UseFifo, so changing one
  // does not change the other.
  form.fields = {
      Number("ComPort", "ComPort to use", 3586, 2, NumberOf(r.ComPort)).Keyword("ComPort"),
      Number("BaudRate", "Baudrate to call to the Modem", 3587, 6, NumberOf(r.Baudrate))
          .Keyword("Baudrate"),
      YesNoField("PortLocked", "Is the Port locked?", 3588, FlagOf(r.PortLocked))
          .Keyword("PortLocked"),
      Number("CommandDelay", "Delay in 1/100th second between character of commandstring. (5)",
             3589, 2, NumberOf(r.CommandDelay))
          .Keyword("CommandDelay"),
      StatesField("FosDebugLine", "Debugline for Fossildebuginfo (none, 8th or last line)", 3590,
                  kDebugLines, NumberOf(r.FosDebugline))
          .Keyword("FosDebugline"),
      CharField("FosDbgLineChar", "Char for a Line after the FosDebugLine. Empty=NO LINE", 3591,
                CharOf(r.FosDbglineChar))
          .Keyword("FosDbglineChar"),
      YesNoField("SlowModem", "Insert 10ms between chars of controlstrings&wait 2 sec for resp.",
                 3592, FlagOf(r.SlowModem))
          .Keyword("SlowModem"),
      YesNoField("NoModem", "Run Tvr without modem. For testing or...", 3593, FlagOf(r.NoModem))
          .Keyword("NoModem"),
      YesNoField("NoFossil", "Force Tovrin to use it's own asyncroutines.", 3594,
                 FlagOf(r.NoFossil))
          .Keyword("NoFossil"),
      YesNoField("FosHot", "Leave the fossil hot on exits.", 3595, FlagOf(r.FosHot))
          .Keyword("FosHot"),
      Number("UseFIFO", "How many bytes should be sent/recv per interrupt? (1,4,8,14)", 3596, 2,
             NumberOf(r.UseFifo))
          .Keyword("UseFifo"),
      YesNoField("NoFosCharge", "'No' = Get the real charge from the ISDN Appendage of cFos", 3597,
                 FlagOf(r.NoFosCharge))
          .Keyword("NoFosCharge"),
      Number("FosChargeUnit", "define the cost per chageunit. (NoFosCharge must be set to 'No')",
             3598, 3, NumberOf(r.FosChargeUnit))
          .Keyword("FosChargeUnit"),
      Number("ComReadSize", "Bytes to read at once from fossil/async inbuffer. Default=128", 3599,
             4, NumberOf(r.ComReadSize))
          .Keyword("ComReadSize"),
      Number("ComWriteSize", "Bytes to write at once from fossil/async inbuffer. Default=128", 3600,
             4, NumberOf(r.ComWriteSize))
          .Keyword("ComWriteSize"),
      YesNoField("CallCollision", "Answer the Phone if receive 'NO DIALTONE' on outcalls", 3601,
                 FlagOf(r.CallCollision))
          .Keyword("CallCollision"),
      YesNoField("DVTaskSwitch", "Switched (DV)Task to foreground when receive a 'CONNECT'", 3602,
                 FlagOf(r.DvTaskSwitch))
          .Keyword("DvTaskSwitch"),
      Number("CostTimeOffset", "Time in 1/10th sec your modem needs fro handshaking.", 3603, 3,
             NumberOf(r.CostTimeOffset))
          .Keyword("CostTimeOffset"),
  };
  return form;
}

// The form is a temporary that lives until this full expression ends, so it and its callbacks
// outlast the RunForm call.
void OpenPortForm(ConfigRecord& r) { RunForm(PortForm(r)); }

}  // namespace tvr
