/*
 * Key loops pass in keys their own map left unclaimed; a match runs a callback from one shared
 * set, or the built-in memory box for Alt-I.
 */
#include "ui/global_keys.h"

#include "ui/item_table.h"

namespace tvr {

namespace {
GlobalKeyActions gActions;
}  // namespace

void SetGlobalKeyActions(GlobalKeyActions actions) { gActions = std::move(actions); }

bool IsShellKey(PcKey key) {
  return key.IsExtended() && (key.scan == scan::kAltO || key.scan == scan::kAltJ);
}

bool IsManualKey(PcKey key) {
  return key.IsExtended() &&
         (key.scan == scan::kShiftF1 || key.scan == scan::kCtrlF1 || key.scan == scan::kAltF1);
}

void RunCommandShell() {
  // Calling an empty std::function throws std::bad_function_call, so an unregistered shell is
  // skipped.
  if (gActions.commandShell) gActions.commandShell();
}

bool HandleGlobalKey(PcKey key, int topic, bool allowManual) {
  if (!key.IsExtended()) return false;
  if (key.scan == scan::kAltI) {
    // The memory box belongs to the kit; a registered action replaces it.
    if (gActions.memory) {
      gActions.memory();
    } else {
      ShowMemory();
    }
    return true;
  }
  if (IsShellKey(key)) {
    RunCommandShell();
    return true;
  }
  // With allowManual false, Shift-F1 falls through to false and stays with the caller.
  if (allowManual && IsManualKey(key)) {
    if (gActions.manual) gActions.manual(topic);
    return true;
  }
  return false;
}

}  // namespace tvr
