#pragma once
// The mouse as the program sees it. A terminal in xterm's SGR mouse mode
// reports presses, releases, drags and the wheel; the key decoder turns each
// report into a MouseEvent and hands out the key kMouseKey in its place, so
// that a mouse event travels through every wait for a key without being any
// key a key map knows. Whoever receives kMouseKey asks its source for the event.
#include <cstdint>

#include "platform/pc_key.h"

namespace tvr {

enum class MouseKind : std::uint8_t { None, Press, Release, Drag, WheelUp, WheelDown };
enum class MouseButton : std::uint8_t { None, Left, Middle, Right };

struct MouseEvent {
  MouseKind kind = MouseKind::None;
  MouseButton button = MouseButton::None;
  int x = 0;  // column, 0-based: of the terminal in the decoder, of the screen after it
  int y = 0;  // row, 0-based
  unsigned mods = 0;  // kModShift / kModAlt / kModCtrl (term_key.h)
  int clicks = 1;     // a press: 2 for the second press of a double click
  friend constexpr bool operator==(const MouseEvent&, const MouseEvent&) = default;
};

// A press of the right button: Esc wherever the program waits for keys.
constexpr bool IsRightClick(const MouseEvent& event) {
  return event.kind == MouseKind::Press && event.button == MouseButton::Right;
}

// The key that stands for "a mouse event arrived". No PC key has this scan
// code; key maps do not know it, so a loop that does not ask for the event
// passes over it as over any key without a meaning there.
inline constexpr PcKey kMouseKey = PcKey::Extended(scan::kMouse);
constexpr bool IsMouseKey(PcKey key) { return key == kMouseKey; }

// Counts the presses of a double click: a press of the same button on the
// same cell within kDoubleClickMs of a single press is its second press.
class ClickCounter {
 public:
  static constexpr std::int64_t kDoubleClickMs = 400;
  // The click count of a press at the given time in milliseconds.
  int Count(const MouseEvent& press, std::int64_t nowMs);

 private:
  MouseEvent last_{};
  std::int64_t lastMs_ = 0;
  int lastClicks_ = 0;
};

}  // namespace tvr
