#include "platform/key_decoder.h"

#include <algorithm>
#include <chrono>

namespace tvr {

namespace {

using Id = TermKey::Id;

constexpr char kEsc = '\x1b';

constexpr TermKey Named(Id id, unsigned mods = 0) { return TermKey::Named(id, mods); }
constexpr TermKey Fn(int n) { return TermKey::Fn(n); }
constexpr TermKey Ch(char32_t cp, unsigned mods = 0) { return TermKey::Character(cp, mods); }

// CSI n ~ (and rxvt's n ^ and n $): the VT220 key numbers.
struct NumberedKey {
  int code;
  TermKey key;
};
constexpr NumberedKey kTildeKeys[] = {
    {1, Named(Id::Home)}, {2, Named(Id::Ins)},  {3, Named(Id::Del)},  {4, Named(Id::End)},
    {5, Named(Id::PgUp)}, {6, Named(Id::PgDn)}, {7, Named(Id::Home)}, {8, Named(Id::End)},
    {11, Fn(1)},  {12, Fn(2)},  {13, Fn(3)},  {14, Fn(4)},  {15, Fn(5)},
    {17, Fn(6)},  {18, Fn(7)},  {19, Fn(8)},  {20, Fn(9)},  {21, Fn(10)},
    {23, Fn(11)}, {24, Fn(12)}, {25, Fn(13)}, {26, Fn(14)}, {28, Fn(15)},
    {29, Fn(16)}, {31, Fn(17)}, {32, Fn(18)}, {33, Fn(19)}, {34, Fn(20)},
};

// CSI [1;m] X with a letter final.
struct FinalKey {
  char final;
  TermKey key;
};
constexpr FinalKey kCsiLetterKeys[] = {
    {'A', Named(Id::Up)},    {'B', Named(Id::Down)}, {'C', Named(Id::Right)},
    {'D', Named(Id::Left)},  {'H', Named(Id::Home)}, {'F', Named(Id::End)},
    {'E', Named(Id::Begin)}, {'G', Named(Id::Begin)},
    {'P', Fn(1)}, {'Q', Fn(2)}, {'R', Fn(3)}, {'S', Fn(4)},
    {'Z', Ch('\t', kModShift)},
    // rxvt: Shift with the arrows
    {'a', Named(Id::Up, kModShift)},    {'b', Named(Id::Down, kModShift)},
    {'c', Named(Id::Right, kModShift)}, {'d', Named(Id::Left, kModShift)},
};

// SS3 [m] X: application cursor keys, F1-F4, the keypad in application mode.
constexpr FinalKey kSs3Keys[] = {
    {'A', Named(Id::Up)},    {'B', Named(Id::Down)}, {'C', Named(Id::Right)},
    {'D', Named(Id::Left)},  {'H', Named(Id::Home)}, {'F', Named(Id::End)},
    {'E', Named(Id::Begin)},
    {'P', Fn(1)}, {'Q', Fn(2)}, {'R', Fn(3)}, {'S', Fn(4)},
    // rxvt: Ctrl with the arrows
    {'a', Named(Id::Up, kModCtrl)},    {'b', Named(Id::Down, kModCtrl)},
    {'c', Named(Id::Right, kModCtrl)}, {'d', Named(Id::Left, kModCtrl)},
    {'M', Ch('\r')}, {'X', Ch('=')}, {'j', Ch('*')}, {'k', Ch('+')}, {'l', Ch(',')},
    {'m', Ch('-')},  {'n', Ch('.')}, {'o', Ch('/')}, {'p', Ch('0')}, {'q', Ch('1')},
    {'r', Ch('2')},  {'s', Ch('3')}, {'t', Ch('4')}, {'u', Ch('5')}, {'v', Ch('6')},
    {'w', Ch('7')},  {'x', Ch('8')}, {'y', Ch('9')},
};

template <std::size_t N>
TermKey FindFinal(const FinalKey (&table)[N], char final, unsigned mods) {
  for (const FinalKey& row : table) {
    if (row.final != final) continue;
    TermKey key = row.key;
    key.mods |= mods;
    return key;
  }
  return TermKey{};
}

// The numeric parameters of a sequence: "1;5" -> 1, 5. Sub-parameters after
// ":" are ignored, empty ones are absent, values are clamped.
struct Parameters {
  static constexpr int kMax = 8;
  int values[kMax] = {};
  bool present[kMax] = {};
  int count = 0;

