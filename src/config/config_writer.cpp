/*
 * Builds the whole text of the main configuration file in the caller's string. WriteConfiguration
 * wraps that string in one ConfigOutput, which also carries the comments flag, and passes it with
 * the record to the four section writers in turn. Lines are only ever appended, so the order of
 * the calls is the order of the file. With comments on, WriteHeader comes first and prints the
 * macro table row by row through WriteMacroLine, between two fixed passages of text.
 */
#include "config/config_writer.h"

#include <string_view>

#include "config/writer_output.h"
#include "config/writer_sections.h"
#include "ui/line_functions.h"

namespace tvr {
namespace {

// One row of the macro table in the header. A row without a name is a rule
// (an empty comment line); more holds continuation lines of the text.
struct Macro {
  std::string_view name;
  std::string_view text;
  std::string_view more;
};

// Rows are printed in this order, rules included. The table is help text only: nothing here
// replaces a macro by its value.
constexpr Macro kMacros[] = {
    {"$T", "Tasknumber", ""},
    {"$P", "Used Port", ""},
    {"$S", "Linespeed", ""},
    {"$L", "Lockspeed", ""},
    {"$U", "An ASCII-Taglist for uploads in Terminalmode", ""},
    {"$D", "Path defined under DownloadPath", ""},
    {"$G", "Path and filename defined under LogFile", ""},
    {"$M", "Tasknumber of higlited task in the multilineinfo", ""},
    {"", "", ""},
    {"*DD", "Day   (two digits)    You have to shutdown Tovrin at", ""},
    {"*MM", "Month (two digits)    midnight if you use this stuff!", ""},
    {"*YY", "Year  (two digits)", ""},
    {"*WW", "Week of the year (two digits)", ""},
    {"", "", ""},
    {"=FAX", "Full path and name of a received Fax", ""},
    {"=UNX", "Current time in Unixformat (Hex, 8 chars)", ""},
    {"", "", ""},
    {"=PA", "Remote primary Adress (zone:net/node[.p] ; .p only if not zero)", ""},
    {"=BR", "Baudrate on the line (not DTE!)", ""},
    {"=IO", "Incall or outcall (INBOUND or OUTBOUND)", ""},
    {"=RL", "Remote Location", ""},
    {"=RN", "Remots Systemname", ""},
    {"=RS", "Remote Sysopname", ""},
    {"=RP", "Remote Phonenumber", ""},
    {"=RF", "Remote Flags", ""},
    {"=PW", "Remote Session-Password", ""},
    {"=SU", "Protected or unprotected session (SECURE or UNSECURE)", ""},
    {"", "", ""},
    {"=FL", "Filename to the incomming Filerequest-Listfile", ""},
    {"=PFL", "Full path and name to the incomming Filerequest-Listfile", ""},
    {"=XL", "Filename to the Filexmit-Listfile (The RP create this)", ""},
    {"=PXL", "Full path and name to the Filexmit-Listfile (The RP create this)", ""},
    {"=IF", "Filename to a binary RemoteInfoFile (FD-compatible)", ""},
    {"=PIF", "Full path and name to a binary RemoteInfoFile (FD-compatible)",
     "All these files are created in the homedirectory\nof Tovrin."},
    {"=MB", "Mins left to the next NoBBS-Event", ""},
    {"=MR", "Mins left to the next NoRequest-Event", ""},
    {"=ST", "Sessiontype (EMSI, WAZOO or OTHER)", ""},
    {"=LS", "Nodetype (LISTED or UNLISTED)", ""},
    {"", "", ""},
    {"", "", ""},
    {"=SRIF", "Full path and name of the Standard Request Info File",
     "A Requestprocessor that supports SRIF needs only\nthis parameter."},
};

void WriteMacroLine(const Macro& macro, ConfigOutput& out) {
  if (macro.name.empty()) {
    out.Line(";");
    return;
  }
  std::string line = "; " + PadRight(macro.name, 5);
  // A name of five characters, such as =SRIF, fills the name column and needs a blank of its own
  // before the dash. Its text then starts after 11 characters instead of the usual 10 (2 + 5 + 3).
  if (macro.name.size() >= 5) line += " ";
  line += "-  ";
  // Continuation lines start in the column of the text.
  const std::string indent = PadRight(";", static_cast<int>(line.size()));
  // The indent is measured before the text is added; afterwards it would include the length of the
  // text.
  line += macro.text;
  out.Line(line);
  std::string_view more = macro.more;
  while (!more.empty()) {
    const std::size_t end = more.find('\n');
    out.Line(indent + std::string(more.substr(0, end)));
    // The last piece has no '\n' behind it. Going on would compute npos + 1, which wraps to 0,
    // removes nothing and repeats the piece forever.
    if (end == std::string_view::npos) break;
    more.remove_prefix(end + 1);
  }
}

void WriteHeader(ConfigOutput& out) {
  out.Lines("=\n; Main-Configfile for Tovrin\n=\n;\n; Available Macros:\n;");
  for (const Macro& macro : kMacros) WriteMacroLine(macro, out);
  // Lines turns only a line that is exactly "=" into the separator, so the sentence about macros
  // beginning with = comes out as written.
  out.Lines(";\n;\n"
            "; You can use these macros in all CFG-Entries that are marked with {M}.\n"
            ";\n"
            "; Macros beginning with = are only valid during mail- or faxsessions,\n"
            "; for example in ExternalMail, AfterFax or ReqProcessor.\n"
            ";\n=\n;\n"
            "; Tovrin accepts environment variables in all controlfiles:\n"
            ";\n"
            ";   Outbound %OUTBOUND%        The value of the variable OUTBOUND is used.\n"
            ";   %task=1% ModemInit ATZ|    This line is only used by task 1.\n"
            ";   %task!=2% ModemInit ATZ|   This line is used by every task but task 2.\n"
            ";\n"
            "; This works in TOVRIN.CFG, TOVRIN.EVT, REQUEST.OK, TRANSLAT.COD, COST.TBL\n"
            "; and in all banner- and responsefiles.\n"
            "; Use %% for a single %.\n"
            ";");
}

}  // namespace

void WriteConfiguration(const ConfigRecord& record, std::string& out) {
  // ConfigOutput appends to this string, so old content would otherwise stay in front of the new
  // file.
  out.clear();
  ConfigOutput output(out, record.writeComments);
  if (output.withComments()) WriteHeader(output);
  // WrittenKeywords walks the section tables in this same order; a changed order here has to be
  // changed there too.
  WriteModemSection(record, output);
  WriteFilesSection(record, output);
  WriteSiteSection(record, output);
  WriteTerminalSection(record, output);
}

}  // namespace tvr
