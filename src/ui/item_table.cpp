#include "ui/item_table.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "platform/memory.h"
#include "ui/global_keys.h"
#include "ui/keyboard.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr std::size_t kMaxLabel = 80;
constexpr std::size_t kMaxHelp = 69;
constexpr std::size_t kMenuHelpWidth = 69;  // the whole help line up to the clock
constexpr std::size_t kListHelpWidth = 38;  // half a screen: list panels sit side by side
constexpr int kMenuHelpX = 1;
constexpr int kMenuHelpY = 24;
constexpr std::uint8_t kMarkedForeground = 4;  // red, in both palettes
constexpr int kColumnRows = 20;                // rows per column of a column list

struct ItemTable {
  std::array<Item, kMaxItems> items{};
  int count = 0;       // items added since the last ClearItems
  int remembered = 0;  // count at the last ShowItems, for RedrawItems
  int current = 0;
  bool columnJump = false;
};

ItemTable gTable;

// What a key does in a key map.
enum class Act {
  Return,            // return the code
  ReturnPlain,       // unhighlight the current item, then return the code
  ReturnCurrent,     // return the current item
  ReturnEdit,        // return the current item + 100
  WrapUp,            // menu: one up, from the first to the last
  WrapDown,          // menu: one down, from the last to the first
  First,             // menu: to the first item
  Last,              // menu: to the last item
  StopUp,            // list: one up, or -2 on the first item
  StopDown,          // list: one down, or -3 on the last item
  ColumnLeft,        // list: one column left in column mode, else as StopUp
  ColumnRight,       // list: one column right in column mode, else as StopDown
};

struct KeyRule {
  PcKey key;
  Act act;
  int code = 0;
};

constexpr PcKey Plain(char c) { return PcKey::Char(static_cast<std::uint8_t>(c)); }
constexpr PcKey Ext(std::uint8_t s) { return PcKey::Extended(s); }
constexpr std::uint8_t Fn(int n) { return scan::FunctionKey(n); }
constexpr std::uint8_t CtrlFn(int n) { return scan::FunctionKey(n, scan::FnModifier::Ctrl); }
constexpr std::uint8_t AltFn(int n) { return scan::FunctionKey(n, scan::FnModifier::Alt); }

// The menu map: moving wraps around, Left and Right leave the menu.
constexpr KeyRule kMenuMap[] = {
    {Plain(kCharEnter), Act::ReturnCurrent},
    {Plain(' '), Act::ReturnCurrent},
    {Plain(kCharEsc), Act::Return, result::kEsc},
    {Plain('E'), Act::ReturnEdit},
    {Plain('e'), Act::ReturnEdit},
    {Ext(Fn(1)), Act::Return, result::kF1},
    {Ext(Fn(2)), Act::Return, result::kF2},
    {Ext(Fn(3)), Act::Return, result::kF3},
    {Ext(Fn(4)), Act::Return, result::kF4},
    {Ext(Fn(5)), Act::Return, result::kF5},
    {Ext(Fn(10)), Act::Return, result::kF10},
    {Ext(scan::kLeft), Act::Return, result::kLeft},
    {Ext(scan::kRight), Act::Return, result::kRight},
    {Ext(scan::kUp), Act::WrapUp},
    {Ext(scan::kDown), Act::WrapDown},
    {Ext(scan::kHome), Act::First},
    {Ext(scan::kPgUp), Act::First},
    {Ext(scan::kEnd), Act::Last},
    {Ext(scan::kPgDn), Act::Last},
    {Ext(scan::kIns), Act::Return, result::kIns},
    {Ext(scan::kDel), Act::Return, result::kDel},
    {Ext(scan::kCtrlEnd), Act::Return, result::kCtrlEnd},
    {Ext(scan::kCtrlHome), Act::Return, result::kCtrlHome},
};

// What the pull-downs of the menu bar answer besides the menu map.
constexpr KeyRule kPullDownKeys[] = {
    {Plain('/'), Act::Return, result::kFind},
};

