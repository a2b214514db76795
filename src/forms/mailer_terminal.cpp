// The terminal form: the phone book and download directory of the internal
// terminal, its external protocols and program, its capture file, the four
// modem init lines of terminal mode and the IEMSI options it asks for.
#include <string>
#include <string_view>

#include "forms/mailer_forms.h"
#include "ui/line_list_box.h"

namespace tvr {

namespace {

constexpr int kValueWidth = 56;
constexpr int kIemsiShown = 40;
constexpr int kIemsiTopic = 2823;
constexpr char kFilledSquare = '\xFE';

// The options in the order of kIemsiOptions, as the box describes them.
constexpr std::string_view kIemsiLabels[kIemsiOptions.size()] = {
    "Show bulletins, announcements, etc.",
    "Check for new mail.",
    "Check for new files.",
    "Hot-Keys.",
    "Screen clearing.",
    "Do not disturb.",
    "Page pausing, often refered to as 'More'.",
    "Full-screen editor.",
};

// The names of the options that are set, each followed by a blank.
std::string IemsiSummary(const ConfigRecord& r) {
  std::string names;
  for (std::size_t i = 0; i < kIemsiOptions.size(); ++i) {
    if (!r.DefaultIEMSI[i]) continue;
    names += kIemsiOptions[i];
    names += ' ';
  }
  return names;
}

FormSpec IemsiOptionsBox(ConfigRecord& r) {
  FormSpec box{
      .box = {19, 4, 69, 13},
      .title = "DefaultIEMSI",
      .labelColumn = 21,
      .labelWidth = 41,
      .valueColumn = 63,
      .firstRow = 5,
      .changed = MarksChanged(r),
  };
  for (std::size_t i = 0; i < kIemsiOptions.size(); ++i) {
    bool& option = r.DefaultIEMSI[i];
    box.fields.push_back(
        Spanning(YesNoField(std::string(kIemsiLabels[i]), "", kIemsiTopic, FlagOf(option))
                     .Keyword("DefaultIEMSI")
                     .Showing([&option] { return std::string(1, option ? kFilledSquare : ' '); }),
                 1));
  }
  return box;
}

// The four lines in White on Blue, the current one in the editor; Enter
// stores it and goes on to the next line.
LineListBox TerminalInitLines(ConfigRecord& r) {
  return LineListBox{
      .box = {4, 8, 62, 13},
      .title = "TerminalInit",
      .width = 55,
      .lines = LinesOf(r.TerminalInit),
  };
}

FormField ProgramField(std::string label, std::string help, int topic, Text70& text) {
  return TextField(std::move(label), std::move(help), topic, kValueWidth, TextOf(text));
}

}  // namespace

FormSpec TerminalForm(ConfigRecord& r) {
  return FormSpec{
      .box = {2, 3, 75, 12},
      .title = "Terminal",
      .labelColumn = 4,
      .labelWidth = 13,
      .valueColumn = 18,
      .firstRow = 4,
      .fields =
          {
              FileNameField("PhoneBook", "Path and Filename to PhoneBook Controlfile.", 2818,
                            kValueWidth, r.PhoneBook)
                  .Keyword("PhoneBook"),
              UpperField("DownloadPath", "Incoming Files will be placed here.", 2819, kValueWidth,
                         TextOf(r.DownloadPath))
                  .After([&r] { CheckDirectory(r.DownloadPath.str()); })
                  .Keyword("DownloadPath"),
              ProgramField("ExtDnProtocol",
                           "Program and parameters for ext. Downloadprotocol in Terminal", 2820,
                           r.ExtDnProtocol)
                  .Keyword("ExtDnProtocol"),
              ProgramField("ExtUpProtocol",
                           "Program and parameters for ext. Uploadprotocol in Terminal", 2821,
                           r.ExtUpProtocol)
                  .Keyword("ExtUpProtocol"),
              LinesField("TerminalInit", "Your Modeminit in Terminalmode.", 2822, kValueWidth,
                         TerminalInitLines(r))
                  .Keyword("TerminalInit"),
              // The box's flips report the changes they make: opening and
              // closing it alone changes nothing.
              Spanning(SubFormField("DefaultIEMSI", "Default IEMSI-Options for Terminalmode",
                                    kIemsiTopic, [&r] { return IemsiOptionsBox(r); })
                           .NoChangeMark()
                           .Showing([&r] { return IemsiSummary(r); }),
                       kIemsiShown)
                  .Keyword("DefaultIEMSI"),
              ProgramField("ExtTerminal", "Path and Filename of an external terminalprogram", 2824,
                           r.ExtTerminal)
                  .Keyword("ExtTerminal"),
              FileNameField("TerminalCap", "Path and Filename of Terminal capturefile", 2825,
                            kValueWidth, r.TerminalCap)
                  .Keyword("TerminalCap"),
          },
      .changed = MarksChanged(r),
  };
}

void RunTerminalForm(ConfigRecord& r) { RunForm(TerminalForm(r)); }

}  // namespace tvr
