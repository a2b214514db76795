#include "ui/line_source.h"

#include <algorithm>
#include <cstring>

namespace tvr {

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

}  // namespace

bool LineSource::Available() {
  if (position_ < bytes_.size()) return true;
  if (file_ == nullptr || failed_) return false;
  block_.resize(kBlockSize);
  const std::size_t n = std::fread(block_.data(), 1, block_.size(), file_);
  if (n == 0 && std::ferror(file_)) failed_ = true;
  block_.resize(n);
  bytes_ = block_;
  position_ = 0;
  return n > 0;
}

bool LineSource::ReadLine(std::string& line) {
  line.clear();
  if (failed_ || !Available()) return false;
  // The line's bytes are taken a stretch at a time up to the LF; one byte
  // more than a line holds is kept, so that a CR ending the line can still
  // be told from one inside it. Only a CR right before the LF (or the end of
  // the input) belongs to the line end.
  std::size_t length = 0;  // bytes of the line so far, kept or not
  char last = '\0';
  for (;;) {
    const std::string_view rest = bytes_.substr(position_);
    const void* found = std::memchr(rest.data(), '\n', rest.size());
    const std::size_t stretch =
        found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - rest.data())
                         : rest.size();
    if (stretch > 0) {
      const std::size_t room = kMaxLineLength + 1 - std::min(line.size(), kMaxLineLength + 1);
      line.append(rest.data(), std::min(stretch, room));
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
  if (last == '\r' && length == line.size()) line.pop_back();
  lastLineCut_ = length - (last == '\r' ? 1 : 0) > kMaxLineLength;
  if (line.size() > kMaxLineLength) line.resize(kMaxLineLength);
  return !failed_;
}

}  // namespace tvr
