#pragma once
// The line builder behind the configuration writer: every line of the main
// configuration file goes through here, so line ends, separators, comment
// blocks and the two modes (with comments / commands only) are handled once.
#include <cstdint>
#include <string>
#include <string_view>

namespace tvr {

// ";" followed by 75 "=": the rule around every comment block.
inline constexpr std::string_view kSeparatorLine =
    ";===========================================================================";

class ConfigOutput {
 public:
  ConfigOutput(std::string& buffer, bool withComments)
      : out_(buffer), withComments_(withComments) {}

  bool withComments() const { return withComments_; }

  // One line, written in both modes.
  void Line(std::string_view text);
  // Several lines separated by '\n', written in both modes. A line that is
  // exactly "=" stands for the separator line.
  void Lines(std::string_view text);
  // The same two, but written only when comments are on.
  void Note(std::string_view text);
  void Notes(std::string_view text);

  // A comment block (comments on only). The usual shape wraps the text lines
  // in two empty comment lines, a separator above and below and one empty
  // comment line; a raw block is written as it stands.
  void Block(std::string_view textLines, bool raw = false);

 private:
  std::string& out_;
  bool withComments_;
};

// A number as the file holds it: decimal, no filling, "-" when negative.
std::string NumberText(std::int64_t value);

}  // namespace tvr
