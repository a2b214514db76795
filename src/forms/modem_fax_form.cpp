// "Fax & Human Caller": where faxes go, and the responses and errorlevels on
// which the mailer hands a fax, a voice call or a human caller to another
// program.
#include "forms/modem_forms.h"
#include "ui/form.h"

namespace tvr {

namespace {

constexpr int kValueWidth = 31;  // texts are edited in 31 columns, numbers in 3 digits

FormField Text(std::string label, std::string help, int topic, TextAccess text) {
  return TextField(std::move(label), std::move(help), topic, kValueWidth, std::move(text));
}

// For the two fax directories. AfterFax names a program with its text entered through Text
// instead, so it does not pass through UpperField.
FormField Path(std::string label, std::string help, int topic, TextAccess text) {
  return UpperField(std::move(label), std::move(help), topic, kValueWidth, std::move(text));
}

// Errorlevels and seconds that are not set, or 0 or less, show as blanks.
FormField Number(std::string label, std::string help, int topic, NumberAccess number) {
  // With the limit at 1, a FaxLevel of 0 is drawn blank and a 1 as a digit. Its help text gives 0
  // the meaning of internal fax, so a blank there is a valid choice.
  return NumberField(std::move(label), std::move(help), topic, 3, std::move(number))
      .BlankBelow(1)
      .Shown(kValueWidth);
}

}  // namespace

FormSpec FaxForm(ConfigRecord& r) {
  FormSpec form;
  form.box = {24, 3, 72, 14};
  form.title = "FAX & Human Callers";
  // The labels fill columns 26 to 38, exactly the 13 letters of WaitBBSCaller. Values follow from
  // column 40 and end at column 70, inside the border at 72.
  form.labelColumn = 26;
  form.labelWidth = 13;
  form.valueColumn = 40;
  form.firstRow = 4;
  // The callback marks the record itself, through a reference, so r has to live as long as the
  // form does.
  form.changed = [&r] { r.changed = true; };
  // Label and keyword are given separately and can differ: the row shown as VoiceResp. carries the
  // keyword VoiceResponse, and NoBBSNext. carries NoBBSnext. Changing one does not change the
  // other. The ten fields take rows 4 to 13 of the box.
  form.fields = {
      Path("FaxInbound", "Path where Tovrin's internal incoming Fax will be saved.", 4098,
           TextOf(r.FaxInbound))
          .Keyword("FaxInbound"),
      Path("FaxOutBound", "Path where FaxForwards are stored.", 4099, TextOf(r.FaxOutbound))
          .Keyword("FaxOutbound"),
      Text("FaxResponse", "Modemresponse when FAX is received, e.g. CONNECT FAX or +FCON", 4100,
           TextOf(r.FaxResponse))
          .Keyword("FaxResponse"),
      Number("FaxLevel", "ErrLvl to exit and start external Faxreceive. 0=internal FAX", 4101,
             NumberOf(r.FaxLevel))
          .Keyword("FaxLevel"),
      Text("AfterFax", "Program to process a received Fax. (Internal FAX-Receive only)", 4102,
           TextOf(r.AfterFax))
          .Keyword("AfterFax"),
      Number("BBSLevel", "Errorlevel to exit if a BBS Caller is detected.", 4103,
             NumberOf(r.BBSLevel))
          .Keyword("BBSLevel"),
      Number("WaitBBSCaller", "Seconds to wait for ESC ESC before automatic start BBS.(Min.=11)",
             4104, NumberOf(r.WaitBBSCaller))
          .Keyword("WaitBBSCaller"),
      YesNoField("NoBBSNext.", "Disable the BBSnext function for incoming calls.", 4105,
                 FlagOf(r.NoBBSnext))
          .Shown(kValueWidth)
          .Keyword("NoBBSnext"),
      Text("VoiceResp.", "Modemresponse to exit with Voice-ErrLevel, e.g. CONNECT VOICE", 4106,
           TextOf(r.VoiceResponse))
          .Keyword("VoiceResponse"),
      Number("VoiceLevel", "Errorlevel to exit and start a voiceanswerprogram.", 4107,
             NumberOf(r.VoiceLevel))
          .Keyword("VoiceLevel"),
  };
  return form;
}

// The temporary form lives until RunForm returns; edits go straight into r, so there is nothing to
// copy back.
void OpenFaxForm(ConfigRecord& r) { RunForm(FaxForm(r)); }

}  // namespace tvr
