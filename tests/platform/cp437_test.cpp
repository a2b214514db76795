/*
 * Runs tables of samples through the conversions between screen cell bytes, Unicode, plain ASCII
 * and UTF-8. The two directions between bytes and Unicode are not exact inverses: control
 * positions have a glyph, but that glyph does not lead back to a byte. Loops over the byte range
 * back up the samples where a rule must hold for more than the listed values.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace tvr {
namespace {

TEST(Cp437, GlyphsOfCellBytes) {
  struct Row {
    std::uint8_t cell;
    char32_t glyph;
  };
  // Both ends of the range look blank but differ: 0x00 becomes a plain space, 0xFF a no-break
  // space.
  const Row rows[] = {
      {0x00, U' '},    {0x01, U'☺'}, {0x02, U'☻'}, {0x03, U'♥'}, {0x07, U'•'},
      {0x10, U'►'},    {0x11, U'◄'}, {0x18, U'↑'}, {0x19, U'↓'}, {0x1A, U'→'},
      {0x1B, U'←'},    {0x1F, U'▼'}, {'A', U'A'},  {'~', U'~'},  {0x7F, U'⌂'},
      {0x80, U'Ç'},    {0x81, U'ü'}, {0x9E, U'₧'}, {0xB0, U'░'}, {0xB1, U'▒'},
      {0xB3, U'│'},    {0xBA, U'║'}, {0xBB, U'╗'}, {0xBC, U'╝'}, {0xC4, U'─'},
      {0xC8, U'╚'},    {0xC9, U'╔'}, {0xCD, U'═'}, {0xB5, U'╡'}, {0xC6, U'╞'},
      {0xDB, U'█'},    {0xE1, U'ß'}, {0xE6, U'µ'}, {0xFB, U'√'}, {0xFE, U'■'},
      {0xFF, U'\u00A0'},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Cp437ToUnicode(row.cell), row.glyph) << int(row.cell);
  }
}

TEST(Cp437, TypedCharactersFindTheirCellByte) {
  // Every printable glyph leads back to its own byte...
  for (int c = 0x20; c < 0x100; ++c) {
    // The glyph of 0x7F is the house, which the loop further down expects to be refused.
    if (c == 0x7F) continue;
    const auto back = UnicodeToCp437(Cp437ToUnicode(static_cast<std::uint8_t>(c)));
    ASSERT_TRUE(back.has_value()) << c;
    EXPECT_EQ(*back, c);
  }
  // ...but the symbols of control positions never become control keys.
  for (char32_t glyph : {U'☺', U'►', U'↑', U'⌂', U'♪'}) {
    EXPECT_FALSE(UnicodeToCp437(glyph).has_value()) << static_cast<int>(glyph);
  }
  EXPECT_FALSE(UnicodeToCp437(U'€').has_value());
  EXPECT_FALSE(UnicodeToCp437(U'\t').has_value());
  EXPECT_EQ(UnicodeToCp437(U'β'), 0xE1);  // the sharp s glyph is the PC's beta
  // This is the Greek letter mu; the table above has the micro sign for the same byte, so two code
  // points share 0xE6.
  EXPECT_EQ(UnicodeToCp437(U'μ'), 0xE6);
}

TEST(Cp437, AsciiStandIns) {
  struct Row {
    std::uint8_t cell;
    char ascii;
  };
  // Single and double lines fall together, shades and the full block become '#', and accented
  // letters lose their accent.
  const Row rows[] = {
      {0xC9, '+'}, {0xBB, '+'}, {0xCD, '-'}, {0xBA, '|'}, {0xC4, '-'}, {0xB3, '|'},
      {0xC5, '+'}, {0xB1, '#'}, {0xB2, '#'}, {0xDB, '#'}, {0x10, '>'}, {0x11, '<'},
      {0x18, '^'}, {0x19, 'v'}, {0x1A, '>'}, {0x1B, '<'}, {0x1E, '^'}, {0x1F, 'v'},
      {0x82, 'e'}, {0x8E, 'A'}, {0x00, ' '}, {0xFF, ' '}, {'x', 'x'},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Cp437ToAscii(row.cell), row.ascii) << int(row.cell);
  }
  // Holds for control positions too, so a cell byte can never put a control character into ASCII
  // output.
  for (int c = 0; c < 0x100; ++c) {
    const char ascii = Cp437ToAscii(static_cast<std::uint8_t>(c));
    EXPECT_TRUE(ascii >= 0x20 && ascii < 0x7F) << c;
  }
}

TEST(Cp437, Utf8Encoding) {
  struct Row {
    char32_t cp;
    std::string bytes;
  };
  // The first four rows take one, two, three and four bytes. Values that are no character come out
  // as EF BF BD, the encoding of the replacement character U+FFFD.
  const Row rows[] = {
      {U'A', "A"},
      {U'é', "\xC3\xA9"},
      {U'░', "\xE2\x96\x91"},
      {U'\U0001F600', "\xF0\x9F\x98\x80"},
      {0xD800, "\xEF\xBF\xBD"},    // a surrogate is no character
      {0x110000, "\xEF\xBF\xBD"},  // beyond Unicode
  };
  for (const Row& row : rows) {
    // The leading "<" must survive, which shows that AppendUtf8 adds to the string instead of
    // replacing it.
    std::string out = "<";
    AppendUtf8(out, row.cp);
    EXPECT_EQ(out, "<" + row.bytes) << static_cast<unsigned>(row.cp);
  }
}

}  // namespace
}  // namespace tvr
