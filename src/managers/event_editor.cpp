#include "managers/event_editor.h"

namespace tvr {

void EventManager(const ConfigRecord& /*record*/) {}

}  // namespace tvr
