#pragma once
// The viewer of the mailer's manual, opened by Shift-F1, Ctrl-F1 and Alt-F1 at
// the topic of the current item.

namespace tvr {

// Shows the manual at the place of topic (group * 256 + item). The viewer
// itself is not there yet: it returns at once, leaving the screen as it was.
void ShowManual(int topic);

}  // namespace tvr
