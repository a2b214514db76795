#pragma once
// Lines of a control file, read from an open file or from bytes in memory.
// A line ends at LF; a CR right before the LF (or before the end of the
// input) belongs to the line end, any other byte is kept as it is. A line is
// read up to kMaxLineLength characters and the rest of a longer line skipped.
#include <cstddef>
#include <cstdint>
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
    const std::size_t lineFeed = NextLineFeed();
    if (lineFeed == std::string_view::npos) return NextLineAtEnd(line);
    line = TakeLine(position_, lineFeed - position_);
    position_ = lineFeed + 1;
    return true;
  }

  // How many bytes from the start of the line read last may be read: its
  // own and those after it in the input at hand, at least kLookahead more
  // for a file. A reader may so look at a line sixteen bytes at a time (and
  // the search for LFs at sixty-four) without going past what it may touch;
  // only the line's bytes are its.
  static constexpr std::size_t kLookahead = 64;
  std::size_t readableFromLine() const { return lineReadable_; }

  // The same line as a copy, for readers that keep it.
  bool ReadLine(std::string& line);

  // True once reading the file failed (as opposed to reaching its end).
  bool failed() const { return failed_; }

  // True when the line read last was longer than kMaxLineLength, so that
  // its rest was skipped.
  bool lastLineCut() const { return lastLineCut_; }

 private:
  // The line of length bytes (its LF not counted) at start in bytes_: a CR
  // at its end belongs to the line end, and it is cut to kMaxLineLength.
  std::string_view TakeLine(std::size_t start, std::size_t length) {
    const char* bytes = bytes_.data() + start;
    if (length > 0 && bytes[length - 1] == '\r') --length;
    lastLineCut_ = length > kMaxLineLength;
    lineReadable_ = static_cast<std::size_t>(readableEnd_ - bytes);
    return std::string_view(bytes, lastLineCut_ ? kMaxLineLength : length);
  }

  // Where in bytes_ the first LF from position_ is, or npos. The LFs of
  // sixty-four bytes at a time are kept as the bits of a mask, so that most
  // lines cost a shift and a count of zeros; where sixty-four bytes may not
  // be read, memchr looks.
  std::size_t NextLineFeed() {
    std::size_t from = position_;
#if defined(__SSE2__)
    const std::size_t readable = static_cast<std::size_t>(readableEnd_ - bytes_.data());
    for (;;) {
      if (from >= windowEnd_) {
        if (readable - from < kWindow) break;
        LoadWindow(from);
      }
      const std::uint64_t pending = lineFeeds_ >> (from - windowStart_);
      if (pending != 0) return from + static_cast<std::size_t>(__builtin_ctzll(pending));
      from = windowEnd_;
      if (from >= bytes_.size()) return std::string_view::npos;
    }
#endif
    if (from >= bytes_.size()) return std::string_view::npos;
    const void* lineFeed = std::memchr(bytes_.data() + from, '\n', bytes_.size() - from);
    return lineFeed == nullptr
               ? std::string_view::npos
               : static_cast<std::size_t>(static_cast<const char*>(lineFeed) - bytes_.data());
  }

#if defined(__SSE2__)
  static constexpr std::size_t kWindow = 64;

  void LoadWindow(std::size_t start) {
    const char* bytes = bytes_.data() + start;
    const __m128i lf = _mm_set1_epi8('\n');
    std::uint64_t mask = 0;
    for (std::size_t part = 0; part < kWindow / 16; ++part) {
      const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * part));
      const auto bits = static_cast<std::uint64_t>(
          static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, lf))));
      mask |= bits << (16 * part);
    }
    lineFeeds_ = mask;
    windowStart_ = start;
    windowEnd_ = start + kWindow;
  }
#endif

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
  // The LFs among bytes_[windowStart_, windowEnd_), bit i for windowStart_ + i.
  std::uint64_t lineFeeds_ = 0;
  std::size_t windowStart_ = 0;
  std::size_t windowEnd_ = 0;
  bool failed_ = false;
  bool lastLineCut_ = false;
};

}  // namespace tvr
