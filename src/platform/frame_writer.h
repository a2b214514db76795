#pragma once
// Turns frames of the cell screen into the bytes a terminal needs to show
// them: cursor moves and colour changes against what was sent before, only
// for cells that differ from the last frame. Pure: it keeps what it believes
// the terminal shows and returns byte strings; writing them is the caller's.
#include <optional>
#include <string>

#include "platform/cell_grid.h"

namespace tvr {

// How the blink bit of an attribute is shown.
enum class BlinkStyle {
  Blink,             // SGR 5; the Linux console shows it as a bright background
  BrightBackground,  // the background in its bright form (SGR 100-107)
  Ignore,
};

struct FrameStyle {
  bool utf8 = true;            // CP437 as Unicode; else the ASCII stand-ins
  bool brightColours = true;   // SGR 90-97; else bright foregrounds are bold
  // False on a terminal without colours: no colour codes at all; a cell on a
  // background other than black is shown in reverse video, a bright
  // foreground in bold.
  bool colours = true;
  BlinkStyle blink = BlinkStyle::Blink;
  std::string lineCursor = "\x1b[6 q";   // insert mode: a bar
  std::string blockCursor = "\x1b[2 q";  // overwrite mode: a block
};

// The line shown instead of the screen on a terminal below 80 x 25: how to
// get the size, and that Ctrl-C leaves.
std::string TooSmallMessage(int columns, int rows);

class FrameWriter {
 public:
  explicit FrameWriter(FrameStyle style = {});

  // The terminal's contents are unknown (new, resized, given back by a
  // child): the next Render clears it and draws every cell.
  void Invalidate();

  // The bytes that change the terminal from the last frame to this one;
  // empty when nothing changed.
  std::string Render(const CellGrid& grid, const CursorState& cursor);

  // Clears the terminal and shows TooSmallMessage; the next Render redraws all.
  std::string RenderTooSmall(int columns, int rows);

  // Where the screen's top-left cell lies on the terminal (0-based); a
  // terminal larger than the screen shows it centred. A change redraws all.
  void SetOrigin(int x, int y);
  int OriginX() const { return originX_; }
  int OriginY() const { return originY_; }

  const FrameStyle& Style() const { return style_; }

 private:
  void MoveTo(std::string& out, const CellGrid& grid, int x, int y);
  void SetAttribute(std::string& out, std::uint8_t attr);
  void PutGlyph(std::string& out, std::uint8_t ch) const;
  void PlaceCursor(std::string& out, const CursorState& cursor);

  FrameStyle style_;
  int originX_ = 0, originY_ = 0;
  std::optional<CellGrid> shown_;         // nullopt: the terminal's contents are unknown
  int termX_ = -1, termY_ = -1;           // where the terminal's cursor is; -1 unknown
  int sgr_ = -1;                          // attribute the terminal draws in; -1 unknown
  std::optional<CursorShape> shape_;      // the cursor as the terminal shows it
};

}  // namespace tvr