  int Get(int i, int fallback) const { return i < count && present[i] ? values[i] : fallback; }

  static Parameters Parse(std::string_view text) {
    Parameters p;
    p.count = 1;
    bool inSub = false;
    for (char c : text) {
      if (c == ';') {
        if (p.count == kMax) break;
        ++p.count;
        inSub = false;
      } else if (c == ':') {
        inSub = true;
      } else if (c >= '0' && c <= '9' && !inSub) {
        const int i = p.count - 1;
        p.values[i] = std::min(p.values[i] * 10 + (c - '0'), 99999);
        p.present[i] = true;
      }
    }
    return p;
  }
};

// The button byte of a mouse report: the low two bits name the button (3: none,
// a release in the older form), 4/8/16 add Shift/Alt/Ctrl, 32 marks a drag, 64 the
// wheel, 128 the extra buttons 8-11, which the program has no use for.
MouseEvent MouseFromReport(int code, int column, int row, bool released) {
  MouseEvent event;
  if (code & 4) event.mods |= kModShift;
  if (code & 8) event.mods |= kModAlt;
  if (code & 16) event.mods |= kModCtrl;
  event.x = std::max(column, 1) - 1;
  event.y = std::max(row, 1) - 1;
  constexpr MouseButton kButtons[] = {MouseButton::Left, MouseButton::Middle, MouseButton::Right,
                                      MouseButton::None};
  event.button = kButtons[code & 3];
  if (code & 128) {
    event.kind = MouseKind::None;
  } else if (code & 64) {
    // Wheel up and down; 66 and 67 are the wheel tilted sideways.
    event.button = MouseButton::None;
    event.kind = (code & 3) == 0 ? MouseKind::WheelUp
                 : (code & 3) == 1 ? MouseKind::WheelDown
                                   : MouseKind::None;
  } else if (released || (code & 3) == 3) {
    event.kind = (code & 32) ? MouseKind::Drag : MouseKind::Release;
  } else {
    event.kind = (code & 32) ? MouseKind::Drag : MouseKind::Press;
  }
  return event;
}

bool IsParameterByte(unsigned char c) { return c >= 0x30 && c <= 0x3F; }
bool IsIntermediateByte(unsigned char c) { return c >= 0x20 && c <= 0x2F && c != '$'; }
// rxvt ends shifted keys with "$", which is an intermediate byte elsewhere.
bool IsFinalByte(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || c == '$'; }

}  // namespace

struct KeyDecoder::Step {
  bool needMore = false;
  std::size_t length = 0;       // bytes of the buffer this step consumes
  TermKey key;                  // Id::None: consumed without a key
  std::optional<PcKey> direct;  // a key from the extra table, used as it is
  std::optional<MouseEvent> mouse;  // a mouse report
  bool mouseCut = false;            // dropped the start of what may be a mouse report

