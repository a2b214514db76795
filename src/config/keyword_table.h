#pragma once
// The keywords a reader knows, and the look-up of a line's keyword among
// them, case-insensitively. The main configuration reader does this for every
// line of a file, so the line is neither copied nor upper-cased: its keyword
// is found, hashed and compared where it lies, sixteen bytes at a time where
// the machine allows. The look-up is defined here so that the reader's loop
// can have it inlined.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "ui/line_functions.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tvr {

class KeywordTable {
 public:
  // keywords in upper case, each once and of 1 to 255 characters; a ";;" in
  // front names the disabled form of a keyword. Their characters must outlive
  // the table.
  explicit KeywordTable(std::span<const std::string_view> keywords);

  // The line taken apart as SplitKeyword takes it once its leading blanks
  // are passed over, and its keyword's place.
  struct Match {
    KeywordSplit line;
    int index = -1;  // of the keyword in the table's list; -1 for none known
  };
  // readable says how many bytes from the line's start may be read, its own
  // and those after it (LineSource::readableFromLine): the more, the more of
  // the line is looked at sixteen bytes at a time.
  Match Find(std::string_view line, std::size_t readable) const;
  Match Find(std::string_view line) const { return Find(line, line.size()); }

 private:
  static constexpr std::size_t kSlotBits = 9;
  static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;  // at least twice the keywords
  static constexpr std::size_t kHeadLength = 16;

  // The first sixteen bytes of a keyword in upper case, zeros after its end:
  // what is hashed and compared first.
  struct Head {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
  };
  // The table's slots hold the keywords themselves, so that looking one up
  // costs a single load after the hash; a slot of length 0 is empty.
  struct Entry {
    Head head;
    const char* keyword = nullptr;  // without the ";;" mark, for bytes past the head
    std::uint8_t length = 0;
    bool disabled = false;
    std::int16_t index = 0;
  };

  static char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

  static Head HeadOf(const char* keyword, std::size_t length) {
    char bytes[kHeadLength] = {};
    for (std::size_t i = 0; i < std::min(length, kHeadLength); ++i) bytes[i] = Upper(keyword[i]);
    Head head;
    std::memcpy(&head.low, bytes, sizeof head.low);
    std::memcpy(&head.high, bytes + sizeof head.low, sizeof head.high);
    return head;
  }

  // Multiplied by odd constants and folded: every byte of the head, the
  // length and the mark reach the top bits, which pick the slot.
  static std::size_t SlotOf(Head head, std::size_t length, bool disabled) {
    const std::uint64_t mixed = head.low * 0x9E3779B97F4A7C15ull ^ head.high * 0xC2B2AE3D27D4EB4Full ^
                                (length * 2 + (disabled ? 1 : 0)) * 0x165667B19E3779F9ull;
    return static_cast<std::size_t>(mixed >> (64 - kSlotBits));
  }

  // The keyword that starts at start, of which available bytes belong to the
  // line and readable may be read: its length and head, and where the rest
  // after it begins (its blanks and tabs passed over).
  struct Taken {
    std::size_t length;
    std::size_t restStart;
  };
  static Taken TakeKeyword(const char* start, std::size_t available, std::size_t readable,
                           Head& head);

  std::array<Entry, kSlots> slots_{};
};

[[gnu::always_inline]] inline KeywordTable::Taken KeywordTable::TakeKeyword(
    const char* start, std::size_t available, std::size_t readable, Head& head) {
#if defined(__SSE2__)
  // Sixteen bytes at once, where they may be read: where the keyword ends,
  // its head, and mostly where the rest begins. Bytes past the line's end
  // may be among them; they count for nothing.
  if (readable >= kHeadLength) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(start));
    const __m128i blanks = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' ')),
                                        _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t')));
    const unsigned blankMask = static_cast<unsigned>(_mm_movemask_epi8(blanks));
    const unsigned endMask =
        blankMask | static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(';'))));
    const std::size_t length = std::min(
        available, endMask != 0 ? static_cast<std::size_t>(__builtin_ctz(endMask)) : kHeadLength);
    if (length < kHeadLength) {
      // a to z: above 'a' - 1 and below 'z' + 1 as signed bytes (those from
      // 128 on are negative, so never letters); then zeros from the end.
      const __m128i lower = _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8('a' - 1)),
                                          _mm_cmplt_epi8(bytes, _mm_set1_epi8('z' + 1)));
      const __m128i upper = _mm_sub_epi8(bytes, _mm_and_si128(lower, _mm_set1_epi8('a' - 'A')));
      const __m128i places = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
      const __m128i headBytes =
          _mm_and_si128(upper, _mm_cmplt_epi8(places, _mm_set1_epi8(static_cast<char>(length))));
      head.low = static_cast<std::uint64_t>(_mm_cvtsi128_si64(headBytes));
      head.high = static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(headBytes, headBytes)));
      // The blanks after the keyword, as far as the sixteen bytes show them.
      const unsigned notBlank = ~blankMask >> length;  // bit 16 - length on is set
      std::size_t restStart = std::min(available, length + static_cast<std::size_t>(__builtin_ctz(notBlank)));
      if (restStart == kHeadLength) {
        while (restStart < available && IsBlankOrTab(start[restStart])) ++restStart;
      }
      return {length, restStart};
    }
  }
#else
  (void)readable;
#endif
  // A keyword of sixteen bytes or more, or one near the end of what may be
  // read, is taken byte by byte.
  std::size_t length = 0;
  while (length < available && !IsKeywordEnd(start[length])) ++length;
  head = HeadOf(start, length);
  std::size_t restStart = length;
  while (restStart < available && IsBlankOrTab(start[restStart])) ++restStart;
  return {length, restStart};
}

// Inlined even where the compiler would rather not: the reader calls it for
// every line.
[[gnu::always_inline]] inline KeywordTable::Match KeywordTable::Find(std::string_view line,
                                                                   std::size_t readable) const {
  const char* text = line.data();
  const std::size_t n = line.size();
  Match match;
  // Most lines begin with their keyword; blanks before it, a ";;" mark and
  // comments take the longer way.
  std::size_t i = 0;
  while (i < n && IsBlankOrTab(text[i])) ++i;
  if (i == n) return match;
  if (text[i] == ';') {
    if (i + 1 == n || text[i + 1] != ';') return match;  // a comment
    i += 2;
    while (i < n && IsBlankOrTab(text[i])) ++i;
    if (i == n || text[i] == ';') return match;  // a comment after all
    match.line.disabled = true;
  }

  const char* start = text + i;
  Head head;
  const Taken taken = TakeKeyword(start, n - i, readable - i, head);
  const std::size_t length = taken.length;
  match.line.keyword = std::string_view(start, length);
  match.line.rest = std::string_view(start + taken.restStart, n - i - taken.restStart);

  const bool disabled = match.line.disabled;
  for (std::size_t slot = SlotOf(head, length, disabled);; slot = (slot + 1) % kSlots) {
    const Entry& entry = slots_[slot];
    if (entry.length == 0) return match;
    if (entry.head.low != head.low || entry.head.high != head.high || entry.length != length ||
        entry.disabled != disabled) {
      continue;
    }
    // The head holds the first sixteen bytes; a longer keyword's others are
    // compared one by one.
    bool same = true;
    for (std::size_t k = kHeadLength; k < length && same; ++k) same = Upper(start[k]) == entry.keyword[k];
    if (same) {
      match.index = entry.index;
      return match;
    }
  }
}

}  // namespace tvr
