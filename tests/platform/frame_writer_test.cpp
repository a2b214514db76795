/*
 * Checks the bytes that FrameWriter sends for a grid of PC text cells. Some tests compare the
 * escape sequences themselves or their length; others feed them to AnsiScreen, a terminal model,
 * and compare what it then shows with the grid. A writer remembers what it last sent, so the order
 * of Render calls matters: a first frame, or one after Invalidate or RenderTooSmall, is drawn in
 * full, later ones as differences. Tests therefore often render once just to set a starting point.
 */
#include "platform/frame_writer.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/ansi_screen.h"
#include "platform/cp437.h"

namespace tvr {
namespace {

using testing::AnsiCell;
using testing::AnsiScreen;

// Indexed by PC colour number. The PC keeps blue in bit 0 and red in bit 2, ANSI the other way
// round, so those bits swap: 1 becomes 4 and 6 becomes 3.
constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// What a cell of the given attribute must look like on the terminal.
AnsiCell Expected(Cell cell, const FrameStyle& style) {
  // style.colours is not consulted, so the result holds only for styles that have colours on.
  AnsiCell want;
  want.glyph = style.utf8 ? Cp437ToUnicode(cell.ch) : static_cast<char32_t>(Cp437ToAscii(cell.ch));
  // Attribute 0x9E splits into foreground 14, background 1 and the blink bit. With bright colours
  // that is 93 on 44; with eight colours it is bold 33 on 44.
  const int fg = cell.attr & 15;
  const int bg = (cell.attr >> 4) & 7;
  const bool blink = (cell.attr & 0x80) != 0;
  if (style.brightColours) {
    want.fg = (fg < 8 ? 30 : 90) + kAnsiOfPc[fg & 7];
  } else {
    want.fg = 30 + kAnsiOfPc[fg & 7];
    want.bold = fg >= 8;
  }
  want.bg = 40 + kAnsiOfPc[bg];
  // The top bit picks a bright background here, so 0x9E gives 104 instead of 44. Under
  // BlinkStyle::Ignore neither this line nor the next reacts to the bit.
  if (blink && style.blink == BlinkStyle::BrightBackground) want.bg = 100 + kAnsiOfPc[bg];
  want.blink = blink && style.blink == BlinkStyle::Blink;
  return want;
}

// A failed ASSERT returns only from this function, so a caller that loops has to check for a fatal
// failure itself. The first mismatching cell ends the comparison.
void ExpectScreenShows(const AnsiScreen& screen, const CellGrid& grid, const CursorState& cursor,
                       const FrameStyle& style) {
  ASSERT_TRUE(screen.Unknown().empty()) << screen.Unknown().front();
  for (int y = 0; y < kScreenRows; ++y) {
    for (int x = 0; x < kScreenColumns; ++x) {
      const AnsiCell want = Expected(grid.at(x, y), style);
      const AnsiCell& got = screen.At(x, y);
      ASSERT_TRUE(got.glyph == want.glyph && got.fg == want.fg && got.bg == want.bg &&
                  got.bold == want.bold && got.blink == want.blink)
          << "cell " << x << "," << y << ": glyph " << static_cast<int>(got.glyph) << " fg "
          << got.fg << " bg " << got.bg << ", wanted glyph " << static_cast<int>(want.glyph)
          << " fg " << want.fg << " bg " << want.bg;
    }
  }
  // Position and shape are compared only for a visible cursor. Style 6 is the steady bar and 2 the
  // steady block.
  const bool visible = cursor.shape != CursorShape::Hidden;
  ASSERT_EQ(screen.CursorVisible(), visible);
  if (visible) {
    EXPECT_EQ(screen.CursorX(), cursor.x);
    EXPECT_EQ(screen.CursorY(), cursor.y);
    EXPECT_EQ(screen.CursorStyle(), cursor.shape == CursorShape::Line ? 6 : 2);
  }
}

// Sets all 25 rows explicitly: blank bars in rows 0, 23 and 24, and a shaded pattern in 1 to 22.
CellGrid Desktop() {
  CellGrid grid;
  for (int x = 0; x < kScreenColumns; ++x) grid.at(x, 0) = Cell{' ', 0x70};
  for (int y = 1; y <= 22; ++y) {
    for (int x = 0; x < kScreenColumns; ++x) grid.at(x, y) = Cell{0xB0, 0x71};
  }
  for (int x = 0; x < kScreenColumns; ++x) grid.at(x, 23) = grid.at(x, 24) = Cell{' ', 0x70};
  return grid;
}

// Draws frames of random boxes, text and cursor moves and checks after each
// that the terminal model shows exactly the grid.
void CheckRandomFrames(const FrameStyle& style, unsigned seed) {
  std::mt19937 random(seed);
  // Takes the remainder of the raw engine output because the standard fixes that sequence, while
  // its distributions may differ between libraries. The same seed thus repeats the same frames.
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  FrameWriter writer(style);
  AnsiScreen screen(100, 30);  // larger than the screen, as terminals often are
  CellGrid grid = Desktop();
  CursorState cursor;
  for (int frame = 0; frame < 60; ++frame) {
    // Zero is possible, which leaves a frame where at most the cursor changes.
    const int changes = pick(4);
    for (int c = 0; c < changes; ++c) {
      const int x1 = pick(kScreenColumns), y1 = pick(kScreenRows);
      // Clips the box at the right edge: x1 = 70 plus 29 would be 99 and becomes 79. The box is at
      // least one cell wide and high.
      const int x2 = std::min(kScreenColumns - 1, x1 + pick(30));
      const int y2 = std::min(kScreenRows - 1, y1 + pick(8));
      const auto ch = static_cast<std::uint8_t>(pick(256));
      const auto attr = static_cast<std::uint8_t>(pick(256));
      for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
          // Mostly one colour per box, now and then a cell of its own.
          grid.at(x, y) = Cell{pick(5) == 0 ? static_cast<std::uint8_t>(pick(256)) : ch,
                               pick(7) == 0 ? static_cast<std::uint8_t>(pick(256)) : attr};
        }
      }
    }
    cursor = CursorState{pick(kScreenColumns), pick(kScreenRows),
                         static_cast<CursorShape>(pick(3))};
    // Forces a full redraw halfway through, over a terminal that already shows something.
    if (frame == 30) writer.Invalidate();
    // The model is kept from frame to frame, so a cell the writer wrongly takes as unchanged shows
    // up as a mismatch.
    screen.Feed(writer.Render(grid, cursor));
    ExpectScreenShows(screen, grid, cursor, style);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST(FrameWriter, TerminalShowsExactlyTheGridFrameAfterFrame) {
  FrameStyle ascii;
  ascii.utf8 = false;
  FrameStyle eightColours;
  eightColours.brightColours = false;
  FrameStyle brightBackground;
  brightBackground.blink = BlinkStyle::BrightBackground;
  FrameStyle noBlink;
  noBlink.blink = BlinkStyle::Ignore;
  // Apart from the default, each style changes a single field, so a failure points at that field.
  const FrameStyle styles[] = {FrameStyle{}, ascii, eightColours, brightBackground, noBlink};
  unsigned seed = 1;
  for (const FrameStyle& style : styles) {
    // The label and the random seed are the same number, counted from 1: "style 3" is eightColours
    // run with seed 3.
    SCOPED_TRACE("style " + std::to_string(seed));
    CheckRandomFrames(style, seed++);
    if (HasFatalFailure()) return;
  }
}

TEST(FrameWriter, FirstFrameClearsAndUnchangedFrameSendsNothing) {
  FrameWriter writer;
  const CellGrid grid = Desktop();
  const CursorState cursor{5, 7, CursorShape::Line};
  const std::string first = writer.Render(grid, cursor);
  // rfind with position 0 can match only at the very start, which makes this a prefix test.
  EXPECT_EQ(first.rfind("\033[0m\033[H\033[2J", 0), 0u);
  EXPECT_EQ(writer.Render(grid, cursor), "");
  writer.Invalidate();
  // After Invalidate the writer must assume nothing about the terminal, so it repeats the first
  // frame byte for byte.
  EXPECT_EQ(writer.Render(grid, cursor), first);
}

TEST(FrameWriter, OneChangedCellCostsAFewBytes) {
  FrameWriter writer;
  CellGrid grid = Desktop();
  const CursorState hidden;
  writer.Render(grid, hidden);
  grid.at(40, 12) = Cell{'X', 0x1F};
  const std::string out = writer.Render(grid, hidden);
  // A move such as ESC[13;41H and a colour change such as ESC[97;44m take 8 bytes each; with the
  // glyph that is 17, within the limit.
  EXPECT_LE(out.size(), 24u) << out;
  EXPECT_NE(out.find('X'), std::string::npos);
  // Moving a highlight: one row of a menu item in new colours, the old one back.
  for (int x = 10; x < 30; ++x) grid.at(x, 5) = Cell{'a', 0x20};
  writer.Render(grid, hidden);
  for (int x = 10; x < 30; ++x) {
    grid.at(x, 5) = Cell{'a', 0x70};
    grid.at(x, 6) = Cell{'b', 0x20};
  }
  // The two runs hold 40 glyphs, which leaves 30 bytes for moves and colour changes. Setting
  // colours per cell would not fit.
  EXPECT_LE(writer.Render(grid, hidden).size(), 70u);
}

TEST(FrameWriter, ColourRunSendsOneColourChange) {
  FrameWriter writer;
  CellGrid grid = Desktop();
  writer.Render(grid, CursorState{});
  // Two whole rows share one attribute, so going on to the second row must not send the colour
  // again.
  for (int x = 0; x < kScreenColumns; ++x) {
    grid.at(x, 3) = Cell{'=', 0x4E};
    grid.at(x, 4) = Cell{'=', 0x4E};
  }
  const std::string out = writer.Render(grid, CursorState{});
  std::size_t sgr = 0;
  for (std::size_t at = out.find("\033["); at != std::string::npos;
       at = out.find("\033[", at + 1)) {
    // Finds the letter that ends the sequence, starting after ESC and the bracket. H and C end
    // cursor moves and are passed over; m ends a colour change and is counted.
    const std::size_t end = out.find_first_of("mHC", at + 2);
    if (end != std::string::npos && out[end] == 'm') ++sgr;
  }
  EXPECT_EQ(sgr, 1u) << out;
  // Only what changed is sent: yellow on red, nothing about unchanged parts.
  EXPECT_NE(out.find("\033[93;41m"), std::string::npos) << out;
}

TEST(FrameWriter, PcColoursMapToAnsi) {
  struct Row {
    std::uint8_t attr;
    const char* sgr;  // the colour change from an unknown state
  };
  const Row rows[] = {
      {0x01, "\033[0;34;40m"},  // blue
      {0x04, "\033[0;31;40m"},  // red
      {0x03, "\033[0;36;40m"},  // cyan
      {0x06, "\033[0;33;40m"},  // brown
      {0x0E, "\033[0;93;40m"},  // yellow
      {0x08, "\033[0;90;40m"},  // dark grey
      {0x7F, "\033[0;97;47m"},  // white on light grey
      {0x3F, "\033[0;97;46m"},  // white on cyan
      {0x9E, "\033[0;5;93;44m"},  // blinking yellow on blue
  };
  for (const Row& row : rows) {
    // A new writer for each row knows no current colours, so its first colour code has to begin
    // with the reset 0 and name both colours.
    FrameWriter writer;
    CellGrid grid;
    // One attribute fills the grid, so the expected code must occur wherever the writer starts.
    // For 0x03, PC colour 3 maps to ANSI 6 and gives 36.
    for (Cell& cell : grid.cells) cell = Cell{' ', row.attr};
    const std::string out = writer.Render(grid, CursorState{});
    EXPECT_NE(out.find(row.sgr), std::string::npos) << "attr " << int(row.attr);
  }
}

// Bright foregrounds on a terminal of 8 colours are bold plus the base
// colour; a terminal without colours gets no colour codes at all, reverse
// video where the background is not black and bold for bright text.
TEST(FrameWriter, ColoursFollowWhatTheTerminalCanShow) {
  struct Row {
    std::uint8_t attr;
    const char* eight;      // brightColours off
    const char* noColours;  // colours off
  };
  const Row rows[] = {
      {0x07, "\033[0;37;40m", "\033[0m"},
      {0x0E, "\033[0;1;33;40m", "\033[0;1m"},
      {0x70, "\033[0;30;47m", "\033[0;7m"},
      {0x7F, "\033[0;1;37;47m", "\033[0;1;7m"},
      {0x1F, "\033[0;1;37;44m", "\033[0;1;7m"},
  };
  for (const Row& row : rows) {
    CellGrid grid;
    for (Cell& cell : grid.cells) cell = Cell{'x', row.attr};
    FrameStyle eight;
    eight.brightColours = false;
    FrameStyle none;
    none.colours = false;
    const std::string eightOut = FrameWriter(eight).Render(grid, CursorState{});
    const std::string noneOut = FrameWriter(none).Render(grid, CursorState{});
    // The appended x ties the code to a drawn cell. A bare ESC[0m could also match the clearing
    // sequence at the start of a frame.
    EXPECT_NE(eightOut.find(std::string(row.eight) + "x"), std::string::npos)
        << "attr " << int(row.attr);
    EXPECT_NE(noneOut.find(std::string(row.noColours) + "x"), std::string::npos)
        << "attr " << int(row.attr);
    // The semicolon limits the search to parameters after the leading reset, and "9" covers 90 to
    // 97 as a prefix.
    for (const char* colour : {"30", "37", "40", "47", "9"}) {
      EXPECT_EQ(noneOut.find(std::string(";") + colour), std::string::npos) << int(row.attr);
    }
  }
  // From reverse to normal and back: only the reverse code changes.
  FrameStyle none;
  none.colours = false;
  FrameWriter writer(none);
  CellGrid grid;
  for (Cell& cell : grid.cells) cell = Cell{' ', 0x70};
  writer.Render(grid, CursorState{});
  grid.at(5, 5) = Cell{'a', 0x07};
  grid.at(6, 5) = Cell{'b', 0x70};
  // Cell 5,5 is row 6, column 6 on the terminal, which counts from 1. Code 27 ends reverse video
  // and 7 starts it again; b follows a directly, so it needs no move.
  EXPECT_EQ(writer.Render(grid, CursorState{}), "\033[6;6H\033[27ma\033[7mb");
}

TEST(FrameWriter, AnOriginMovesTheScreenOnTheTerminal) {
  FrameWriter writer;
  // With this offset the last cell, 79,24, lands on 89,26, which still fits the 100 by 30 model.
  writer.SetOrigin(10, 2);
  CellGrid grid = Desktop();
  grid.at(0, 0) = Cell{'S', 0x70};
  grid.at(79, 24) = Cell{'E', 0x70};
  AnsiScreen screen(100, 30);
  screen.Feed(writer.Render(grid, CursorState{3, 4, CursorShape::Line}));
  EXPECT_EQ(screen.At(10, 2).glyph, U'S');
  EXPECT_EQ(screen.At(89, 26).glyph, U'E');
  // The cells just outside the left and right edges must stay blank.
  EXPECT_EQ(screen.At(9, 2).glyph, U' ');
  EXPECT_EQ(screen.At(90, 26).glyph, U' ');
  EXPECT_EQ(screen.CursorX(), 13);
  EXPECT_EQ(screen.CursorY(), 6);
  grid.at(1, 1) = Cell{'m', 0x70};
  // Cell 1,1 plus the origin is 11,3, sent as row 4, column 12.
  EXPECT_EQ(writer.Render(grid, CursorState{3, 4, CursorShape::Line}).rfind("\033[4;12H", 0), 0u);
}

TEST(FrameWriter, CursorShapesAndVisibility) {
  FrameWriter writer;
  const CellGrid grid = Desktop();
  writer.Render(grid, CursorState{});
  struct Step {
    CursorState cursor;
    const char* expected;
  };
  // The steps run in order on one writer, and each expects only the difference from the one
  // before. Going from column 3 to 9 in the same row is thus the relative move ESC[6C, and the
  // last step sends the line shape again because the block was the last one sent.
  const Step steps[] = {
      {{3, 4, CursorShape::Line}, "\033[5;4H\033[6 q\033[?25h"},
      {{3, 4, CursorShape::Line}, ""},
      {{3, 4, CursorShape::Block}, "\033[2 q"},
      {{9, 4, CursorShape::Block}, "\033[6C"},
      {{0, 24, CursorShape::Hidden}, "\033[?25l"},
      {{0, 25, CursorShape::Line}, ""},  // below the screen: stays hidden
      {{0, 0, CursorShape::Line}, "\033[1H\033[6 q\033[?25h"},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(writer.Render(grid, step.cursor), step.expected)
        << step.cursor.x << "," << step.cursor.y;
  }
}

TEST(FrameWriter, TooSmallTerminalGetsOneLineAndAFullRedrawAfterwards) {
  // The request always fits on one line of the terminal and, where it can,
  // says how to leave.
  struct Case {
    int columns, rows;
    const char* message;
  };
  // The longest wording that fits the width is expected. At 60 columns the 64-character request is
  // too long, so the 57-character one is used; at 10 columns even the shortest is cut off.
  const Case cases[] = {
      {130, 20, "tvrsetup needs a terminal of at least 80x25; this one is 130x20. Enlarge the "
                "window or use a smaller font; Ctrl-C leaves."},
      {79, 25, "Please enlarge the terminal to 80x25 (now 79x25). Ctrl-C leaves."},
      {60, 20, "Enlarge the terminal to 80x25 (now 60x20); Ctrl-C leaves."},
      {40, 20, "Enlarge to 80x25; Ctrl-C leaves"},
      {20, 5, "Enlarge to 80x25"},
      {10, 5, "Enlarge to"},
  };
  for (const Case& c : cases) EXPECT_EQ(TooSmallMessage(c.columns, c.rows), c.message);
  FrameWriter writer;
  const CellGrid grid = Desktop();
  writer.Render(grid, CursorState{});
  const std::string small = writer.RenderTooSmall(70, 24);
  EXPECT_NE(small.find(TooSmallMessage(70, 24)), std::string::npos);
  EXPECT_EQ(small.rfind("\033[0m\033[H\033[2J", 0), 0u);
  AnsiScreen screen(100, 30);
  screen.Feed(small);
  // The grid equals the one already rendered, so without a forced redraw the writer would send
  // nothing and the message would stay on the screen.
  screen.Feed(writer.Render(grid, CursorState{}));
  ExpectScreenShows(screen, grid, CursorState{}, FrameStyle{});
}

}  // namespace
}  // namespace tvr