  static Step NeedMore() { return Step{true, 0, {}, {}, {}}; }
  static Step Swallow(std::size_t length) { return Step{false, length, {}, {}, {}}; }
  static Step Key(std::size_t length, TermKey key) { return Step{false, length, key, {}, {}}; }
  static Step Mouse(std::size_t length, MouseEvent event) {
    if (event.kind == MouseKind::None) return Swallow(length);
    return Step{false, length, {}, {}, event};
  }
};

TerminalFlavour FlavourFromTerm(std::string_view term) {
  if (term.starts_with("rxvt")) return TerminalFlavour::Rxvt;
  if (term.starts_with("screen")) return TerminalFlavour::Screen;
  if (term == "linux" || term.starts_with("linux-")) return TerminalFlavour::LinuxConsole;
  return TerminalFlavour::Xterm;
}

unsigned ModifiersFromConsoleShiftState(std::uint8_t state) {
  // Bits of the kernel's shift state: 0 Shift, 1 AltGr, 2 Ctrl, 3 Alt,
  // 4/5 left/right Shift, 6/7 left/right Ctrl.
  unsigned mods = 0;
  if (state & 0x31) mods |= kModShift;
  if (state & 0xC4) mods |= kModCtrl;
  if (state & 0x08) mods |= kModAlt;
  return mods;
}

KeyDecoder::KeyDecoder(TerminalFlavour flavour, Clock clock)
    : flavour_(flavour), clock_(std::move(clock)) {
  if (!clock_) {
    clock_ = [] {
      return std::chrono::duration_cast<std::chrono::milliseconds>(
                 std::chrono::steady_clock::now().time_since_epoch())
          .count();
    };
  }
}

void KeyDecoder::AddSequence(std::string_view bytes, PcKey key) {
  if (bytes.empty()) return;
  extra_.emplace_back(std::string(bytes), key);
}

void KeyDecoder::Feed(std::string_view bytes) {
  if (bytes.empty()) return;
  buffer_.append(bytes);
  lastFeedMs_ = clock_();
  if (flavour_ == TerminalFlavour::LinuxConsole && probe_) consoleMods_ = probe_();
}

int KeyDecoder::MsUntilDecision() const {
  if (buffer_.empty()) return -1;
  const std::int64_t left = lastFeedMs_ + escTimeoutMs_ - clock_();
  return left <= 0 ? 0 : static_cast<int>(left);
}

bool KeyDecoder::SkipMouseTail(bool timedOut) {
  // The rest of a cut report: "<" (after a cut "ESC ["), parameters, M or m.
  std::size_t i = buffer_[0] == '<' ? 1 : 0;
  while (i < buffer_.size() && ((buffer_[i] >= '0' && buffer_[i] <= '9') || buffer_[i] == ';')) {
    ++i;
  }
  if (i == buffer_.size()) {
    if (!timedOut) return false;  // the end may still come
    mouseTail_ = false;           // nothing came: these were typed
    return true;
  }
  mouseTail_ = false;
  if (buffer_[i] == 'M' || buffer_[i] == 'm') buffer_.erase(0, i + 1);
  return true;
}

std::optional<PcKey> KeyDecoder::Next() {
  while (!buffer_.empty()) {
    const bool timedOut = clock_() - lastFeedMs_ >= escTimeoutMs_;
    if (mouseTail_) {
      if (!SkipMouseTail(timedOut)) return std::nullopt;
      continue;
    }
    const Step step = DecodeFront(timedOut);
    if (step.needMore) return std::nullopt;
    if (step.mouse) {
      lastMouse_ = *step.mouse;
      buffer_.erase(0, step.length);
      return kMouseKey;
    }
    if (step.mouseCut) mouseTail_ = true;
    std::optional<PcKey> key = step.direct;
    if (!key) {
      TermKey termKey = step.key;
      // The console sends no modifiers with its keys; its shift state has them.
      const bool console = flavour_ == TerminalFlavour::LinuxConsole && consoleMods_;
      if (console && (termKey.id != Id::Char || termKey.cp == '\t')) {
        termKey.mods |= *consoleMods_;
      }
      key = ToPcKey(termKey);
    }
    buffer_.erase(0, std::max<std::size_t>(step.length, 1));
    if (key) return key;
  }
  return std::nullopt;
}

KeyDecoder::Step KeyDecoder::DecodeFront(bool timedOut) const {
  const std::string_view b = buffer_;
  const auto c = static_cast<unsigned char>(b[0]);
  if (c == 0x1B) return DecodeEscape(b, timedOut);
  if (c >= 0x80 && utf8_) return DecodeUtf8(b, 0, timedOut);
  return Step::Key(1, Ch(c));  // ASCII, a control character, or Latin-1
}

KeyDecoder::Step KeyDecoder::DecodeEscape(std::string_view b, bool timedOut) const {
  // ESC alone: Esc once nothing has followed it within the timeout.
  if (b.size() == 1) return timedOut ? Step::Key(1, Ch(kEsc)) : Step::NeedMore();
  const auto next = static_cast<unsigned char>(b[1]);
  // ESC [ and ESC O start sequences; they are never Alt-[ or Alt-O.
  if (next == '[' || next == 'O') return DecodeSequence(b, 0, timedOut);
  if (next == 0x1B) {
    // ESC ESC [ / ESC ESC O: rxvt's Alt in front of a whole sequence. Screen
    // sends these bytes for Esc pressed shortly before a cursor or function
    // key; it never puts Alt in front of a sequence itself.
    const bool altPrefix = flavour_ != TerminalFlavour::Screen;
    if (altPrefix && b.size() > 2 && (b[2] == '[' || b[2] == 'O')) {
      Step step = DecodeSequence(b, 1, timedOut);
      if (!step.needMore && step.key.id != Id::None) step.key.mods |= kModAlt;
      return step;
    }
    // ESC ESC otherwise: two Esc presses that arrived together (a fast typist,
    // a slow link), or under screen an Esc and the key after it. The first is
    // Esc at once; the second starts afresh, so neither is lost.
    return Step::Key(1, Ch(kEsc));
  }
  // ESC and a character: Alt with that character.
  if (next >= 0x80 && utf8_) {
    Step step = DecodeUtf8(b, 1, timedOut);
    if (!step.needMore && step.key.id == Id::Char) step.key.mods |= kModAlt;
    return step;
  }
  return Step::Key(2, Ch(next, kModAlt));
}

KeyDecoder::Step KeyDecoder::DecodeSequence(std::string_view b, std::size_t start,
                                            bool timedOut) const {
  Step step = b[start + 1] == '[' ? DecodeCsi(b, start, timedOut) : DecodeSs3(b, start, timedOut);
  if (!step.needMore && !step.mouse && step.key.id == Id::None && step.length > start) {
    step.direct = Lookup(b.substr(start, step.length - start));
  }
  return step;
}

KeyDecoder::Step KeyDecoder::DecodeCsi(std::string_view b, std::size_t start,
                                       bool timedOut) const {
  // Incomplete at the end of the buffer: wait, or drop it once the time is up.
  const auto incomplete = [&] {
    if (!timedOut) return Step::NeedMore();
    Step step = Step::Swallow(b.size());
    step.mouseCut = b.size() == start + 2 || b[start + 2] == '<';
    return step;
  };
  std::size_t i = start + 2;
  if (i == b.size()) return incomplete();
  // ESC [ M and three bytes: a mouse report in the older form, for terminals
  // that know no SGR reports (coordinates up to 223 only).
  if (b[i] == 'M') {
    if (b.size() < i + 4) return incomplete();
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(b[i + k]) - 32; };
    return Step::Mouse(i + 4, MouseFromReport(byte(1), byte(2), byte(3), false));
  }
  // ESC [ [ A..E: the Linux console's F1..F5.
  if (b[i] == '[') {
    if (i + 1 == b.size()) return incomplete();
    const char final = b[i + 1];
    if (final >= 'A' && final <= 'E') return Step::Key(i + 2, Fn(final - 'A' + 1));
    return Step::Swallow(i + 2);
  }
  const std::size_t paramsStart = i;
  while (i < b.size() && IsParameterByte(static_cast<unsigned char>(b[i]))) ++i;
  const std::size_t paramsEnd = i;
  while (i < b.size() && IsIntermediateByte(static_cast<unsigned char>(b[i]))) ++i;
  if (i == b.size()) return incomplete();
  const auto final = static_cast<unsigned char>(b[i]);
  // A byte that cannot continue a sequence: drop what came before it.
  if (!IsFinalByte(final)) return Step::Swallow(i);
  const std::size_t end = i + 1;

