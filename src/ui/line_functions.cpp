/*
 * Takes lines of text apart into keyword, value and words, and pads, cuts and parses fields. The
 * keyword functions rest on SplitKeyword and the word functions on VisitWords, whose numbering
 * makes word 1 empty when a text begins with a separator. WordCount and WordsFrom stop at the
 * first empty word, so WordCount gives 0 for such a text. Results of type string_view point into
 * the caller's text and must not outlive it.
 */
#include "ui/line_functions.h"

namespace tvr {
namespace {

constexpr std::string_view kDisabledMark = ";;";

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Blanks between the mark and the keyword are lost: ";;  Foo bar" gives ";;Foo".
std::string LineKeyword(std::string_view line) {
  const KeywordSplit split = SplitKeyword(line);
  if (!split.disabled) return std::string(split.keyword);
  return std::string(kDisabledMark) + std::string(split.keyword);
}

std::string_view LineRest(std::string_view line) { return SplitKeyword(line).rest; }

std::string_view LineValue(std::string_view line) {
  std::string_view value = LineRest(line);
  // Without a ";" find gives npos and substr keeps everything. From "Key abc ; note" the rest "abc
  // ; note" is cut to "abc " and then to "abc".
  value = value.substr(0, value.find(';'));
  while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
  return value;
}

std::string CollapseBlanks(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    if (c == '\t') c = ' ';
    // Compares with the last character written, not read, so tabs already turned into blanks
    // count. A run at the start or end shrinks to one blank but does not vanish.
    if (c == ' ' && !result.empty() && result.back() == ' ') continue;
    result += c;
  }
  return result;
}

namespace {

// Calls visit(n, word) for the words of text in order (an empty word is not
// visited) until it returns false.
template <class Visit>
void VisitWords(std::string_view text, Visit visit) {
  // Each run of separators raises the number, even one at the very start: " a  b" visits "a" as
  // word 2 and "b" as word 3.
  int word = 1;
  std::size_t i = 0;
  while (i < text.size()) {
    if (IsWordSeparator(text[i])) {
      while (i < text.size() && IsWordSeparator(text[i])) ++i;
      ++word;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && !IsWordSeparator(text[end])) ++end;
    if (!visit(word, text.substr(i, end - i))) return;
    i = end;
  }
}

}  // namespace

std::string_view WordView(std::string_view text, int n) {
  std::string_view found;
  if (n < 1) return found;
  VisitWords(text, [&](int word, std::string_view w) {
    if (word == n) found = w;
    // Ends the scan once word n is reached or passed. Passing happens for n = 1 in a text that
    // begins with a separator, and found then stays empty.
    return word < n;
  });
  return found;
}

std::string WordAt(std::string_view text, int n) { return std::string(WordView(text, n)); }

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  VisitWords(text, [&words](int word, std::string_view w) {
    // Changes the size only when the first visited word is number 2; it then adds the empty
    // element that stands for word 1.
    words.resize(static_cast<std::size_t>(word - 1));
    words.push_back(w);
    return true;
  });
  return words;
}

std::size_t WordsInto(std::string_view text, std::span<std::string_view> words) {
  // Cleared first, because VisitWords reports no missing words and old views would otherwise
  // remain.
  for (std::string_view& word : words) word = {};
  std::size_t found = 0;
  VisitWords(text, [&words, &found](int word, std::string_view w) {
    const auto n = static_cast<std::size_t>(word);
    if (n > words.size()) return false;
    words[n - 1] = w;
    found = n;
    return true;
  });
  return found;
}

int WordCount(std::string_view text) {
  int count = 0;
  while (!WordAt(text, count + 1).empty()) ++count;
  return count;
}

std::string WordsFrom(std::string_view text, int n) {
  std::string words;
  for (std::string word = WordAt(text, n); !word.empty(); word = WordAt(text, ++n)) {
    if (!words.empty()) words += ' ';
    words += word;
  }
  return words;
}

// "abc def" with capacity 4 is cut to "abc " and then trimmed to "abc".
std::string_view CutToField(std::string_view text, std::size_t capacity) {
  return TrimRight(text.substr(0, capacity));
}

std::string UpperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

std::string PadRight(std::string_view text, int n) {
  std::string result(text);
  if (n > 0 && result.size() < static_cast<std::size_t>(n)) result.resize(static_cast<std::size_t>(n), ' ');
  return result;
}

std::string PadLeft(std::string_view text, int n) {
  if (n <= 0 || text.size() >= static_cast<std::size_t>(n)) return std::string(text);
  return std::string(static_cast<std::size_t>(n) - text.size(), ' ') + std::string(text);
}

std::string_view Truncate(std::string_view text, int n) {
  if (n <= 0) return {};
  return text.substr(0, static_cast<std::size_t>(n));
}

// 7 gives "07" and 12 stays "12"; a minus sign counts as a character, so -5 stays "-5".
std::string TwoDigits(long number) {
  std::string text = std::to_string(number);
  if (text.size() == 1) text.insert(text.begin(), '0');
  return text;
}

// The sign comes before the "$": "-$10" gives -16. A sign or "$" with nothing behind it is no
// number.
std::optional<std::int32_t> ParseAnyNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  if (i == text.size()) return std::nullopt;

  // Hexadecimal may use all 32 bits (as two's complement); decimal must fit
  // the signed range with its sign.
  const std::uint64_t limit = base == 16 ? 0xFFFFFFFFull
                              : negative ? 0x80000000ull
                                         : 0x7FFFFFFFull;
  std::uint64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i]);
    // DigitValue also knows the letters a to f, so the comparison with base is what refuses them
    // in a decimal number.
    if (digit < 0 || digit >= base) return std::nullopt;
    magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    // Checked after every digit, so magnitude never grows large enough to overflow its 64 bits.
    if (magnitude > limit) return std::nullopt;
  }
  std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
  // Negating the unsigned bits also works for -2147483648, whose magnitude 0x80000000 has no
  // positive signed counterpart. "$FFFFFFFF" without a sign gives -1.
  if (negative) bits = ~bits + 1u;
  return static_cast<std::int32_t>(bits);
}

}  // namespace tvr
