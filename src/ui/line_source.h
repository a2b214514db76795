#pragma once
// Lines of a control file, read from an open file or from bytes in memory.
// A line ends at LF; a CR right before the LF (or before the end of the
// input) belongs to the line end, any other byte is kept as it is. A line is
// read up to kMaxLineLength characters and the rest of a longer line skipped.
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tvr {

class LineSource {
 public:
  static constexpr std::size_t kMaxLineLength = 255;

  // Reads from the file's current position to its end, in blocks (the
  // file's position afterwards lies past what has been taken); the file
  // stays the caller's.
  explicit LineSource(std::FILE* file) : file_(file) {}
  // Reads from bytes that the caller keeps alive.
  explicit LineSource(std::string_view bytes)
      : bytes_(bytes), readableEnd_(bytes.data() + bytes.size()) {}

  // The next line without its line end; false at the end of the input or
  // after a read error. The view stays valid until the next call: most
  // lines are handed out where they lie in the input, without a copy. The
  // usual case, a whole line in the bytes at hand, is inline here, as it
  // runs for every line a reader takes.
  bool NextLine(std::string_view& line) {
    const std::size_t left = bytes_.size() - position_;
    const char* start = bytes_.data() + position_;
    const char* lf = FindLineFeed(start, left, static_cast<std::size_t>(readableEnd_ - start));
    if (lf == nullptr) return NextLineAtEnd(line);
    std::size_t length = static_cast<std::size_t>(lf - start);
    position_ += length + 1;
    if (length > 0 && start[length - 1] == '\r') --length;
    lastLineCut_ = length > kMaxLineLength;
    line = std::string_view(start, lastLineCut_ ? kMaxLineLength : length);
    lineReadable_ = static_cast<std::size_t>(readableEnd_ - start);
    return true;
  }

  // How many bytes from the start of the line read last may be read: its
  // own and those after it in the input at hand, at least kLookahead more
  // for a file. A reader may so look at a line sixteen bytes at a time
  // without going past what it may touch; only the line's bytes are its.
  static constexpr std::size_t kLookahead = 16;
  std::size_t readableFromLine() const { return lineReadable_; }

  // The same line as a copy, for readers that keep it.
  bool ReadLine(std::string& line);

  // True once reading the file failed (as opposed to reaching its end).
  bool failed() const { return failed_; }

  // True when the line read last was longer than kMaxLineLength, so that
  // its rest was skipped.
  bool lastLineCut() const { return lastLineCut_; }

 private:
  // The first LF among the left bytes from start, or null; readable bytes
  // from start may be read. Lines are short, so sixteen bytes at a time where
  // they may be read beat a call of memchr.
  static const char* FindLineFeed(const char* start, std::size_t left, std::size_t readable) {
    std::size_t offset = 0;
#if defined(__SSE2__)
    for (; offset < left && readable - offset >= 16; offset += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(start + offset));
      const unsigned mask =
          static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))));
      if (mask != 0) {
        const std::size_t at = offset + static_cast<std::size_t>(__builtin_ctz(mask));
        return at < left ? start + at : nullptr;
      }
    }
#endif
    if (offset >= left) return nullptr;
    return static_cast<const char*>(std::memchr(start + offset, '\n', left - offset));
  }

  // True when unread bytes are waiting in bytes_ from position_, reading the
  // next block of the file when those are used up.
  bool Available();

  // The next line when no LF follows in the bytes at hand: the last line of
  // the input, or one that goes on in the file's next block.
  bool NextLineAtEnd(std::string_view& line);

  // The line whose start is at position_ but whose LF lies beyond the bytes
  // at hand: gathered into spanning_, block after block.
  std::string_view GatherSpanningLine();

  std::FILE* file_ = nullptr;
  std::string block_;     // the block of the file read last, then kLookahead zeros
  std::string spanning_;  // a line that began in an earlier block, then kLookahead zeros
  std::string_view bytes_;
  std::size_t position_ = 0;
  const char* readableEnd_ = nullptr;  // of the bytes that bytes_ views, lookahead included
  std::size_t lineReadable_ = 0;
  bool failed_ = false;
  bool lastLineCut_ = false;
};

}  // namespace tvr