  const std::string_view params = b.substr(paramsStart, paramsEnd - paramsStart);
  // ESC [ < b ; x ; y M (press, drag, wheel) or m (release): an SGR mouse report.
  if (params.starts_with('<') && i == paramsEnd && (final == 'M' || final == 'm')) {
    const Parameters p = Parameters::Parse(params.substr(1));
    return Step::Mouse(end, MouseFromReport(p.Get(0, 0), p.Get(1, 1), p.Get(2, 1), final == 'm'));
  }
  const bool privateMarker = !params.empty() && params[0] >= '<';
  if (privateMarker || i != paramsEnd) return Step::Swallow(end);  // replies, not keys
  const Parameters p = Parameters::Parse(params);
  const unsigned mods = ModifiersFromParameter(p.Get(1, 1));

  switch (final) {
    case '~':
      // CSI 27 ; m ; k ~ : xterm's modifyOtherKeys form of a character.
      if (p.Get(0, 0) == 27 && p.count >= 3) {
        return Step::Key(end, Ch(static_cast<char32_t>(p.Get(2, 0)), mods));
      }
      return Step::Key(end, TildeKey(p.Get(0, 0), mods, '~'));
    case '^':  // rxvt: Ctrl
      return Step::Key(end, TildeKey(p.Get(0, 0), mods | kModCtrl, '^'));
    case '$':  // rxvt: Shift
      return Step::Key(end, TildeKey(p.Get(0, 0), mods | kModShift, '$'));
    case 'u':  // CSI k ; m u : a character with modifiers
      return Step::Key(end, Ch(static_cast<char32_t>(p.Get(0, 0)), mods));
    default:
      return Step::Key(end, FindFinal(kCsiLetterKeys, static_cast<char>(final), mods));
  }
}

