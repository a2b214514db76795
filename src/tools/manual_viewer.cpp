/*
 * Shows the manual full screen, starting at a topic, until Esc or a right click. ShowManual opens
 * the file, gets the read window, compares the CRC to decide how the topic is located, then runs
 * the Viewer. The Viewer's whole position is one byte offset: each turn of its loop redraws the
 * page from there, waits for input and lets the key handlers move the offset. Paging forward
 * depends on the byte count left by the last drawing.
 */
#include "tools/manual_viewer.h"

#include <array>
#include <chrono>
#include <memory>
#include <new>
#include <optional>

#include "platform/dos_path.h"
#include "tools/manual_file.h"
#include "tools/manual_page.h"
#include "tools/manual_tables.h"
#include "ui/global_keys.h"
#include "ui/item_table.h"
#include "ui/keyboard.h"
#include "ui/line_editor.h"
#include "ui/line_functions.h"
#include "ui/messages.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr std::string_view kManualName = "TOVRIN.DOC";
constexpr std::uint8_t kPageAttr = 0x70;
constexpr int kPageX = 2, kPageY = 2;
constexpr int kHelpLineX = 1, kHelpLineY = 24, kHelpLineWidth = 69;
constexpr std::uint8_t kF4 = scan::kF1 + 3, kF7 = scan::kF1 + 6;
constexpr std::string_view kNotFound = "Sorry, the keyword was not found...";
// How often a long search looks at the keyboard for Esc.
constexpr auto kSearchKeyCheck = std::chrono::milliseconds(100);
// Lines one turn of the mouse wheel scrolls.
constexpr int kWheelLines = 3;

void ManualNotFound(std::string_view homeDirectory) {
  std::string shown(homeDirectory);
  // A name of 49 characters or more becomes 45 plus three dots, so at most 48 characters stand
  // between the box's borders.
  if (shown.size() > 48) shown = shown.substr(0, 45) + "...";
  const MessageLine lines[] = {
      {15, 9, "Sorry, but the File TOVRIN.DOC was not found at :"},
      {kCentered, 10, shown},
      {kCentered, 12, kPressAnyKey},
  };
  ShowMessageBox({.x1 = 13, .y1 = 8, .x2 = 65, .y2 = 13, .title = kManualName, .lines = lines});
}

void NoMemoryForManual() {
  const MessageLine lines[] = {
      {17, 9, "Sorry, but there is not enough memory left..."},
      {18, 10, "The TOVRIN.DOC file could not be loaded..."},
      {kCentered, 12, kPressAnyKey},
  };
  ShowMessageBox({.x1 = 15, .y1 = 8, .x2 = 63, .y2 = 13, .title = kManualName, .lines = lines});
}

void ModifiedManual() {
  const MessageLine lines[] = {
      {kCentered, 9, "Ooops... It seems you have a modified TOVRIN.DOC"},
      {kCentered, 10, "The program will continue, but most likely it"},
      {kCentered, 11, "won't find the correct topic in the file..."},
      {kCentered, 13, kPressAnyKey},
  };
  ShowMessageBox({.x1 = 14, .y1 = 8, .x2 = 65, .y2 = 14, .title = kManualName, .lines = lines});
}

void ManualHelp() {
  const MessageLine lines[] = {
      {kCentered, 6, "=> F4 - Jump to Page <="},
      {kCentered, 7, "=> F7 - Search Keyword <="},
      {kCentered, 9, "Be careful, this search function is"},
      {kCentered, 10, "VERY slow, but I'll try to change it..."},
      {kCentered, 12, "Press almost any Key..."},
  };
  ShowMessageBox({.x1 = 18, .y1 = 4, .x2 = 60, .y2 = 14, .title = "Help", .lines = lines});
}

class Viewer {
 public:
  Viewer(ManualFile& file, std::span<char> window) : file_(file), window_(window) {}

  void Run(std::uint32_t offset) {
    // The offset may come from tables made for another edition, so one past this file's end falls
    // back to the start.
    offset_ = offset < file_.size() ? offset : 0;
    OpenTitledBox(1, 1, 78, 23, kBoxAttr, kTitleAttr, kManualName);
    // Computed once per run: the stopping point for forward moves and the 100% mark of the
    // position display.
    last_ = file_.LastScreenful();
    for (;;) {
      DrawPosition();
      DrawPage();
      const PcKey key = ReadInput();
      // Comes before the key is handled, so a notice lasts for exactly one input and a new search
      // saves the original cells, not the old notice.
      RestoreHelpLine();
      if (IsMouseKey(key)) {
        if (!HandleMouse(LastMouse())) break;
        continue;
      }
      if (!key.IsExtended() && key.ch == kCharEsc) break;
      HandleKey(key);
    }
    CloseWindow();
  }