// The list map: moving stops at the ends and hands the caller a code to scroll by.
constexpr KeyRule kListMap[] = {
    {Plain(kCharTab), Act::Return, result::kTab},
    {Plain(kCharEnter), Act::ReturnCurrent},
    {Plain(' '), Act::ReturnCurrent},
    {Plain(kCharEsc), Act::Return, result::kEsc},
    {Ext(scan::kUp), Act::StopUp},
    {Ext(scan::kDown), Act::StopDown},
    {Ext(scan::kPgUp), Act::ReturnPlain, result::kPgUp},
    {Ext(scan::kPgDn), Act::ReturnPlain, result::kPgDn},
    {Ext(scan::kHome), Act::ReturnPlain, result::kHome},
    {Ext(scan::kEnd), Act::ReturnPlain, result::kEnd},
    {Ext(scan::kLeft), Act::ColumnLeft},
    {Ext(scan::kRight), Act::ColumnRight},
    {Ext(Fn(1)), Act::Return, -59},
    {Ext(Fn(2)), Act::Return, -60},
    {Ext(Fn(3)), Act::Return, -61},
    {Ext(Fn(4)), Act::Return, -62},
    {Ext(Fn(5)), Act::Return, -63},
    {Ext(Fn(6)), Act::Return, -64},
    {Ext(Fn(7)), Act::Return, -65},
    {Ext(Fn(8)), Act::Return, -66},
    {Ext(Fn(10)), Act::Return, result::kF10},
    {Ext(scan::kIns), Act::Return, result::kIns},
    {Ext(scan::kDel), Act::Return, result::kDel},
    {Ext(CtrlFn(3)), Act::Return, -96},
    {Ext(CtrlFn(4)), Act::Return, -97},
    {Ext(CtrlFn(5)), Act::Return, -98},
    {Ext(CtrlFn(6)), Act::Return, -99},
    {Ext(AltFn(2)), Act::Return, result::kAltF2},
    {Ext(scan::kCtrlEnd), Act::Return, result::kCtrlEnd},
    {Ext(scan::kCtrlHome), Act::Return, result::kCtrlHome},
};

// A plain key is known by its character alone, an extended key by its scan code.
bool Matches(PcKey rule, PcKey key) {
  if (rule.IsExtended()) return key.IsExtended() && key.scan == rule.scan;
  return !key.IsExtended() && key.ch == rule.ch;
}

const KeyRule* FindRule(std::span<const KeyRule> map, PcKey key) {
  for (const KeyRule& rule : map) {
    if (Matches(rule.key, key)) return &rule;
  }
  return nullptr;
}

