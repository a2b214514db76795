#pragma once
// Lines of a control file, read from an open file or from bytes in memory.
// A line ends at LF; a CR right before the LF (or before the end of the
// input) belongs to the line end, any other byte is kept as it is. A line is
// read up to kMaxLineLength characters and the rest of a longer line skipped.
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace tvr {

class LineSource {
 public:
  static constexpr std::size_t kMaxLineLength = 255;

  // Reads from the file's current position to its end, in blocks (the
  // file's position afterwards lies past what has been taken); the file
  // stays the caller's.
  explicit LineSource(std::FILE* file) : file_(file) {}
  // Reads from bytes that the caller keeps alive.
  explicit LineSource(std::string_view bytes) : bytes_(bytes) {}

  // The next line without its line end; false at the end of the input or
  // after a read error.
  bool ReadLine(std::string& line);

  // True once reading the file failed (as opposed to reaching its end).
  bool failed() const { return failed_; }

  // True when the line read last was longer than kMaxLineLength, so that
  // its rest was skipped.
  bool lastLineCut() const { return lastLineCut_; }

 private:
  // True when unread bytes are waiting in bytes_ from position_, reading the
  // next block of the file when those are used up.
  bool Available();

  std::FILE* file_ = nullptr;
  std::string block_;  // the block of the file read last
  std::string_view bytes_;
  std::size_t position_ = 0;
  bool failed_ = false;
  bool lastLineCut_ = false;
};

}  // namespace tvr
