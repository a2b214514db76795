#include "ui/keyboard.h"

#include "platform/clock.h"
#include "ui/screen.h"

namespace tvr {

std::optional<PcKey> PollKey() {
  IdleTick();
  PresentScreen();
  const auto key = Backend().WaitKey(MsUntilNextSecond());
  if (!key) RefreshClock();  // shown by the next pass, which follows at once
  return key;
}

PcKey ReadKey() {
  for (;;) {
    if (auto key = PollKey()) return *key;
  }
}

}  // namespace tvr
