/*
 * Appends text to the caller's buffer: every method ends up in Line, which alone adds the CRLF,
 * and Note, Notes and Block check the comments flag first.
 */
#include "config/writer_output.h"

namespace tvr {

void ConfigOutput::Line(std::string_view text) {
  out_.append(text);
  out_.append("\r\n");
}

void ConfigOutput::Lines(std::string_view text) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    Line(line == "=" ? kSeparatorLine : line);
    // Without this, npos + 1 would wrap to 0 and the last line would repeat forever.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

void ConfigOutput::Note(std::string_view text) {
  if (withComments_) Line(text);
}

void ConfigOutput::Notes(std::string_view text) {
  if (withComments_) Lines(text);
}

void ConfigOutput::Block(std::string_view textLines, bool raw) {
  if (!withComments_ || textLines.empty()) return;
  if (raw) {
    Lines(textLines);
    return;
  }
  Lines(";\n;\n=");
  Lines(textLines);
  Lines("=\n;");
}

std::string NumberText(std::int64_t value) { return std::to_string(value); }

}  // namespace tvr
