#include "config/config_reader.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "config/keyword_table.h"
#include "ui/line_functions.h"

namespace tvr {
namespace {

using Record = ConfigRecord;

class ListFill;

// What a known keyword does with the value of its line (the text after the
// keyword, comment and trailing blanks included). report is null unless an
// observer listens; then the rule says there what became of the value. A
// list line finds its list's first free slot through fill.
using ApplyValue = void (*)(Record&, std::string_view value, LineReport* report, ListFill& fill);

struct KeywordRule {
  std::string_view keyword;  // upper case, as compared
  ApplyValue apply;
};

std::optional<std::int32_t> FirstWordNumber(std::string_view value) {
  return ParseNumber(FirstWord(value));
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

// Each list of the record gets a number the first time a line names it, so
// that its place in ListFill is found without a search.
std::size_t NewListNumber() {
  static std::atomic<std::size_t> lists{0};
  return lists++;
}

template <auto List>
std::size_t ListNumber() {
  static const std::size_t number = NewListNumber();
  return number;
}

// Where the first free slot of each list may be. The reader fills a list
// from the front and empties no slot, so the slots before that place stay
// used, and a list line need not look at them again: without it, every line
// of a long file whose list is full would walk the whole list.
class ListFill {
 public:
  template <auto List>
  std::size_t& FirstCandidate() {
    const std::size_t number = ListNumber<List>();
    if (number >= firstCandidates_.size()) firstCandidates_.resize(number + 1, 0);
    return firstCandidates_[number];
  }

 private:
  std::vector<std::size_t> firstCandidates_;  // by list number: a dozen lists
};

// A list line goes into the first unused slot; a line that would leave its
// slot unused (or finds the list full) changes nothing.
template <auto List, class Slot>
ListAdd AddToList(Record& r, Slot&& value, ListFill& fill) {
  auto& list = r.*List;
  if (!IsSlotUsed(value)) return ListAdd::kUnused;
  std::size_t& first = fill.FirstCandidate<List>();
  for (; first < list.size(); ++first) {
    if (!IsSlotUsed(list[first])) {
      list[first++] = std::move(value);
      return ListAdd::kAdded;
    }
  }
  return ListAdd::kFull;
}

// True when the list has no free slot left, so that a line for it can
// change nothing. Without an observer, such a line is not even taken apart:
// in a long file most list lines come after their list has filled up.
template <auto List>
bool NothingToAdd(Record& r, ListFill& fill, const LineReport* report) {
  if (report != nullptr) return false;
  const auto& list = r.*List;
  std::size_t& first = fill.FirstCandidate<List>();
  while (first < list.size() && IsSlotUsed(list[first])) ++first;
  return first == list.size();
}

// --- Generic kinds: the keyword's field is the template argument ---

// The keyword alone switches on; nothing in the file switches off.
template <auto Field>
void SetSwitch(Record& r, std::string_view, LineReport* report, ListFill&) {
  r.*Field = true;
  if (report) report->repetition = Repetition::kAddsUp;
}

template <auto Field>
void SetText(Record& r, std::string_view value, LineReport* report, ListFill&) {
  r.*Field = value;
  if (report) NoteCut<CapacityOf<decltype(r.*Field)>>(report, {}, value);
}

// Word 1 as a number; not a number unsets the field.
template <auto Field>
void SetNumber16(Record& r, std::string_view value, LineReport* report, ListFill&) {
  const auto n = FirstWordNumber(value);
  r.*Field = n ? Low16(*n) : std::int16_t{-1};
  if (report) NoteNumber(report, FirstWord(value), n, r.*Field, r.*Field);
}

template <auto Field>
void SetNumber32(Record& r, std::string_view value, LineReport* report, ListFill&) {
  const auto n = FirstWordNumber(value);
  r.*Field = n.value_or(-1);
  if (report) NoteNumber(report, FirstWord(value), n, r.*Field, r.*Field);
}

template <auto Field>
void AddText(Record& r, std::string_view value, LineReport* report, ListFill& fill) {
  if (NothingToAdd<Field>(r, fill, report)) return;
  const ListAdd result = AddToList<Field>(r, Text70(value), fill);
  if (report == nullptr) return;
  report->repetition = Repetition::kAddsUp;
  NoteListAdd(report, result, (r.*Field).size(), "no value");
  if (result == ListAdd::kAdded) NoteCut<Text70::kCapacity>(report, {}, value);
}

template <std::size_t Key>
void SetKeySF(Record& r, std::string_view value, LineReport* report, ListFill&) {
  r.KeySF[Key - 1] = value;
  if (report) NoteCut<Text70::kCapacity>(report, {}, value);
}

// "title,command"; without a comma the whole value is the command.
template <std::size_t Key>
void SetKeyF(Record& r, std::string_view value, LineReport* report, ListFill&) {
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

void SetComPort(Record& r, std::string_view value, LineReport* report, ListFill&) {
  const auto n = FirstWordNumber(value);
  const std::int16_t port = Low16(n.value_or(0));
  r.ComPort = (port < 0 || port > 16) ? std::int16_t{0} : port;
  if (report) NoteNumber(report, FirstWord(value), n, port, r.ComPort, "is outside 0 to 16");
}

// A Baudrate that is no number (a macro, say) keeps the speed read before.
void SetBaudrate(Record& r, std::string_view value, LineReport* report, ListFill&) {
  if (const auto n = FirstWordNumber(value)) {
    r.Baudrate = *n;
  } else if (report) {
    NoteIgnored(report, Quoted(FirstWord(value)) + " is no number, the speed read before stays");
  }
}

void SetUseFifo(Record& r, std::string_view value, LineReport* report, ListFill&) {
  const auto n = FirstWordNumber(value);
  const std::int16_t size = n ? Low16(*n) : std::int16_t{-1};
  r.UseFifo = (size == 1 || size == 4 || size == 8 || size == 14) ? size : std::int16_t{-1};
  if (report) NoteNumber(report, FirstWord(value), n, size, r.UseFifo, "is not 1, 4, 8 or 14");
}

template <auto Field>
void SetBufferSize(Record& r, std::string_view value, LineReport* report, ListFill&) {
  const auto n = FirstWordNumber(value);
  const std::int16_t size = n ? Low16(*n) : std::int16_t{-1};
  r.*Field = (size < 1 || size > 16384) ? std::int16_t{-1} : size;
  if (report) NoteNumber(report, FirstWord(value), n, size, r.*Field, "is outside 1 to 16384");
}

template <auto Field>
void SetErrorlevel(Record& r, std::string_view value, LineReport* report, ListFill&) {
  const auto n = FirstWordNumber(value);
  const std::int16_t level = n ? Low16(*n) : std::int16_t{-1};
  r.*Field = level > 255 ? std::int16_t{-1} : level;
  if (report) NoteNumber(report, FirstWord(value), n, level, r.*Field, "is above 255");
}

// --- Lists with several parts ---

void AddExternalMail(Record& r, std::string_view value, LineReport* report, ListFill& fill) {
  if (NothingToAdd<&Record::ExternalMail>(r, fill, report)) return;
  std::array<std::string_view, 2> words;
  WordsInto(value, words);
  ExternalMailSlot slot;
  slot.text = words[0];
  const std::string_view level = words[1];
  const auto n = ParseNumber(level);
  const std::int16_t errorlevel = Low16(n.value_or(0));
  slot.errorlevel = errorlevel;
  const ListAdd result = AddToList<&Record::ExternalMail>(r, std::move(slot), fill);
  if (report == nullptr) return;
  report->repetition = Repetition::kAddsUp;
  NoteListAdd(report, result, r.ExternalMail.size(), "no string");
  if (result != ListAdd::kAdded) return;
  NoteCut<decltype(slot.text)::kCapacity>(report, "the string", words[0]);
  if (!n) {
    NoteChange(report, level.empty() ? std::string("no errorlevel: 0")
                                     : "errorlevel " + Quoted(level) + " is no number: 0");
  } else if (errorlevel != *n) {
    NoteNumber(report, level, n, errorlevel, errorlevel);
  }
}

void AddFlagTrans(Record& r, std::string_view value, LineReport* report, ListFill& fill) {
  if (NothingToAdd<&Record::FlagTrans>(r, fill, report)) return;
  std::array<std::string_view, 3> words;
  WordsInto(value, words);
  FlagTransSlot slot;
  slot.flag = words[0];
  slot.prefix = words[1];
  slot.suffix = words[2];
  const ListAdd result = AddToList<&Record::FlagTrans>(r, std::move(slot), fill);
  if (report == nullptr) return;
  report->repetition = Repetition::kAddsUp;
  NoteListAdd(report, result, r.FlagTrans.size(), "no flag");
  if (result != ListAdd::kAdded) return;
  NoteCut<decltype(slot.flag)::kCapacity>(report, "the flag", words[0]);
  NoteCut<decltype(slot.prefix)::kCapacity>(report, "the prefix", words[1]);
  NoteCut<decltype(slot.suffix)::kCapacity>(report, "the suffix", words[2]);
}

constexpr std::string_view kZoneZero = "the address has zone 0";

// The comment and the trailing blanks go before the address is taken: the
// node is read from at most five characters after the "/", and a trailing
// blank or comment inside them would turn the node into 0.
void AddAka(Record& r, std::string_view value, LineReport* report, ListFill& fill) {
  if (NothingToAdd<&Record::AKA>(r, fill, report)) return;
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
  const ListAdd result = AddToList<&Record::AKA>(r, std::move(slot), fill);
  if (report == nullptr) return;
  report->repetition = Repetition::kAddsUp;
  NoteListAdd(report, result, r.AKA.size(), kZoneZero);
  if (result == ListAdd::kAdded) NoteCut<decltype(slot.domain)::kCapacity>(report, "the domain", domain);
}

// NODEDATA adds an active slot, ";;NODEDATA" an inactive one.
template <bool Active>
void AddNodedata(Record& r, std::string_view value, LineReport* report, ListFill& fill) {
  if (NothingToAdd<&Record::Nodedata>(r, fill, report)) return;
  std::array<std::string_view, 4> words;
  WordsInto(value, words);
  NodedataSlot slot;
  slot.active = Active;
  slot.address = ParseAddress(words[0]);
  slot.password = words[1];
  slot.phone = words[2];
  slot.flags = words[3];
  const ListAdd result = AddToList<&Record::Nodedata>(r, std::move(slot), fill);
  if (report == nullptr) return;
  report->repetition = Repetition::kAddsUp;
  NoteListAdd(report, result, r.Nodedata.size(), kZoneZero);
  if (result != ListAdd::kAdded) return;
  NoteCut<decltype(slot.password)::kCapacity>(report, "the password", words[1]);
  NoteCut<decltype(slot.phone)::kCapacity>(report, "the phone", words[2]);
  NoteCut<decltype(slot.flags)::kCapacity>(report, "the flags", words[3]);
}

// --- Keywords with their own syntax ---

void SetFosDebugline(Record& r, std::string_view value, LineReport* report, ListFill&) {
  if (value.empty()) {
    r.FosDebugline = 1;
  } else if (UpperCase(value) == "LAST") {
    r.FosDebugline = 2;
  } else if (report) {
    NoteIgnored(report, Quoted(value) + " is neither empty nor LAST");
  }
}

void SetFosDbglineChar(Record& r, std::string_view value, LineReport* report, ListFill&) {
  r.FosDbglineChar = value.size() == 1 ? value[0] : '\0';
  if (report && value.size() != 1) {
    NoteChange(report, (value.empty() ? std::string("no character")
                                      : Quoted(value) + " is not one character") +
                           ": none");
  }
}

void SetMinDrvSpace(Record& r, std::string_view value, LineReport* report, ListFill&) {
  DriveSpaceSlot* slot = value.empty() ? nullptr : DriveSpaceFor(r, value[0]);
  if (slot == nullptr) {
    if (report) NoteIgnored(report, Quoted(FirstWord(value)) + " names no drive C to Z");
    return;
  }
  const std::string_view count = WordView(value, 2);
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

void SetCurrency(Record& r, std::string_view value, LineReport* report, ListFill&) {
  std::array<std::string_view, 4> words;
  WordsInto(value, words);
  const auto [decimal, thousands, divisor, digits] = words;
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
void AddLogLetters(Record& r, std::string_view value, LineReport* report, ListFill&) {
  for (char c : value) (r.*Field).Add(c);
  if (report) NoteNoLogLetters(report, value);
}

void AddScreenLogLetters(Record& r, std::string_view value, LineReport* report, ListFill&) {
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

void SetEnvironment(Record& r, std::string_view value, LineReport* report, ListFill&) {
  const std::string name = UpperCase(value);
  r.Environment = kEnvironmentAutodetect;
  for (const NamedValue& environment : kEnvironments) {
    if (name == environment.name) r.Environment = environment.value;
  }
  if (report && r.Environment == kEnvironmentAutodetect) {
    NoteChange(report, ValueOrNone(value) + " names no environment: autodetect");
  }
}

void SetSliceDuringTransfer(Record& r, std::string_view value, LineReport* report, ListFill&) {
  r.SliceDuringTransfer = UpperCase(value) == "DYNAMIC" ? 2 : 1;
  // A comment behind the bare keyword is no value.
  if (report && r.SliceDuringTransfer == 1 && !WithoutComment(value).empty()) {
    NoteChange(report, Quoted(value) + " is not dynamic: on without it");
  }
}

void SetScreenBlank(Record& r, std::string_view value, LineReport* report, ListFill&) {
  const auto n = FirstWordNumber(value);
  r.ScreenBlank = Low16(n.value_or(-1));
  if (r.ScreenBlank > 0 && UpperCase(WordView(value, 2)) == "BLANK") r.ScreenBlankBlank = true;
  if (report) NoteNumber(report, FirstWord(value), n, r.ScreenBlank, r.ScreenBlank);
}

void SetVideoMode(Record& r, std::string_view value, LineReport* report, ListFill&) {
  r.VideoMode = value == "25" ? 1 : value == "43/50" ? 2 : 0;
  if (report && r.VideoMode == 0) {
    NoteChange(report, ValueOrNone(value) + " is neither 25 nor 43/50: unset");
  }
}

// Each option name switches on wherever it occurs, also inside a longer word.
void AddDefaultIemsi(Record& r, std::string_view value, LineReport* report, ListFill&) {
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
void NoteColors(LineReport* report, std::span<const std::string_view> words) {
  constexpr std::size_t kNumbers = 2 * kColorItems;
  const std::size_t given = words.size();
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
void SetColor(Record& r, std::string_view value, LineReport* report, ListFill&) {
  std::array<std::string_view, 2 * kColorItems> words;
  const std::size_t given = WordsInto(value, words);
  const auto number = [&words](std::size_t n) {
    return static_cast<std::uint8_t>(ParseNumber(words[n - 1]).value_or(0));
  };
  for (std::size_t i = 0; i < kColorItems; ++i) {
    r.Color[i].foreground = number(2 * i + 1);
    r.Color[i].background = number(2 * i + 2);
  }
  r.colourState = kColorTableInUse;
  if (report) NoteColors(report, std::span(words).first(given));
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

// The keywords of the rules, in the rules' order, for the table that finds
// a line's rule: one hash and a compare or two, however many keywords there
// are.
constexpr auto kRuleKeywords = [] {
  std::array<std::string_view, std::size(kKeywordRules)> keywords{};
  for (std::size_t i = 0; i < keywords.size(); ++i) keywords[i] = kKeywordRules[i].keyword;
  return keywords;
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
void ApplyLine(Record& record, std::string_view rawLine, std::size_t readable, LineReport* report,
               ListFill& fill) {
  static const KeywordTable rules(kRuleKeywords);
  const KeywordTable::Match match = rules.Find(rawLine, readable);
  const KeywordSplit& split = match.line;
  if (split.keyword.empty()) return;
  const KeywordRule* rule = match.index >= 0 ? &kKeywordRules[match.index] : nullptr;
  if constexpr (Observed) {
    report->keyword = std::string(split.disabled ? ";;" : "") + std::string(split.keyword);
    if (rule == nullptr) {
      NoteNotKnown(report, UpperCase(split.keyword), split.disabled);
      return;
    }
    report->outcome = LineOutcome::kTaken;
    report->setting = rule->keyword;
  } else {
    if (rule == nullptr) return;
  }
  rule->apply(record, split.rest, report, fill);
}

// The loop over the lines, once without an observer (the usual path, kept
// free of the reports) and once with one.
template <bool Observed>
bool ReadLines(ConfigRecord& record, LineSource& source,
               const std::function<void(long lineNumber)>& onLine, ReadObserver* observer) {
  std::string_view line;
  long lineNumber = 0;
  ListFill fill;
  while (source.NextLine(line)) {
    ++lineNumber;
    if (onLine) onLine(lineNumber);
    if constexpr (Observed) {
      LineReport report;
      report.lineNumber = lineNumber;
      report.line = line;
      report.lineCut = source.lastLineCut();
      ApplyLine<true>(record, line, source.readableFromLine(), &report, fill);
      observer->OnLine(report);
    } else {
      ApplyLine<false>(record, line, source.readableFromLine(), nullptr, fill);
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
