#include "ui/keyboard.h"

#include "ui/screen.h"

namespace tvr {

std::optional<PcKey> PollKey() {
  IdleTick();
  PresentScreen();
  return Backend().WaitKey(kKeyPassMs);
}

PcKey ReadKey() {
  for (;;) {
    if (auto key = PollKey()) return *key;
  }
}

}  // namespace tvr
