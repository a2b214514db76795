/*
 * Ties the colour items to rectangles of the picture, holds the ready-made colour pairs and turns
 * a stored pair into a screen attribute. An item's place in kItems is also its place in the
 * record's Color array and in the colour tables, so all of them must keep the same order.
 * ShownForeground and ShownBackground fold stored numbers into range, and ColourAttribute builds
 * on both.
 */
#include "forms/colour_tables.h"

namespace tvr {

namespace {

// Regions of the picture (columns x1-x2, rows y1-y2, inclusive) by item.
constexpr Rect kHeaderLine[] = {{0, 0, 79, 0}};
constexpr Rect kStatusLine[] = {{0, 24, 79, 24}};
constexpr Rect kLogFileFrame[] = {{0, 7, 35, 23}};
constexpr Rect kLogFileText[] = {{1, 8, 34, 22}};
// Title regions are as long as the titles drawn in the picture: "Log" fills columns 1 to 3.
constexpr Rect kLogFileTitle[] = {{1, 7, 3, 7}};
constexpr Rect kWindowFrame[] = {{0, 1, 35, 6}};
// Two parts, so that the divider in column 18 keeps the frame's colour.
constexpr Rect kWindowText[] = {{1, 2, 17, 5}, {19, 2, 35, 5}};
constexpr Rect kWindowTitle[] = {{1, 1, 8, 1}, {19, 1, 22, 1}};
constexpr Rect kZoomWindowFrame[] = {{36, 7, 79, 23}};
constexpr Rect kZoomWindowText[] = {{37, 8, 78, 22}};
constexpr Rect kZoomWindowTitle[] = {{37, 7, 49, 7}};
constexpr Rect kTransferWindowFrame[] = {{36, 1, 79, 6}};
constexpr Rect kTransferWindowText[] = {{37, 2, 78, 5}};
constexpr Rect kTransferWindowTitle[] = {{37, 1, 56, 1}};
constexpr Rect kEditWindowFrame[] = {{37, 11, 75, 21}, {37, 19, 75, 19}};
constexpr Rect kEditWindowText[] = {{38, 12, 74, 20}};
constexpr Rect kEditWindowTitle[] = {{38, 11, 46, 11}};
constexpr Rect kSelectedItem[] = {{37, 9, 78, 9}};

// This is the painting order as well: a frame stands before its text and title, and the call
// dialog and the selected row come after the zoom window they lie in.
const std::array<ColourItem, kColorItems> kItems = {{
    {"HeaderLine", kHeaderLine},
    {"StatusLine", kStatusLine},
    {"LogFileFrame", kLogFileFrame},
    {"LogFileText", kLogFileText},
    {"LogFileTitle", kLogFileTitle},
    {"WindowFrame", kWindowFrame},
    {"WindowText", kWindowText},
    {"WindowTitle", kWindowTitle},
    {"ZoomWindowFrame", kZoomWindowFrame},
    {"ZoomWindowText", kZoomWindowText},
    {"ZoomWindowTitle", kZoomWindowTitle},
    {"TransferWindowFrame", kTransferWindowFrame},
    {"TransferWindowText", kTransferWindowText},
    {"TransferWindowTitle", kTransferWindowTitle},
    {"EditWindowFrame", kEditWindowFrame},
    {"EditWindowText", kEditWindowText},
    {"EditWindowTitle", kEditWindowTitle},
    {"SelectedItem", kSelectedItem},
}};

// The longest name, "LightMagenta (13)", has the 17 characters the manager pads every name to, so
// a shorter name wipes out the one shown before it.
constexpr std::array<std::string_view, kForegroundColours> kColourNames = {
    "Black (0)",       "Blue  (1)",      "Green (2)",         "Cyan  (3)",
    "Red   (4)",       "Magenta (5)",    "Brown (6)",         "LightGray (7)",
    "DarkGray (8)",    "LightBlue (9)",  "LightGreen (10)",   "LightCyan (11)",
    "LightRed (12)",   "LightMagenta (13)", "Yellow (14)",    "White (15)",
};

}  // namespace

const std::array<ColourItem, kColorItems>& ColourItems() { return kItems; }

std::string_view ColourName(int colour) {
  return kColourNames[static_cast<std::size_t>(colour) % kColourNames.size()];
}

// Foreground, background of items 1 to 18.
const ColourTable kStartColours = {{
    {4, 7}, {0, 7}, {7, 0}, {7, 0}, {15, 0}, {11, 3}, {1, 3}, {14, 3}, {10, 2},
    {10, 2}, {15, 2}, {9, 1}, {11, 1}, {14, 1}, {0, 7}, {0, 7}, {15, 7}, {14, 5},
}};

const ColourTable kMonochromeColours = {{
    {15, 3}, {15, 3}, {7, 1}, {0, 3}, {3, 1}, {14, 1}, {0, 3}, {15, 3}, {15, 3},
    {0, 3}, {14, 1}, {11, 1}, {0, 3}, {14, 1}, {0, 3}, {0, 3}, {0, 3}, {15, 1},
}};

// Only item 18, the selected row, is reversed, which sets it off from the rest.
const ColourTable kGrayOnBlackColours = {{
    {7, 0}, {7, 0}, {7, 0}, {7, 0}, {7, 0}, {7, 0}, {7, 0}, {7, 0}, {7, 0},
    {7, 0}, {7, 0}, {7, 0}, {7, 0}, {7, 0}, {7, 0}, {7, 0}, {7, 0}, {0, 7},
}};

const ColourTable kLookAndFeelColours = {{
    {2, 0}, {4, 7}, {1, 0}, {7, 0}, {14, 0}, {1, 0}, {3, 0}, {14, 0}, {1, 0},
    {3, 0}, {14, 0}, {4, 7}, {1, 7}, {4, 7}, {4, 7}, {1, 7}, {4, 7}, {14, 1},
}};

// 128 is a multiple of 16, so the blink bit drops out of the remainder: 132 gives 4.
int ShownForeground(const ColorItem& item) { return item.foreground % kForegroundColours; }

int ShownBackground(const ColorItem& item) { return item.background % kBackgroundColours; }

std::uint8_t ColourAttribute(const ColorItem& item) {
  // The modulo has removed the blink bit, so it is added back as bit 7. Foreground 132 on
  // background 7 gives 4 + 112 + 128 = 244.
  const int blink = (item.foreground & kBlinkBit) != 0 ? 0x80 : 0;
  return static_cast<std::uint8_t>(ShownForeground(item) + 16 * ShownBackground(item) + blink);
}

}  // namespace tvr
