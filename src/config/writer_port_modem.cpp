// Section 1 of the main configuration file: port, modem, fax, voice and BBS.
#include <string>

#include "config/writer_sections.h"
#include "config/writer_setting.h"

namespace tvr {
namespace {

using R = ConfigRecord;
using K = SettingKind;

// Two lines, one for each debug line position, the chosen one active.
void WriteFosDebugline(const R& r, ConfigOutput& out) {
  // The value decides which of the two fixed lines loses its semicolon. With 1 the output is
  // "FosDebugline" and ";FosDebugline last"; with 2 it is ";FosDebugline" and "FosDebugline last".
  // Every other value, 0 included, leaves both commented out. The tests compare against different
  // constants, so both lines can't become active together.
  out.Line(r.FosDebugline == 1 ? "FosDebugline" : ";FosDebugline");
  out.Line(r.FosDebugline == 2 ? "FosDebugline last" : ";FosDebugline last");
}

// This setting needs its own function because a stored 0 stands for "no character", a test that
// neither the text kind (empty string) nor the number kind (minimum, then digits) makes in that
// form.
void WriteFosDbglineChar(const R& r, ConfigOutput& out) {
  if (r.FosDbglineChar != 0) {
    // The character is appended as it is, without NumberText, so '-' gives "FosDbglineChar -" and
    // not its numeric code. The explicit std::string matters: a bare literal plus a character
    // would be pointer arithmetic instead of concatenation.
    out.Line(std::string("FosDbglineChar ") + r.FosDbglineChar);
  } else {
    // The trailing blank matches the active form, so removing the semicolon leaves only the
    // character to be typed.
    out.Line(";FosDbglineChar ");
  }
}

// Each slot holds two values, a text and an errorlevel, which is more than the one text per slot
// that a kTextList row can write. The flow is otherwise the same as for that kind: one active line
// per used slot, in slot order, and samples when there is none. The walker hands a special row
// nothing but the record and the output, so the samples have to be written here and not in the
// row's samples field.
void WriteExternalMail(const R& r, ConfigOutput& out) {
  bool any = false;
  for (const ExternalMailSlot& slot : r.ExternalMail) {
    // Unused slots are skipped and don't end the loop, so a gap between two used slots loses
    // nothing. What counts as used is left to IsSlotUsed; neither the text nor the errorlevel is
    // checked again here.
    if (!IsSlotUsed(slot)) continue;
    // The text comes first and the errorlevel last, as the row's comment block tells the user. A
    // slot with text "ZyXEL" and errorlevel 8 becomes "ExternalMail ZyXEL 8".
    out.Line("ExternalMail " + slot.text.str() + " " + NumberText(slot.errorlevel));
    any = true;
  }
  // One used slot is enough to suppress both samples. They go out in a single Lines call with '\n'
  // between them, and each carries its own semicolon so that neither acts as a real setting.
  if (!any) out.Lines(";ExternalMail ZyXEL 8\n;ExternalMail Hello 30");
}

// Text for the ModemReset row, kept outside the table because of its length. It brings its own "="
// and ";" frame lines, as the other blocks in this section with rawBlock set do. Each line except
// the last needs its '\n', otherwise two lines run together; the last has none because '\n'
// separates lines. Backslashes are doubled for C++ only: the source "\\-" reaches the user as
// "\-", and "\\\\" as two backslashes. Keep that in mind when changing the escape rules shown
// here.
constexpr std::string_view kModemResetBlock =
    ";\n;\n=\n"
    "; Special characters in modem command strings:\n"
    ";       `  Wait 1/20 sec before sending next char\n"
    ";       ~  Wait 1 second\n"
    ";       |  Send return end wait for response\n"
    ";       !  Send return without wait\n"
    ";       -  This character is removed\n"
    ";       v  Lower DTR\n"
    ";       ^  Raise DTR\n"
    ";       \\  This character is removed, but send next character without\n"
    ";          translation. Use \\- to send - or \\\\ to send \\ to the modem.\n"
    ";\n"
    "; Use %% for %\n"
    ";\n=\n"
    "; This commands will be sent to modem on startup only.\n"
    "=\n;";

// Row order is output order, and some rows depend on it: ModemSuffix, FaxLevel, VoiceLevel and
// RingTimer have no block and rely on the text of the row before them. Keywords that take a value
// end in a blank because the value is appended directly; switch keywords have none. The accessor
// must fit the kind, and a row without a kind is kSpecial and must fill special. Numbers count as
// set from 1, except CommandDelay, where 0 is a real value. ComPort and Baudrate have no samples,
// so below 1 they get no keyword line. Designators must follow the member order of Setting.
constexpr Setting kModemSettings[] = {
    {.kind = K::kNumber, .keyword = "ComPort ", .number = &NumberOf<&R::ComPort>,
     .block = "=\n; ComPort to use.\n; Valid ports are 1 to 16.\n=\n;", .rawBlock = true},
    {.kind = K::kNumber, .keyword = "Baudrate ", .number = &NumberOf<&R::Baudrate>,
     .block = "; Baudrate to call the Modem.\n; (The speed between computer and modem.)"},
    {.kind = K::kSwitch, .keyword = "PortLocked", .flag = &FlagOf<&R::PortLocked>,
     .block = "; If the port is locked by the Fossildriver enable this."},
    {.kind = K::kSwitch, .keyword = "NoFossil", .flag = &FlagOf<&R::NoFossil>,
     .block = "; Enable this, and Tovrin uses its own serial routines, even if a\n"
              "; Fossildriver is loaded."},
    {.kind = K::kSwitch, .keyword = "FosHot", .flag = &FlagOf<&R::FosHot>,
     .block = "; Leave the fossil hot on exits"},
    {.kind = K::kNumber, .keyword = "UseFifo ", .number = &NumberOf<&R::UseFifo>,
     .sampleShowsValue = true,
     .block = "; How many bytes should be sent/recv per interrupt? (1,4,8,14)\n"
              "; Only for the internal serial routines. Default is 8."},
    {.kind = K::kNumber, .keyword = "ComReadSize ", .number = &NumberOf<&R::ComReadSize>,
     .block = "; How many bytes should be read at once from the fossil/async inbuffer\n"
              "; Default is 128.",
     .samples = ";ComReadSize 2048"},
    {.kind = K::kNumber, .keyword = "ComWriteSize ", .number = &NumberOf<&R::ComWriteSize>,
     .block = "; How many bytes should be write at once to the fossil/async outbuffer\n"
              "; Default is 128.",
     .samples = ";ComWriteSize 2048"},
    {.special = &WriteFosDebugline,
     .block = "; Do you need a debugline for Fossildebuginfo on the 8th or last line of the\n"
              "; screen? Enable one of them."},
    {.special = &WriteFosDbglineChar,
     .block = "; Here you can define the linechar for a line between the Fossildebuginfo\n"
              "; and the logscreen. (Not used with FosDebugline last)"},
    {.kind = K::kSwitch, .keyword = "SlowModem", .flag = &FlagOf<&R::SlowModem>,
     .block = "; Wait 2 sec for modemresponse after a command was sent to the modem."},
    {.kind = K::kNumber, .keyword = "CommandDelay ", .number = &NumberOf<&R::CommandDelay>,
     .minimum = 0,
     .block = "; Delay in 1/100 seconds between each character of a modemcommandstring\n"
              "; Default is 10. Use 0 if the echo of your modem is off.",
     .samples = ";CommandDelay 5"},
    {.kind = K::kSwitch, .keyword = "SlowDisk", .flag = &FlagOf<&R::SlowDisk>,
     .block = "; Stop async I/O during disk access. This option is needed on some systems,\n"
              "; that lose characters while Tovrin writes to disk."},
    {.kind = K::kSwitch, .keyword = "NoModem", .flag = &FlagOf<&R::NoModem>,
     .block = "; Run Tvr without modem. For testing or..."},
    {.kind = K::kText, .keyword = "ModemReset ", .text = &TextOf<&R::ModemReset>,
     .block = kModemResetBlock, .rawBlock = true,
     .samples = ";ModemReset ATZ|\n;ModemReset AT&F|", .afterActive = ";"},
    {.kind = K::kTextList, .keyword = "ModemInit ", .list = &ListOf<&R::ModemInit>,
     .block = "; Command to initialisize the modem. (You can define more than one).",
     .samples = ";ModemInit ATZ|\n;ModemInit AT#B1+FCLASS=0|\n;ModemInit ATZX7M1|\n"
                ";ModemInit AT Z| AT X7| AT M1|\n;ModemInit ATZ|ATX7|ATM1|"},
    {.kind = K::kTextList, .keyword = "TerminalInit ", .list = &ListOf<&R::TerminalInit>,
     .block = "; Command to initialisize the modem if you start the Terminal.",
     .samples = ";TerminalInit ATZ|"},
    {.kind = K::kTextList, .keyword = "ModemDeInit ", .list = &ListOf<&R::ModemDeInit>,
     .block = "; This commands will be sent to modem before shutdown.",
     .samples = ";ModemDeInit AT&D0|"},
    {.kind = K::kText, .keyword = "ModemAnswer ", .text = &TextOf<&R::ModemAnswer>,
     .block = ";\n=\n; Command to force the modem to answer.\n=\n;", .rawBlock = true,
     .samples = ";ModemAnswer ATA|\n"
                ";ModemAnswer AT+FCLASS=2.0|AT+FLI=\"+49 89 1234567\"|AT+FCR=1|ATA|"},
    {.kind = K::kText, .keyword = "ModemHangup ", .text = &TextOf<&R::ModemHangup>,
     .block = "; Command to hangup the line.", .samples = ";ModemHangup v~^~+++~ATH0|"},
    {.kind = K::kTextList, .keyword = "ModemReject ", .list = &ListOf<&R::ModemReject>,
     .block = "; Command to reject an incomming call (ISDN only). See also InfoID, InfoSize\n"
              "; in the enhanced Nodedata.",
     .samples = ";ModemReject ATH1H0|"},
    {.kind = K::kText, .keyword = "RejectResponse ", .text = &TextOf<&R::RejectResponse>,
     .block = "; Response from modem if an outgoing call is rejected by the other side.",
     .samples = ";RejectResponse Call Rejected\n;RejectResponse CAUSE=34BE"},
    {.kind = K::kText, .keyword = "ModemBusy ", .text = &TextOf<&R::ModemBusy>,
     .block = "; Command to set the modem offhook. This will be sent if you swap to dos, or\n"
              "; start a program with a functionkey.",
     .samples = ";ModemBusy ATH1|"},
    {.kind = K::kText, .keyword = "ModemDial ", .text = &TextOf<&R::ModemDial>,
     .block = "; Prefix and suffix for dialing out.", .samples = ";ModemDial ATD"},
    {.kind = K::kText, .keyword = "ModemSuffix ", .text = &TextOf<&R::ModemSuffix>,
     .samples = ";ModemSuffix |"},
    {.kind = K::kText, .keyword = "ModemOk ", .text = &TextOf<&R::ModemOk>,
     .block = "; Command to force an ok from the modem. Will be send every 3 minutes.",
     .samples = ";ModemOk AT|"},
    {.kind = K::kTextList, .keyword = "ModemInfo ", .list = &ListOf<&R::ModemInfo>,
     .block = ";\n;\n=\n"
              "; Command to send after hangup for logging Modem-connection-information.\n"
              "; The responses of the modem are written to the logfile.\n"
              "=\n;\n; Here is an example for USR-Modems\n;",
     .rawBlock = true,
     .samples = ";ModemInfo ATI6|",
     .after = ";\n; Here is an example for cFos\n;\n;ModemInfo ATI2|"},
    {.kind = K::kTextList, .keyword = "ModemIgnore ", .list = &ListOf<&R::ModemIgnore>,
     .block = "; Modemresponse that will be ignored.",
     .samples = ";ModemIgnore DATA\n;ModemIgnore XYZ"},
    {.kind = K::kText, .keyword = "FaxResponse ", .text = &TextOf<&R::FaxResponse>,
     .block = "; Response from modem to exit with Faxlevel to start a Faxreceiveprogram\n"
              ";\n" TVR_SPAWN_BATCH_LINES("fax"),
     .samples = ";FaxResponse +FCON\n;FaxResponse +FCO"},
    {.kind = K::kNumber, .keyword = "FaxLevel ", .number = &NumberOf<&R::FaxLevel>,
     .samples = ";FaxLevel 4"},
    {.kind = K::kText, .keyword = "AfterFax ", .text = &TextOf<&R::AfterFax>,
     .block = "; Programm to process a received FAX. (Only with internal FAX-receive)\n"
              "; =FAX is the full path and name of the received Fax.",
     .samples = ";AfterFax f:\\tools\\zfax\\zfax 2 =FAX\n"
                ";AfterFax f:\\tools\\zfax\\fax2tif =FAX f:\\mail\\inbound.fax\\=UNX.TIF"},
    {.kind = K::kText, .keyword = "VoiceResponse ", .text = &TextOf<&R::VoiceResponse>,
     .block = "; Response from modem to exit with Voicelevel to start a voiceanswerprogram\n"
              ";\n" TVR_SPAWN_BATCH_LINES("voc"),
     .samples = ";VoiceResponse CONNECT VOICE"},
    {.kind = K::kNumber, .keyword = "VoiceLevel ", .number = &NumberOf<&R::VoiceLevel>,
     .samples = ";VoiceLevel 5"},
    {.special = &WriteExternalMail,
     .block = ";\n;\n=\n"
              "; External Mail-String. Exit with <errorlevel> if receive <string>.\n"
              ";\n" TVR_SPAWN_BATCH_LINES("exm") "\n"
              ";\n=\n;ExternalMail <string> <errorlevel>\n;",
     .rawBlock = true},
    {.kind = K::kNumber, .keyword = "MaxRINGING ", .number = &NumberOf<&R::MaxRINGING>,
     .block = "; Giveup on receiving 3 RINGINGs during outcalls.", .samples = ";MaxRINGING 3"},
    {.kind = K::kText, .keyword = "RingCounter ", .text = &TextOf<&R::RingCounter>,
     .block = "; Rings to receive before answer the phone.\n"
              "; The first number is the default. It may be followed by pairs of a number\n"
              "; and a text: if the text is found in the RING message, that number is used.\n"
              "; Example: RingCounter 3 1 RING1 5 RING2\n"
              "; RingTimer resets the counter after that many seconds without a RING.\n"
              "; (Default is 6)",
     .samples = ";RingCounter 3"},
    {.kind = K::kNumber, .keyword = "RingTimer ", .number = &NumberOf<&R::RingTimer>,
     .samples = ";RingTimer 9"},
    {.kind = K::kNumber, .keyword = "WaitCarrier ", .number = &NumberOf<&R::WaitCarrier>,
     .block = ";\n=\n; Maximum time in seconds to wait for a carrier.\n=\n;", .rawBlock = true,
     .samples = ";WaitCarrier 60"},
    {.kind = K::kSwitch, .keyword = "CallCollision", .flag = &FlagOf<&R::CallCollision>,
     .block = "; Answer the phone if receive NO DAILTONE on outcalls."},
    {.kind = K::kNumber, .keyword = "BBSLevel ", .number = &NumberOf<&R::BBSLevel>,
     .block = "; Errorlevel to exit if a human (BBS) caller is detected.\n"
              ";\n" TVR_SPAWN_BATCH_LINES("bbs"),
     .samples = ";BBSLevel 3"},
    {.kind = K::kText, .keyword = "BBSBanner ", .text = &TextOf<&R::BBSBanner>,
     .block = "; Path and filename to a BBS-bannerfile. This is displayed to human callers\n"
              "; before the BBS is started.",
     .samples = ";BBSBanner f:\\mailer\\banner.$T"},
    {.kind = K::kText, .keyword = "InEventBanner ", .text = &TextOf<&R::InEventBanner>,
     .block = "; Path and filename to a InEvent-bannerfile. This is displayed to human\n"
              "; callers during events in which only mail is accepted.",
     .samples = ";InEventBanner f:\\mailer\\inevent.$T"},
    {.kind = K::kNumber, .keyword = "WaitBBSCaller ", .number = &NumberOf<&R::WaitBBSCaller>,
     .block = "; Seconds to wait for ESC ESC before automatic start bbs.\n"
              "; Minimum and default is 11.",
     .samples = ";WaitBBSCaller 20"},
    {.kind = K::kSwitch, .keyword = "NoBBSnext", .flag = &FlagOf<&R::NoBBSnext>,
     .block = "; Disable the BBSnext function for incoming calls."},
};

}  // namespace

// Gives callers a view of the same rows that WriteModemSection writes, while the table itself
// stays private to this source file. The array has static storage, so the span remains valid for
// the whole run and nothing is copied. The texts inside the rows are views of string literals and
// last just as long.
std::span<const Setting> ModemSectionSettings() { return kModemSettings; }

// All the work is done by the shared walker, which reads the record through each row's accessor
// and calls WriteFosDebugline, WriteFosDbglineChar and WriteExternalMail back for the special
// rows. The record is only read. To add a plain setting, add a row to the table; a function is
// needed only when its lines don't fit one of the other kinds.
void WriteModemSection(const ConfigRecord& record, ConfigOutput& out) {
  // The array converts to a span that takes its length from the type, so a new row is picked up
  // without a count to maintain.
  WriteSettings(kModemSettings, record, out);
}

}  // namespace tvr
