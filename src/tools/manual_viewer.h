#pragma once
// The viewer of the mailer's manual TOVRIN.DOC in the home directory, opened
// by Shift-F1, Ctrl-F1 and Alt-F1 at the topic of the current item: paging,
// scrolling, a jump to a page of the printed manual and a keyword search.
#include <string>
#include <string_view>

namespace tvr {

// Shows the manual at the place of topic (group * 256 + item) until Esc.
// homeDirectory is a DOS name ending in a backslash.
void ShowManual(int topic, std::string_view homeDirectory);

// True when the file (a DOS name) is the edition the viewer's tables were
// made from: its CRC-32 equals the edition's digest.
bool ManualDigestMatches(std::string_view fileName);

}  // namespace tvr
