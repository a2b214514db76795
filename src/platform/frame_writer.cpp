/*
 * Turns each new frame into terminal bytes by comparing it with a kept copy of the last one. For a
 * changed cell Render sends a cursor move, a colour change and the glyph, and leaves out the move
 * or the colour when the tracked terminal state already fits. That state is right only while the
 * returned bytes are written completely and in order; after other output, Invalidate must make it
 * unknown again. The cursor is placed last, since drawing moves it.
 */
#include "platform/frame_writer.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

#include "platform/cp437.h"

namespace tvr {

namespace {

// The PC's colour numbers in ANSI order: PC 1 blue is ANSI 4, PC 4 red is ANSI 1, ...
constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The reset comes first because many terminals erase with the current background colour.
constexpr std::string_view kClearScreen = "\x1b[0m\x1b[H\x1b[2J";
constexpr std::string_view kHideCursor = "\x1b[?25l";
constexpr std::string_view kShowCursor = "\x1b[?25h";

// What an attribute asks of the terminal, in SGR terms.
struct Sgr {
  int fg = 0;  // 0: no colour code (a terminal without colours)
  int bg = 0;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
};

// Attribute 0x1F has foreground 15 and background 1: with bright colours that gives codes 97 and
// 44, without them 37, bold and 44.
Sgr SgrOf(std::uint8_t attr, const FrameStyle& style) {
  const int fg = attr & 0x0F;
  const int bg = (attr >> 4) & 0x07;
  const bool blinkBit = (attr & 0x80) != 0;
  Sgr sgr;
  if (!style.colours) {
    sgr.bold = fg >= 8;
    sgr.reverse = bg != 0;
    sgr.blink = blinkBit && style.blink == BlinkStyle::Blink;
    return sgr;
  }
  if (style.brightColours) {
    sgr.fg = (fg < 8 ? 30 : 90) + kAnsiOfPc[fg & 7];
  } else {
    sgr.fg = 30 + kAnsiOfPc[fg & 7];
    sgr.bold = fg >= 8;
  }
  sgr.bg = 40 + kAnsiOfPc[bg];
  // Without bright colours the blink bit has no effect in this style.
  if (blinkBit && style.blink == BlinkStyle::BrightBackground && style.brightColours) {
    sgr.bg = 100 + kAnsiOfPc[bg];
  }
  sgr.blink = blinkBit && style.blink == BlinkStyle::Blink;
  return sgr;
}

void AppendNumber(std::string& out, int n) { out += std::to_string(n); }

void AppendCode(std::string& out, bool& first, int code) {
  if (!first) out.push_back(';');
  first = false;
  AppendNumber(out, code);
}

// Must agree with what MoveTo writes: x 9, y 4 gives "\e[5;10H", which is 3 + 1 + 1 + 2 = 7 bytes.
std::size_t CursorPositionLength(int x, int y) {
  // "\e[" row ";" column "H", the column left out when it is the first.
  const auto digits = [](int n) { return std::to_string(n).size(); };
  return 3 + digits(y + 1) + (x == 0 ? 0 : 1 + digits(x + 1));
}

}  // namespace

std::string TooSmallMessage(int columns, int rows) {
  // The longest wording that still fits on one line of the terminal.
  const std::string size = std::to_string(columns) + "x" + std::to_string(rows);
  const std::string wordings[] = {
      "tvrsetup needs a terminal of at least 80x25; this one is " + size +
          ". Enlarge the window or use a smaller font; Ctrl-C leaves.",
      "Please enlarge the terminal to 80x25 (now " + size + "). Ctrl-C leaves.",
      "Enlarge the terminal to 80x25 (now " + size + "); Ctrl-C leaves.",
      "Enlarge to 80x25; Ctrl-C leaves",
      "Enlarge to 80x25",
  };
  for (const std::string& wording : wordings) {
    if (static_cast<int>(wording.size()) <= columns) return wording;
  }
  // Below 16 columns even the shortest wording is cut. The max keeps a negative width from turning
  // into a huge length.
  return wordings[std::size(wordings) - 1].substr(0, static_cast<std::size_t>(std::max(columns, 0)));
}

FrameWriter::FrameWriter(FrameStyle style) : style_(std::move(style)) {}

void FrameWriter::SetOrigin(int x, int y) {
  // An unchanged origin keeps the tracked state, so repeated calls cause no redraw.
  if (x == originX_ && y == originY_) return;
  originX_ = x;
  originY_ = y;
  Invalidate();
}

void FrameWriter::Invalidate() {
  shown_.reset();
  termX_ = termY_ = -1;
  sgr_ = -1;
  shape_.reset();
}

std::string FrameWriter::Render(const CellGrid& grid, const CursorState& cursor) {
  std::string out;
  const bool full = !shown_;
  if (full) {
    out += kClearScreen;
    // The terminal's home is the screen's top-left cell only without a margin.
    const bool atHome = originX_ == 0 && originY_ == 0;
    termX_ = termY_ = atHome ? 0 : -1;
    sgr_ = -1;
  }
  for (int y = 0; y < kScreenRows; ++y) {
    for (int x = 0; x < kScreenColumns; ++x) {
      const Cell cell = grid.at(x, y);
      if (!full && cell == shown_->at(x, y)) continue;
      MoveTo(out, grid, x, y);
      SetAttribute(out, cell.attr);
      PutGlyph(out, cell.ch);
      // After the last column the terminal waits to wrap: position unknown.
      termX_ = x + 1 < kScreenColumns ? x + 1 : -1;
    }
  }
  // Stored before the cursor is placed: PlaceCursor reads shown_, and MoveTo may write cells from
  // it again.
  shown_ = grid;
  PlaceCursor(out, cursor);
  return out;
}

std::string FrameWriter::RenderTooSmall(int columns, int rows) {
  std::string out(kClearScreen);
  out += kHideCursor;
  out += TooSmallMessage(columns, rows);
  Invalidate();
  // Set after Invalidate, which would forget it: the cursor is known to be hidden, so a hidden
  // cursor in the next frame needs no bytes.
  shape_ = CursorShape::Hidden;
  return out;
}

// Picks the shortest of three moves. From column 10 to 12 on row 4, without a margin, the position
// takes 7 bytes and "\e[2C" takes 4, but two ASCII cells take 2, so they are written again if
// their colour fits.
void FrameWriter::MoveTo(std::string& out, const CellGrid& grid, int x, int y) {
  if (termX_ == x && termY_ == y) return;
  std::size_t best = CursorPositionLength(originX_ + x, originY_ + y);
  enum class Way { Position, Forward, Rewrite } way = Way::Position;
  // Both shorter ways only go right along a row, from a known column.
  if (termY_ == y && termX_ >= 0 && x > termX_) {
    const int gap = x - termX_;
    const std::size_t forward = 3 + (gap == 1 ? 0 : std::to_string(gap).size());
    if (forward < best) {
      best = forward;
      way = Way::Forward;
    }
    // Writing the unchanged cells in between again can be shorter still,
    // when they are in the colour the terminal draws in now.
    std::size_t rewrite = 0;
    for (int i = termX_; i < x && rewrite < best; ++i) {
      const Cell cell = grid.at(i, y);
      if (cell.attr != sgr_) {
        // Makes the rewrite lose the comparison below, since it would need a colour change.
        rewrite = best;
        break;
      }
      std::string glyph;
      PutGlyph(glyph, cell.ch);
      rewrite += glyph.size();
    }
    if (rewrite < best) way = Way::Rewrite;
  }
  switch (way) {
    case Way::Position:
      out += "\x1b[";
      AppendNumber(out, originY_ + y + 1);
      if (originX_ + x != 0) {
        out.push_back(';');
        AppendNumber(out, originX_ + x + 1);
      }
      out.push_back('H');
      break;
    case Way::Forward:
      out += "\x1b[";
      if (x - termX_ != 1) AppendNumber(out, x - termX_);
      out.push_back('C');
      break;
    case Way::Rewrite:
      for (int i = termX_; i < x; ++i) PutGlyph(out, grid.at(i, y).ch);
      break;
  }
  termX_ = x;
  termY_ = y;
}

void FrameWriter::SetAttribute(std::string& out, std::uint8_t attr) {
  // An unknown state, -1, equals no attribute byte, so codes are sent then.
  if (sgr_ == attr) return;
  const Sgr next = SgrOf(attr, style_);
  out += "\x1b[";
  bool first = true;
  if (sgr_ < 0) {
    // Unknown state: reset, then set everything.
    AppendCode(out, first, 0);
    if (next.bold) AppendCode(out, first, 1);
    if (next.blink) AppendCode(out, first, 5);
    if (next.reverse) AppendCode(out, first, 7);
    if (next.fg != 0) AppendCode(out, first, next.fg);
    if (next.bg != 0) AppendCode(out, first, next.bg);
  } else {
    // Only differences are sent: from 0x07 to 0x17 just the background changes, giving "\e[44m".
    const Sgr last = SgrOf(static_cast<std::uint8_t>(sgr_), style_);
    if (next.bold != last.bold) AppendCode(out, first, next.bold ? 1 : 22);
    if (next.blink != last.blink) AppendCode(out, first, next.blink ? 5 : 25);
    if (next.reverse != last.reverse) AppendCode(out, first, next.reverse ? 7 : 27);
    if (next.fg != last.fg) AppendCode(out, first, next.fg);
    if (next.bg != last.bg) AppendCode(out, first, next.bg);
  }
  // With BlinkStyle::Ignore, 0x07 and 0x87 give the same codes; the two bytes already written for
  // the sequence are then taken back.
  if (first) {
    out.resize(out.size() - 2);  // the attributes look the same here
  } else {
    out.push_back('m');
  }
  sgr_ = attr;
}

// Render counts one column for each glyph, however many bytes it takes here.
void FrameWriter::PutGlyph(std::string& out, std::uint8_t ch) const {
  if (style_.utf8) {
    AppendUtf8(out, Cp437ToUnicode(ch));
  } else {
    out.push_back(Cp437ToAscii(ch));
  }
}

void FrameWriter::PlaceCursor(std::string& out, const CursorState& cursor) {
  const bool visible =
      cursor.shape != CursorShape::Hidden && CellGrid::Contains(cursor.x, cursor.y);
  if (!visible) {
    // An unknown shape counts as not hidden, so the hide sequence is sent then too.
    if (shape_ != CursorShape::Hidden) out += kHideCursor;
    shape_ = CursorShape::Hidden;
    return;
  }
  MoveTo(out, *shown_, cursor.x, cursor.y);
  if (shape_ != cursor.shape) {
    out += cursor.shape == CursorShape::Line ? style_.lineCursor : style_.blockCursor;
    // A change between line and block needs only the shape; a hidden or unknown cursor must be
    // shown as well.
    if (!shape_ || *shape_ == CursorShape::Hidden) out += kShowCursor;
    shape_ = cursor.shape;
  }
}

}  // namespace tvr
