// Section 2 of the main configuration file: paths, files, requests and logging.
#include <array>
#include <string>

#include "config/writer_sections.h"
#include "config/writer_setting.h"

namespace tvr {
namespace {

using R = ConfigRecord;
using K = SettingKind;

// Only drives with a minimum above 0 are written, C to Z.
void WriteMinDrvSpace(const R& r, ConfigOutput& out) {
  // Tells after the loop whether a drive got its line; the samples are written only if none did.
  bool any = false;
  for (const DriveSpaceSlot& slot : r.MinDrvSpace) {
    // A free slot is skipped and does not end the loop, so used slots behind a gap still get their
    // lines.
    if (!IsSlotUsed(slot)) continue;
    // Each used slot gives a line of its own, for example "MinDrvSpace C: 5000000" for drive C
    // with 5000000 bytes. The literal is made a std::string first, because + between a bare
    // literal and a char moves a pointer instead of joining text.
    out.Line(std::string("MinDrvSpace ") + slot.drive + ": " + NumberText(slot.bytes));
    any = true;
  }
  // A single used drive is enough to leave out all five samples, so active and sample lines never
  // stand together.
  if (!any) {
    // Lines does not look at the comments flag, so the samples are written in both modes. They
    // also carry the keyword: the row for this function has none, and WrittenKeywords finds
    // MinDrvSpace by running the function and reading the lines it writes, commented out or not.
    out.Lines(";MinDrvSpace F: 50000000\n;MinDrvSpace D: 10000000\n;MinDrvSpace C: 5000000\n"
              ";MinDrvSpace I: 50000000\n;MinDrvSpace Z: 50000000");
  }
}

// Each number stands over a flag name of the sample line in WriteV7Flags and gives the position of
// its bit: ISDNC is 1, V34 is 2 and HST is 9. Only the blanks keep the columns together, so a flag
// name of another width in the sample means moving the numbers here as well.
constexpr std::string_view kV7RulerBits =
    ";            1    2   3   4   5   6    7   8   9  ...  255";
// The same columns, numbered by the value of the bit instead of its position: V34 is 2, VFC is 4
// and V32, the eighth name, is 128. Eight bits end there, which is why the old style sample stops
// before HST.
constexpr std::string_view kV7RulerOldStyle =
    ";            1    2   4   8   16  32  64  128  [8-bit]";

// The ruler above an active line follows OldStyle; without a value there is
// no line at all, only the two examples when comments are on.
void WriteV7Flags(const R& r, ConfigOutput& out) {
  // The ruler goes through Note and the setting through Line. With comments off, a value therefore
  // gives just the V7Flags line, and a missing value gives nothing, unlike the other special rows
  // of this section, whose samples are written in both modes.
  if (!r.V7Flags.empty()) {
    out.Note(";");
    // The row for OldStyle stands directly before this one in kFilesSettings, so the file shows
    // the switch before the ruler that depends on it.
    out.Note(r.OldStyle ? kV7RulerOldStyle : kV7RulerBits);
    out.Line("V7Flags " + r.V7Flags.str());
    return;
  }
  // Without a value OldStyle is not consulted: both rulers are written, each with its own sample.
  out.Note(kV7RulerBits);
  // WrittenKeywords runs this function with comments on, so it can read V7Flags from this sample
  // when the record has no flags. The rulers add no keyword there, because a blank follows their
  // ";".
  out.Notes(";V7Flags   ISDNC V34 VFC H16 H14 ZYX V32B V32 HST\n"
            ";\n;\n; With OldStyle enabled use this.");
  // Has to follow the sentence about OldStyle directly, as that sentence introduces this ruler and
  // the sample below it.
  out.Note(kV7RulerOldStyle);
  out.Note(";V7Flags   ISDNC V34 VFC H16 H14 ZYX V32B V32");
}

void WriteCurrency(const R& r, ConfigOutput& out) {
  const CurrencyInfo& c = r.Currency;
  // The line is positional and blanks separate its fields, so a blank delimiter could not be told
  // from a separator and the later fields would move up. All four values must therefore be usable
  // before any is written. The divisor has to be at least 1, while 0 decimal digits is a valid
  // setting.
  if (c.decimalDelimiter != ' ' && c.thousandsDelimiter != ' ' && c.divisor >= 1 &&
      c.decimalDigits >= 0) {
    // The order is the one named in the comment block of this row: decimal delimiter, thousands
    // delimiter, divisor, digits. With ',', '.', 100 and 2 the line is "Currency , . 100 2"; with
    // a divisor of 1 and no decimals it ends in "1 0".
    out.Line(std::string("Currency ") + c.decimalDelimiter + " " + c.thousandsDelimiter + " " +
             NumberText(c.divisor) + " " + NumberText(c.decimalDigits));
  } else {
    // One unusable field replaces the whole line by the sample, and the other three values do not
    // reach the file. The sample is written in both modes.
    out.Line(";Currency , . 100 2");
  }
}

// The texts of the log letters, in the fixed order of kLogLetters.
constexpr std::array<std::string_view, kLogLetterCount> kLogLetterTexts = {
    "normal messages", "none vital but nice", "Errors",      "Attention",
    "Serial commands", "Special infos",       "Nodial infos", "Routing infos",
    "Mail2u infos",    "Filedebug",           "Routingdebug", "Memorydebug",
    "Specialdebug",    "Emsidebug",           "Eventdebug",   "YooHoodebug",
    "Hydradebug",      "Zmodemdebug",         "Xmodemdebug",  "FAXdebug"};

// Writes the legend of the log letters line by line and not through Block, because its middle part
// is put together in a loop and its closing rule is followed by a heading, where Block would end
// with an empty comment line.
void WriteLogLetterBlock(ConfigOutput& out) {
  out.Notes(";\n=\n; What has to be logged? (File and Screen)");
  // Letter and text belong together by index alone, so a new order in kLogLetters needs the same
  // new order in kLogLetterTexts. That array has a fixed size of kLogLetterCount: one text too
  // many does not compile, but one too few compiles and leaves the last letter with an empty text.
  for (std::size_t i = 0; i < kLogLetterCount; ++i) {
    // With comments off the string is still built, and Note then drops it.
    out.Note(std::string(";  ") + kLogLetters[i] + " " + std::string(kLogLetterTexts[i]));
  }
  // The rule closes the legend. The heading after it already belongs to the LogLevel line, so this
  // has to be the last thing written before that line.
  out.Notes("=\n;\n; Default logfile.");
}

void WriteLogLevel(const R& r, ConfigOutput& out) {
  // The legend is written from here because the table row for LogLevel has neither a block nor a
  // lead text. It comes before the test, so it appears whether or not a level is set.
  WriteLogLetterBlock(out);
  // An empty set is not written as a keyword without letters; the commented sample takes its
  // place.
  if (r.LogLevel.Any()) {
    out.Line("LogLevel    " + r.LogLevel.Letters());
  } else {
    // Written in both modes, like the samples of the other two levels. It also gives
    // WrittenKeywords the name LogLevel when the record has no letters set.
    out.Line(";LogLevel    +-?!~#&E");
  }
}

void WriteScrLogLevel(const R& r, ConfigOutput& out) {
  // The screen level can hold characters outside the log letters, kept in others. A level made up
  // of those alone must count as set too, or it would be replaced by the sample and lost from the
  // file.
  if (r.ScrLogLevel.Any() || !r.ScrLogLevel.others.empty()) {
    // The other characters follow the letters with nothing between them, so both parts form one
    // value. Leaving out the second part would drop them each time the file is written.
    out.Line("ScrLogLevel " + r.ScrLogLevel.Letters() + r.ScrLogLevel.others.str());
  } else {
    out.Line(";ScrLogLevel +-?!~#&");
  }
}

void WriteSpcLoglevel(const R& r, ConfigOutput& out) {
  // Only the log letters decide here, as for LogLevel; this function does not look at others.
  if (r.SpcLoglevel.Any()) {
    out.Line("SpcLoglevel " + r.SpcLoglevel.Letters());
  } else {
    // The keyword in this sample must be spelled as in the active line above: WrittenKeywords
    // takes its spelling from whichever of the two is written.
    out.Line(";SpcLoglevel +-!?");
  }
}

// One row for each setting, in file order. Blanks at the end of a keyword line up the values in
// the file; LineKeywordOf stops at the first of them, so they do not become part of the name. A
// row with .special has no keyword here, and its function must write at least one line that shows
// it, active or commented out, when comments are on. Initializers have to follow the order of the
// members of Setting, or the row does not compile.
constexpr Setting kFilesSettings[] = {
    {.kind = K::kText, .keyword = "EventFile ", .text = &TextOf<&R::EventFile>,
     .block = "; Full path and name of the Eventcontrolfile. If you disable this\n"
              "; TOVRIN<task>.EVT is used. {M}",
     .samples = ";EventFile f:\\mailer\\tvrall.evt"},
    {.kind = K::kText, .keyword = "Outbound    ", .text = &TextOf<&R::Outbound>,
     .block = "; Your default outbound-directorys. {M}",
     .samples = ";Outbound    f:\\mail\\outbound"},
    {.kind = K::kText, .keyword = "FaxOutbound ", .text = &TextOf<&R::FaxOutbound>,
     .lead = ";\n; Where to store FaxForwards?", .samples = ";FaxOutbound f:\\mail\\faxout"},
    {.kind = K::kText, .keyword = "Inbound        ", .text = &TextOf<&R::Inbound>,
     .block = "; Your inbound-directorys for normal, secure, unknown and fax sessions. {M}",
     .samples = ";Inbound        f:\\mail\\inbound"},
    {.kind = K::kText, .keyword = "SecureInbound  ", .text = &TextOf<&R::SecureInbound>,
     .samples = ";SecureInbound  f:\\mail\\inbound.sec"},
    {.kind = K::kText, .keyword = "UnKnownInbound ", .text = &TextOf<&R::UnKnownInbound>,
     .samples = ";UnKnownInbound f:\\mail\\inbound.unk"},
    {.kind = K::kText, .keyword = "FaxInbound     ", .text = &TextOf<&R::FaxInbound>,
     .samples = ";FaxInbound     f:\\mail\\inbound.fax"},
    {.kind = K::kText, .keyword = "DownloadPath   ", .text = &TextOf<&R::DownloadPath>,
     .block = "; In Terminalmode, incomming files will be placed here. {M}",
     .samples = ";DownloadPath   f:\\files\\in"},
    {.kind = K::kText, .keyword = "NetMail        ", .text = &TextOf<&R::NetMail>,
     .block = "; NetMailPath. Is used for InfoMails and the internal routing. {M}",
     .samples = ";NetMail        f:\\mail\\netmail"},
    {.kind = K::kText, .keyword = "PersMail       ", .text = &TextOf<&R::PersMail>,
     .block = "; If you run a personal netmailmover like IMOVE or ITRACK, enter the\n"
              "; path where it puts your mail. Default is the NetMailPath. {M}",
     .samples = ";PersMail       f:\\mail\\mymail"},
    {.kind = K::kSwitch, .keyword = "NoMailFlash", .flag = &FlagOf<&R::NoMailFlash>,
     .block = "; Do not flash \"Mail\" if personal mail was found."},
    {.kind = K::kSwitch, .keyword = "NoPersMailScan", .flag = &FlagOf<&R::NoPersMailScan>,
     .block = "; Disable PersMailScan at Startup."},
    {.kind = K::kSwitch, .keyword = "NoBusyScan", .flag = &FlagOf<&R::NoBusyScan>,
     .block = "; Disable the checking for old busyfiles at Startup."},
    {.special = &WriteMinDrvSpace,
     .block = "; Min drivespace we must have to run. This is also checked during\n"
              "; Mailsesions."},
    {.kind = K::kText, .keyword = "RouteInfo      ", .text = &TextOf<&R::RouteInfo>,
     .block = "; The Filename of your Routing-Info, if any. {M}",
     .samples = ";RouteInfo      f:\\mailer\\route.tvr"},
    {.kind = K::kSwitch, .keyword = "NoRoute", .flag = &FlagOf<&R::NoRoute>,
     .block = "; Enable this, and Tovrin will not route anymore."},
    {.kind = K::kText, .keyword = "Semaphor       ", .text = &TextOf<&R::Semaphor>,
     .block = "; Path to place the semaphorfiles. {M}", .samples = ";Semaphor       f:\\semaphor"},
    {.kind = K::kText, .keyword = "DefTransDir    ", .text = &TextOf<&R::DefTransDir>,
     .block = "; If you press ALT_S for transmit files, the tagger will start in this\n"
              "; directory. {M}",
     .samples = ";DefTransDir    f:\\files"},
    {.kind = K::kText, .keyword = "Nodelist       ", .text = &TextOf<&R::Nodelist>,
     .block = "; Where Tvr can find the Nodelist-Indexfiles. {M}",
     .samples = ";Nodelist       f:\\nodelist"},
    {.kind = K::kSwitch, .keyword = "Version7", .flag = &FlagOf<&R::Version7>,
     .block = "; Use a V7 NodelistIndex. (You need a V7 Nodelistcompiler)"},
    {.kind = K::kSwitch, .keyword = "OldStyle", .flag = &FlagOf<&R::OldStyle>,
     .lead = "; Use the old style bit-type V7-FlagFormat."},
    {.special = &WriteV7Flags,
     .block = ";\n;\n=\n; V7 Modem Flags. (See nodelistcompiler for more information)\n"
              "; The names of the modemflags in the order of their bits.\n=",
     .rawBlock = true},
    {.kind = K::kText, .keyword = "V7NodeFlags ", .text = &TextOf<&R::V7NodeFlags>,
     .block = ";\n;\n=\n"
              "; The V7 NodeFlags have 16 bits. Use - for a bit that is to be ignored.\n"
              ";\n"
              ";  Listed NodeFlags are currently defined in most V7-Nodelistcompiler\n"
              ";    HUB     = 1    HOST    = 2    REGION  = 4\n"
              ";    ZONE    = 8    CM      = 16   POINT   = 4096\n"
              "=\n"
              ";             1   2   4   8   16  32  64  128  256  512  1024  2048 4096 8192 "
              "16384 32768\n"
              ";",
     .rawBlock = true,
     .samples = ";V7NodeFlags  -   -   -   -   CM  XX  XA   MO   -    -     -     -    -    -  "
                "   -    -"},
    {.kind = K::kText, .keyword = "CostDatFile     ", .text = &TextOf<&R::CostDatFile>,
     .block = "; Your Cost-Controlfile, if any. {M}",
     .samples = ";CostDatFile     f:\\mailer\\cost.tbl"},
    {.kind = K::kNumber, .keyword = "CostTimeOffset ", .number = &NumberOf<&R::CostTimeOffset>,
     .minimum = 0,
     .block = "; Time in tenth of seconds your modem needs for handshaking. This will\n"
              "; be added to the sessiontime for the costcalculation.",
     .samples = ";CostTimeOffset 40"},
    {.kind = K::kNumber, .keyword = "FosChargeUnit ", .number = &NumberOf<&R::FosChargeUnit>,
     .minimum = 0,
     .block = "; If you use cFos, Tvr tries to get the real charge from the ISDN Appendage\n"
              "; of the fossil. Here you define the cost of one chargeunit reported\n"
              "; by the fossil.",
     .samples = ";FosChargeUnit 12"},
    {.kind = K::kSwitch, .keyword = "NoFosCharge", .flag = &FlagOf<&R::NoFosCharge>,
     .block = "; If you do not want to get the costinformation from cFos, enable this."},
    {.special = &WriteCurrency,
     .block = ";\n;\n=\n; Here you can change the Currency-Info for Costdatas.\n"
              "; (Only for Screenoutput)\n=\n"
              ";Currency <decimal-delimiter> <thousand-delimiter> <divisor> <decimaldigits>\n;",
     .rawBlock = true},
    {.kind = K::kText, .keyword = "MailFlag       ", .text = &TextOf<&R::MailFlag>,
     .block = "; Filename of a semaphorfile which is created on received mail, if the\n"
              "; mailerrorlevel of the event is 0. {M}",
     .samples = ";MailFlag       f:\\semphor\\mailin.$T"},
    {.kind = K::kText, .keyword = "MailExitExt   ", .text = &TextOf<&R::MailExitExt>,
     .block = "; Here you can define what extension a received file must have to exit\n"
              "; with the mailerrorlevel of the event (or to create the MailFlag).\n"
              "; A * exits after every session.\n"
              "; TU also matches TU1, TU2 and so on.",
     .samples = ";MailExitExt    PKT TIC ZIC AIC LIC SU MO WE TU TH FR SA FAX\n"
                ";MailExitExt   *"},
    {.kind = K::kText, .keyword = "TranslatFile     ", .text = &TextOf<&R::TranslatFile>,
     .block = "; Path to a Modemresponse-Translationfile. (see example for details) {M}",
     .samples = ";TranslatFile     f:\\mailer\\translat.cod"},
    {.kind = K::kText, .keyword = "KnownInfoText     ", .text = &TextOf<&R::KnownInfoText>,
     .block = "; Path and filename of an Infotext that will be sent to every incomming\n"
              "; system of that kind as netmail. If addresses (wildcards allowed) follow\n"
              "; the filename, the Infotext is only sent to systems with a matching\n"
              "; address. {M}",
     .unsetNote = "; Send only to known systems in zone 1 and in net 2:2490",
     .samples = ";KnownInfoText     f:\\mailer\\info.knw 1:* 2:2490/*"},
    {.kind = K::kText, .keyword = "ProtectInfoText ", .text = &TextOf<&R::ProtectInfoText>,
     .lead = ";", .unsetNote = "; Send only to protected systems in my net",
     .samples = ";ProtectInfoText   f:\\mailer\\info.sec 2:2490/*"},
    {.kind = K::kText, .keyword = "UnknownInfoText ", .text = &TextOf<&R::UnknownInfoText>,
     .lead = ";", .unsetNote = "; Send to all unknown systems",
     .samples = ";UnknownInfoText   f:\\mailer\\info.unk"},
    {.kind = K::kText, .keyword = "RequestCfg     ", .text = &TextOf<&R::RequestCfg>,
     .block = "; Path end filename of a Request-Controlfile. {M}",
     .samples = ";RequestCfg     f:\\mailer\\request.cfg"},
    {.kind = K::kText, .keyword = "RequestFooter   ", .text = &TextOf<&R::RequestFooter>,
     .block = "; Request footer and banner. {M}",
     .samples = ";RequestFooter   f:\\mailer\\reqok.fot   ; Will be added to the responsemail."},
    {.kind = K::kText, .keyword = "FailedReqFooter ", .text = &TextOf<&R::FailedReqFooter>,
     .lead = ";",
     .samples = ";FailedReqFooter f:\\mailer\\reqfld.fot  ; Will be added to the responsemail",
     .after = ";                                     ; instead of RequestFooter, if one\n"
              ";                                     ; or more of the requested files\n"
              ";                                     ; could not be found.\n"
              ";"},
    {.kind = K::kText, .keyword = "NoRequestBanner ", .text = &TextOf<&R::NoRequestBanner>,
     .samples = ";NoRequestBanner f:\\mailer\\noreq.ban   ; Will be sent at NoRequest-Events."},
    {.kind = K::kNumber, .keyword = "MaxSearchTime      ", .number = &NumberOf<&R::MaxSearchTime>,
     .block = "; Max requesttime and size in minutes and bytes.",
     .lead = ";\n; Max time in seconds to search for a request.\n;",
     .samples = ";MaxSearchTime      25"},
    {.kind = K::kNumber, .keyword = "UnknownReqTime     ",
     .number = &NumberOf<&R::UnknownReqTime>, .lead = ";\n; For unknown Remotes.",
     .samples = ";UnknownReqTime     10"},
    {.kind = K::kNumber, .keyword = "UnknownReqSize     ",
     .number = &NumberOf<&R::UnknownReqSize>, .samples = ";UnknownReqSize     100000"},
    {.kind = K::kNumber, .keyword = "KnownReqTime       ", .number = &NumberOf<&R::KnownReqTime>,
     .lead = ";\n; For known Remotes.", .samples = ";KnownReqTime       30"},
    {.kind = K::kNumber, .keyword = "KnownReqSize       ", .number = &NumberOf<&R::KnownReqSize>,
     .samples = ";KnownReqSize       5000000"},
    {.kind = K::kNumber, .keyword = "ProtectReqTime     ",
     .number = &NumberOf<&R::ProtectReqTime>, .lead = ";\n; For Remotes with sessionpasswords.",
     .samples = ";ProtectReqTime     60"},
    {.kind = K::kNumber, .keyword = "ProtectReqSize     ",
     .number = &NumberOf<&R::ProtectReqSize>, .samples = ";ProtectReqSize     10000000"},
    {.kind = K::kSwitch, .keyword = "FirstMatch", .flag = &FlagOf<&R::FirstMatch>,
     .block = "; Stop searching for requested files on first match? (not wildcards!)"},
    {.kind = K::kSwitch, .keyword = "NoRequestOnUs", .flag = &FlagOf<&R::NoRequestOnUs>,
     .block = "; Do not process incomming filerequests on outgoing calls."},
    {.kind = K::kText, .keyword = "ReqProcessor  ", .text = &TextOf<&R::ReqProcessor>,
     .block = "; Full path and name to an external Request Processor, if any.\n"
              "; If defined, it answers the filerequests instead of Tovrin. {M}\n"
              "; The macros =FL, =PFL, =XL, =PXL, =IF, =PIF and =SRIF are made for it.",
     .moreSamples = ";ReqProcessor  f:\\mailer\\xor.exe /M=SRIF\n"
                    ";ReqProcessor  f:\\EasyERP\\EasyERP.EXE -ERP -SRIF =SRIF\n"
                    ";ReqProcessor  f:\\mailer\\xor.exe /A=PA /B=BR /P=PW /O=RS /H=MR /X=SU "
                    "/R=PFL /T=PXL\n"
                    ";ReqProcessor  f:\\mailer\\xor.exe /H=MR /R=PFL /T=PXL /F=PIF"},
    {.kind = K::kSwitch, .keyword = "NoRemoteScreen", .flag = &FlagOf<&R::NoRemoteScreen>,
     .block = "; Do not create data for the linewatch-facility. Use this if you have\n"
              "; no linewatch running."},
    {.kind = K::kSwitch, .keyword = "NoTransferSize", .flag = &FlagOf<&R::NoTransferSize>,
     .block = "; Do not calculate bytes to send. Use this for faster outboundscan during\n"
              "; startup and after sessions."},
    {.kind = K::kText, .keyword = "LogFile        ", .text = &TextOf<&R::LogFile>,
     .block = "; Filename for the Logfiles {M}", .lead = "; The default logfile.",
     .moreSamples = ";LogFile        f:\\log\\tvr$T.log\n;LogFile        f:\\log\\tvr*MM$T.log"},
    {.kind = K::kText, .keyword = "SpcLogFile     ", .text = &TextOf<&R::SpcLogFile>,
     .lead = ";\n; A special logfile.", .samples = ";SpcLogFile     f:\\log\\route$T.log"},
    {.kind = K::kText, .keyword = "CostLogFile    ", .text = &TextOf<&R::CostLogFile>,
     .lead = ";\n; The cost-logfile.",
     .moreSamples = ";CostLogFile    f:\\log\\cost$T.log\n;CostLogFile    f:\\log\\cost$T.l*MM"},
    {.kind = K::kText, .keyword = "ErrLogFile     ", .text = &TextOf<&R::ErrLogFile>,
     .lead = ";\n; The error-logfile.", .samples = ";ErrLogFile     f:\\log\\error$T.log"},
    {.kind = K::kText, .keyword = "TerminalCap    ", .text = &TextOf<&R::TerminalCap>,
     .lead = ";\n; The terminal capturefile.", .samples = ";TerminalCap    f:\\log\\session.cap"},
    {.special = &WriteLogLevel},
    {.special = &WriteScrLogLevel, .lead = "; Screenlogging."},
    {.special = &WriteSpcLoglevel, .lead = "; For the special logfile if defined."},
};

}  // namespace

// Gives WrittenKeywords the same table that WriteFilesSection writes from, so a new row reaches
// both without further work. The table has static storage, so the span stays valid after the call.
std::span<const Setting> FilesSectionSettings() { return kFilesSettings; }

// Adds this section to what is already in the output. WriteConfiguration calls it after the modem
// section and before the site section.
void WriteFilesSection(const ConfigRecord& record, ConfigOutput& out) {
  WriteSettings(kFilesSettings, record, out);
}

}  // namespace tvr
