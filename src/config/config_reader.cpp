#include "config/config_reader.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/line_functions.h"

namespace tvr {
namespace {

using Record = ConfigRecord;

// What a known keyword does with the value of its line (the text after the
// keyword, comment and trailing blanks included).
using ApplyValue = void (*)(Record&, std::string_view value);

struct KeywordRule {
  std::string_view keyword;  // upper case, as compared
  ApplyValue apply;
};

std::optional<std::int32_t> FirstWordNumber(std::string_view value) {
  return ParseNumber(WordAt(value, 1));
}

std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A list line goes into the first unused slot; a line that would leave its
// slot unused (or finds the list full) changes nothing.
template <class Slot, std::size_t N, class Value>
void AddToList(std::array<Slot, N>& list, const Value& value) {
  if (!IsSlotUsed(value)) return;
  for (Slot& slot : list) {
    if (!IsSlotUsed(slot)) {
      slot = value;
      return;
    }
  }
}

// --- Generic kinds: the keyword's field is the template argument ---

// The keyword alone switches on; nothing in the file switches off.
template <auto Field>
void SetSwitch(Record& r, std::string_view) {
  r.*Field = true;
}

template <auto Field>
void SetText(Record& r, std::string_view value) {
  r.*Field = value;
}

// Word 1 as a number; not a number unsets the field.
template <auto Field>
void SetNumber16(Record& r, std::string_view value) {
  const auto n = FirstWordNumber(value);
  r.*Field = n ? Low16(*n) : std::int16_t{-1};
}

template <auto Field>
void SetNumber32(Record& r, std::string_view value) {
  r.*Field = FirstWordNumber(value).value_or(-1);
}

template <auto Field>
void AddText(Record& r, std::string_view value) {
  AddToList(r.*Field, Text70(value));
}

template <std::size_t Key>
void SetKeySF(Record& r, std::string_view value) {
  r.KeySF[Key - 1] = value;
}

// "title,command"; without a comma the whole value is the command.
template <std::size_t Key>
void SetKeyF(Record& r, std::string_view value) {
  KeyFSlot& slot = r.KeyF[Key - 1];
  const std::size_t comma = value.find(',');
  if (comma == std::string_view::npos) {
    slot.title.clear();
    slot.command = value;
  } else {
    slot.title = value.substr(0, comma);
    slot.command = value.substr(comma + 1);
  }
}

// --- Numbers with their own checks ---

void SetComPort(Record& r, std::string_view value) {
  const std::int16_t port = Low16(FirstWordNumber(value).value_or(0));
  r.ComPort = (port < 0 || port > 16) ? std::int16_t{0} : port;
}

// A Baudrate that is no number (a macro, say) keeps the speed read before.
void SetBaudrate(Record& r, std::string_view value) {
  if (const auto n = FirstWordNumber(value)) r.Baudrate = *n;
}

void SetUseFifo(Record& r, std::string_view value) {
  const auto n = FirstWordNumber(value);
  const std::int16_t size = n ? Low16(*n) : std::int16_t{-1};
  r.UseFifo = (size == 1 || size == 4 || size == 8 || size == 14) ? size : std::int16_t{-1};
}

template <auto Field>
void SetBufferSize(Record& r, std::string_view value) {
  const auto n = FirstWordNumber(value);
  const std::int16_t size = n ? Low16(*n) : std::int16_t{-1};
  r.*Field = (size < 1 || size > 16384) ? std::int16_t{-1} : size;
}

template <auto Field>
void SetErrorlevel(Record& r, std::string_view value) {
  const auto n = FirstWordNumber(value);
  const std::int16_t level = n ? Low16(*n) : std::int16_t{-1};
  r.*Field = level > 255 ? std::int16_t{-1} : level;
}

// --- Lists with several parts ---

void AddExternalMail(Record& r, std::string_view value) {
  ExternalMailSlot slot;
  slot.text = WordAt(value, 1);
  slot.errorlevel = Low16(ParseNumber(WordAt(value, 2)).value_or(0));
  AddToList(r.ExternalMail, slot);
}

void AddFlagTrans(Record& r, std::string_view value) {
  FlagTransSlot slot;
  slot.flag = WordAt(value, 1);
  slot.prefix = WordAt(value, 2);
  slot.suffix = WordAt(value, 3);
  AddToList(r.FlagTrans, slot);
}

// The comment and the trailing blanks go before the address is taken: the
// node is read from at most five characters after the "/", and a trailing
// blank or comment inside them would turn the node into 0.
void AddAka(Record& r, std::string_view value) {
  value = TrimRight(value.substr(0, value.find(';')));
  AkaSlot slot;
  const std::size_t at = value.find('@');
  if (at == std::string_view::npos) {
    slot.address = ParseAddress(value);
  } else {
    slot.address = ParseAddress(TrimRight(value.substr(0, at)));
    slot.domain = CutToField(value.substr(at + 1), decltype(slot.domain)::kCapacity);
  }
  AddToList(r.AKA, slot);
}

// NODEDATA adds an active slot, ";;NODEDATA" an inactive one.
template <bool Active>
void AddNodedata(Record& r, std::string_view value) {
  NodedataSlot slot;
  slot.active = Active;
  slot.address = ParseAddress(WordAt(value, 1));
  slot.password = WordAt(value, 2);
  slot.phone = WordAt(value, 3);
  slot.flags = WordAt(value, 4);
  AddToList(r.Nodedata, slot);
}

// --- Keywords with their own syntax ---

void SetFosDebugline(Record& r, std::string_view value) {
  if (value.empty()) {
    r.FosDebugline = 1;
  } else if (UpperCase(value) == "LAST") {
    r.FosDebugline = 2;
  }
}

void SetFosDbglineChar(Record& r, std::string_view value) {
  r.FosDbglineChar = value.size() == 1 ? value[0] : '\0';
}

void SetMinDrvSpace(Record& r, std::string_view value) {
  if (value.empty()) return;
  DriveSpaceSlot* slot = DriveSpaceFor(r, value[0]);
  if (slot == nullptr) return;
  slot->bytes = ParseNumber(WordAt(value, 2)).value_or(0);
}

void SetCurrency(Record& r, std::string_view value) {
  const std::string decimal = WordAt(value, 1);
  const std::string thousands = WordAt(value, 2);
  r.Currency.decimalDelimiter = decimal.empty() ? ' ' : decimal[0];
  r.Currency.thousandsDelimiter = thousands.empty() ? ' ' : thousands[0];
  r.Currency.divisor = Low16(ParseNumber(WordAt(value, 3)).value_or(1));
  r.Currency.decimalDigits = Low16(ParseNumber(WordAt(value, 4)).value_or(0));
}

template <auto Field>
void AddLogLetters(Record& r, std::string_view value) {
  for (char c : value) (r.*Field).Add(c);
}

void AddScreenLogLetters(Record& r, std::string_view value) {
  for (char c : value) {
    if (!r.ScrLogLevel.Add(c)) r.ScrLogLevel.others = r.ScrLogLevel.others.str() + c;
  }
}

struct NamedValue {
  std::string_view name;
  std::int16_t value;
};

constexpr NamedValue kEnvironments[] = {
    {"NONE", 1},     {"OS/2", 3},      {"WINDOWS", 4}, {"DESQVIEW", 5},
    {"TOPVIEW", 6},  {"DOUBLEDOS", 7}, {"PC-MOS", 8},
};

void SetEnvironment(Record& r, std::string_view value) {
  const std::string name = UpperCase(value);
  r.Environment = kEnvironmentAutodetect;
  for (const NamedValue& environment : kEnvironments) {
    if (name == environment.name) r.Environment = environment.value;
  }
}

void SetSliceDuringTransfer(Record& r, std::string_view value) {
  r.SliceDuringTransfer = UpperCase(value) == "DYNAMIC" ? 2 : 1;
}

void SetScreenBlank(Record& r, std::string_view value) {
  r.ScreenBlank = Low16(FirstWordNumber(value).value_or(-1));
  if (r.ScreenBlank > 0 && UpperCase(WordAt(value, 2)) == "BLANK") r.ScreenBlankBlank = true;
}

void SetVideoMode(Record& r, std::string_view value) {
  r.VideoMode = value == "25" ? 1 : value == "43/50" ? 2 : 0;
}

// Each option name switches on wherever it occurs, also inside a longer word.
void AddDefaultIemsi(Record& r, std::string_view value) {
  const std::string options = UpperCase(value);
  for (std::size_t i = 0; i < kIemsiOptions.size(); ++i) {
    if (options.find(kIemsiOptions[i]) != std::string::npos) r.DefaultIEMSI[i] = true;
  }
}

// Foreground and background of the 18 items in turn; missing words give 0.
void SetColor(Record& r, std::string_view value) {
  const std::vector<std::string_view> words = Words(value);
  const auto number = [&words](std::size_t n) {
    const std::string_view word = n <= words.size() ? words[n - 1] : std::string_view{};
    return static_cast<std::uint8_t>(ParseNumber(word).value_or(0));
  };
  for (std::size_t i = 0; i < kColorItems; ++i) {
    r.Color[i].foreground = number(2 * i + 1);
    r.Color[i].background = number(2 * i + 2);
  }
  r.colourState = kColorTableInUse;
}

constexpr KeywordRule kKeywordRules[] = {
    // Port and modem
    {"COMPORT", SetComPort},
    {"BAUDRATE", SetBaudrate},
    {"PORTLOCKED", SetSwitch<&Record::PortLocked>},
    {"NOFOSSIL", SetSwitch<&Record::NoFossil>},
    {"FOSHOT", SetSwitch<&Record::FosHot>},
    {"USEFIFO", SetUseFifo},
    {"COMREADSIZE", SetBufferSize<&Record::ComReadSize>},
    {"COMWRITESIZE", SetBufferSize<&Record::ComWriteSize>},
    {"FOSDEBUGLINE", SetFosDebugline},
    {"FOSDBGLINECHAR", SetFosDbglineChar},
    {"SLOWMODEM", SetSwitch<&Record::SlowModem>},
    {"COMMANDDELAY", SetNumber16<&Record::CommandDelay>},
    {"SLOWDISK", SetSwitch<&Record::SlowDisk>},
    {"NOMODEM", SetSwitch<&Record::NoModem>},
    {"MODEMRESET", SetText<&Record::ModemReset>},
    {"MODEMINIT", AddText<&Record::ModemInit>},
    {"TERMINALINIT", AddText<&Record::TerminalInit>},
    {"MODEMDEINIT", AddText<&Record::ModemDeInit>},
    {"MODEMANSWER", SetText<&Record::ModemAnswer>},
    {"MODEMHANGUP", SetText<&Record::ModemHangup>},
    {"MODEMREJECT", AddText<&Record::ModemReject>},
    {"REJECTRESPONSE", SetText<&Record::RejectResponse>},
    {"MODEMBUSY", SetText<&Record::ModemBusy>},
    {"MODEMDIAL", SetText<&Record::ModemDial>},
    {"MODEMSUFFIX", SetText<&Record::ModemSuffix>},
    {"MODEMOK", SetText<&Record::ModemOk>},
    {"MODEMINFO", AddText<&Record::ModemInfo>},
    {"MODEMIGNORE", AddText<&Record::ModemIgnore>},
    {"FAXRESPONSE", SetText<&Record::FaxResponse>},
    {"FAXLEVEL", SetErrorlevel<&Record::FaxLevel>},
    {"AFTERFAX", SetText<&Record::AfterFax>},
    {"VOICERESPONSE", SetText<&Record::VoiceResponse>},
    {"VOICELEVEL", SetErrorlevel<&Record::VoiceLevel>},
    {"EXTERNALMAIL", AddExternalMail},
    {"MAXRINGING", SetNumber16<&Record::MaxRINGING>},
    {"RINGCOUNTER", SetText<&Record::RingCounter>},
    {"RINGTIMER", SetNumber16<&Record::RingTimer>},
    {"WAITCARRIER", SetNumber16<&Record::WaitCarrier>},
    {"CALLCOLLISION", SetSwitch<&Record::CallCollision>},
    {"BBSLEVEL", SetNumber16<&Record::BBSLevel>},
    {"BBSBANNER", SetText<&Record::BBSBanner>},
    {"INEVENTBANNER", SetText<&Record::InEventBanner>},
    {"WAITBBSCALLER", SetNumber16<&Record::WaitBBSCaller>},
    {"NOBBSNEXT", SetSwitch<&Record::NoBBSnext>},

    // Paths, files, requests and logging
    {"EVENTFILE", SetText<&Record::EventFile>},
    {"OUTBOUND", SetText<&Record::Outbound>},
    {"FAXOUTBOUND", SetText<&Record::FaxOutbound>},
    {"INBOUND", SetText<&Record::Inbound>},
    {"SECUREINBOUND", SetText<&Record::SecureInbound>},
    {"UNKNOWNINBOUND", SetText<&Record::UnKnownInbound>},
    {"FAXINBOUND", SetText<&Record::FaxInbound>},
    {"DOWNLOADPATH", SetText<&Record::DownloadPath>},
    {"NETMAIL", SetText<&Record::NetMail>},
    {"PERSMAIL", SetText<&Record::PersMail>},
    {"NOMAILFLASH", SetSwitch<&Record::NoMailFlash>},
    {"NOPERSMAILSCAN", SetSwitch<&Record::NoPersMailScan>},
    {"NOBUSYSCAN", SetSwitch<&Record::NoBusyScan>},
    {"MINDRVSPACE", SetMinDrvSpace},
    {"ROUTEINFO", SetText<&Record::RouteInfo>},
    {"NOROUTE", SetSwitch<&Record::NoRoute>},
    {"SEMAPHOR", SetText<&Record::Semaphor>},
    {"DEFTRANSDIR", SetText<&Record::DefTransDir>},
    {"NODELIST", SetText<&Record::Nodelist>},
    {"VERSION7", SetSwitch<&Record::Version7>},
    {"OLDSTYLE", SetSwitch<&Record::OldStyle>},
    {"V7FLAGS", SetText<&Record::V7Flags>},
    {"V7NODEFLAGS", SetText<&Record::V7NodeFlags>},
    {"COSTDATFILE", SetText<&Record::CostDatFile>},
    {"COSTTIMEOFFSET", SetNumber16<&Record::CostTimeOffset>},
    {"FOSCHARGEUNIT", SetNumber16<&Record::FosChargeUnit>},
    {"NOFOSCHARGE", SetSwitch<&Record::NoFosCharge>},
    {"CURRENCY", SetCurrency},
    {"MAILFLAG", SetText<&Record::MailFlag>},
    {"MAILEXITEXT", SetText<&Record::MailExitExt>},
    {"TRANSLATFILE", SetText<&Record::TranslatFile>},
    {"KNOWNINFOTEXT", SetText<&Record::KnownInfoText>},
    {"PROTECTINFOTEXT", SetText<&Record::ProtectInfoText>},
    {"UNKNOWNINFOTEXT", SetText<&Record::UnknownInfoText>},
    {"REQUESTCFG", SetText<&Record::RequestCfg>},
    {"REQUESTFOOTER", SetText<&Record::RequestFooter>},
    {"FAILEDREQFOOTER", SetText<&Record::FailedReqFooter>},
    {"NOREQUESTBANNER", SetText<&Record::NoRequestBanner>},
    {"MAXSEARCHTIME", SetNumber16<&Record::MaxSearchTime>},
    {"UNKNOWNREQTIME", SetNumber16<&Record::UnknownReqTime>},
    {"UNKNOWNREQSIZE", SetNumber32<&Record::UnknownReqSize>},
    {"KNOWNREQTIME", SetNumber16<&Record::KnownReqTime>},
    {"KNOWNREQSIZE", SetNumber32<&Record::KnownReqSize>},
    {"PROTECTREQTIME", SetNumber16<&Record::ProtectReqTime>},
    {"PROTECTREQSIZE", SetNumber32<&Record::ProtectReqSize>},
    {"FIRSTMATCH", SetSwitch<&Record::FirstMatch>},
    {"NOREQUESTONUS", SetSwitch<&Record::NoRequestOnUs>},
    {"REQPROCESSOR", SetText<&Record::ReqProcessor>},
    {"NOREMOTESCREEN", SetSwitch<&Record::NoRemoteScreen>},
    {"NOTRANSFERSIZE", SetSwitch<&Record::NoTransferSize>},
    {"LOGFILE", SetText<&Record::LogFile>},
    {"SPCLOGFILE", SetText<&Record::SpcLogFile>},
    {"COSTLOGFILE", SetText<&Record::CostLogFile>},
    {"ERRLOGFILE", SetText<&Record::ErrLogFile>},
    {"TERMINALCAP", SetText<&Record::TerminalCap>},
    {"LOGLEVEL", AddLogLetters<&Record::LogLevel>},
    {"SCRLOGLEVEL", AddScreenLogLetters},
    {"SCREENLOGLEVEL", AddScreenLogLetters},
    {"SPCLOGLEVEL", AddLogLetters<&Record::SpcLoglevel>},

    // Site, protocols and call control
    {"SHORTLOG", SetSwitch<&Record::ShortLog>},
    {"KBDLOCK", SetText<&Record::KbdLock>},
    {"MAXHISTORY", SetNumber16<&Record::MaxHistory>},
    {"DOMAIN", AddText<&Record::Domain>},
    {"AKA", AddAka},
    {"AKAMATCHING", SetSwitch<&Record::AkaMatching>},
    {"SYSOP", SetText<&Record::Sysop>},
    {"SITE", SetText<&Record::Site>},
    {"LOCATION", SetText<&Record::Location>},
    {"MAXSPEED", SetNumber32<&Record::MaxSpeed>},
    {"FLAGS", SetText<&Record::Flags>},
    {"PHONE", SetText<&Record::Phone>},
    {"TICKER", SetText<&Record::Ticker>},
    {"TIMEZONE", SetText<&Record::TimeZone>},
    {"DIAL", AddText<&Record::Dial>},
    {"ENVIRONMENT", SetEnvironment},
    {"SLICEDURINGTRANSFER", SetSliceDuringTransfer},
    {"DVTASKSWITCH", SetSwitch<&Record::DvTaskSwitch>},
    {"NOSOUND", SetSwitch<&Record::NoSound>},
    {"ALERTSOUND", SetNumber16<&Record::AlertSound>},
    {"NOHYDRA", SetSwitch<&Record::NoHydra>},
    {"NORH1", SetSwitch<&Record::NoRH1>},
    {"NODZA", SetSwitch<&Record::NoDZA>},
    {"NOZAP", SetSwitch<&Record::NoZAP>},
    {"HYDRABLOCKLEN", SetNumber16<&Record::HydraBlockLen>},
    {"HYDRATXWIN", SetNumber16<&Record::HydraTxWin>},
    {"HYDRARXWIN", SetNumber16<&Record::HydraRxWin>},
    {"HYDRANOBELL", SetSwitch<&Record::HydraNoBell>},
    {"HYDRATELENET", SetSwitch<&Record::HydraTELENET>},
    {"HYDRACTLCHRS", SetSwitch<&Record::HydraCTLCHRS>},
    {"HYDRAXONXOFF", SetSwitch<&Record::HydraXONXOFF>},
    {"HYDRAHIGHCTL", SetSwitch<&Record::HydraHIGHCTL>},
    {"HYDRAHIGHBIT", SetSwitch<&Record::HydraHIGHBIT>},
    {"HYDRACANBRK", SetSwitch<&Record::HydraCANBRK>},
    {"HYDRACANASC", SetSwitch<&Record::HydraCANASC>},
    {"HYDRACANUUE", SetSwitch<&Record::HydraCANUUE>},
    {"HYDRACRC32", SetSwitch<&Record::HydraCRC32>},
    {"HYDRADEVICE", SetSwitch<&Record::HydraDEVICE>},
    {"MAXCALLBAUD", SetNumber32<&Record::MaxCallBaud>},
    {"MINCALLBAUD", SetNumber32<&Record::MinCallBaud>},
    {"NOCALLFLAGS", SetText<&Record::NoCallFlags>},
    {"ONLYCALLFLAGS", SetText<&Record::OnlyCallFlags>},
    {"FLAGTRANS", AddFlagTrans},
    {"NONODELIST", SetSwitch<&Record::NoNodelist>},
    {"SCOTTISHMODE", SetNumber16<&Record::Scottishmode>},
    {"HANDSHAKEFAILURETRIES", SetNumber16<&Record::HandshakeFailureTries>},
    {"SESSIONFAILURETRIES", SetNumber16<&Record::SessionFailureTries>},
    {"NOCARRIERTRIES", SetNumber16<&Record::NoCarrierTries>},
    {"SCAREDMODE", SetSwitch<&Record::ScaredMode>},
    {"PWOVERRIDE", SetSwitch<&Record::PWOverride>},
    {"SCREENBLANK", SetScreenBlank},
    {"VIDEOMODE", SetVideoMode},
    {"ALIVETIME", SetNumber16<&Record::AliveTime>},
    {"STARTUPSCANDELAY", SetNumber16<&Record::StartUpScanDelay>},
    {"PKTVIEWER", SetText<&Record::PktViewer>},
    {"BBSVIEWER", SetText<&Record::BBSViewer>},
    {"DOORSYS", SetText<&Record::DoorSys>},
    {"BBSKICK", SetText<&Record::BBSkick>},

    // Terminal, colours, node data and keys
    {"EXTDNPROTOCOL", SetText<&Record::ExtDnProtocol>},
    {"EXTUPPROTOCOL", SetText<&Record::ExtUpProtocol>},
    {"DEFAULTIEMSI", AddDefaultIemsi},
    {"EXTTERMINAL", SetText<&Record::ExtTerminal>},
    {"COLOR", SetColor},
    {"TASKKEY", SetText<&Record::TaskKey>},
    {"NODEDATA", AddNodedata<true>},
    {";;NODEDATA", AddNodedata<false>},
    {"NODEDATAFILE", SetText<&Record::NodedataFile>},
    {"PHONEBOOK", SetText<&Record::PhoneBook>},
    {"KEYF1", SetKeyF<1>},
    {"KEYF2", SetKeyF<2>},
    {"KEYF3", SetKeyF<3>},
    {"KEYF4", SetKeyF<4>},
    {"KEYF5", SetKeyF<5>},
    {"KEYF6", SetKeyF<6>},
    {"KEYF7", SetKeyF<7>},
    {"KEYF8", SetKeyF<8>},
    {"KEYF9", SetKeyF<9>},
    {"KEYF10", SetKeyF<10>},
    {"KEYF11", SetKeyF<11>},
    {"KEYF12", SetKeyF<12>},
    {"KEYSF1", SetKeySF<1>},
    {"KEYSF2", SetKeySF<2>},
    {"KEYSF3", SetKeySF<3>},
    {"KEYSF4", SetKeySF<4>},
    {"KEYSF5", SetKeySF<5>},
    {"KEYSF6", SetKeySF<6>},
    {"KEYSF7", SetKeySF<7>},
    {"KEYSF8", SetKeySF<8>},
    {"KEYSF9", SetKeySF<9>},
    {"KEYSF10", SetKeySF<10>},
    {"KEYSF11", SetKeySF<11>},
    {"KEYSF12", SetKeySF<12>},
    {"INCLUDE", AddText<&Record::Include>},
};

// Keywords are compared with the upper-cased keyword of a line, so an entry
// with a lower-case letter or a second entry for a keyword could never match.
constexpr bool KeywordsAreUpperCaseAndUnique() {
  constexpr std::size_t count = std::size(kKeywordRules);
  for (std::size_t i = 0; i < count; ++i) {
    for (char c : kKeywordRules[i].keyword) {
      if (c >= 'a' && c <= 'z') return false;
    }
    for (std::size_t j = i + 1; j < count; ++j) {
      if (kKeywordRules[i].keyword == kKeywordRules[j].keyword) return false;
    }
  }
  return true;
}
static_assert(KeywordsAreUpperCaseAndUnique());

// The rules by keyword in an open-addressed table built once: finding the
// rule of a line costs one hash and a compare or two, however many keywords
// there are.
class RuleTable {
 public:
  RuleTable() {
    for (const KeywordRule& rule : kKeywordRules) {
      std::size_t slot = Hash(rule.keyword);
      while (slots_[slot] != nullptr) slot = (slot + 1) % kSlots;
      slots_[slot] = &rule;
    }
  }

