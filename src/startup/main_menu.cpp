#include "startup/main_menu.h"

#include "platform/terminal_backend.h"
#include "ui/keyboard.h"
#include "ui/screen.h"

namespace tvr {

ProgramExit RunMainMenu(SetupState& /*state*/, Session& session) {
  try {
    for (;;) {
      const PcKey key = ReadKey();
      if (key == PcKey::Char(kCharEsc)) break;
    }
  } catch (...) {
    DiscardSession(session);
    throw;
  }
  DiscardSession(session);
  return ProgramExit{0, {}, false};
}

}  // namespace tvr
