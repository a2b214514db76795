#include "ui/line_source.h"

namespace tvr {

int LineSource::NextByte() {
  if (file_ == nullptr) {
    if (position_ >= bytes_.size()) return -1;
    return static_cast<unsigned char>(bytes_[position_++]);
  }
  const int c = std::getc(file_);
  if (c == EOF && std::ferror(file_)) failed_ = true;
  return c == EOF ? -1 : c;
}

bool LineSource::ReadLine(std::string& line) {
  line.clear();
  if (failed_) return false;
  int c = NextByte();
  if (c < 0) return false;

  // A CR is held back until the next byte shows whether it ends the line.
  bool pendingCr = false;
  const auto keep = [&line](char byte) {
    if (line.size() < kMaxLineLength) line += byte;
  };
  for (; c >= 0 && c != '\n'; c = NextByte()) {
    if (pendingCr) keep('\r');
    pendingCr = c == '\r';
    if (!pendingCr) keep(static_cast<char>(c));
  }
  return !failed_;
}

}  // namespace tvr