 private:
  void DrawPosition() {
    const Palette& c = Colors();
    // The border is redrawn first because the text varies in length: " 5% " after " 100% " would
    // leave two stale cells.
    WriteCells(2, 23, Attr(c.White, c.LightGray), std::string(7, '\xCD'));
    // A manual that fits on one screen has its last screenful at 0: all of it shows.
    const std::uint64_t percent =
        last_ == 0 ? 100 : static_cast<std::uint64_t>(offset_) * 100 / last_;
    WriteCells(2, 23, Attr(c.Black, c.LightGray), " " + std::to_string(percent) + "% ");
  }

  void DrawPage() {
    // The window always holds a full page: 21 rows take at most 21 * (76 + 2) = 1638 bytes of its
    // 4096. Near the end of the file n is smaller and the remaining rows are blank.
    const std::size_t n = file_.Read(offset_, window_);
    const ManualPage page = LayOutManualPage(std::string_view(window_.data(), n));
    for (int r = 0; r < kManualRows; ++r) {
      WriteCells(kPageX, kPageY + r, kPageAttr, page.rows[static_cast<std::size_t>(r)]);
    }
    // PgDn adds this to offset_, so the next page starts with the first byte not yet shown.
    used_ = page.used;
  }

  // Down and PgDn stop at the last screenful.
  void MoveForwardTo(std::uint32_t offset) { offset_ = offset >= last_ ? last_ : offset; }

  // The wheel scrolls by kWheelLines lines; a right click leaves as Esc does
  // (false).
  bool HandleMouse(const MouseEvent& mouse) {
    const bool wheel = mouse.kind == MouseKind::WheelUp || mouse.kind == MouseKind::WheelDown;
    if (wheel) {
      const PcKey line = PcKey::Extended(mouse.kind == MouseKind::WheelUp ? scan::kUp : scan::kDown);
      // Goes through the arrow keys' own handling, so the wheel stops at the same limits; the page
      // is redrawn once, after all three steps.
      for (int i = 0; i < kWheelLines; ++i) HandleKey(line);
    }
    return !IsRightClick(mouse);
  }

  void HandleKey(PcKey key) {
    if (!key.IsExtended()) return;
    switch (key.scan) {
      case scan::kDown: MoveForwardTo(file_.NextLineStart(offset_)); return;
      case scan::kUp: offset_ = file_.PreviousLineStart(offset_); return;
      case scan::kPgDn: MoveForwardTo(offset_ + static_cast<std::uint32_t>(used_)); return;
      case scan::kPgUp:
        // Steps over lines of the file, not rows of the screen: a line longer than 76 columns
        // counts once here though it fills several rows. At the start of the file the extra steps
        // stay at 0.
        for (int i = 0; i < kManualRows; ++i) offset_ = file_.PreviousLineStart(offset_);
        return;
      case scan::kHome: offset_ = 0; return;
      case scan::kEnd: offset_ = last_; return;
      case scan::kF1: ManualHelp(); return;
      case kF4: JumpToPage(); return;
      case kF7: Search(); return;
      default: HandleGlobalKey(key, kNoTopic, /*allowManual=*/false); return;
    }
  }

  void JumpToPage() {
    OpenTitledBox(26, 8, 35, 10, kBoxAttr, kTitleAttr, "Page");
    // No valid page: if the field leaves it unchanged, ManualPageOffset answers 0.
    std::int32_t page = -1;
    // Esc leaves the page where it was; an empty field or a page the manual
    // does not have shows its start.
    if (EditNumber(28, 9, 6, page) != EditExit::kEsc) {
      // The table's offset is checked against the edition's size only, so the next line also
      // checks it against the opened file.
      const std::uint32_t offset = ManualPageOffset(page);
      offset_ = offset < file_.size() ? offset : 0;
    }
    CloseWindow();
  }

