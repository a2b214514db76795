#pragma once
// The keyboard as the program sees it: the PC model of a plain character, or
// 0 followed by a scan code for an extended key.
#include <cstdint>

namespace tvr {

struct PcKey {
  std::uint8_t ch = 0;    // CP437 character; 0 means "extended key"
  std::uint8_t scan = 0;  // scan code of an extended key

  static constexpr PcKey Char(std::uint8_t c) { return PcKey{c, 0}; }
  static constexpr PcKey Extended(std::uint8_t s) { return PcKey{0, s}; }
  constexpr bool IsExtended() const { return ch == 0; }
  friend constexpr bool operator==(PcKey, PcKey) = default;
};

// Plain characters with a meaning of their own.
inline constexpr std::uint8_t kCharBackspace = 8;
inline constexpr std::uint8_t kCharTab = 9;
inline constexpr std::uint8_t kCharLineFeed = 10;  // Ctrl-J; the editors ignore it
inline constexpr std::uint8_t kCharEnter = 13;
inline constexpr std::uint8_t kCharCtrlY = 25;
inline constexpr std::uint8_t kCharEsc = 27;

// Scan codes of the extended keys.
namespace scan {
inline constexpr std::uint8_t kShiftTab = 15;
// Alt-letters follow the keyboard rows.
inline constexpr std::uint8_t kAltQ = 16, kAltW = 17, kAltE = 18, kAltR = 19, kAltT = 20,
                              kAltY = 21, kAltU = 22, kAltI = 23, kAltO = 24, kAltP = 25;
inline constexpr std::uint8_t kAltA = 30, kAltS = 31, kAltD = 32, kAltF = 33, kAltG = 34,
                              kAltH = 35, kAltJ = 36, kAltK = 37, kAltL = 38;
inline constexpr std::uint8_t kAltZ = 44, kAltX = 45, kAltC = 46, kAltV = 47, kAltB = 48,
                              kAltN = 49, kAltM = 50;
inline constexpr std::uint8_t kF1 = 59;  // F1..F10 are 59..68
inline constexpr std::uint8_t kF10 = 68;
inline constexpr std::uint8_t kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77,
                              kEnd = 79, kDown = 80, kPgDn = 81, kIns = 82, kDel = 83;
inline constexpr std::uint8_t kShiftF1 = 84;  // Shift-F1..F10 are 84..93
inline constexpr std::uint8_t kCtrlF1 = 94;   // Ctrl-F1..F10 are 94..103
inline constexpr std::uint8_t kAltF1 = 104;   // Alt-F1..F10 are 104..113
inline constexpr std::uint8_t kCtrlLeft = 115, kCtrlRight = 116, kCtrlEnd = 117,
                              kCtrlPgDn = 118, kCtrlHome = 119, kCtrlPgUp = 132;
inline constexpr std::uint8_t kF11 = 133, kF12 = 134, kShiftF11 = 135, kShiftF12 = 136,
                              kCtrlF11 = 137, kCtrlF12 = 138, kAltF11 = 139, kAltF12 = 140;

// Scan code of function key n (1..12) with the given modifier.
enum class FnModifier { None, Shift, Ctrl, Alt };
constexpr std::uint8_t FunctionKey(int n, FnModifier mod = FnModifier::None) {
  if (n >= 11) {
    const int i = n - 11;
    switch (mod) {
      case FnModifier::None: return static_cast<std::uint8_t>(kF11 + i);
      case FnModifier::Shift: return static_cast<std::uint8_t>(kShiftF11 + i);
      case FnModifier::Ctrl: return static_cast<std::uint8_t>(kCtrlF11 + i);
      case FnModifier::Alt: return static_cast<std::uint8_t>(kAltF11 + i);
    }
  }
  const int i = n - 1;
  switch (mod) {
    case FnModifier::None: return static_cast<std::uint8_t>(kF1 + i);
    case FnModifier::Shift: return static_cast<std::uint8_t>(kShiftF1 + i);
    case FnModifier::Ctrl: return static_cast<std::uint8_t>(kCtrlF1 + i);
    case FnModifier::Alt: return static_cast<std::uint8_t>(kAltF1 + i);
  }
  return 0;
}

// Scan code of Alt with a letter a-z (either case), or 0 for other characters.
constexpr std::uint8_t AltLetter(char c) {
  constexpr std::uint8_t table[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                      49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  if (c >= 'a' && c <= 'z') return table[c - 'a'];
  if (c >= 'A' && c <= 'Z') return table[c - 'A'];
  return 0;
}
// A typed character that code page 437 has no cell for ("€"): no PC key has
// this code, so the field editors refuse it with the beep and every other
// key loop passes over it.
inline constexpr std::uint8_t kNotInCodePage = 0xFF;
// Not a key but the news that a mouse event arrived (mouse_event.h).
inline constexpr std::uint8_t kMouse = 0xFE;
}  // namespace scan

}  // namespace tvr
