// Section 3 of the main configuration file: log options, addresses, site
// information, dialling, multitasking, protocols and call control.
#include <string>

#include "config/writer_sections.h"
#include "config/writer_setting.h"

namespace tvr {
namespace {

using R = ConfigRecord;
using K = SettingKind;

// AKA lines come out in table order, and that order carries meaning: the heading in kSiteSettings
// says the first address is the main one. Free slots are passed over without leaving a line, so
// the first used slot supplies the main address even if slots before it are free. Sorting or
// regrouping here would change which address is the main one.
void WriteAka(const R& r, ConfigOutput& out) {
  // Remembers whether a real line was written. The number of slots says nothing about that,
  // because free slots stay in the table.
  bool any = false;
  for (const AkaSlot& slot : r.AKA) {
    // A free slot must not reach the file, as it would otherwise become an AKA line without a
    // usable address.
    if (!IsSlotUsed(slot)) continue;
    std::string line = "AKA " + FormatAddress(slot.address);
    // The at-sign belongs to the domain and is added only together with it. Address 2:2490/1020
    // with domain fidonet gives "AKA 2:2490/1020@fidonet", without a domain it gives "AKA
    // 2:2490/1020". The domain is copied as it stands. The address list refuses a ";" while a
    // domain is typed, because the rest of the line would be read as a comment.
    if (!slot.domain.empty()) line += "@" + slot.domain.str();
    out.Line(line);
    any = true;
  }
  // The samples stand in for real entries and never beside them: a single used slot is enough to
  // leave them out. Each starts with ";", so a file written from an empty table still defines no
  // address.
  if (!any) {
    out.Notes(";AKA      2:2490/1020@fidonet\n;AKA      2:2490/1021@fidonet\n"
              ";AKA      2:2490/1022@fidonet\n;AKA      2:2490/1023@fidonet\n"
              ";AKA      2:2490/1024@fidonet\n;AKA      2:2490/0@fidonet\n"
              ";AKA      21:100/5@gernet");
  }
}

// Writes one line for each used slot, in table order. The order must be kept, because the heading
// of this setting gives the last entry the highest priority. Swapping two entries for the same
// flag would change which prefix and suffix win.
void WriteFlagTrans(const R& r, ConfigOutput& out) {
  bool any = false;
  for (const FlagTransSlot& slot : r.FlagTrans) {
    // Skipping a free slot does not disturb the priorities, since the used ones keep their order
    // relative to each other.
    if (!IsSlotUsed(slot)) continue;
    // The three parts are told apart by their position on the line: flag, dial prefix, dial
    // suffix. A slot with HST, ATB1D and | becomes "FlagTrans  HST ATB1D |". The keyword must stay
    // the same as in the samples below, so that a user can enable a sample by removing its
    // semicolon.
    out.Line("FlagTrans  " + slot.flag.str() + " " + slot.prefix.str() + " " + slot.suffix.str());
    any = true;
  }
  // As with the addresses, samples appear only when no slot is used. The first goes out through
  // Line and the second through Note, so the two calls are not interchangeable with the single
  // Notes call in WriteAka.
  if (!any) {
    out.Line(";FlagTrans  HST    ATB1D  |");
    out.Note(";FlagTrans  ISDN   AT&B2D |");
  }
}

// This setting has its own function because one line is made from two fields: the timer and the
// switch that adds the word BLANK.
void WriteScreenBlank(const R& r, ConfigOutput& out) {
  // Zero is a real value here, as the heading says it disables the timer, so it must be written
  // out and not be taken for "not set". Only a negative number means that there is no setting. A
  // test for > 0 would turn a chosen 0 into a mere comment.
  if (r.ScreenBlank >= 0) {
    // The blank in front of BLANK is part of the optional text, so the line has no trailing blank
    // without it. A timer of 300 with the switch on gives "ScreenBlank 300 BLANK", with the switch
    // off "ScreenBlank 300".
    out.Line("ScreenBlank " + NumberText(r.ScreenBlank) + (r.ScreenBlankBlank ? " BLANK" : ""));
  } else {
    // ScreenBlankBlank has no effect on this branch: without a timer value there is no line the
    // word could stand on.
    out.Line(";ScreenBlank 0");
  }
}

// Pairs a stored number with the complete line for it, keyword included. That is why the
// Environment row in kSiteSettings has no .keyword of its own. The numbers are not consecutive, 2
// has no entry, so an entry's position in the list must not be used as its value: 3 is OS/2
// although it stands second.
constexpr Choice kEnvironmentChoices[] = {
    {1, "Environment None"},    {3, "Environment OS/2"},    {4, "Environment Windows"},
    {5, "Environment DesqView"}, {6, "Environment TopView"}, {7, "Environment DoubleDOS"},
    {8, "Environment PC-MOS"},
};

// The stored number selects between the bare keyword and the keyword with "dynamic" behind it: 1
// gives "SliceDuringTransfer", 2 gives "SliceDuringTransfer dynamic". Zero matches neither entry.
constexpr Choice kSliceChoices[] = {
    {1, "SliceDuringTransfer"},
    {2, "SliceDuringTransfer dynamic"},
};

// The stored number is a code and not a count of screen lines: "VideoMode 25" belongs to 1 and
// "VideoMode 43/50" to 2. A record holding 25 would match no entry.
constexpr Choice kVideoModeChoices[] = {
    {1, "VideoMode 25"},
    {2, "VideoMode 43/50"},
};

constexpr Setting kSiteSettings[] = {
    {.kind = K::kSwitch, .keyword = "ShortLog", .flag = &FlagOf<&R::ShortLog>,
     .block = "; For no day and programinfo in logfiles enable this."},
    {.kind = K::kText, .keyword = "KbdLock ", .text = &TextOf<&R::KbdLock>,
     .block = "; Lock the keyboard with a password. (casesensitive, max 8 chars)\n"
              "; To activate press Ctrl-L or enable the screenblanking.\n"
              "; To unlock, type in the Password and press ENTER.",
     .samples = ";KbdLock Secret"},
    {.kind = K::kNumber, .keyword = "MaxHistory     ", .number = &NumberOf<&R::MaxHistory>,
     .minimum = 0,
     .block = "; Max entries in the historyfiles. 0 do not care, minimal 4. Default is 20.\n"
              "; (For the in- and outbound history of the calls)",
     .samples = ";MaxHistory     20"},
    {.kind = K::kTextList, .keyword = "Domain ", .list = &ListOf<&R::Domain>,
     .block = "; DomainInfo if any.\n"
              ";\n"
              ";  Domain <domainname> <Indexes without extension> <zones to match>\n"
              ";\n"
              "; More than one index can be given, joined with &: altnet&twonet\n"
              "; The indexes are searched in this order. Each index must be compiled\n"
              "; with its own NodeList line in TVRNODE.CFG.\n"
              "; The default index is NODEX.",
     .moreSamples = ";Domain fidonet nodex  1 2 3 4 5 6\n"
                    ";Domain gernet  gernet 21\n"
                    ";Domain altnet  altnet&twonet&zorknet&upnet&downnet 362 32 567"},
    {.special = &WriteAka,
     .block = "; Your adresses. The first is the mainadress. (Max 256)\n"
              "; zone:net/node[.point][@domain]"},
    {.kind = K::kSwitch, .keyword = "AkaMatching", .flag = &FlagOf<&R::AkaMatching>,
     .block = "; Send only remote known AKAs in incomming calls. That means, that Tovrin\n"
              "; only offers the addresses in zones, that the remote has too."},
    {.kind = K::kText, .keyword = "Sysop    ", .text = &TextOf<&R::Sysop>,
     .block = "; Your EMSI Siteinfo.", .samples = ";Sysop    Joe Sysop"},
    {.kind = K::kText, .keyword = "Site     ", .text = &TextOf<&R::Site>,
     .samples = ";Site     The Tovrin Testsystem"},
    {.kind = K::kText, .keyword = "Location ", .text = &TextOf<&R::Location>,
     .samples = ";Location Munich, Germany"},
    {.kind = K::kNumber, .keyword = "MaxSpeed ", .number = &NumberOf<&R::MaxSpeed>,
     .minimum = 0, .samples = ";MaxSpeed 19200"},
    {.kind = K::kText, .keyword = "Flags    ", .text = &TextOf<&R::Flags>,
     .samples = ";Flags    CM,XX"},
    {.kind = K::kText, .keyword = "Phone    ", .text = &TextOf<&R::Phone>,
     .samples = ";Phone    49-89-1234567"},
    {.kind = K::kText, .keyword = "Ticker   ", .text = &TextOf<&R::Ticker>,
     .lead = ";\n; Here you can add an infomationline. It will be sent to the remote\n"
             "; chatwindow at start of Hydrasessions.",
     .samples = ";Ticker   Request TOVRIN for the latest version of Tovrin!"},
    {.kind = K::kText, .keyword = "TimeZone ", .text = &TextOf<&R::TimeZone>,
     .lead = ";\n"
             "; Timeoffset in minutes to UTC (GMT Greenwich Mean Time). Used for vialines,\n"
             "; EMSI-Handshake and T-NodelistFlags.\n"
             ";",
     .samples = ";TimeZone +60"},
    {.kind = K::kTextList, .keyword = "Dial  ", .list = &ListOf<&R::Dial>,
     .block = "; Dialtranslation (max 50)\n"
              ";\n"
              ";  Dial <prefix to match> <replacement>\n"
              ";\n"
              "; A / as replacement removes the prefix, a / as prefix matches every number.",
     .moreSamples = ";Dial  49-89-   /         ; Strip country- and areacode from local calls.\n"
                    ";Dial  49-      0         ; Replace the countrycode of national calls.\n"
                    ";Dial  /        00        ; Add 00 to international calls."},
    {.kind = K::kChoice, .number = &NumberOf<&R::Environment>, .choices = kEnvironmentChoices,
     .block = "; Force Tovrin to use TimeSlicing for the following Multitaskerenvironments:\n"
              "; None, OS/2, Windows, DesqView, TopView, DoubleDOS or PC-MOS.\n"
              "; Without this, Tovrin detects the environment itself.",
     .samples = ";Environment OS/2"},
    {.kind = K::kChoice, .number = &NumberOf<&R::SliceDuringTransfer>,
     .choices = kSliceChoices,
     .block = "; Give Timeslices during filetransfer in multitaskerenviroment.\n"
              "; With dynamic, the timeslices are adapted to the speed of the\n"
              "; transfer.",
     .samples = ";SliceDuringTransfer", .moreSamples = ";SliceDuringTransfer dynamic"},
    {.kind = K::kSwitch, .keyword = "DvTaskSwitch", .flag = &FlagOf<&R::DvTaskSwitch>,
     .block = ";\n;\n;\n;\n=\n"
              "; If Tovrin receives a CONNECT from the modem, this task will be switched\n"
              "; to the foreground. (DesqView only)\n"
              "=\n;",
     .rawBlock = true},
    {.kind = K::kSwitch, .keyword = "NoSound", .flag = &FlagOf<&R::NoSound>,
     .block = "; Disable all sounds."},
    {.kind = K::kNumber, .keyword = "AlertSound ", .number = &NumberOf<&R::AlertSound>,
     .block = "; Frequency in Hz of the beep, that is requested by $A in the\n"
              "; translationfile. See the example translationfile.\n"
              "; Default is 2000.",
     .samples = ";AlertSound 1500"},
    {.kind = K::kSwitch, .keyword = "NoHydra", .flag = &FlagOf<&R::NoHydra>,
     .block = "; Do not use Hydra/RH1/DirectZedZap/ZedZap at all."},
    {.kind = K::kSwitch, .keyword = "NoRH1", .flag = &FlagOf<&R::NoRH1>},
    {.kind = K::kSwitch, .keyword = "NoDZA", .flag = &FlagOf<&R::NoDZA>},
    {.kind = K::kSwitch, .keyword = "NoZAP", .flag = &FlagOf<&R::NoZAP>},
    {.kind = K::kNumber, .keyword = "HydraBlockLen ", .number = &NumberOf<&R::HydraBlockLen>,
     .suffix = "       ; Max Hydrablocklength (default 2048)",
     .block = ";\n=\n; Hydra parametersection\n=\n;", .rawBlock = true,
     .samples = ";HydraBlockLen 1024       ; Max Hydrablocklength (default 2048)"},
    {.kind = K::kNumber, .keyword = "HydraTxWin ", .number = &NumberOf<&R::HydraTxWin>,
     .suffix = "          ; Set window management / streaming for transmit", .lead = ";",
     .samples = ";HydraTxWin 2048          ; Set window management / streaming for transmit"},
    {.kind = K::kNumber, .keyword = "HydraRxWin ", .number = &NumberOf<&R::HydraRxWin>,
     .suffix = "          ; for the other direction. Default 0.",
     .samples = ";HydraRxWin 2048          ; for the other direction. Default 0.",
     .after = ";                           (after transfer that blocksize, wait or send\n"
              ";                            an ACK. good for bad connections)\n"
              ";"},
    // The Hydra switches: keyword padded to 25 characters, then its comment.
    {.kind = K::kSwitch, .keyword = "HydraNoBell              ; Disable beep in chatmode",
     .flag = &FlagOf<&R::HydraNoBell>},
    {.kind = K::kSwitch, .keyword = "HydraTELENET             ; Escape Telenet (CR-\"@\"-CR)",
     .flag = &FlagOf<&R::HydraTELENET>, .lead = ";"},
    {.kind = K::kSwitch, .keyword = "HydraCTLCHRS             ; Escape all control characters",
     .flag = &FlagOf<&R::HydraCTLCHRS>},
    {.kind = K::kSwitch, .keyword = "HydraXONXOFF             ; Escape XON/XOFF",
     .flag = &FlagOf<&R::HydraXONXOFF>},
    {.kind = K::kSwitch,
     .keyword = "HydraHIGHCTL             ; Escape ctlchars with high bit set too",
     .flag = &FlagOf<&R::HydraHIGHCTL>},
    {.kind = K::kSwitch, .keyword = "HydraHIGHBIT             ; 7 bits mode, use 7-bit encoding",
     .flag = &FlagOf<&R::HydraHIGHBIT>},
    {.kind = K::kSwitch, .keyword = "HydraCANBRK              ; Debug only",
     .flag = &FlagOf<&R::HydraCANBRK>, .lead = ";"},
    {.kind = K::kSwitch, .keyword = "HydraCANASC              ; Debug only",
     .flag = &FlagOf<&R::HydraCANASC>},
    {.kind = K::kSwitch, .keyword = "HydraCANUUE              ; Debug only",
     .flag = &FlagOf<&R::HydraCANUUE>},
    {.kind = K::kSwitch, .keyword = "HydraCRC32               ; Debug only",
     .flag = &FlagOf<&R::HydraCRC32>},
    {.kind = K::kSwitch, .keyword = "HydraDEVICE              ; Debug only",
     .flag = &FlagOf<&R::HydraDEVICE>},
    {.kind = K::kNumber, .keyword = "MaxCallBaud ", .number = &NumberOf<&R::MaxCallBaud>,
     .block = "; Max baud a Node can have in the nodelist to call him.",
     .samples = ";MaxCallBaud 300"},
    {.kind = K::kNumber, .keyword = "MinCallBaud ", .number = &NumberOf<&R::MinCallBaud>,
     .minimum = 0, .block = "; Min baud a Node must have in the nodelist to call him.",
     .samples = ";MinCallBaud 2400"},
    {.kind = K::kText, .keyword = "NoCallFlags   ", .text = &TextOf<&R::NoCallFlags>,
     .block = "; Flags a Node must have or must not have to call him.\n"
              "; (NoCallFlags has more priority)",
     .samples = ";NoCallFlags   HST H14 H16"},
    {.kind = K::kText, .keyword = "OnlyCallFlags ", .text = &TextOf<&R::OnlyCallFlags>,
     .samples = ";OnlyCallFlags ISDN"},
    {.special = &WriteFlagTrans,
     .block = ";\n;\n=\n"
              "; Flag-Dialtranslation (prefix/suffix) (max 50).\n"
              ";\n"
              ";  FlagTrans <nodelistflag> <dialprefix> <dialsuffix>\n"
              ";\n"
              "; (last has highest priority)\n"
              "=\n;",
     .rawBlock = true},
    {.kind = K::kSwitch, .keyword = "NoNodelist", .flag = &FlagOf<&R::NoNodelist>,
     .block = "; Run Tvr without Nodelist. Only infos from NodeData will be used.\n"
              "; Every node you want to call must then be defined in the NodeData\n"
              "; or in the enhanced NodeData."},
    {.kind = K::kNumber, .keyword = "Scottishmode ", .number = &NumberOf<&R::Scottishmode>,
     .block = "; Max value in Flowdata Costfield to call out.", .samples = ";Scottishmode 700"},
    {.kind = K::kNumber, .keyword = "HandshakeFailureTries ",
     .number = &NumberOf<&R::HandshakeFailureTries>, .minimum = 0,
     .block = "; Max outcalltries if anything failed, max value is 99.",
     .lead = "; If a handshakefailure occures. (default is 2, 0 ignore)",
     .samples = ";HandshakeFailureTries 2"},
    {.kind = K::kNumber, .keyword = "SessionFailureTries   ",
     .number = &NumberOf<&R::SessionFailureTries>, .minimum = 0,
     .lead = ";\n; If a zmodem, xmode or hydra session fails. (default is 2, 0 ignore)",
     .samples = ";SessionFailureTries   2"},
    {.kind = K::kNumber, .keyword = "NoCarrierTries        ",
     .number = &NumberOf<&R::NoCarrierTries>, .minimum = 0,
     .lead = ";\n; If the modem reports NO CARRIER after dialing. (default is 0, ignore)",
     .samples = ";NoCarrierTries        0"},
    {.kind = K::kSwitch, .keyword = "ScaredMode", .flag = &FlagOf<&R::ScaredMode>,
     .block = "; If this is enabled, all incomming files will be saved in the unknown\n"
              "; inbound, if the session is not password protected."},
    {.kind = K::kSwitch, .keyword = "PWOverride", .flag = &FlagOf<&R::PWOverride>,
     .block = "; If this is enabled, Tovrin ignores passworderrors on outgoing calls, but\n"
              "; only mail for the called address will be sent.\n"
              "; Press Ctrl-P in Tovrin to toggle it."},
    {.special = &WriteScreenBlank,
     .block = "; Blank Screen timer in seconds. (0 to disable)\n"
              "; Put BLANK behind the timer to blank the screen completely."},
    {.kind = K::kChoice, .number = &NumberOf<&R::VideoMode>, .choices = kVideoModeChoices,
     .block = "; Reset VideoMode to 25 or 43/50 at startup.", .samples = ";VideoMode 25",
     .moreSamples = ";VideoMode 43/50"},
    {.kind = K::kNumber, .keyword = "AliveTime ", .number = &NumberOf<&R::AliveTime>,
     .minimum = 0,
     .block = "; Touch the TVRRUN.<task> semaphore every AliveTime seconds. (0 to disable)\n"
              "; Default is 180 seconds.",
     .samples = ";AliveTime 0"},
    {.kind = K::kNumber, .keyword = "StartUpScanDelay ",
     .number = &NumberOf<&R::StartUpScanDelay>, .minimum = 0,
     .block = "; Delay in seconds before the first outboundscan after startup.\n"
              "; Default is 12 seconds.",
     .samples = ";StartUpScanDelay 2"},
    {.kind = K::kText, .keyword = "PktViewer ", .text = &TextOf<&R::PktViewer>,
     .block = "; Path and Filename of in external Pkt-Viewer. {M}\n"
              "; It is used to look into the mailpackets of the outbound.",
     .samples = ";PktViewer f:\\tools\\insp\\inspect.exe"},
    {.kind = K::kText, .keyword = "BBSViewer ", .text = &TextOf<&R::BBSViewer>,
     .block = "; Path and Filename of an exteral BBS-Viewer like VIEWRA.EXE.\n"
              "; Its first parameter should be $M, the task that is highlighted in the\n"
              "; historywindow, so that the viewer shows the user online on that task.\n"
              "; You can use the other macros too. {M}",
     .samples = ";BBSViewer f:\\mailer\\viewra.exe $M"},
    {.kind = K::kText, .keyword = "DoorSys ", .text = &TextOf<&R::DoorSys>,
     .block = "; Path and Filename of a DOOR.SYS compatible BBS-File.\n"
              "; Tovrin reads the user online from it. {M}",
     .samples = ";DoorSys f:\\pb\\line$T\\door.sys"},
    {.kind = K::kText, .keyword = "BBSkick ", .text = &TextOf<&R::BBSkick>,
     .block = "; Path and Filename of a semaphore that disconnect onlineuser.\n"
              "; Tovrin creates it to throw the user out. {M}",
     .lead = "; For Remote Access use this.", .samples = ";BBSkick f:\\semaphor\\raxit$T.0"},
};

}  // namespace

// Gives code outside this file a view of the same rows that WriteSiteSection uses, as the table
// itself is local to this file. The span owns nothing, but the array has static storage, so the
// view stays valid for the whole run of the program.
std::span<const Setting> SiteSectionSettings() { return kSiteSettings; }

// The record is only read. Everything this section puts out comes from the table, so a new setting
// needs a row there and no change here.
void WriteSiteSection(const ConfigRecord& record, ConfigOutput& out) {
  // The .special functions are reached through this call too; nothing else in this file calls
  // them.
  WriteSettings(kSiteSettings, record, out);
}

}  // namespace tvr