  const KeywordRule* Find(std::string_view keyword) const {
    for (std::size_t slot = Hash(keyword);; slot = (slot + 1) % kSlots) {
      const KeywordRule* rule = slots_[slot];
      if (rule == nullptr || rule->keyword == keyword) return rule;
    }
  }

 private:
  // At most half full, so that a search ends soon at an empty slot.
  static constexpr std::size_t kSlots = 1024;
  static_assert(std::size(kKeywordRules) * 2 <= kSlots);

  // From the length and the first, second and last two characters: a few
  // operations per line, and the keywords spread well enough over the slots.
  static std::size_t Hash(std::string_view keyword) {
    const auto at = [&keyword](std::size_t i) {
      return static_cast<std::size_t>(static_cast<unsigned char>(keyword[i]));
    };
    const std::size_t n = keyword.size();
    std::size_t hash = n * 131 + at(0) * 31 + at(n - 1) * 7;
    if (n > 1) hash = hash * 17 + at(1) * 3 + at(n - 2) * 11;
    return hash % kSlots;
  }

  std::array<const KeywordRule*, kSlots> slots_{};
};

constexpr std::size_t LongestKeyword() {
  std::size_t longest = 0;
  for (const KeywordRule& rule : kKeywordRules) longest = std::max(longest, rule.keyword.size());
  return longest;
}

void ApplyLine(Record& record, std::string_view rawLine) {
  static const RuleTable rules;
  const KeywordSplit split = SplitKeyword(TrimLeft(rawLine));
  if (split.keyword.empty()) return;
  // The keyword in upper case, with its ";;" mark, built without allocating:
  // this runs for every line of the file. A longer one is no keyword.
  char upper[LongestKeyword()];
  std::size_t length = 0;
  if (split.disabled) {
    upper[length++] = ';';
    upper[length++] = ';';
  }
  if (split.keyword.size() > sizeof upper - length) return;
  for (const char c : split.keyword) {
    upper[length++] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  if (const KeywordRule* rule = rules.Find({upper, length})) rule->apply(record, split.rest);
}

}  // namespace

bool ReadConfiguration(ConfigRecord& record, LineSource& source,
                       const std::function<void(long lineNumber)>& onLine) {
  std::string line;
  long lineNumber = 0;
  while (source.ReadLine(line)) {
    ++lineNumber;
    if (onLine) onLine(lineNumber);
    ApplyLine(record, line);
  }
  return !source.failed();
}

}  // namespace tvr
