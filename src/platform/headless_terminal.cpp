/*
 * Plays a written script to a program in place of a keyboard and mouse. Type turns the text into a
 * queue of steps, and WaitKey takes steps from its front until it can return a key or a mouse
 * event. Snapshots and hooks run inside WaitKey, so they see the frame the program last gave to
 * Present. Once the queue is empty, WaitKey returns nothing for as long as the idle budget lasts
 * and then throws InputEnded, which breaks the program out of its wait.
 */
#include "platform/headless_terminal.h"

#include <stdexcept>
#include <string>

namespace tvr {

namespace {

struct NamedKey {
  std::string_view name;
  PcKey key;
};

// The name "lt" is needed because Type reads a plain < as the start of a name.
constexpr NamedKey kNamedKeys[] = {
    {"Enter", PcKey::Char(kCharEnter)},     {"Esc", PcKey::Char(kCharEsc)},
    {"Tab", PcKey::Char(kCharTab)},         {"BS", PcKey::Char(kCharBackspace)},
    {"Space", PcKey::Char(' ')},            {"lt", PcKey::Char('<')},
    {"C-Y", PcKey::Char(kCharCtrlY)},       {"S-Tab", PcKey::Extended(scan::kShiftTab)},
    {"Up", PcKey::Extended(scan::kUp)},     {"Down", PcKey::Extended(scan::kDown)},
    {"Left", PcKey::Extended(scan::kLeft)}, {"Right", PcKey::Extended(scan::kRight)},
    {"Home", PcKey::Extended(scan::kHome)}, {"End", PcKey::Extended(scan::kEnd)},
    {"PgUp", PcKey::Extended(scan::kPgUp)}, {"PgDn", PcKey::Extended(scan::kPgDn)},
    {"Ins", PcKey::Extended(scan::kIns)},   {"Del", PcKey::Extended(scan::kDel)},
    {"C-Left", PcKey::Extended(scan::kCtrlLeft)},
    {"C-Right", PcKey::Extended(scan::kCtrlRight)},
    {"C-Home", PcKey::Extended(scan::kCtrlHome)},
    {"C-End", PcKey::Extended(scan::kCtrlEnd)},
    {"C-PgUp", PcKey::Extended(scan::kCtrlPgUp)},
    {"C-PgDn", PcKey::Extended(scan::kCtrlPgDn)},
    {"NotInCodePage", PcKey::Extended(scan::kNotInCodePage)},  // a typed "€"
};

struct NamedMouse {
  std::string_view name;
  MouseKind kind;
  MouseButton button;
};

// DoubleClick stands here as a plain press; TypeMouse adds the second one.
constexpr NamedMouse kNamedMouse[] = {
    {"Click", MouseKind::Press, MouseButton::Left},
    {"DoubleClick", MouseKind::Press, MouseButton::Left},
    {"RightClick", MouseKind::Press, MouseButton::Right},
    {"WheelUp", MouseKind::WheelUp, MouseButton::None},
    {"WheelDown", MouseKind::WheelDown, MouseButton::None},
};

// "12,3" -> 12, 3; false unless both are numbers on the screen.
bool ParseCell(std::string_view text, int& x, int& y) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return false;
  const auto number = [](std::string_view digits, int limit, int& out) {
    // Three digits at most keep the number small. The limit is exclusive: with 80 columns "79"
    // passes and "80" fails.
    if (digits.empty() || digits.size() > 3) return false;
    out = 0;
    for (char c : digits) {
      if (c < '0' || c > '9') return false;
      out = out * 10 + (c - '0');
    }
    return out < limit;
  };
  return number(text.substr(0, comma), kScreenColumns, x) &&
         number(text.substr(comma + 1), kScreenRows, y);
}

}  // namespace

// Whole names are tried first, so "C-Left" is found before its prefix is split off. For "S-F1" the
// prefix sets Shift, and the rest, "F1", gives function key 1.
std::optional<PcKey> KeyFromName(std::string_view name) {
  for (const auto& named : kNamedKeys) {
    if (named.name == name) return named.key;
  }
  scan::FnModifier mod = scan::FnModifier::None;
  std::string_view rest = name;
  if (rest.size() > 2 && rest[1] == '-') {
    switch (rest[0]) {
      case 'S': mod = scan::FnModifier::Shift; break;
      case 'C': mod = scan::FnModifier::Ctrl; break;
      case 'A': mod = scan::FnModifier::Alt; break;
      default: return std::nullopt;
    }
    rest.remove_prefix(2);
  }
  if (mod == scan::FnModifier::Alt && rest.size() == 1) {
    const std::uint8_t s = scan::AltLetter(rest[0]);
    if (s != 0) return PcKey::Extended(s);
    return std::nullopt;
  }
  if (rest.size() >= 2 && rest[0] == 'F') {
    int n = 0;
    for (char c : rest.substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
      n = n * 10 + (c - '0');
    }
    // F0 and F13 fall through and give no key.
    if (n >= 1 && n <= 12) return PcKey::Extended(scan::FunctionKey(n, mod));
  }
  return std::nullopt;
}

