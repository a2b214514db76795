#pragma once
// The keys that work in every key loop: Alt-I shows the memory box, Alt-O and
// Alt-J open a command shell, Shift-F1, Ctrl-F1 and Alt-F1 open the manual at
// the current topic. The shell and the manual live in layers above the kit, so
// start-up registers them here.
#include <functional>

#include "platform/pc_key.h"

namespace tvr {

struct GlobalKeyActions {
  std::function<void()> commandShell;     // RunProgram with an empty command line
  std::function<void(int topic)> manual;  // ShowManual(topic)
  std::function<void()> memory;           // ShowMemory
};

// Replaces the registered actions (start-up; tests). A missing shell or manual
// action does nothing; without a memory action Alt-I shows the memory box.
void SetGlobalKeyActions(GlobalKeyActions actions);

bool IsShellKey(PcKey key);   // Alt-O, Alt-J
bool IsManualKey(PcKey key);  // Shift-F1, Ctrl-F1, Alt-F1

// Carries out the global meaning of key, if it has one: Alt-I, Alt-O, Alt-J,
// and with allowManual also Shift/Ctrl/Alt-F1 at topic. True when handled.
bool HandleGlobalKey(PcKey key, int topic, bool allowManual = true);

void RunCommandShell();

}  // namespace tvr
