// Section 4 of the main configuration file: terminal, colours, task key, node
// data, function keys and includes, and the closing lines.
#include <array>
#include <string>

#include "config/writer_sections.h"
#include "config/writer_setting.h"
#include "ui/line_functions.h"

namespace tvr {
namespace {

using R = ConfigRecord;
using K = SettingKind;

// Builds one comma-separated list from a row of switches. DefaultIEMSI[i] and kIemsiOptions[i]
// belong together by index, so reordering one without the other would write the wrong names.
void WriteDefaultIemsi(const R& r, ConfigOutput& out) {
  std::string names;
  for (std::size_t i = 0; i < kIemsiOptions.size(); ++i) {
    if (!r.DefaultIEMSI[i]) continue;
    // The comma goes in front of each name except the first, so none is left at the end, whichever
    // switches are set. Two set switches give two names with one comma between them.
    if (!names.empty()) names += ",";
    names += kIemsiOptions[i];
  }
  // With no switch set the keyword would stand without a value, so a commented sample is written
  // instead.
  if (names.empty()) {
    out.Line(";DefaultIEMSI NEWS,MAIL,FILE,HOT,CLR,MORE,FSED");
  } else {
    out.Line("DefaultIEMSI " + names);
  }
}

// The colour items by the names the mailer's documentation gives them.
constexpr std::array<std::string_view, kColorItems> kColorItemNames = {
    "Headerline",      "Statusline",     "Logfileframe",        "Logfiletext",
    "Logfiletitle",    "Windowframe",    "Windowtext",          "Windowtitle",
    "Zoomwindowframe", "ZoomWindowtext", "Zoomwindowtitle",     "Transferwindowframe",
    "Transferwindowtext", "Transfertitle", "Editwindowframe",   "Editwindowtext",
    "Editwindowtitle", "SelectedItem"};

// Holds 18 foreground and background pairs, one for each name in kColorItemNames and in the same
// order. It serves twice: as the last example of the colour block and as the line written when the
// record has no colour table in use. The leading ";" keeps it a comment in both places.
constexpr std::string_view kFrontDoorColors =
    ";Color 02 00  04 07  01 00  07 00  14 00  01 00  03 00  14 00  01 00  03 00  14 00  "
    "04 07  01 07  04 07  04 07  01 07  04 07  14 01";

// The colour table, the column picture naming every item and the examples.
void WriteColorBlock(ConfigOutput& out) {
  out.Lines(";\n;\n=\n; Colorsettings\n;\n"
            ";  Black   = 0     LightGray    = 7\n"
            ";  Blue    = 1     DarkGray     = 8\n"
            ";  Green   = 2     LightBlue    = 9;\n"
            ";  Cyan    = 3     LightGreen   = 10\n"
            ";  Red     = 4     LightCyan    = 11\n"
            ";  Magenta = 5     LightRed     = 12\n"
            ";  Brown   = 6     LightMagenta = 13\n"
            ";  Yellow  = 14    White        = 15\n"
            ";\n;  Blink   + 128\n;\n"
            "; Disable the Color line to get the builtin colors of Tovrin.\n"
            "=\n;");
  // Each pass below lengthens this prefix by seven characters, a bar and six blanks. That is also
  // the width of "  07 00" in the example line, so each bar stands above the foreground number of
  // its own item. A change to one width must be made to the other.
  std::string bars = ";       ";
  for (std::string_view name : kColorItemNames) {
    // The name is written before its own bar is added, so it starts exactly where that bar runs on
    // in the lines below it.
    out.Line(bars + std::string(name));
    bars += "|      ";
  }
  // The 6 is the number of blanks in the piece added in the loop, and has to change with it.
  bars.resize(bars.size() - 6);  // no blanks behind the last bar
  out.Line(bars);
  std::string example = ";Color 07 00";
  // Starts at 1 because the text before it already holds the first pair; the line ends up with
  // kColorItems pairs.
  for (std::size_t i = 1; i < kColorItems; ++i) example += "  07 00";
  out.Line(example);
  out.Lines(";      |  |\n;      |  Background\n;      Forground\n;\n;\n; My favorit\n"
            ";Color 04 07  00 07  09 01  09 01  15 01  11 03  01 03  14 03  10 02  10 02  "
            "14 02  09 01  11 01  15 01  00 07  15 07  04 07  14 05\n"
            ";\n; FrontDoor Look&Feel");
  out.Line(kFrontDoorColors);
  out.Line(";");
}

void WriteColor(const R& r, ConfigOutput& out) {
  // The explanation is built here and not given as a .block in kTerminalSettings, because its
  // column picture is computed. Only the explanation depends on the comments being wanted; the
  // Color line below is written either way.
  if (out.withComments()) WriteColorBlock(out);
  // In any other state the colours in the record are not looked at.
  if (r.colourState != kColorTableInUse) {
    out.Line(kFrontDoorColors);
    return;
  }
  std::string line = "Color";
  for (const ColorItem& item : r.Color) {
    // Foreground comes first, as in the picture above the line. Red on light gray, 4 and 7, adds "
    // 04 07".
    line += " " + TwoDigits(item.foreground) + " " + TwoDigits(item.background);
  }
  out.Line(line);
}

// An empty part is written as "-" so that the words keep their places.
std::string PartOrDash(std::string_view part) { return part.empty() ? "-" : std::string(part); }

void WriteNodedata(const R& r, ConfigOutput& out) {
  bool any = false;
  for (const NodedataSlot& slot : r.Nodedata) {
    if (!IsSlotUsed(slot)) continue;
    // An inactive entry stays in the file behind ";;", so its data is kept without taking effect.
    // The dashes hold the places of empty parts: with no phone number the line reads "Nodedata
    // 2:2490/1003 password - CM", and CM is still the fourth word.
    out.Line(std::string(slot.active ? "" : ";;") + "Nodedata " + FormatAddress(slot.address) +
             " " + PartOrDash(slot.password) + " " + PartOrDash(slot.phone) + " " +
             PartOrDash(slot.flags));
    // Inactive entries count as well, so a table holding nothing else still gets no samples.
    any = true;
  }
  if (!any) {
    out.Line(";NodeData 2:2490/1001 password 49-911-1234567 CM,V34");
    out.Notes(";NodeData 2:2490/1002 - 49-911-7654321 CM,V34\n"
              ";NodeData 2:2490/1003 password - CM\n"
              ";NodeData 2:2490/1004 password - -\n"
              ";NodeData 2:2490/1005 - - -");
  }
}

// Always twelve lines: a key that is not set gets a sample of its own number.
void WriteKeyF(const R& r, ConfigOutput& out) {
  // The key number comes from the slot's index, so an unused key in between does not shift the
  // keys behind it.
  for (std::size_t i = 0; i < r.KeyF.size(); ++i) {
    const std::string n = NumberText(static_cast<std::int64_t>(i + 1));
    const KeyFSlot& slot = r.KeyF[i];
    if (IsSlotUsed(slot)) {
      // The comma separates title and command. Slot 2 with title Shell and command *60 gives
      // "KeyF3  Shell,*60".
      out.Line("KeyF" + n + "  " + slot.title.str() + "," + slot.command.str());
    } else {
      out.Line(";KeyF" + n + "  MenuTitle " + n + ",Execute " + n);
    }
  }
}

// Works like WriteKeyF, but a shifted key has no title: its slot is the command text alone.
void WriteKeySF(const R& r, ConfigOutput& out) {
  for (std::size_t i = 0; i < r.KeySF.size(); ++i) {
    const std::string n = NumberText(static_cast<std::int64_t>(i + 1));
    if (IsSlotUsed(r.KeySF[i])) {
      out.Line("KeySF" + n + "  " + r.KeySF[i].str());
    } else {
      // The sample is an errorlevel made of the key number followed by a 2: key 3 shows *32, key
      // 10 shows *102.
      out.Line(";KeySF" + n + "  *" + n + "2");
    }
  }
}

// The WriteColor row has no .block, since that function writes its own explanation.
// TVR_SPAWN_BATCH_LINES stands between string literals and must therefore expand to one itself.
constexpr Setting kTerminalSettings[] = {
    {.kind = K::kText, .keyword = "ExtDnProtocol ", .text = &TextOf<&R::ExtDnProtocol>,
     .block = "; Path and Filename of an external Protocoldriver in Terminalmode. {M}\n"
              "; Use parameter *H to leave the fossil hot.\n"
              "; (Only one is supported)",
     .lead = "; For download",
     .samples = ";ExtDnProtocol f:\\ra\\proto\\hslink.exe -p$P -E$S -u$D -r -k -o @$U"},
    {.kind = K::kText, .keyword = "ExtUpProtocol ", .text = &TextOf<&R::ExtUpProtocol>,
     .lead = "; For upload",
     .samples = ";ExtUpProtocol f:\\ra\\proto\\hslink.exe -p$P -E$S -u$D -r -k -o @$U"},
    {.special = &WriteDefaultIemsi,
     .block = "; Default IEMSI-Options for the internal Terminal. See bbsdata.cfg for more\n"
              "; information about the options."},
    {.kind = K::kText, .keyword = "ExtTerminal ", .text = &TextOf<&R::ExtTerminal>,
     .block = ";\n;\n=\n"
              "; Path and Filename of an external Terminalprogram. {M}.\n"
              ";\n" TVR_SPAWN_BATCH_LINES("trm") "\n"
              ";\n"
              "; ExtTerminal <*errorlevel>\n"
              "; ExtTerminal <[#]path/prgname> [<parameter>]\n"
              "=\n;",
     .rawBlock = true, .lead = "; Exit with errorlevel 50.", .samples = ";ExtTerminal *50",
     .after = ";\n"
              "; Spawn program with swap.\n"
              "; A leading # clears the screen before the program is started.\n"
              ";ExtTerminal f:\\term\\terminat.exe /PORT:$P $BAUD:$L $G\n"
              ";ExtTerminal #f:\\term\\terminat.exe /PORT:$P $BAUD:$L $G\n"
              ";"},
    {.special = &WriteColor},
    {.kind = K::kText, .keyword = "TaskKey ", .text = &TextOf<&R::TaskKey>,
     .block = "; A Special Key for this Task (Line). If a Node in enhanced Nodedata has no\n"
              "; TaskKey, every task may call it. Otherwise only a task whose TaskKey has\n"
              "; a character other than - at the same position as the TaskKey of the\n"
              "; Node will call it. An empty TaskKey or one of - only switches the test\n"
              "; off. Max 16 characters (bits) are used; every character other than -\n"
              "; counts as set.\n"
              "; Example: TaskKey X-X-  calls Nodes with X---, --X- or XXXX.",
     .samples = ";TaskKey ----------------"},
    {.special = &WriteNodedata,
     .block = ";\n;\n=\n"
              "; Nodedata\n"
              "; Write - for a part you do not use. All examples are valid entries.\n"
              ";  Phonenumbers must be in international format!\n"
              "=\n;\n"
              ";NodeData <nodenr>  <password> <phonenr>  <flags>\n"
              ";",
     .rawBlock = true},
    {.kind = K::kText, .keyword = "NodedataFile ", .text = &TextOf<&R::NodedataFile>,
     .block = "; Path and filename of an enhanced NodeData Controlfile. See example for\n"
              "; more information. {M}\n"
              "; Do not define the same Node in both, NodeData and enhanced NodeData!",
     .samples = ";NodedataFile f:\\mailer\\nodedata.cfg"},
    {.kind = K::kText, .keyword = "PhoneBook ", .text = &TextOf<&R::PhoneBook>,
     .block = "; Path and filename of an BBS-PhoneBook-Controlfile. See example\n"
              "; for more information. {M}",
     .samples = ";PhoneBook f:\\mailer\\bbsdata.cfg"},
    {.special = &WriteKeyF,
     .block = ";\n;\n=\n"
              "; Normal Functionkeys {M}\n"
              ";\n"
              "; KeyF? <Menutitle>,<*errorlevel>\n"
              "; KeyF? <Menutitle>,<[#]path/prgname> [<parameter>]\n"
              "; A leading # clears the screen before the program is started.\n"
              ";\n"
              "=\n;",
     .rawBlock = true},
    {.special = &WriteKeySF,
     .block = ";\n;\n=\n"
              "; Shifted Functionkeys {M}\n"
              ";\n"
              "; KeySF? <*errorlevel>\n"
              "; KeySF? <[#]path/prgname> [<parameter>]\n"
              "; A leading # clears the screen before the program is started.\n"
              ";\n"
              "=\n;",
     .rawBlock = true},
    {.kind = K::kTextList, .keyword = "Include ", .list = &ListOf<&R::Include>,
     .block = "; Controlfiles to include. {M}", .samples = ";Include F:\\MAILER\\TVRALL.CFG",
     .moreSamples = ";Include F:\\MAILER\\TVRSITE.CFG\n;Include F:\\MAILER\\TVR$T.CFG"},
};

}  // namespace

// The view refers to a static array and stays valid as long as the program runs.
std::span<const Setting> TerminalSectionSettings() { return kTerminalSettings; }

void WriteTerminalSection(const ConfigRecord& record, ConfigOutput& out) {
  WriteSettings(kTerminalSettings, record, out);
  // The end mark has to follow the table, and a section written after this one would land behind
  // it.
  out.Notes(";\n=\n;EOF\n=");
}

}  // namespace tvr
