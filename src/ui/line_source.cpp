#include "ui/line_source.h"

#include <algorithm>
#include <cstring>

namespace tvr {

namespace {

// Small enough that a block stays in the first-level cache between the
// kernel's copy into it and the reader's pass over its lines.
constexpr std::size_t kBlockSize = 16 * 1024;

}  // namespace

bool LineSource::Available() {
  if (position_ < bytes_.size()) return true;
  if (file_ == nullptr || failed_) return false;
  block_.resize(kBlockSize + kLookahead);
  const std::size_t n = std::fread(block_.data(), 1, kBlockSize, file_);
  if (n == 0 && std::ferror(file_)) failed_ = true;
  std::memset(block_.data() + n, 0, kLookahead);
  bytes_ = std::string_view(block_.data(), n);
  readableEnd_ = block_.data() + n + kLookahead;
  position_ = 0;
  windowStart_ = windowEnd_ = 0;
  return n > 0;
}

std::string_view LineSource::GatherSpanningLine() {
  // Only one byte more than a line holds is kept, so that a CR ending the
  // line can still be told from one inside it; length counts every byte.
  spanning_.clear();
  std::size_t length = 0;
  char last = '\0';
  for (;;) {
    const std::string_view rest = bytes_.substr(position_);
    const void* found = std::memchr(rest.data(), '\n', rest.size());
    const std::size_t stretch =
        found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - rest.data())
                         : rest.size();
    if (stretch > 0) {
      const std::size_t room = kMaxLineLength + 1 - std::min(spanning_.size(), kMaxLineLength + 1);
      spanning_.append(rest.data(), std::min(stretch, room));
      length += stretch;
      last = rest[stretch - 1];
    }
    position_ += stretch;
    if (found != nullptr) {
      ++position_;  // the LF
      break;
    }
    if (!Available()) break;
  }
  if (last == '\r' && length == spanning_.size()) spanning_.pop_back();
  lastLineCut_ = length - (last == '\r' ? 1 : 0) > kMaxLineLength;
  if (spanning_.size() > kMaxLineLength) spanning_.resize(kMaxLineLength);
  const std::size_t lineLength = spanning_.size();
  spanning_.append(kLookahead, '\0');
  lineReadable_ = spanning_.size();
  return std::string_view(spanning_.data(), lineLength);
}

bool LineSource::NextLineAtEnd(std::string_view& line) {
  line = {};
  if (failed_ || !Available()) return false;
  // A file's block may end inside a line; bytes in memory end only at the
  // end of the input, so their last line is whole.
  if (file_ != nullptr) {
    line = GatherSpanningLine();
    return !failed_;
  }
  line = TakeLine(position_, bytes_.size() - position_);
  position_ = bytes_.size();
  return true;
}

bool LineSource::ReadLine(std::string& line) {
  std::string_view view;
  const bool read = NextLine(view);
  line.assign(view);
  return read;
}

}  // namespace tvr
