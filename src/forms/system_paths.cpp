// The two forms of paths and file names, and the include files of the first.
#include <array>
#include <string>

#include "forms/system_form_parts.h"
#include "ui/form.h"
#include "ui/line_list_box.h"
#include "ui/path_check.h"

namespace tvr {

namespace {

// What is checked after a path or file name was edited: the directory itself,
// or the directory part of a file name; either check offers to create it.
enum class PathCheck { kDirectory, kFileDirectory };

// Program commands keep their case as typed; every other name is upper case.
enum class PathCase { kUpper, kAsTyped };

// One row of a path form: what it shows, which setting it edits and how the typed text is treated.
// PathForm turns each row into a field, so another path needs a row here and, since the boxes are
// exactly filled, a taller box in the function that builds the form.
struct PathRow {
  const char* label;
  // Kept apart from the label because the two can differ in case: the form shows OutBound and
  // NodeDataFile where the keywords are Outbound and NodedataFile.
  const char* keyword;  // as the configuration file spells it
  const char* help;
  int topic;
  // A pointer to member, not to a value, lets the tables be constants that exist without a record;
  // PathField joins it to the record being edited.
  Text70 ConfigRecord::*field;
  PathCheck check;
  PathCase letters;
};

// Fields are added in the order of these rows. The help topics run along with them from 513 to
// 522, and the Include item that PathsOneForm appends continues with 523.
constexpr std::array<PathRow, 10> kPathsOne = {{
    {"NetMail", "NetMail", "Your System Netmailfolder, e.g. F:\\MAIL\\NETMAIL", 513,
     &ConfigRecord::NetMail, PathCheck::kDirectory, PathCase::kUpper},
    {"OutBound", "Outbound",
     "Your default outbound-directory WITHOUT EXTENSION, e.g. F:\\MAIL\\OUT", 514,
     &ConfigRecord::Outbound, PathCheck::kDirectory, PathCase::kUpper},
    {"InBound", "Inbound", "Inbound for NORMAL Sessions, e.g. F:\\MAIL\\INBOUND", 515,
     &ConfigRecord::Inbound, PathCheck::kDirectory, PathCase::kUpper},
    {"SecureInbound", "SecureInbound", "Inbound for SECURE Sessions, e.g. F:\\MAIL\\INBOUND.SEC",
     516, &ConfigRecord::SecureInbound, PathCheck::kDirectory, PathCase::kUpper},
    {"UnKnownInbound", "UnKnownInbound", "Inbound for UNKNOWN Sessions, e.g. F:\\MAIL\\INBOUND.UNK",
     517, &ConfigRecord::UnKnownInbound, PathCheck::kDirectory, PathCase::kUpper},
    {"Semaphor", "Semaphor", "Where to place the semaphorfiles, e.g. F:\\MAIL\\SEMAPHOR", 518,
     &ConfigRecord::Semaphor, PathCheck::kDirectory, PathCase::kUpper},
    {"Nodelist", "Nodelist", "Where TVR can find the Indexfiles, e.g. F:\\NODELIST", 519,
     &ConfigRecord::Nodelist, PathCheck::kDirectory, PathCase::kUpper},
    {"CostDatFile", "CostDatFile", "Cost controlfile. A $T is replaced with tasknr.", 520,
     &ConfigRecord::CostDatFile, PathCheck::kFileDirectory, PathCase::kUpper},
    {"MailFlag", "MailFlag", "Created when EL in Event.cfg is 0. A $T is replaced with tasknr.",
     521, &ConfigRecord::MailFlag, PathCheck::kFileDirectory, PathCase::kUpper},
    {"TranslatFile", "TranslatFile", "Modemresponse-Translationfile. A $T is replaced with tasknr.",
     522, &ConfigRecord::TranslatFile, PathCheck::kFileDirectory, PathCase::kUpper},
}};

// Topics run from 769 to 781 in row order. The two viewers are commands and keep their case;
// DefTransDir is the one row checked as a directory in its own right.
constexpr std::array<PathRow, 13> kPathsTwo = {{
    {"PktViewer", "PktViewer", "Path and Filename (with ext.) of extern Pkt-Viewer", 769,
     &ConfigRecord::PktViewer, PathCheck::kFileDirectory, PathCase::kAsTyped},
    {"RouteInfo", "RouteInfo", "Routing-Info-File. A $T is replaced by the tasknr.", 770,
     &ConfigRecord::RouteInfo, PathCheck::kFileDirectory, PathCase::kUpper},
    {"MailExitExt", "MailExitExt", "Incoming fileextensions (delimited with space) for Exit", 771,
     &ConfigRecord::MailExitExt, PathCheck::kFileDirectory, PathCase::kUpper},
    {"BBSViewer", "BBSViewer", "Path and filename of extern BBS-Viewer like VIEWRA.EXE", 772,
     &ConfigRecord::BBSViewer, PathCheck::kFileDirectory, PathCase::kAsTyped},
    {"DefTransDir", "DefTransDir",
     "First displayed Directory when you use the 'Send-Files'-Function.", 773,
     &ConfigRecord::DefTransDir, PathCheck::kDirectory, PathCase::kUpper},
    {"CostLogFile", "CostLogFile", "Path&File to a CostLogfile. A $T is replaced with tasknr.", 774,
     &ConfigRecord::CostLogFile, PathCheck::kFileDirectory, PathCase::kUpper},
    {"BBSBanner", "BBSBanner", "Path&File to a  BBS-bannerfile. A $T is replaced with tasknr.", 775,
     &ConfigRecord::BBSBanner, PathCheck::kFileDirectory, PathCase::kUpper},
    {"InEventBanner", "InEventBanner",
     "Path&File to an InEvent-bannerfiel. A $T is replaced with tasknr.", 776,
     &ConfigRecord::InEventBanner, PathCheck::kFileDirectory, PathCase::kUpper},
    {"NodeDataFile", "NodedataFile", "Path&File to an enhanced NodeData Controlfile.", 777,
     &ConfigRecord::NodedataFile, PathCheck::kFileDirectory, PathCase::kUpper},
    {"EventFile", "EventFile", "Path&File to an EventControlfile. Empty=TOVRIN<task>.EVT is used.",
     778, &ConfigRecord::EventFile, PathCheck::kFileDirectory, PathCase::kUpper},
    // A directory, but checked as a file name: the check covers the text up
    // to its last backslash.
    {"PersMail", "PersMail", "Path, where mail to you is moved. Default is NetMailPath.", 779,
     &ConfigRecord::PersMail, PathCheck::kFileDirectory, PathCase::kUpper},
    {"DoorSys", "DoorSys", "Path&File of a DOOR.SYS compatible BBS-File.", 780,
     &ConfigRecord::DoorSys, PathCheck::kFileDirectory, PathCase::kUpper},
    {"BBSKick", "BBSkick", "Path&File of a semaphore that disconnect onlineuser.", 781,
     &ConfigRecord::BBSkick, PathCheck::kFileDirectory, PathCase::kUpper},
}};

// Both forms show and edit the first 56 characters of a name.
constexpr int kPathWidth = 56;

// Builds the field for one row, bound directly to the record: the choice of letters picks the kind
// of field, and the kind of check picks what runs after an edit.
FormField PathField(const PathRow& row, ConfigRecord& record) {
  // This must stay a reference. A copy would be edited in place of the setting, and the closures
  // below would refer to a local that is gone once the field is returned.
  Text70& value = record.*row.field;
  FormField field = row.letters == PathCase::kUpper
                        ? UpperField(row.label, row.help, row.topic, kPathWidth, TextOf(value))
                        : TextField(row.label, row.help, row.topic, kPathWidth, TextOf(value));
  field.keyword = row.keyword;
  if (row.check == PathCheck::kDirectory) {
    // The closure refers to the record's own text, so it reads the name as it stands when the
    // check runs, not as it was when the form was built. The record must therefore outlive the
    // form.
    return std::move(field).After([&value] { CheckDirectory(value.str()); });
  }
  return std::move(field).After([&value] { CheckFileDirectory(value.str()); });
}

// Fills in what both path forms share, the change mark and the fields; the callers add the box,
// title and columns. The size is a template parameter so that tables of 10 and 13 rows can use the
// same code.
template <std::size_t N>
FormSpec PathForm(const std::array<PathRow, N>& rows, ConfigRecord& record) {
  FormSpec form;
  form.changed = [&record] { MarkChanged(record); };
  for (const PathRow& row : rows) form.fields.push_back(PathField(row, record));
  return form;
}

// The include files: five lines in a box below the form, each upper case and
// checked for its directory before it is stored.
void EditIncludes(ConfigRecord& record) {
  LineListBox box;
  // The frame takes rows 13 and 19, which leaves rows 14 to 18 for the five lines.
  box.box = {4, 13, 62, 19};
  box.title = "Include Files";
  box.width = 55;
  box.upcase = true;
  box.lines = LinesOf(record.Include);
  // The check gets the typed text as an argument because the record still holds the old line at
  // this point; the line's number is not needed.
  box.beforeStore = [](int, std::string_view text) { CheckFileDirectory(text); };
  box.changed = [&record] { MarkChanged(record); };
  RunLineListBox(box);
}

}  // namespace

FormSpec PathsOneForm(ConfigRecord& record) {
  FormSpec form = PathForm(kPathsOne, record);
  // The frame on rows 3 and 15 leaves rows 4 to 14, just enough for the ten paths and the Include
  // item. The label width of 14 fits UnKnownInbound, the longest label.
  form.box = {2, 3, 76, 15};
  form.title = "Pathes & Filenames I";
  form.labelColumn = 4;
  form.labelWidth = 14;
  form.valueColumn = 19;
  form.firstRow = 4;
  // Appended after the table's rows because it opens a box of its own instead of editing a Text70.
  // Its keyword is set by hand, as no PathRow supplies one.
  form.fields.push_back(ActionField("Include...", "Controlfiles to include.", 523, [&record] {
                          EditIncludes(record);
                        }).Keyword("Include"));
  return form;
}

void OpenPathsOne(ConfigRecord& record) { RunForm(PathsOneForm(record)); }

FormSpec PathsTwoForm(ConfigRecord& record) {
  FormSpec form = PathForm(kPathsTwo, record);
  // Rows 4 to 16 inside this frame hold the thirteen paths. Labels are one column narrower than in
  // the first form, InEventBanner being the longest with 13 letters, so the values start one
  // column further left.
  form.box = {2, 3, 75, 17};
  form.title = "Pathes & Filenames II";
  form.labelColumn = 4;
  form.labelWidth = 13;
  form.valueColumn = 18;
  form.firstRow = 4;
  return form;
}

void OpenPathsTwo(ConfigRecord& record) { RunForm(PathsTwoForm(record)); }

}  // namespace tvr
