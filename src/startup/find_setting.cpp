/*
 * Runs a modal search box over an index of settings built once when it opens. Each pass of the
 * loop draws the state, reads one key or mouse event and either moves in the list, edits the text
 * and searches again, or leaves. Mouse actions that choose or close are turned into Enter and Esc,
 * so both devices share one way out.
 */
#include "startup/find_setting.h"

#include <algorithm>
#include <string>

#include "platform/pc_key.h"
#include "startup/setting_index.h"
#include "ui/global_keys.h"
#include "ui/item_table.h"
#include "ui/keyboard.h"
#include "ui/line_functions.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr Rect kBox{2, 2, 77, 21};
constexpr std::string_view kTitle = "Find";
constexpr std::string_view kCaption = "Find : ";
constexpr int kCaptionX = 4;
constexpr int kFieldY = 3;
constexpr int kFieldX = 11;
constexpr int kFieldWidth = 30;  // also the most characters the field holds

// The rows of matches: keyword, where it lives, current value.
constexpr int kFirstRow = 5;
constexpr int kRows = 16;
constexpr int kKeywordX = 4;
constexpr int kKeywordWidth = 21;
constexpr int kWhereX = 26;
constexpr int kWhereWidth = 34;
constexpr int kValueX = 61;
constexpr int kValueWidth = 15;
// 61 + 15 - 4 = 72 cells, the same as 21 + 1 + 34 + 1 + 15 from RowText, so a blank row covers a
// filled one exactly.
constexpr int kRowWidth = kValueX + kValueWidth - kKeywordX;
// Each column is one blank after the one before it.
static_assert(kWhereX == kKeywordX + kKeywordWidth + 1 && kValueX == kWhereX + kWhereWidth + 1);

constexpr std::string_view kHelp =
    "Type part of a keyword or label; Enter opens its form, Esc closes";
constexpr int kHelpWidth = 69;

// The pointers in found refer to entries of the index in RunFindBox, which must outlive this state
// and stay unmodified.
struct FindState {
  std::string text;
  std::vector<const SettingEntry*> found;
  int current = 0;  // index into found
  int top = 0;      // the entry in the first row
};

// Cutting and then padding gives a fixed width, so a shorter text wipes what a longer one left in
// the cells.
std::string Cell(std::string_view text, int width) {
  return PadRight(Truncate(text, width), width);
}

std::string RowText(const SettingEntry& entry) {
  return Cell(entry.keyword, kKeywordWidth) + " " + Cell(WhereText(entry), kWhereWidth) + " " +
         Cell(CurrentValue(entry), kValueWidth);
}

void Draw(const FindState& s) {
  const MenuColors& mc = MenuColor();
  const EditColors& ec = EditColor();
  WriteCells(kFieldX, kFieldY, Attr(ec.fg, ec.bg), Cell(s.text, kFieldWidth));
  // Rows past the last match are still written, as blanks, or matches of the previous search would
  // stay visible.
  for (int row = 0; row < kRows; ++row) {
    const int n = s.top + row;
    const bool shown = n < static_cast<int>(s.found.size());
    const std::uint8_t attr =
        shown && n == s.current ? Attr(mc.highlightFg, mc.highlightBg) : Attr(mc.itemFg, mc.itemBg);
    WriteCells(
        kKeywordX, kFirstRow + row, attr,
        shown ? RowText(*s.found[static_cast<std::size_t>(n)]) : std::string(kRowWidth, ' '));
  }
  SetCursorPos(kFieldX + static_cast<int>(s.text.size()), kFieldY);
  LineCursor();
}

// Keeps the current entry on the page.
void Scroll(FindState& s) {
  const int count = static_cast<int>(s.found.size());
  // Callers may pass a current outside the list; with no matches it becomes 0, so it is an index
  // only while found is not empty.
  s.current = std::clamp(s.current, 0, std::max(count - 1, 0));
  if (s.current < s.top) s.top = s.current;
  // With 16 rows, top 0 and current 20, top becomes 5 and the page shows entries 5 to 20, the
  // current one last.
  if (s.current >= s.top + kRows) s.top = s.current - kRows + 1;
  s.top = std::clamp(s.top, 0, std::max(count - kRows, 0));
}

// The moves over the list, by key.
struct Move {
  std::uint8_t scan;
  // Gives the wanted index without checking it: Up on the first entry gives -1, End on an empty
  // list too. MoveBy calls Scroll to bring it into range.
  int (*to)(const FindState&);
};

