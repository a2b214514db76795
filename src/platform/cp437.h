#pragma once
// Code page 437, the character set of the cells, against Unicode: the glyph of
// every cell byte for output, a plain-ASCII stand-in for terminals that cannot
// show Unicode, and the way back from a typed character to a cell byte.
#include <cstdint>
#include <optional>
#include <string>

namespace tvr {

// The glyph a cell byte shows; the control positions are the PC's symbols
// (0x01 is U+263A, 0x10 is U+25BA, ...), 0x00 shows as a blank.
char32_t Cp437ToUnicode(std::uint8_t c);

// The closest printable ASCII character to the glyph of a cell byte:
// frames become + - |, shades : and #, arrows > < ^ v, accented letters lose the accent.
char Cp437ToAscii(std::uint8_t c);

// The cell byte that shows a typed character, or nullopt when the character
// does not exist in CP437. Only printable characters map: the glyphs of the
// control positions (and of 0x7F) are not taken back, so pasting a symbol can
// never turn into a control key.
std::optional<std::uint8_t> UnicodeToCp437(char32_t cp);

// Appends the UTF-8 form of a code point (invalid ones as U+FFFD).
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace tvr