std::string CutAndPad(std::string_view text, std::size_t cut, std::size_t width) {
  std::string s(text.substr(0, std::min(text.size(), cut)));
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

std::uint8_t PlainAttr(const Item& item) {
  const MenuColors& mc = MenuColor();
  return Attr(item.marked ? kMarkedForeground : mc.itemFg, mc.itemBg);
}

std::uint8_t HighlightAttr(const Item& item) {
  const MenuColors& mc = MenuColor();
  return Attr(item.marked ? kMarkedForeground : mc.highlightFg, mc.highlightBg);
}

// Items that can be drawn: those added since the last ClearItems, or, once the
// table has been emptied, those of the last ShowItems (RedrawItems).
int DrawableCount() { return gTable.count > 0 ? gTable.count : gTable.remembered; }

bool IsItem(int number, int upTo) { return number >= 1 && number <= upTo; }

Item& ItemNumber(int number) { return gTable.items[static_cast<std::size_t>(number - 1)]; }

void DrawLabel(int number, bool highlighted) {
  const Item& item = ItemNumber(number);
  WriteCells(item.x, item.y, highlighted ? HighlightAttr(item) : PlainAttr(item), item.label);
}

void DrawHelp(int number) {
  const Item& item = ItemNumber(number);
  const MenuColors& mc = MenuColor();
  WriteCells(item.helpX, item.helpY, Attr(mc.itemFg, mc.itemBg), item.help);
}

// A current item above 60 stands for the item 60 places below it.
void NormalizeCurrent() {
  while (gTable.current > kMaxItems) gTable.current -= kMaxItems;
}

void Append(Item item) {
  if (gTable.count >= kMaxItems) return;
  gTable.items[static_cast<std::size_t>(gTable.count)] = std::move(item);
  ++gTable.count;
}

void MoveTo(int number) {
  DrawItem(false, true);
  gTable.current = number;
  DrawItem(true, true);
}

int CurrentTopic() {
  return IsItem(gTable.current, DrawableCount()) ? ItemNumber(gTable.current).topic : kNoTopic;
}

// Leaves the current item unhighlighted (its help stays) before handing the
// caller a code to scroll by.
int ReturnPlain(int code) {
  DrawItem(false, true);
  return code;
}

// Carries out one rule; returns the loop's result, or 0 to go on reading keys.
int Apply(const KeyRule& rule, int count, bool columns) {
  const int current = gTable.current;
  const bool columnMode = columns && !gTable.columnJump;
  switch (rule.act) {
    case Act::Return: return rule.code;
    case Act::ReturnPlain: return ReturnPlain(rule.code);
    case Act::ReturnCurrent: return current;
    case Act::ReturnEdit: return current + result::kEditOffset;
    case Act::WrapUp:
      if (count > 0) MoveTo(current <= 1 || current > count ? count : current - 1);
      return 0;
    case Act::WrapDown:
      if (count > 0) MoveTo(current >= count ? 1 : current + 1);
      return 0;
    case Act::First:
      if (count > 0) MoveTo(1);
      return 0;
    case Act::Last:
      if (count > 0) MoveTo(count);
      return 0;
    case Act::ColumnLeft:
      if (columnMode) {
        if (current <= kColumnRows) return ReturnPlain(result::kColumnLeft);
        MoveTo(current - kColumnRows);
        return 0;
      }
      [[fallthrough]];
    case Act::StopUp:
      if (current <= 1) return ReturnPlain(result::kUpAtTop);
      MoveTo(current - 1);
      return 0;
    case Act::ColumnRight:
      if (columnMode) {
        if (current + kColumnRows > count) return ReturnPlain(result::kColumnRight);
        MoveTo(current + kColumnRows);
        return 0;
      }
      [[fallthrough]];
    case Act::StopDown:
      if (current >= count) return ReturnPlain(result::kDownAtBottom);
      MoveTo(current + 1);
      return 0;
  }
  return 0;
}

// The item whose label or value area holds the cell, 0 for none.
struct Hit {
  int item = 0;
  bool onValue = false;
};

Hit ItemUnder(int x, int y, int count) {
  const int last = std::min(count, DrawableCount());
  for (int i = 1; i <= last; ++i) {
    const Item& item = ItemNumber(i);
    if (item.y != y) continue;
    if (x >= item.x && x < item.x + static_cast<int>(item.label.size())) return Hit{i, false};
    if (item.valueWidth > 0 && x >= item.valueX && x < item.valueX + item.valueWidth) {
      return Hit{i, true};
    }
  }
  return Hit{};
}

// What the loop is, for the mouse: the pull-downs of the menu bar have the bar
// above them and no Esc for a right click.
enum class Loop { Plain, MenuBar };

// Carries out a mouse event through the keys it stands for, so that it does in
// every map what the key does there.
int ApplyMouse(std::span<const KeyRule> map, int count, bool columns, Loop loop) {
  const MouseEvent mouse = LastMouse();
  const auto as = [&](PcKey key) {
    const KeyRule* rule = FindRule(map, key);
    return rule != nullptr ? Apply(*rule, count, columns) : 0;
  };
  switch (mouse.kind) {
    case MouseKind::WheelUp: return as(Ext(scan::kUp));
    case MouseKind::WheelDown: return as(Ext(scan::kDown));
    case MouseKind::Press: break;
    default: return 0;
  }
  if (mouse.button == MouseButton::Right) return loop == Loop::MenuBar ? 0 : as(Plain(kCharEsc));
  if (mouse.button != MouseButton::Left) return 0;
  if (loop == Loop::MenuBar && mouse.y == 0) return result::kMenuBar;
  const Hit hit = ItemUnder(mouse.x, mouse.y, count);
  if (hit.item == 0) return 0;
  if (hit.item != gTable.current) MoveTo(hit.item);
  // A value acts at the first press; the second of a double click there
  // would only undo it (a Yes/No flipped back).
  if (hit.onValue) return mouse.clicks == 1 ? as(Plain(kCharEnter)) : 0;
  return mouse.clicks >= 2 ? as(Plain(kCharEnter)) : 0;
}

// Reads keys until one of the map gives a non-zero result; the global keys
// work in between without ending the loop.
int RunKeyLoop(std::span<const KeyRule> map, int count, bool columns,
               std::span<const KeyRule> more = {}, Loop loop = Loop::Plain) {
  NormalizeCurrent();
  for (;;) {
    const PcKey key = ReadInput();
    if (IsMouseKey(key)) {
      if (const int r = ApplyMouse(map, count, columns, loop); r != 0) return r;
      continue;
    }
    const KeyRule* rule = FindRule(map, key);
    if (rule == nullptr) rule = FindRule(more, key);
    if (rule != nullptr) {
      if (const int r = Apply(*rule, count, columns); r != 0) return r;
      continue;
    }
    HandleGlobalKey(key, CurrentTopic());
  }
}

}  // namespace