constexpr Move kMoves[] = {
    {scan::kUp, [](const FindState& s) { return s.current - 1; }},
    {scan::kDown, [](const FindState& s) { return s.current + 1; }},
    {scan::kPgUp, [](const FindState& s) { return s.current - kRows; }},
    {scan::kPgDn, [](const FindState& s) { return s.current + kRows; }},
    {scan::kHome, [](const FindState&) { return 0; }},
    {scan::kEnd, [](const FindState& s) { return static_cast<int>(s.found.size()) - 1; }},
};

// True means the key was a list move, even if the entry stayed the same, so the caller does not
// treat it as text or a global key.
bool MoveBy(PcKey key, FindState& s) {
  if (!key.IsExtended()) return false;
  for (const Move& move : kMoves) {
    if (move.scan != key.scan) continue;
    s.current = move.to(s);
    Scroll(s);
    return true;
  }
  return false;
}

// The mouse over the list: the wheel moves as Up and Down, a click on a row
// makes it current, a double click there chooses it (true), a right click
// closes the box (nullopt).
std::optional<bool> Mouse(const MouseEvent& mouse, FindState& s) {
  if (mouse.kind == MouseKind::WheelUp || mouse.kind == MouseKind::WheelDown) {
    MoveBy(PcKey::Extended(mouse.kind == MouseKind::WheelUp ? scan::kUp : scan::kDown), s);
    return false;
  }
  if (mouse.kind != MouseKind::Press) return false;
  if (mouse.button == MouseButton::Right) return std::nullopt;
  const int row = mouse.y - kFirstRow;
  const int n = s.top + row;
  const bool onRow = mouse.button == MouseButton::Left && row >= 0 && row < kRows &&
                     mouse.x >= kKeywordX && mouse.x < kKeywordX + kRowWidth &&
                     n < static_cast<int>(s.found.size());
  // A click beside the rows or below the last match leaves the box open and the current entry
  // unchanged.
  if (!onRow) return false;
  s.current = n;
  return mouse.clicks >= 2;
}

}  // namespace

std::optional<FoundSetting> RunFindBox(ConfigRecord& record) {
  const std::vector<SettingEntry> index = BuildSettingIndex(record);
  const Palette& c = Colors();
  OpenTitledBox(kBox.x1, kBox.y1, kBox.x2, kBox.y2, kBoxAttr, kTitleAttr, kTitle);
  WriteAt(kCaptionX, kFieldY, kCaption, c.Black, c.LightGray);
  WriteAt(1, 24, PadRight(kHelp, kHelpWidth), c.Black, c.LightGray);
  FindState s;
  // The first search runs with the empty text, before any key is read.
  s.found = FindSettings(index, s.text);
  std::optional<FoundSetting> chosen;
  for (;;) {
    Draw(s);
    PcKey key = ReadInput();
    if (IsMouseKey(key)) {
      const std::optional<bool> chosenByMouse = Mouse(LastMouse(), s);
      // False means the event is fully handled; true goes on as Enter and nullopt as Esc.
      if (chosenByMouse && !*chosenByMouse) continue;
      key = PcKey::Char(chosenByMouse ? kCharEnter : kCharEsc);
    }
    if (key == PcKey::Char(kCharEsc)) break;
    if (key == PcKey::Char(kCharEnter)) {
      // With no matches there is nothing to open, and current would index an empty list.
      if (s.found.empty()) continue;
      const SettingEntry& entry = *s.found[static_cast<std::size_t>(s.current)];
      chosen = FoundSetting{entry.menu, entry.item, entry.fields};
      break;
    }
    if (MoveBy(key, s)) continue;
    const bool backspace = key == PcKey::Char(kCharBackspace);
    // Control codes below the blank are kept out of the text and go to HandleGlobalKey.
    const bool typed =
        !key.IsExtended() && key.ch >= ' ' && static_cast<int>(s.text.size()) < kFieldWidth;
    if (!backspace && !typed) {
      HandleGlobalKey(key, kNoTopic);
      continue;
    }
    if (backspace) {
      if (!s.text.empty()) s.text.pop_back();
    } else {
      s.text += static_cast<char>(key.ch);
    }
    // The old position means nothing in a new list, so both indexes return to the first match
    // before the next Draw uses them.
    s.found = FindSettings(index, s.text);
    s.current = 0;
    s.top = 0;
  }
  // Both Enter and Esc leave by break, so the cursor and window are put back in either case.
  HideCursor();
  CloseWindow(true);
  return chosen;
}

}  // namespace tvr
