#pragma once
// Text from outside (a file name, a line of a file) on its way to a terminal
// that is not full-screen: standard output and error after the program ended,
// --print's messages. Control bytes would be taken by the terminal as
// commands, so they are shown escaped instead.
#include <string>
#include <string_view>

namespace tvr {

// The text with every control byte (0x00-0x1F and 0x7F) written as "\xHH";
// a backslash that could be read as such an escape stays as it is.
std::string PrintableText(std::string_view text);

}  // namespace tvr
