#pragma once
// Text functions shared by the readers and writers of every control file:
// keyword and value of a control-file line (";" starts a comment, ";;" marks
// a disabled command that is still recognised), blank-separated words,
// padding, and the number syntax of the control files.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tvr {

// The functions that run for every line of a file are defined here, so that
// a reader's loop can have them inlined.

inline bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }
// Word separators: blank, tab and the character 255 (a non-breaking blank).
inline bool IsWordSeparator(char c) {
  return IsBlankOrTab(c) || static_cast<unsigned char>(c) == 0xFF;
}

// A keyword ends at a blank, a tab or the ";" of a comment.
inline bool IsKeywordEnd(char c) { return IsBlankOrTab(c) || c == ';'; }

// The text without leading blanks and tabs.
inline std::string_view TrimLeft(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlankOrTab(text[i])) ++i;
  text.remove_prefix(i);
  return text;
}
// The text without the blanks and tabs at its end.
inline std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && IsBlankOrTab(text.back())) text.remove_suffix(1);
  return text;
}

// A line split once into what LineKeyword and LineRest give, without
// copying: for readers that look at every line of a file.
struct KeywordSplit {
  bool disabled = false;      // the keyword carries the ";;" mark
  std::string_view keyword;   // without the mark; empty for a comment line
  std::string_view rest;      // as LineRest
};

// A ";;" mark and the blanks behind it are taken off; what follows is a
// keyword unless it is another ";" (then the line is a comment). The keyword
// ends at a blank, a tab or ";".
inline KeywordSplit SplitKeyword(std::string_view line) {
  KeywordSplit split;
  if (line.starts_with(";;")) {
    line = TrimLeft(line.substr(2));
    split.disabled = !line.starts_with(';');
  }
  std::size_t end = 0;
  if (!line.starts_with(';')) {
    while (end < line.size() && !IsKeywordEnd(line[end])) ++end;
  }
  split.keyword = line.substr(0, end);
  split.rest = TrimLeft(line.substr(end));
  return split;
}

// The keyword: the run up to the first blank, tab or ";". A comment line has
// none; a disabled command gives ";;" and its keyword. Case is kept.
std::string LineKeyword(std::string_view line);

// What follows the keyword, leading blanks and tabs removed; a comment and
// trailing blanks stay part of it.
std::string_view LineRest(std::string_view line);

// The value after the keyword without its comment and trailing blanks.
std::string_view LineValue(std::string_view line);

// Tabs become blanks and every run of blanks becomes one blank.
std::string CollapseBlanks(std::string_view text);

// Word n (from 1) of a text whose words are separated by runs of blanks, tabs
// or the character 255; "" when there is no such word. A text that begins
// with a separator has an empty first word.
std::string WordAt(std::string_view text, int n);
// The same word as a view into text, for readers that look at many lines.
std::string_view WordView(std::string_view text, int n);
// Word 1 as WordView gives it, found inline: numbers are mostly the first word.
inline std::string_view FirstWord(std::string_view text) {
  std::size_t end = 0;
  while (end < text.size() && !IsWordSeparator(text[end])) ++end;
  return text.substr(0, end);
}
// All words at once, numbered as WordAt numbers them (word n is element
// n - 1; an empty first word is an empty element): for a line of many words.
std::vector<std::string_view> Words(std::string_view text);
// Words 1 to words.size() into words without allocating, a missing word
// empty; returns the number of the last word found (at most words.size()),
// which is how many of them Words would give.
std::size_t WordsInto(std::string_view text, std::span<std::string_view> words);

// The characters that separate words in a value and that a field written as
// one word must therefore never hold (tabs cannot be typed).
inline constexpr std::string_view kWordSeparators = " \xFF";

// The number of words before the first empty one.
int WordCount(std::string_view text);

// Words n, n + 1, ... up to the first empty one, joined by single blanks.
std::string WordsFrom(std::string_view text, int n);

// The text cut to a field of capacity characters, then without the blanks
// and tabs at its end. A value written at the end of a line must be cut this
// way round: a blank left at the cut would be dropped by the next read, and
// the second save would write another file than the first.
std::string_view CutToField(std::string_view text, std::size_t capacity);

// Letters a-z become A-Z; every other byte stays.
std::string UpperCase(std::string_view text);

// Blanks appended (PadRight) or put in front (PadLeft) up to n characters;
// a longer text is returned unchanged.
std::string PadRight(std::string_view text, int n);
std::string PadLeft(std::string_view text, int n);

// The text cut to n characters.
std::string_view Truncate(std::string_view text, int n);

// The number in decimal, with a "0" in front when that is one character.
std::string TwoDigits(long number);

// A signed 32-bit number: leading blanks, an optional "+" or "-", then decimal
// digits or "$" and hexadecimal digits, and nothing else. Returns nothing for
// any other text, and for a number that does not fit in 32 bits.
std::optional<std::int32_t> ParseNumber(std::string_view text);

// ParseNumber for every form; ParseNumber itself takes the usual few decimal
// digits inline, where its answer can stay in registers.
std::optional<std::int32_t> ParseAnyNumber(std::string_view text);

inline std::optional<std::int32_t> ParseNumber(std::string_view text) {
  // Nine decimal digits always fit.
  if (!text.empty() && text.size() <= 9) {
    std::int32_t value = 0;
    std::size_t digits = 0;
    for (; digits < text.size(); ++digits) {
      const unsigned digit = static_cast<unsigned char>(text[digits]) - unsigned{'0'};
      if (digit > 9) break;
      value = value * 10 + static_cast<std::int32_t>(digit);
    }
    if (digits == text.size()) return value;
  }
  return ParseAnyNumber(text);
}

// A number narrowed to a 16-bit field: the low 16 bits, as signed.
constexpr std::int16_t Low16(std::int32_t value) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(value)));
}

}  // namespace tvr
