#pragma once
// A key as a terminal describes it — a named key or a character, with the
// modifier bits of xterm's parameter — and the table that turns it into the PC
// key model. Modifier combinations the PC keyboard has no code for fall back
// to the key without them.
#include <cstdint>
#include <optional>

#include "platform/pc_key.h"

namespace tvr {

// Modifier bits as in xterm's parameter m (m - 1 is the mask).
inline constexpr unsigned kModShift = 1;
inline constexpr unsigned kModAlt = 2;
inline constexpr unsigned kModCtrl = 4;

// The mask carried by xterm's modifier parameter; Meta (8) counts as Alt.
constexpr unsigned ModifiersFromParameter(int m) {
  if (m < 2) return 0;
  const unsigned bits = static_cast<unsigned>(m - 1);
  return (bits & 7u) | ((bits & 8u) != 0 ? kModAlt : 0u);
}

struct TermKey {
  enum class Id : std::uint8_t {
    None,  // a sequence that stands for no key: swallowed
    Char,  // a character (Unicode code point in cp)
    Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del,
    Begin,     // keypad 5 without NumLock: no PC key
    Function,  // F1..F20 in fn; F13..F20 are Shift-F3..F10 on a PC keyboard
  };
  Id id = Id::None;
  int fn = 0;
  char32_t cp = 0;
  unsigned mods = 0;

  static constexpr TermKey Named(Id id, unsigned mods = 0) { return {id, 0, 0, mods}; }
  static constexpr TermKey Fn(int n, unsigned mods = 0) { return {Id::Function, n, 0, mods}; }
  static constexpr TermKey Character(char32_t cp, unsigned mods = 0) {
    return {Id::Char, 0, cp, mods};
  }
};

// The PC key for a terminal key, or nullopt for one the program never sees
// (Begin, NUL, a character CP437 lacks).
std::optional<PcKey> ToPcKey(const TermKey& key);

}  // namespace tvr