  void Search() {
    OpenTitledBox(6, 8, 75, 10, kBoxAttr, kTitleAttr, "Search");
    std::string text;
    const bool typed = EditUpper(8, 9, 66, 255, text) != EditExit::kEsc && !text.empty();
    CloseWindow();
    if (!typed) return;
    // The same text again goes on after the occurrence found last.
    std::uint32_t from = offset_;
    // With a match at 5000 shown from line start 4960, the same text is sought from 5001; starting
    // at 4960 would find 5000 again. Once the user has moved past the match, the search starts at
    // the page shown instead.
    if (text == lastText_ && lastMatch_ && *lastMatch_ >= offset_) from = *lastMatch_ + 1;
    bool stopped = false;
    auto checked = std::chrono::steady_clock::now();
    // Find calls this before each block it reads. The clock test keeps the keyboard from being
    // polled for every block.
    const auto keepGoing = [&] {
      const auto now = std::chrono::steady_clock::now();
      if (now - checked < kSearchKeyCheck) return true;
      checked = now;
      const std::optional<PcKey> key = Backend().WaitKey(0);
      // Find returns nullopt both for Esc and for no match; this flag tells them apart, so
      // stopping a search shows no notice.
      stopped = key && !key->IsExtended() && key->ch == kCharEsc;
      return !stopped;
    };
    const std::optional<std::uint32_t> match = file_.Find(text, from, keepGoing);
    if (match) {
      lastText_ = text;
      lastMatch_ = match;
      // Takes the last line start strictly before the match, so a match at the very start of a
      // line appears on the second line of the page. offset_ never exceeds lastMatch_ here, which
      // the repeat test above relies on.
      offset_ = file_.PreviousLineStart(*match);
    } else if (!stopped) {
      NothingFound();
    }
  }

  // Says so on the help line until the next key; the page stays where it was.
  void NothingFound() {
    // The cells must be copied before the notice overwrites them; RestoreHelpLine has no other
    // source for them.
    const CellGrid& cells = ScreenCells();
    for (int x = 0; x < kHelpLineWidth; ++x) helpLine_[x] = cells.at(kHelpLineX + x, kHelpLineY);
    helpLineSaved_ = true;
    const Palette& c = Colors();
    WriteCells(kHelpLineX, kHelpLineY, Attr(c.Black, c.LightGray),
               PadRight(kNotFound, kHelpLineWidth));
  }

  void RestoreHelpLine() {
    if (!helpLineSaved_) return;
    for (int x = 0; x < kHelpLineWidth; ++x) {
      PutCell(kHelpLineX + x, kHelpLineY, helpLine_[x].ch, helpLine_[x].attr);
    }
    helpLineSaved_ = false;
  }

  // Held by reference, as the window is: both must outlive the Viewer.
  ManualFile& file_;
  std::span<char> window_;
  std::array<Cell, kHelpLineWidth> helpLine_{};
  bool helpLineSaved_ = false;
  std::uint32_t offset_ = 0;
  std::uint32_t last_ = 0;
  std::size_t used_ = 0;
  // Set together with lastMatch_ and only on success, so a failed search keeps the earlier text
  // and its match.
  std::string lastText_;
  std::optional<std::uint32_t> lastMatch_;
};

// Where a topic begins: the table's offset in the edition the tables belong
// to; in another edition the line holding the topic's heading, or the start.
std::uint32_t TopicOffset(ManualFile& file, int topic, bool sameEdition) {
  if (sameEdition) return ManualTopicOffset(topic);
  const std::string_view heading = ManualTopicHeading(topic);
  if (heading.empty()) return 0;
  // The line ends on both sides make only a whole line match, not a mention inside a sentence. For
  // a heading line at 1200 the match is at 1198, hence the + 2 below. A heading on the file's
  // first line has no pair before it and is not matched there, but the fallback 0 is its offset.
  const std::string line = "\r\n" + std::string(heading) + "\r\n";
  const std::optional<std::uint32_t> match = file.Find(line, 0);
  return match ? *match + 2 : 0;
}

bool DigestMatchesAt(const std::string& hostPath) {
  const std::optional<std::uint32_t> crc = FileCrc32(hostPath);
  // A file that cannot be read counts as a different edition.
  return crc && *crc == kManualDigest;
}

}  // namespace

bool ManualDigestMatches(std::string_view fileName) {
  const std::optional<std::string> path = HostPath(fileName);
  return path && DigestMatchesAt(*path);
}

void ShowManual(int topic, std::string_view homeDirectory) {
  // No separator is added, so homeDirectory has to end with its own.
  const std::string name = std::string(homeDirectory) + std::string(kManualName);
  ManualFile file;
  const std::optional<std::string> path = HostPath(name);
  if (!path || !file.Open(*path)) {
    ManualNotFound(homeDirectory);
    return;
  }
  // The nothrow form returns null instead of throwing, which lets the shortage be shown in a box.
  const std::unique_ptr<char[]> window(new (std::nothrow) char[kManualWindow]);
  if (!window) {
    NoMemoryForManual();
    return;
  }
  // Reads the whole file through a stream of its own, leaving the position of file alone.
  const bool sameEdition = DigestMatchesAt(*path);
  if (!sameEdition) ModifiedManual();
  Viewer viewer(file, std::span<char>(window.get(), kManualWindow));
  viewer.Run(TopicOffset(file, topic, sameEdition));
}

}  // namespace tvr
