/*
 * Draws a sample mailer screen as plain characters in one attribute and colours it in a separate
 * step. DrawColourPicture clears the screen and fills it from the header row down to the bottom
 * line, taking a few values from the record. PaintColourItems then lays the record's colours over
 * fixed rectangles, and can be repeated after a colour change without drawing the characters
 * again. Those rectangles follow the columns and rows used here, so moving a window or changing a
 * title's length means changing its region in the colour tables too.
 */
#include "forms/colour_picture.h"

#include <string>
#include <string_view>

#include "config/net_address.h"
#include "forms/colour_tables.h"
#include "ui/line_functions.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr std::uint8_t kPictureAttr = 0x07;  // LightGray on Black

// Single-line frame characters (code page 437).
constexpr char kVertical = '\xB3', kHorizontal = '\xC4';
constexpr char kTopLeft = '\xDA', kTopRight = '\xBF', kBottomLeft = '\xC0',
               kBottomRight = '\xD9', kTeeDown = '\xC2', kTeeUp = '\xC1';
// The dialog's double frame and the single separator that meets it.
constexpr char kDoubleVertical = '\xBA', kDoubleHorizontal = '\xCD';
constexpr char kDoubleTopLeft = '\xC9', kDoubleTopRight = '\xBB', kDoubleBottomLeft = '\xC8',
               kDoubleBottomRight = '\xBC', kSeparatorLeft = '\xC7', kSeparatorRight = '\xB6';
constexpr char kFilledSquare = '\xFE';
constexpr char kDarkShade = '\xB2', kLightShade = '\xB0';

constexpr std::string_view kMailer = "Tovrin 1.0";
constexpr std::string_view kSampleAddress = "2:2410/305@fidonet";

void Put(int x, int y, std::string_view text) { WriteCells(x, y, kPictureAttr, text); }

// text cut or padded to exactly n characters.
std::string Fit(std::string_view text, int n) {
  std::string s = PadRight(text, n);
  s.resize(static_cast<std::size_t>(n));
  return s;
}

// A frame row from x1 to x2: the corners at both ends, the line between,
// titles written over it at their columns.
void FrameRow(int y, int x1, int x2, char left, char line, char right) {
  // x2 must not be less than x1, as the row needs at least one cell. The whole width is
  // overwritten, so titles and tees have to be put after this call.
  std::string row(static_cast<std::size_t>(x2 - x1 + 1), line);
  row.front() = left;
  row.back() = right;
  Put(x1, y, row);
}

// An empty first AKA shows the sample address; an empty domain leaves off the @ part.
std::string MainAddress(const ConfigRecord& record) {
  const AkaSlot& main = record.AKA[0];
  if (main.address.empty()) return std::string(kSampleAddress);
  std::string text = FormatAddress(main.address);
  if (!main.domain.empty()) text += "@" + std::string(main.domain);
  return text;
}

void DrawStatusWindows(const ConfigRecord& record) {
  // The three status windows share their frame: dividers at columns 18 and 36.
  FrameRow(1, 0, 79, kTopLeft, kHorizontal, kTopRight);
  Put(18, 1, std::string(1, kTeeDown));
  Put(36, 1, std::string(1, kTeeDown));
  Put(1, 1, "Settings");
  Put(19, 1, "Flow");
  Put(37, 1, "MailSession@28800bps");
  Put(75, 1, "Free");

  const std::string driver = record.NoFossil ? "iAsy" : "xFos";
  // A port not set (-1) keeps its minus sign within the window's width.
  const bool onePlace = record.ComPort >= 0 && record.ComPort < 10;
  // Port 1 becomes " 1" and 12 stays "12": with two cells for the port the row is 1 + 7 + 4 + 4 +
  // 2 = 18 cells, just what Fit allows it.
  const std::string port = (onePlace ? " " : "") + std::to_string(record.ComPort);
  // 57600 gets a leading blank and 115200 does not, so both take six cells and end in column 17.
  const std::string speed =
      (record.Baudrate < 100000 ? " " : "") + std::to_string(record.Baudrate);
  const std::string v(1, kVertical);
  const std::string left[4] = {
      v + "Port : " + driver + " COM" + port,
      v + "Speed:     " + speed,
      v + "Event: @ n@,24:00",
      v + "Flags:        BCP",
  };
  const std::string middle[4] = {
      v + "BBS: 117 FEV:  10",
      v + "Out: 253 In:  578",
      v + "  869,4M   384,7M",
      v + "Cost:       39,36",
  };
  // These 34 cells, the border and "Headway: " make 44, so Fit at 43 drops the last light shade
  // and column 79 stays free for the frame.
  const std::string bars = std::string(9, kDarkShade) + std::string(7, kLightShade) + "  " +
                           std::string(4, kDarkShade) + std::string(12, kLightShade);
  const std::string right[4] = {
      v + "Sysop  : 2:2410/305 Hanna Kovac",
      v + "System : Lakeside Mail, Port Elm",
      v + "Using  : Tovrin 1.0 / Hydra",
      v + "Headway: " + bars,
  };
  // The parts cover columns 0-17, 18-35 and 36-78 without a gap. Each text brings its own left
  // border, so only the last window needs one added on the right.
  for (int i = 0; i < 4; ++i) {
    Put(0, 2 + i, Fit(left[i], 18));
    Put(18, 2 + i, Fit(middle[i], 18));
    Put(36, 2 + i, Fit(right[i], 43) + v);
  }
  FrameRow(6, 0, 79, kBottomLeft, kHorizontal, kBottomRight);
  Put(18, 6, std::string(1, kTeeUp));
  Put(36, 6, std::string(1, kTeeUp));
}

