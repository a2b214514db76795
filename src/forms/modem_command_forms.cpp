// "Commands/Settings" and "Reject": the modem's command strings, with the
// panel of the mailer's command-string escapes open beneath them. The strings
// are stored as typed; the escapes mean something only to the mailer.
#include <array>
#include <iterator>
#include <string_view>

#include "forms/modem_forms.h"
#include "ui/form.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

// The frame takes rows 17 and 21, which leaves rows 18 to 20 for the three texts of kPanelLines; a
// fourth text would need a larger y2. Row 17 is below the command form, whose box ends at row 14,
// so both stay visible together.
constexpr Rect kPanelBox{12, 17, 68, 21};
constexpr int kPanelColumn = 14;
constexpr std::array<std::string_view, 3> kPanelLines = {
    "` wait 1/20 Sec      ~ Wait 1 Sec            | Return",
    "- Removed   v Lower DTR   ^ Raise DTR    Use %% for %",
    "\\ Ignore and send next char without translation      ",
};

// The escapes panel stays open while fn runs the form above it.
template <class Form>
void WithSpecialCharsPanel(Form fn) {
  // The panel is opened before fn and closed after it. CloseWindow names no window, so fn must
  // have closed whatever it opened by the time it returns.
  OpenTitledBox(kPanelBox.x1, kPanelBox.y1, kPanelBox.x2, kPanelBox.y2, kBoxAttr, kTitleAttr,
                "Special Chars");
  int row = kPanelBox.y1 + 1;
  for (std::string_view line : kPanelLines) {
    WriteAt(kPanelColumn, row++, line, Colors().Black, Colors().LightGray);
  }
  fn();
  CloseWindow(true);
}

// The box of a command with several lines, titled with its keyword; the lines
// are edited 60 columns wide from column 9.
template <class Lines>
LineListBox CommandLines(std::string title, int top, Lines& lines) {
  // One row for each line plus the two border rows: with top 3 and four lines the bottom is 3 + 4
  // + 1 = 8. The count comes from the array itself, so the box follows its size.
  const int bottom = top + static_cast<int>(std::size(lines)) + 1;
  return LineListBox{
      .box = {7, top, 70, bottom}, .title = std::move(title), .width = 60, .lines = LinesOf(lines)};
}

// Values of the command form start at column 17, so 57 columns end at column 73, inside the right
// border at 75.
constexpr int kCommandWidth = 57;

FormField Command(std::string label, std::string help, int topic, TextAccess text) {
  return TextField(std::move(label), std::move(help), topic, kCommandWidth, std::move(text));
}

// The four-line commands open their box on rows 3-8.
template <class Lines>
FormField FourLines(const std::string& label, std::string help, int topic, Lines& lines) {
  // The label serves twice, as the field's label and as the title of its box. It is copied both
  // times, because the order in which arguments are evaluated is not fixed and a move could leave
  // the title empty.
  return LinesField(label, std::move(help), topic, kCommandWidth, CommandLines(label, 3, lines));
}

}  // namespace

// The callbacks keep references to r, so the record must outlive the returned form.
FormSpec CommandForm(ConfigRecord& r) {
  FormSpec form;
  form.box = {3, 2, 75, 14};
  form.title = "Modem Commands";
  form.labelColumn = 5;
  // Eleven columns fit the longest labels, such as ModemDeInit: they fill columns 5 to 15, and
  // column 16 separates them from the values.
  form.labelWidth = 11;
  form.valueColumn = 17;
  form.firstRow = 3;
  form.changed = [&r] { r.changed = true; };
  form.changedOnClose = true;
  // Eleven fields from row 3 fill the box down to row 13, just above its border at 14; another
  // field needs a taller box.
  form.fields = {
      Command("ModemReset", "Sent to modem at startup only", 3842, TextOf(r.ModemReset))
          .Keyword("ModemReset"),
      FourLines("ModemInit", "Edit your Modeminits", 3843, r.ModemInit).Keyword("ModemInit"),
      FourLines("ModemDeInit", "Send to Modem before shutdown", 3844, r.ModemDeInit)
          .Keyword("ModemDeInit"),
      FourLines("ModemInfo", "Commands for logging Modemconnectinfo after HangUp", 3845,
                r.ModemInfo)
          .Keyword("ModemInfo"),
      FourLines("ModemIgnore", "Ignore this Modemresponse", 3846, r.ModemIgnore)
          .Keyword("ModemIgnore"),
      Command("ModemAnswer", "Command to force the Modem to answer, e.g. ATA|", 3847,
              TextOf(r.ModemAnswer))
          .Keyword("ModemAnswer"),
      Command("ModemHangup", "Command to hangup the line, e.g. v~^~+++~ATH0|", 3848,
              TextOf(r.ModemHangup))
          .Keyword("ModemHangup"),
      Command("ModemBusy", "Command to set the Modem offhook", 3849, TextOf(r.ModemBusy))
          .Keyword("ModemBusy"),
      Command("ModemDial", "For Dialing out, send this Prefix, e.g. ATD", 3850, TextOf(r.ModemDial))
          .Keyword("ModemDial"),
      Command("ModemSuffix", "Suffix, e.g. |", 3851, TextOf(r.ModemSuffix)).Keyword("ModemSuffix"),
      Command("ModemOk", "Command to force an OK from the Modem. AT|", 3852, TextOf(r.ModemOk))
          .Keyword("ModemOk"),
  };
  return form;
}

FormSpec RejectForm(ConfigRecord& r) {
  constexpr int kRejectWidth = 50;
  FormSpec form;
  form.box = {3, 2, 75, 5};
  form.title = "Reject (ISDN Only!)";
  form.labelColumn = 5;
  form.labelWidth = 14;
  form.valueColumn = 20;
  form.firstRow = 3;
  form.changed = [&r] { r.changed = true; };
  form.changedOnClose = true;
  // The box for the reject lines opens at row 6, directly under this form's border at row 5, so
  // the form stays readable while they are edited.
  form.fields = {
      LinesField("ModemReject", "Command to reject an incoming call (ISDN Only).", 4866,
                 kRejectWidth, CommandLines("ModemReject", 6, r.ModemReject))
          .Keyword("ModemReject"),
      TextField("RejectResponse", "Modemresponse if outgoing call is rejected by the other side.",
                4867, kRejectWidth, TextOf(r.RejectResponse))
          .Keyword("RejectResponse"),
  };
  return form;
}

void OpenCommandForm(ConfigRecord& r) {
  const FormSpec form = CommandForm(r);
  // Capturing the local form by reference is sound because the panel function calls the lambda
  // before it returns and does not keep it.
  WithSpecialCharsPanel([&form] { RunForm(form); });
}

void OpenRejectForm(ConfigRecord& r) {
  const FormSpec form = RejectForm(r);
  WithSpecialCharsPanel([&form] { RunForm(form); });
}

}  // namespace tvr
