#include "config/config_reader.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "ui/line_functions.h"

namespace tvr {
namespace {

using Record = ConfigRecord;

// What a known keyword does with the value of its line (the text after the
// keyword, comment and trailing blanks included). report is null unless an
// observer listens; then the rule says there what became of the value.
using ApplyValue = void (*)(Record&, std::string_view value, LineReport* report);

struct KeywordRule {
  std::string_view keyword;  // upper case, as compared
  ApplyValue apply;
};

std::optional<std::int32_t> FirstWordNumber(std::string_view value) {
  return ParseNumber(WordAt(value, 1));
}

// --- What the rules tell an observer ---

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string StoredText(std::int32_t value) {
  return value == -1 ? std::string("unset") : std::to_string(value);
}

// The line was taken, but the record holds its value changed; several
// changes of one line are listed one after the other.
void NoteChange(LineReport* report, const std::string& how) {
  if (report->outcome == LineOutcome::kTaken) report->outcome = LineOutcome::kChanged;
  if (!report->note.empty()) report->note += "; ";
  report->note += how;
}

void NoteIgnored(LineReport* report, std::string why) {
  report->outcome = LineOutcome::kIgnored;
  report->note = std::move(why);
}

// A text the field cuts to its length.
template <std::size_t N>
void NoteCut(LineReport* report, std::string_view what, std::string_view text) {
  if (text.size() > N) {
    NoteChange(report, std::string(what) + (what.empty() ? "" : " ") + "cut to " +
                           std::to_string(N) + " characters");
  }
}

// Word n of the value, which went into part, cut to the part's length.
template <std::size_t N>
void NoteWordCut(LineReport* report, std::string_view what, std::string_view value, int n,
                 const BoundedString<N>&) {
  NoteCut<N>(report, what, WordAt(value, n));
}

template <class Field>
constexpr std::size_t CapacityOf = std::remove_cvref_t<Field>::kCapacity;

// How a number from the file ended up in its field: word is what the line
// gives, number what it reads as, narrowed what a 16-bit field makes of it,
// stored what the field holds in the end; refusal says why the field's own
// check turned the number into stored ("is outside 1 to 16384").
void NoteNumber(LineReport* report, std::string_view word, std::optional<std::int32_t> number,
                std::int32_t narrowed, std::int32_t stored, std::string_view refusal = {}) {
  if (!number) {
    NoteChange(report, (word.empty() ? std::string("no number") : Quoted(word) + " is no number") +
                           ": " + StoredText(stored));
    return;
  }
  std::string how;
  if (narrowed != *number) {
    how = std::to_string(*number) + " does not fit in 16 bits: " + std::to_string(narrowed);
  }
  if (stored != narrowed) {
    how += (how.empty() ? std::to_string(narrowed) + " " : ", which ") + std::string(refusal) +
           ": " + StoredText(stored);
  }
  if (!how.empty()) NoteChange(report, how);
}

// What a list line did: filled a slot, would leave its slot unused, or found
// the list full.
enum class ListAdd { kAdded, kUnused, kFull };

void NoteListAdd(LineReport* report, ListAdd result, std::size_t slots,
                 std::string_view unusedWhy) {
  if (result == ListAdd::kUnused) NoteIgnored(report, std::string(unusedWhy));
  if (result == ListAdd::kFull) {
    report->outcome = LineOutcome::kListFull;
    report->note = "the list is full (" + std::to_string(slots) + " entries)";
  }
}

// A list line goes into the first unused slot; a line that would leave its
// slot unused (or finds the list full) changes nothing.
template <class Slot, std::size_t N, class Value>
ListAdd AddToList(std::array<Slot, N>& list, const Value& value) {
  if (!IsSlotUsed(value)) return ListAdd::kUnused;
  for (Slot& slot : list) {
    if (!IsSlotUsed(slot)) {
      slot = value;
      return ListAdd::kAdded;
    }
  }
  return ListAdd::kFull;
}

// --- Generic kinds: the keyword's field is the template argument ---

// The keyword alone switches on; nothing in the file switches off.
template <auto Field>
void SetSwitch(Record& r, std::string_view, LineReport* report) {
  r.*Field = true;
  if (report) report->repetition = Repetition::kAddsUp;
}

template <auto Field>
void SetText(Record& r, std::string_view value, LineReport* report) {
  r.*Field = value;
  if (report) NoteCut<CapacityOf<decltype(r.*Field)>>(report, {}, value);
}

// Word 1 as a number; not a number unsets the field.
template <auto Field>
void SetNumber16(Record& r, std::string_view value, LineReport* report) {
  const auto n = FirstWordNumber(value);
  r.*Field = n ? Low16(*n) : std::int16_t{-1};
  if (report) NoteNumber(report, WordAt(value, 1), n, r.*Field, r.*Field);
}

template <auto Field>
void SetNumber32(Record& r, std::string_view value, LineReport* report) {
  const auto n = FirstWordNumber(value);
  r.*Field = n.value_or(-1);
  if (report) NoteNumber(report, WordAt(value, 1), n, r.*Field, r.*Field);
}

template <auto Field>
void AddText(Record& r, std::string_view value, LineReport* report) {
  const ListAdd result = AddToList(r.*Field, Text70(value));
  if (report == nullptr) return;
  report->repetition = Repetition::kAddsUp;
  NoteListAdd(report, result, (r.*Field).size(), "no value");
  if (result == ListAdd::kAdded) NoteCut<Text70::kCapacity>(report, {}, value);
}

template <std::size_t Key>
void SetKeySF(Record& r, std::string_view value, LineReport* report) {
  r.KeySF[Key - 1] = value;
  if (report) NoteCut<Text70::kCapacity>(report, {}, value);
}

// "title,command"; without a comma the whole value is the command.
template <std::size_t Key>
void SetKeyF(Record& r, std::string_view value, LineReport* report) {
  KeyFSlot& slot = r.KeyF[Key - 1];
  const std::size_t comma = value.find(',');
  const std::string_view title =
      comma == std::string_view::npos ? std::string_view{} : value.substr(0, comma);
  const std::string_view command =
      comma == std::string_view::npos ? value : value.substr(comma + 1);
  slot.title = title;
  slot.command = command;
  if (report == nullptr) return;
  NoteCut<Text70::kCapacity>(report, "the title", title);
  NoteCut<Text70::kCapacity>(report, "the command", command);
}

// --- Numbers with their own checks ---

void SetComPort(Record& r, std::string_view value, LineReport* report) {
  const auto n = FirstWordNumber(value);
  const std::int16_t port = Low16(n.value_or(0));
  r.ComPort = (port < 0 || port > 16) ? std::int16_t{0} : port;
  if (report) NoteNumber(report, WordAt(value, 1), n, port, r.ComPort, "is outside 0 to 16");
}

// A Baudrate that is no number (a macro, say) keeps the speed read before.
void SetBaudrate(Record& r, std::string_view value, LineReport* report) {
  if (const auto n = FirstWordNumber(value)) {
    r.Baudrate = *n;
  } else if (report) {
    NoteIgnored(report, Quoted(WordAt(value, 1)) + " is no number, the speed read before stays");
  }
}

void SetUseFifo(Record& r, std::string_view value, LineReport* report) {
  const auto n = FirstWordNumber(value);
  const std::int16_t size = n ? Low16(*n) : std::int16_t{-1};
  r.UseFifo = (size == 1 || size == 4 || size == 8 || size == 14) ? size : std::int16_t{-1};
  if (report) NoteNumber(report, WordAt(value, 1), n, size, r.UseFifo, "is not 1, 4, 8 or 14");
}

template <auto Field>
void SetBufferSize(Record& r, std::string_view value, LineReport* report) {
  const auto n = FirstWordNumber(value);
  const std::int16_t size = n ? Low16(*n) : std::int16_t{-1};
  r.*Field = (size < 1 || size > 16384) ? std::int16_t{-1} : size;
  if (report) NoteNumber(report, WordAt(value, 1), n, size, r.*Field, "is outside 1 to 16384");
}

template <auto Field>
void SetErrorlevel(Record& r, std::string_view value, LineReport* report) {
  const auto n = FirstWordNumber(value);
  const std::int16_t level = n ? Low16(*n) : std::int16_t{-1};
  r.*Field = level > 255 ? std::int16_t{-1} : level;
  if (report) NoteNumber(report, WordAt(value, 1), n, level, r.*Field, "is above 255");
}

// --- Lists with several parts ---

void AddExternalMail(Record& r, std::string_view value, LineReport* report) {
  ExternalMailSlot slot;
  slot.text = WordAt(value, 1);
  const std::string level = WordAt(value, 2);
  const auto n = ParseNumber(level);
  slot.errorlevel = Low16(n.value_or(0));
  const ListAdd result = AddToList(r.ExternalMail, slot);
  if (report == nullptr) return;
  report->repetition = Repetition::kAddsUp;
  NoteListAdd(report, result, r.ExternalMail.size(), "no string");
  if (result != ListAdd::kAdded) return;
  NoteWordCut(report, "the string", value, 1, slot.text);
  if (!n) {
    NoteChange(report, level.empty() ? std::string("no errorlevel: 0")
                                     : "errorlevel " + Quoted(level) + " is no number: 0");
  } else if (slot.errorlevel != *n) {
    NoteNumber(report, level, n, slot.errorlevel, slot.errorlevel);
  }
}

void AddFlagTrans(Record& r, std::string_view value, LineReport* report) {
  FlagTransSlot slot;
  slot.flag = WordAt(value, 1);
  slot.prefix = WordAt(value, 2);
  slot.suffix = WordAt(value, 3);
  const ListAdd result = AddToList(r.FlagTrans, slot);
  if (report == nullptr) return;
  report->repetition = Repetition::kAddsUp;
  NoteListAdd(report, result, r.FlagTrans.size(), "no flag");
  if (result != ListAdd::kAdded) return;
  NoteWordCut(report, "the flag", value, 1, slot.flag);
  NoteWordCut(report, "the prefix", value, 2, slot.prefix);
  NoteWordCut(report, "the suffix", value, 3, slot.suffix);
}

constexpr std::string_view kZoneZero = "the address has zone 0";

// The comment and the trailing blanks go before the address is taken: the
// node is read from at most five characters after the "/", and a trailing
// blank or comment inside them would turn the node into 0.
void AddAka(Record& r, std::string_view value, LineReport* report) {
  value = TrimRight(value.substr(0, value.find(';')));
  AkaSlot slot;
  std::string_view domain;
  const std::size_t at = value.find('@');
  if (at == std::string_view::npos) {
    slot.address = ParseAddress(value);
  } else {
    slot.address = ParseAddress(TrimRight(value.substr(0, at)));
    domain = value.substr(at + 1);
    slot.domain = CutToField(domain, decltype(slot.domain)::kCapacity);
  }
  const ListAdd result = AddToList(r.AKA, slot);
  if (report == nullptr) return;
  report->repetition = Repetition::kAddsUp;
  NoteListAdd(report, result, r.AKA.size(), kZoneZero);
  if (result == ListAdd::kAdded) NoteCut<decltype(slot.domain)::kCapacity>(report, "the domain", domain);
}

// NODEDATA adds an active slot, ";;NODEDATA" an inactive one.
template <bool Active>
void AddNodedata(Record& r, std::string_view value, LineReport* report) {
  NodedataSlot slot;
  slot.active = Active;
  slot.address = ParseAddress(WordAt(value, 1));
  slot.password = WordAt(value, 2);
  slot.phone = WordAt(value, 3);
  slot.flags = WordAt(value, 4);
  const ListAdd result = AddToList(r.Nodedata, slot);
  if (report == nullptr) return;
  report->repetition = Repetition::kAddsUp;
  NoteListAdd(report, result, r.Nodedata.size(), kZoneZero);
  if (result != ListAdd::kAdded) return;
  NoteWordCut(report, "the password", value, 2, slot.password);
  NoteWordCut(report, "the phone", value, 3, slot.phone);
  NoteWordCut(report, "the flags", value, 4, slot.flags);
}

// --- Keywords with their own syntax ---

void SetFosDebugline(Record& r, std::string_view value, LineReport* report) {
  if (value.empty()) {
    r.FosDebugline = 1;
  } else if (UpperCase(value) == "LAST") {
    r.FosDebugline = 2;
  } else if (report) {
    NoteIgnored(report, Quoted(value) + " is neither empty nor LAST");
  }
}

void SetFosDbglineChar(Record& r, std::string_view value, LineReport* report) {
  r.FosDbglineChar = value.size() == 1 ? value[0] : '\0';
  if (report && value.size() != 1) {
    NoteChange(report, (value.empty() ? std::string("no character")
                                      : Quoted(value) + " is not one character") +
                           ": none");
  }
}

void SetMinDrvSpace(Record& r, std::string_view value, LineReport* report) {
  DriveSpaceSlot* slot = value.empty() ? nullptr : DriveSpaceFor(r, value[0]);
  if (slot == nullptr) {
    if (report) NoteIgnored(report, Quoted(WordAt(value, 1)) + " names no drive C to Z");
    return;
  }
  const std::string count = WordAt(value, 2);
  const auto n = ParseNumber(count);
  slot->bytes = n.value_or(0);
  if (report == nullptr) return;
  report->part = static_cast<int>(slot - r.MinDrvSpace.data()) + 1;
  if (!n) NoteChange(report, (count.empty() ? std::string("no byte count") : Quoted(count) + " is no number") + ": 0");
}

// Only the first character of a word is a delimiter.
void NoteDelimiter(LineReport* report, std::string_view which, std::string_view word) {
  if (word.size() > 1) {
    NoteChange(report, "only the first character of " + Quoted(word) + " is the " +
                           std::string(which) + " delimiter");
  }
}

void SetCurrency(Record& r, std::string_view value, LineReport* report) {
  const std::string decimal = WordAt(value, 1);
  const std::string thousands = WordAt(value, 2);
  const std::string divisor = WordAt(value, 3);
  const std::string digits = WordAt(value, 4);
  const auto divisorNumber = ParseNumber(divisor);
  const auto digitsNumber = ParseNumber(digits);
  r.Currency.decimalDelimiter = decimal.empty() ? ' ' : decimal[0];
  r.Currency.thousandsDelimiter = thousands.empty() ? ' ' : thousands[0];
  r.Currency.divisor = Low16(divisorNumber.value_or(1));
  r.Currency.decimalDigits = Low16(digitsNumber.value_or(0));
  if (report == nullptr) return;
  NoteDelimiter(report, "decimal", decimal);
  NoteDelimiter(report, "thousands", thousands);
  // A missing divisor or digit count takes its default without a note.
  if (!divisor.empty()) NoteNumber(report, divisor, divisorNumber, r.Currency.divisor, r.Currency.divisor);
  if (!digits.empty()) NoteNumber(report, digits, digitsNumber, r.Currency.decimalDigits, r.Currency.decimalDigits);
}

// The characters of a log level line that are no log letters; blanks and
// tabs only separate.
void NoteNoLogLetters(LineReport* report, std::string_view value) {
  report->repetition = Repetition::kAddsUp;
  std::string dropped;
  bool anyLetter = false;
  for (char c : value) {
    if (LogLetterIndex(c) >= 0) {
      anyLetter = true;
    } else if (c != ' ' && c != '\t') {
      dropped += c;
    }
  }
  if (!anyLetter) {
    NoteIgnored(report, (value.empty() ? std::string("no value") : Quoted(value)) +
                            " holds no log letter");
  } else if (!dropped.empty()) {
    NoteChange(report, "no log letters, dropped: " + Quoted(dropped));
  }
}

template <auto Field>
void AddLogLetters(Record& r, std::string_view value, LineReport* report) {
  for (char c : value) (r.*Field).Add(c);
  if (report) NoteNoLogLetters(report, value);
}

void AddScreenLogLetters(Record& r, std::string_view value, LineReport* report) {
  std::size_t kept = 0;
  std::size_t others = 0;
  for (char c : value) {
    if (!r.ScrLogLevel.Add(c)) {
      const std::size_t before = r.ScrLogLevel.others.size();
      r.ScrLogLevel.others = r.ScrLogLevel.others.str() + c;
      kept += r.ScrLogLevel.others.size() - before;
      ++others;
    }
  }
  if (report == nullptr) return;
  // Both keywords fill the one screen set.
  report->setting = "SCRLOGLEVEL";
  report->repetition = Repetition::kAddsUp;
  if (kept < others) {
    NoteChange(report, "the characters that are no log letters cut to " +
                           std::to_string(decltype(r.ScrLogLevel.others)::kCapacity));
  } else if (value.empty()) {
    NoteIgnored(report, "no value");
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

// The value without its comment and trailing blanks.
std::string_view WithoutComment(std::string_view value) {
  return TrimRight(value.substr(0, value.find(';')));
}

std::string ValueOrNone(std::string_view value) {
  return value.empty() ? std::string("no value") : Quoted(value);
}

void SetEnvironment(Record& r, std::string_view value, LineReport* report) {
  const std::string name = UpperCase(value);
  r.Environment = kEnvironmentAutodetect;
  for (const NamedValue& environment : kEnvironments) {
    if (name == environment.name) r.Environment = environment.value;
  }
  if (report && r.Environment == kEnvironmentAutodetect) {
    NoteChange(report, ValueOrNone(value) + " names no environment: autodetect");
  }
}

void SetSliceDuringTransfer(Record& r, std::string_view value, LineReport* report) {
  r.SliceDuringTransfer = UpperCase(value) == "DYNAMIC" ? 2 : 1;
  // A comment behind the bare keyword is no value.
  if (report && r.SliceDuringTransfer == 1 && !WithoutComment(value).empty()) {
    NoteChange(report, Quoted(value) + " is not dynamic: on without it");
  }
}

void SetScreenBlank(Record& r, std::string_view value, LineReport* report) {
  const auto n = FirstWordNumber(value);
  r.ScreenBlank = Low16(n.value_or(-1));
  if (r.ScreenBlank > 0 && UpperCase(WordAt(value, 2)) == "BLANK") r.ScreenBlankBlank = true;
  if (report) NoteNumber(report, WordAt(value, 1), n, r.ScreenBlank, r.ScreenBlank);
}

void SetVideoMode(Record& r, std::string_view value, LineReport* report) {
  r.VideoMode = value == "25" ? 1 : value == "43/50" ? 2 : 0;
  if (report && r.VideoMode == 0) {
    NoteChange(report, ValueOrNone(value) + " is neither 25 nor 43/50: unset");
  }
}

// Each option name switches on wherever it occurs, also inside a longer word.
void AddDefaultIemsi(Record& r, std::string_view value, LineReport* report) {
  const std::string options = UpperCase(value);
  bool any = false;
  for (std::size_t i = 0; i < kIemsiOptions.size(); ++i) {
    if (options.find(kIemsiOptions[i]) != std::string::npos) {
      r.DefaultIEMSI[i] = true;
      any = true;
    }
  }
  if (report == nullptr) return;
  report->repetition = Repetition::kAddsUp;
  if (!any) NoteIgnored(report, ValueOrNone(value) + " holds no IEMSI option");
}

// What a Color line's words became: missing ones and those that are no
// number 0, larger ones their low 8 bits.
void NoteColors(LineReport* report, const std::vector<std::string_view>& words) {
  constexpr std::size_t kNumbers = 2 * kColorItems;
  const std::size_t given = std::min(words.size(), kNumbers);
  if (given < kNumbers) {
    NoteChange(report, "only " + std::to_string(given) + " of " + std::to_string(kNumbers) +
                           " colour numbers: the rest 0");
  }
  const auto first = [&words, given](auto&& bad) {
    return std::find_if(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(given), bad);
  };
  const auto noNumber = first([](std::string_view w) { return !ParseNumber(w); });
  if (noNumber != words.begin() + static_cast<std::ptrdiff_t>(given)) {
    NoteChange(report, Quoted(*noNumber) + " is no colour number: 0");
  }
  const auto tooLarge = first([](std::string_view w) {
    const auto n = ParseNumber(w);
    return n && static_cast<std::uint8_t>(*n) != *n;
  });
  if (tooLarge != words.begin() + static_cast<std::ptrdiff_t>(given)) {
    const std::int32_t n = *ParseNumber(*tooLarge);
    NoteChange(report, std::to_string(n) + " does not fit a colour: " +
                           std::to_string(static_cast<std::uint8_t>(n)));
  }
}

// Foreground and background of the 18 items in turn; missing words give 0.
void SetColor(Record& r, std::string_view value, LineReport* report) {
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
  if (report) NoteColors(report, words);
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

constexpr std::size_t kLongestKeyword = [] {
  std::size_t longest = 0;
  for (const KeywordRule& rule : kKeywordRules) longest = std::max(longest, rule.keyword.size());
  return longest;
}();

// Why a line with a keyword that is not in the table is skipped.
void NoteNotKnown(LineReport* report, std::string_view upperKeyword, bool disabled) {
  const bool plainWord = std::all_of(upperKeyword.begin(), upperKeyword.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  });
  report->outcome = LineOutcome::kUnplaceable;
  if (disabled) {
    report->note = "a disabled line other than ;;Nodedata";
  } else if (upperKeyword.starts_with("%TASK")) {
    report->note = "a task condition";
  } else if (!plainWord) {
    report->note = "no keyword (a keyword ends at a blank, a tab or \";\")";
  } else {
    report->outcome = LineOutcome::kUnknownKeyword;
    report->note = "unknown keyword";
  }
}

// Observed is false on the reader's usual path: the line then touches
// nothing but the record's fields, and report is null.
template <bool Observed>
void ApplyLine(Record& record, std::string_view rawLine, LineReport* report) {
  static const RuleTable rules;
  const KeywordSplit split = SplitKeyword(TrimLeft(rawLine));
  if (split.keyword.empty()) return;
  if constexpr (Observed) {
    report->keyword = std::string(split.disabled ? ";;" : "") + std::string(split.keyword);
  }
  // The keyword in upper case, with its ";;" mark, built without allocating:
  // this runs for every line of the file. A longer one is no keyword.
  char upper[kLongestKeyword];
  std::size_t length = 0;
  if (split.disabled) {
    upper[length++] = ';';
    upper[length++] = ';';
  }
  const KeywordRule* rule = nullptr;
  if (split.keyword.size() <= sizeof upper - length) {
    for (const char c : split.keyword) {
      upper[length++] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    rule = rules.Find({upper, length});
  }
  if constexpr (Observed) {
    if (rule == nullptr) {
      NoteNotKnown(report, UpperCase(split.keyword), split.disabled);
      return;
    }
    report->outcome = LineOutcome::kTaken;
    report->setting = rule->keyword;
  } else {
    if (rule == nullptr) return;
  }
  rule->apply(record, split.rest, report);
}

// The loop over the lines, once without an observer (the usual path, kept
// free of the reports) and once with one.
template <bool Observed>
bool ReadLines(ConfigRecord& record, LineSource& source,
               const std::function<void(long lineNumber)>& onLine, ReadObserver* observer) {
  std::string line;
  long lineNumber = 0;
  while (source.ReadLine(line)) {
    ++lineNumber;
    if (onLine) onLine(lineNumber);
    if constexpr (Observed) {
      LineReport report;
      report.lineNumber = lineNumber;
      report.line = line;
      report.lineCut = source.lastLineCut();
      ApplyLine<true>(record, line, &report);
      observer->OnLine(report);
    } else {
      ApplyLine<false>(record, line, nullptr);
    }
  }
  return !source.failed();
}

}  // namespace

bool ReadConfiguration(ConfigRecord& record, LineSource& source,
                       const std::function<void(long lineNumber)>& onLine,
                       ReadObserver* observer) {
  return observer != nullptr ? ReadLines<true>(record, source, onLine, observer)
                             : ReadLines<false>(record, source, onLine, nullptr);
}

}  // namespace tvr
