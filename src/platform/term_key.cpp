#include "platform/term_key.h"

#include "platform/cp437.h"

namespace tvr {

namespace {

using Id = TermKey::Id;

// Cursor and editing keys: the plain scan code and the Ctrl one (0 where the
// PC keyboard has none). Shift and Alt have no codes of their own here.
struct EditKey {
  Id id;
  std::uint8_t plain;
  std::uint8_t ctrl;
};
constexpr EditKey kEditKeys[] = {
    {Id::Up, scan::kUp, 0},
    {Id::Down, scan::kDown, 0},
    {Id::Left, scan::kLeft, scan::kCtrlLeft},
    {Id::Right, scan::kRight, scan::kCtrlRight},
    {Id::Home, scan::kHome, scan::kCtrlHome},
    {Id::End, scan::kEnd, scan::kCtrlEnd},
    {Id::PgUp, scan::kPgUp, scan::kCtrlPgUp},
    {Id::PgDn, scan::kPgDn, scan::kCtrlPgDn},
    {Id::Ins, scan::kIns, 0},
    {Id::Del, scan::kDel, 0},
};

// Alt with a character of the top row: the PC's Alt-1..Alt-0, Alt-minus, Alt-equals.
struct AltChar {
  char ch;
  std::uint8_t scan;
};
constexpr AltChar kAltTopRow[] = {
    {'1', 120}, {'2', 121}, {'3', 122}, {'4', 123}, {'5', 124}, {'6', 125},
    {'7', 126}, {'8', 127}, {'9', 128}, {'0', 129}, {'-', 130}, {'=', 131},
};

std::uint8_t AltScan(char32_t cp) {
  if (cp >= 0x80) return 0;
  const char c = static_cast<char>(cp);
  if (const std::uint8_t s = scan::AltLetter(c)) return s;
  for (const AltChar& row : kAltTopRow) {
    if (row.ch == c) return row.scan;
  }
  return 0;
}

// The BIOS ranks Alt over Ctrl over Shift when several are held.
scan::FnModifier StrongestModifier(unsigned mods) {
  if (mods & kModAlt) return scan::FnModifier::Alt;
  if (mods & kModCtrl) return scan::FnModifier::Ctrl;
  if (mods & kModShift) return scan::FnModifier::Shift;
  return scan::FnModifier::None;
}

std::optional<PcKey> CharToPcKey(char32_t cp, unsigned mods) {
  switch (cp) {
    case '\t':
      return (mods & kModShift) ? PcKey::Extended(scan::kShiftTab) : PcKey::Char(kCharTab);
    case '\r':
      return PcKey::Char(kCharEnter);
    case '\n':
      // Ctrl-J, and the second half of a terminal's CR LF for Return: the
      // line feed a PC keyboard gives there, not a second Enter.
      return PcKey::Char(kCharLineFeed);
    case 0x08:
    case 0x7F:
      return PcKey::Char(kCharBackspace);
    case 0x1B:
      return PcKey::Char(kCharEsc);
    default:
      break;
  }
  if (mods & kModAlt) {
    if (const std::uint8_t s = AltScan(cp)) return PcKey::Extended(s);
  }
  if ((mods & kModCtrl) && cp >= 0x40 && cp < 0x80) {
    const char32_t control = cp & 0x1F;
    if (control != 0) return PcKey::Char(static_cast<std::uint8_t>(control));
    return std::nullopt;
  }
  if ((mods & kModShift) && cp >= 'a' && cp <= 'z') cp -= 'a' - 'A';
  if (cp == 0) return std::nullopt;  // NUL cannot be a plain character
  if (cp < 0x80) return PcKey::Char(static_cast<std::uint8_t>(cp));
  if (const auto cell = UnicodeToCp437(cp)) return PcKey::Char(*cell);
  return PcKey::Extended(scan::kNotInCodePage);
}

}  // namespace

std::optional<PcKey> ToPcKey(const TermKey& key) {
  switch (key.id) {
    case Id::None:
    case Id::Begin:
      return std::nullopt;
    case Id::Char:
      return CharToPcKey(key.cp, key.mods);
    case Id::Function: {
      int n = key.fn;
      unsigned mods = key.mods;
      if (n >= 13 && n <= 20) {  // F13..F20: the shifted F3..F10
        n -= 10;
        mods |= kModShift;
      }
      if (n < 1 || n > 12) return std::nullopt;
      return PcKey::Extended(scan::FunctionKey(n, StrongestModifier(mods)));
    }
    default:
      break;
  }
  for (const EditKey& row : kEditKeys) {
    if (row.id != key.id) continue;
    if ((key.mods & kModCtrl) && row.ctrl != 0) return PcKey::Extended(row.ctrl);
    return PcKey::Extended(row.plain);
  }
  return std::nullopt;
}

}  // namespace tvr
