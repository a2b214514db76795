// The EMSI site information form and its info-text sub-form.
#include <array>
#include <string>

#include "forms/system_file_editor.h"
#include "forms/system_form_parts.h"
#include "ui/form.h"
#include "ui/line_editor.h"
#include "ui/line_functions.h"
#include "ui/palette.h"
#include "ui/path_check.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr int kSiteTopic = 267;  // the info-text item and every row of its sub-form

using InfoText = BoundedString<110>;

// Where an info text is edited: the file name over the value, then, behind
// the caption, the address patterns that restrict who gets it.
constexpr int kInfoValueColumn = 19;
constexpr int kInfoValueWidth = 56;
constexpr int kInfoFileCapacity = 60;
constexpr std::string_view kPatternsCaption = "AKAs : ";
constexpr int kPatternsColumn = 26;
constexpr int kPatternsWidth = 49;
constexpr int kPatternsCapacity = 49;
// The mailer takes the first word as the file and the rest as patterns, so a
// blank typed into the file name would turn its tail into a pattern.
constexpr std::string_view kFileRefused = kWordSeparators;

struct InfoTextRow {
  const char* label;
  const char* help;
  InfoText ConfigRecord::*field;
};

constexpr std::array<InfoTextRow, 3> kInfoTextRows = {{
    {"UnknownInfoText", "File to send to UNKNOWN incoming callers as netmail.",
     &ConfigRecord::UnknownInfoText},
    {"KnownInfoText", "File to send to KNOWN incoming callers as netmail.",
     &ConfigRecord::KnownInfoText},
    {"ProtectInfoText", "File to send to SECURE incoming callers as netmail.",
     &ConfigRecord::ProtectInfoText},
}};
constexpr int kInfoFirstRow = 12;

// The file an info text sends: its first word.
std::string InfoFile(const InfoText& text) { return LineKeyword(text.str()); }

// Edits an info text in two steps: the file name, then its address patterns.
// Esc on the file name leaves the setting as it was. The editors hold at
// least what the setting holds, so visiting never cuts a name or a pattern.
void EditInfoText(InfoText& text, int row) {
  std::string file = InfoFile(text);
  std::string patterns(LineValue(text.str()));
  const int fileCapacity = std::max(kInfoFileCapacity, static_cast<int>(file.size()));
  if (EditUpper(kInfoValueColumn, row, kInfoValueWidth, fileCapacity, file, kFileRefused) ==
      EditExit::kEsc) {
    return;
  }
  if (file.empty()) {
    text.clear();
    return;
  }
  CheckFileDirectory(file);
  WriteAt(kInfoValueColumn, row, kPatternsCaption, Colors().Black, Colors().LightGray);
  // What the setting has room for behind the name and its blank.
  const int room = static_cast<int>(InfoText::kCapacity) - static_cast<int>(file.size()) - 1;
  const int patternsCapacity =
      std::min(room, std::max(kPatternsCapacity, static_cast<int>(patterns.size())));
  if (patternsCapacity > 0) {
    EditText(kPatternsColumn, row, kPatternsWidth, patternsCapacity, patterns);
  }
  text = file + " " + patterns;
}

FormSpec InfoTextsForm(ConfigRecord& record) {
  FormSpec form;
  form.box = {1, 11, 76, 15};
  form.title = "InfoText. (Press 'E' to edit text)";
  form.labelColumn = 3;
  form.labelWidth = 15;
  form.valueColumn = kInfoValueColumn;
  form.firstRow = kInfoFirstRow;
  form.changed = [&record] { MarkChanged(record); };
  int row = kInfoFirstRow;
  for (const InfoTextRow& entry : kInfoTextRows) {
    InfoText& text = record.*entry.field;
    FormField field =
        ActionField(entry.label, entry.help, kSiteTopic, [&text, row] { EditInfoText(text, row); })
            .Showing([&text] { return text.str(); })
            .OnEditKey([&text] { EditSystemFile(InfoFile(text)); })
            .Keyword(entry.label);  // the labels are the keywords
    field.width = kInfoValueWidth;
    form.fields.push_back(std::move(field));
    ++row;
  }
  return form;
}

}  // namespace

FormSpec SiteInfoForm(ConfigRecord& record) {
  FormSpec form;
  form.box = {3, 4, 78, 14};
  form.title = "EMSI - SiteInfo";
  form.labelColumn = 5;
  form.labelWidth = 11;
  form.valueColumn = 17;
  form.firstRow = 5;
  form.saveScreenForEdits = true;
  form.changed = [&record] { MarkChanged(record); };
  ConfigRecord& r = record;
  form.fields = {
      TextField("Sysop", "Sysop Name", 259, 60, TextOf(r.Sysop)).Shown(61).Keyword("Sysop"),
      TextField("Site", "BBS - Name", 260, 60, TextOf(r.Site)).Shown(61).Keyword("Site"),
      TextField("Location", "Country", 261, 60, TextOf(r.Location)).Shown(61).Keyword("Location"),
      NumberField("MaxSpeed", "Your highest baudrate", 262, 6, NumberOf(r.MaxSpeed))
          .BlankBelow(0)
          .Shown(7)
          .Keyword("MaxSpeed"),
      TextField("Flags", "Nodelist-Flags", 263, 60, TextOf(r.Flags)).Shown(61).Keyword("Flags"),
      TextField("Phone", "Your Phonenumber", 264, 60, TextOf(r.Phone)).Shown(61).Keyword("Phone"),
      TextField("Ticker", "This line will be sent to the remote at start of Hydrasessions.", 265,
                60, TextOf(r.Ticker))
          .Shown(61)
          .Keyword("Ticker"),
      TextField("TimeZone", "Timezone (e.g. '+60' for Germany)", 266, 5, TextOf(r.TimeZone))
          .Shown(6)
          .Keyword("TimeZone"),
      SubFormField("InfoText...", "InfoTextMenu.", kSiteTopic, [&r] { return InfoTextsForm(r); }),
  };
  return form;
}

void OpenSiteInfo(ConfigRecord& record) { RunForm(SiteInfoForm(record)); }

}  // namespace tvr
