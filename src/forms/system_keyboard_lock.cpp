// The password that locks the mailer's keyboard, typed in a box that never
// shows it: every character appears as an asterisk.
#include <string>

#include "forms/system_form_parts.h"
#include "ui/line_editor.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

void OpenKeyboardLock(ConfigRecord& record) {
  OpenTitledBox(17, 12, 59, 14, kBoxAttr, kTitleAttr, "KeyboardLock");
  WriteAt(19, 13, "Password", Colors().Black, Colors().LightGray);
  std::string password = record.KbdLock.str();
  constexpr int kWidth = 30;
  const auto capacity = static_cast<int>(decltype(record.KbdLock)::kCapacity);
  if (EditMasked(28, 13, kWidth, capacity, password) != EditExit::kEsc) {
    record.KbdLock = password;
  }
  HideCursor();
  CloseWindow(true);
  MarkChanged(record);
}

}  // namespace tvr
