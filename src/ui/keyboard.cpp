/*
 * Input reads pass mouse events on as keys; Key reads, built on them, turn a right click into Esc
 * and drop other mouse events.
 */
#include "ui/keyboard.h"

#include "platform/clock.h"
#include "ui/screen.h"

namespace tvr {

std::optional<PcKey> PollInput() {
  IdleTick();
  PresentScreen();
  const auto key = Backend().WaitKey(MsUntilNextSecond());
  if (!key) RefreshClock();  // shown by the next pass, which follows at once
  return key;
}

PcKey ReadInput() {
  for (;;) {
    if (auto key = PollInput()) return *key;
  }
}

MouseEvent LastMouse() { return Backend().LastMouse(); }

std::optional<PcKey> PollKey() {
  const auto key = PollInput();
  if (!key || !IsMouseKey(*key)) return key;
  if (IsRightClick(LastMouse())) return PcKey::Char(kCharEsc);
  // Looks like a timeout to the caller, so ReadKey keeps waiting.
  return std::nullopt;
}

PcKey ReadKey() {
  for (;;) {
    if (auto key = PollKey()) return *key;
  }
}

}  // namespace tvr