KeyDecoder::Step KeyDecoder::DecodeSs3(std::string_view b, std::size_t start,
                                       bool timedOut) const {
  std::size_t i = start + 2;
  while (i < b.size() && IsParameterByte(static_cast<unsigned char>(b[i]))) ++i;
  if (i == b.size()) return timedOut ? Step::Swallow(b.size()) : Step::NeedMore();
  const auto final = static_cast<unsigned char>(b[i]);
  if (final < 0x40 || final > 0x7E) return Step::Swallow(i);
  // Konsole puts the modifier straight after the O: ESC O 2 P is Shift-F1.
  const Parameters p = Parameters::Parse(b.substr(start + 2, i - start - 2));
  const unsigned mods = ModifiersFromParameter(p.Get(p.count - 1, 1));
  return Step::Key(i + 1, FindFinal(kSs3Keys, static_cast<char>(final), mods));
}

KeyDecoder::Step KeyDecoder::DecodeUtf8(std::string_view b, std::size_t start,
                                        bool timedOut) const {
  const auto lead = static_cast<unsigned char>(b[start]);
  std::size_t need = 0;
  char32_t cp = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 1;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 2;
    cp = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 3;
    cp = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return Step::Swallow(start + 1);  // not a lead byte
  }
  for (std::size_t k = 1; k <= need; ++k) {
    const std::size_t i = start + k;
    if (i == b.size()) return timedOut ? Step::Swallow(b.size()) : Step::NeedMore();
    const auto c = static_cast<unsigned char>(b[i]);
    const unsigned char lo = k == 1 ? low : 0x80;
    const unsigned char hi = k == 1 ? high : 0xBF;
    if (c < lo || c > hi) return Step::Swallow(i);
    cp = (cp << 6) | (c & 0x3F);
  }
  return Step::Key(start + need + 1, Ch(cp));
}

TermKey KeyDecoder::TildeKey(int code, unsigned mods, char final) const {
  TermKey key;
  for (const NumberedKey& row : kTildeKeys) {
    if (row.code == code) key = row.key;
  }
  if (key.id == Id::None) return key;
  key.mods |= mods;
  // rxvt and the console send Shift-F1/F2 as the strings of F11/F12 (F3..F10
  // arrive as F13..F20 and are shifted anyway). The console's shift state
  // tells the two apart when it can be read; otherwise the key the program
  // uses (Shift-F1 opens the manual) wins over F11. Only the "~" form is
  // shared: rxvt's "$" and "^" forms of 23 and 24 are F11 and F12.
  if (key.id == Id::Function && (key.fn == 11 || key.fn == 12) && final == '~') {
    bool shifted = false;
    if (flavour_ == TerminalFlavour::Rxvt) shifted = true;
    if (flavour_ == TerminalFlavour::LinuxConsole) {
      shifted = !consoleMods_ || (*consoleMods_ & kModShift) != 0;
    }
    if (shifted) {
      key.fn -= 10;
      key.mods |= kModShift;
    }
  }
  return key;
}

std::optional<PcKey> KeyDecoder::Lookup(std::string_view sequence) const {
  for (const auto& [bytes, key] : extra_) {
    if (bytes == sequence) return key;
  }
  return std::nullopt;
}

}  // namespace tvr