void AddMenuItem(std::string_view label, int x, int y, std::string_view help, int topic) {
  Append(Item{.label = std::string(label.substr(0, std::min(label.size(), kMaxLabel))),
              .x = x,
              .y = y,
              .help = CutAndPad(help, kMaxHelp, kMenuHelpWidth),
              .topic = topic,
              .helpX = kMenuHelpX,
              .helpY = kMenuHelpY,
              .marked = false});
}

void AddMenuItemKeepingHelpLine(std::string_view label, int x, int y, int topic) {
  const int before = gTable.count;
  AddMenuItem(label, x, y, {}, topic);
  if (gTable.count > before) ItemNumber(gTable.count).help.clear();
}

void AddListItem(std::string_view label, int x, int y, std::string_view help, int helpX,
                 int helpY, bool marked, int topic) {
  Append(Item{.label = std::string(label.substr(0, std::min(label.size(), kMaxLabel))),
              .x = x,
              .y = y,
              // A row without help leaves its help place alone (a key legend there stays).
              .help = help.empty() ? std::string() : CutAndPad(help, kMaxHelp, kListHelpWidth),
              .topic = topic,
              .helpX = helpX,
              .helpY = helpY,
              .marked = marked});
}

void SetValueArea(int x, int width) {
  if (gTable.count == 0) return;
  Item& item = ItemNumber(gTable.count);
  item.valueX = x;
  item.valueWidth = std::max(width, 0);
}

void ShowItems() {
  NormalizeCurrent();
  for (int i = 1; i <= gTable.count; ++i) DrawLabel(i, false);
  gTable.remembered = gTable.count;
  DrawItem(true, true);
}

void DrawItem(bool highlighted, bool withHelp) {
  NormalizeCurrent();
  if (!IsItem(gTable.current, DrawableCount())) return;
  DrawLabel(gTable.current, highlighted);
  if (withHelp) DrawHelp(gTable.current);
}

void RedrawItems() {
  NormalizeCurrent();
  for (int i = 1; i <= gTable.remembered; ++i) DrawLabel(i, i == gTable.current);
}

void RedrawItemsPlain() {
  for (int i = 1; i <= gTable.remembered; ++i) DrawLabel(i, false);
}

void ClearItems() {
  const MenuColors& mc = MenuColor();
  for (int i = 1; i <= gTable.count; ++i) {
    const Item& item = ItemNumber(i);
    WriteCells(item.x, item.y, Attr(mc.itemFg, mc.itemBg), std::string(item.label.size(), ' '));
  }
  gTable.count = 0;
}

void ForgetItems() { gTable.count = 0; }

int MenuSelect() { return RunKeyLoop(kMenuMap, gTable.count, false); }

int PullDownSelect() {
  return RunKeyLoop(kMenuMap, gTable.count, false, kPullDownKeys, Loop::MenuBar);
}

int ListSelect(int count, bool columns) { return RunKeyLoop(kListMap, count, columns); }

void ResetMenus() { gTable = ItemTable{}; }

int CurrentItem() { return gTable.current; }
void SetCurrentItem(int item) { gTable.current = item; }
int ItemCount() { return gTable.count; }

const Item& ItemAt(int number) {
  static const Item kNone{};
  return IsItem(number, kMaxItems) ? ItemNumber(number) : kNone;
}

void SetColumnJump(bool on) { gTable.columnJump = on; }

void ShowMemory() {
  const MemoryFigures memory = FreeMemory();
  OpenTitledBox(12, 9, 53, 12, kBoxAttr, kTitleAttr, "MemAvail");
  const Palette& c = Colors();
  WriteAt(14, 10, "MemAvail : " + std::to_string(memory.total), c.Black, c.LightGray);
  WriteAt(14, 11, "MaxAvail : " + std::to_string(memory.largest), c.Black, c.LightGray);
  ReadKey();
  CloseWindow(true);
}

}  // namespace tvr