// A single-framed window over columns x1-x2, rows 7-23, titled at x1 + 1.
void DrawLowerWindow(int x1, int x2, std::string_view title) {
  FrameRow(7, x1, x2, kTopLeft, kHorizontal, kTopRight);
  Put(x1 + 1, 7, title);
  for (int y = 8; y <= 22; ++y) FrameRow(y, x1, x2, kVertical, ' ', kVertical);
  FrameRow(23, x1, x2, kBottomLeft, kHorizontal, kBottomRight);
}

void DrawLogWindow() {
  DrawLowerWindow(0, 35, "Log");
  Put(1, 8, " 06:00 Tovrin 1.0 started, task 1");
  Put(1, 9, " 06:00 Starting event @");
  // The colour manager writes the item's name and its two colours from column 15 of rows 14 to 16,
  // so these labels must end before that column.
  Put(1, 14, " Selected   :");
  Put(1, 15, " Foreground :");
  Put(1, 16, " Background :");
  Put(1, 18, " Left/Right = +/- foreground");
  Put(1, 19, " Up/Down    = +/- background");
  Put(1, 20, " TAB        = Change Item");
  Put(1, 21, " ESC        = Quit Colormanager");
}

void DrawSessionWindow() {
  DrawLowerWindow(36, 79, "Out- Sessions");
  Put(37, 8, " 1  05:41  Harbour Point BBS    2:2410/12");
  Put(37, 9, " 2  05:52  Lakeside Mail        2:2410/305");
  Put(37, 10, " 3  05:58  Northwind Archive    2:240/1120");

  // The call dialog, double-framed, with a separator above its question.
  FrameRow(11, 37, 75, kDoubleTopLeft, kDoubleHorizontal, kDoubleTopRight);
  Put(38, 11, "Call Node");
  for (int y = 12; y <= 20; ++y) FrameRow(y, 37, 75, kDoubleVertical, ' ', kDoubleVertical);
  // Replaces the plain row 19 that the loop has just drawn, so it must come after the loop.
  FrameRow(19, 37, 75, kSeparatorLeft, kHorizontal, kSeparatorRight);
  FrameRow(21, 37, 75, kDoubleBottomLeft, kDoubleHorizontal, kDoubleBottomRight);
  constexpr std::string_view kLines[] = {
      "Node  : 2:240/1120",
      "System: Northwind Archive",
      "Sysop : Piet van Dalen",
      "City  : Harbour Point",
      "Flags : V34 CM XA U X75",
      "Phone : 49-4021-555018",
      "Cost  : 0,12/120,0 sec",
  };
  // Seven lines fill rows 12 to 18; an eighth would land on the separator.
  for (int i = 0; i < 7; ++i) Put(39, 12 + i, kLines[i]);
  constexpr std::string_view kQuestion = "OK ? Y/n/e";
  // The dialog is 37 cells wide inside, from column 38: (37 - 10) / 2 is 13, so the question
  // starts in column 51.
  Put(38 + (37 - static_cast<int>(kQuestion.size())) / 2, 20, kQuestion);
}

}  // namespace

void DrawColourPicture(const ConfigRecord& record) {
  FillRect(0, 0, 79, 24, ' ', kPictureAttr);
  const std::string square(1, kFilledSquare);
  Put(0, 0, Fit(" " + std::string(kMailer) + " " + square + " " + MainAddress(record) + " " +
                    square + " Task: " + std::to_string(record.task),
                kScreenColumns));
  DrawStatusWindows(record);
  DrawLogWindow();
  DrawSessionWindow();
  Put(1, 24, "AltM-Menu AltH-Help ?-Info");
}

void PaintColourItems(const ConfigRecord& record) {
  const auto& items = ColourItems();
  for (std::size_t k = 0; k < kColorItems; ++k) {
    const std::uint8_t attr = ColourAttribute(record.Color[k]);
    // Later paint covers earlier: a window's frame item colours its whole area, then the text item
    // takes the inside and the title item its cells in the top row. The instruction panel lies
    // inside the log window, so painted any sooner it would lose its colours to LogFileText.
    for (const Rect& r : items[k].regions) PaintRect(r.x1, r.y1, r.x2, r.y2, attr);
  }
  const Rect& panel = kInstructionPanel;
  PaintRect(panel.x1, panel.y1, panel.x2, panel.y2, kInstructionAttr);
}

}  // namespace tvr