// Calls add up: new steps go behind those still queued. Steps before a bad name stay queued when
// it throws.
void HeadlessTerminal::Type(std::string_view script) {
  for (std::size_t i = 0; i < script.size(); ++i) {
    const char c = script[i];
    if (c != '<') {
      script_.push_back(Step{Step::Kind::Key, PcKey::Char(static_cast<std::uint8_t>(c))});
      continue;
    }
    const std::size_t close = script.find('>', i + 1);
    if (close == std::string_view::npos) {
      throw std::invalid_argument("unclosed key name in script");
    }
    const std::string_view name = script.substr(i + 1, close - i - 1);
    if (name == "snap") {
      script_.push_back(Step{Step::Kind::Snap, {}});
    } else if (name == "hook") {
      script_.push_back(Step{Step::Kind::Hook, {}});
    } else if (TypeMouse(name)) {
    } else if (auto key = KeyFromName(name)) {
      script_.push_back(Step{Step::Kind::Key, *key});
    } else {
      // A mouse name with a bad cell ends here too: TypeMouse refuses it, and no key bears that
      // name.
      throw std::invalid_argument("unknown key name <" + std::string(name) + ">");
    }
    // The loop's own increment then moves past the closing bracket.
    i = close;
  }
}

bool HeadlessTerminal::TypeMouse(std::string_view name) {
  const std::size_t space = name.find(' ');
  if (space == std::string_view::npos) return false;
  const std::string_view what = name.substr(0, space);
  for (const NamedMouse& named : kNamedMouse) {
    if (named.name != what) continue;
    MouseEvent event{.kind = named.kind, .button = named.button};
    if (!ParseCell(name.substr(space + 1), event.x, event.y)) return false;
    script_.push_back(Step{Step::Kind::Mouse, kMouseKey, event});
    // The first press is queued as an ordinary click, the second with a count of 2.
    if (what == "DoubleClick") {
      event.clicks = 2;
      script_.push_back(Step{Step::Kind::Mouse, kMouseKey, event});
    }
    return true;
  }
  return false;
}

void HeadlessTerminal::Present(const CellGrid& grid, const CursorState& cursor) {
  shown_ = grid;
  cursor_ = cursor;
  if (recordFrames_) frames_.push_back(grid);
}

std::optional<PcKey> HeadlessTerminal::WaitKey(int /*timeoutMs*/) {
  // Whether a mouse step counts is decided when it comes to the front, so a hook that calls
  // SetMouse affects the steps after it.
  const auto waits = [this](const Step& step) {
    return step.kind == Step::Kind::Key || (step.kind == Step::Kind::Mouse && mouseOn_);
  };
  while (!script_.empty() && !waits(script_.front())) {
    if (script_.front().kind == Step::Kind::Snap) {
      snapshots_.push_back(shown_);
    } else if (script_.front().kind == Step::Kind::Hook && hook_) {
      // The hook's step is still at the front here; steps it adds with Type go to the end and are
      // played later.
      hook_();
    }
    script_.pop_front();
  }
  if (script_.empty()) {
    // With a budget of 2, two waits return nothing and the third throws.
    if (idleBudget_ > 0) {
      --idleBudget_;
      ++idleWaits_;
      return std::nullopt;
    }
    throw InputEnded{};
  }
  const PcKey key = script_.front().key;
  // Stored before the key is returned, so LastMouse gives the event that kMouseKey stands for.
  if (script_.front().kind == Step::Kind::Mouse) mouse_ = script_.front().mouse;
  script_.pop_front();
  return key;
}

std::string HeadlessTerminal::Row(int y) const { return Text(0, y, kScreenColumns); }

std::string HeadlessTerminal::Text(int x, int y, int length) const {
  std::string s;
  // Cut at the right edge: from x = 78 on 80 columns, a length of 5 gives two characters.
  for (int i = 0; i < length && x + i < kScreenColumns; ++i) {
    s.push_back(static_cast<char>(shown_.at(x + i, y).ch));
  }
  return s;
}

}  // namespace tvr
