#pragma once
// Waiting for keys. Every wait is a pass of IdleTick, a frame shown on the
// terminal and a blocking wait of at most one tick for the next key, so an
// idle program uses no CPU while the clock keeps running.
#include <optional>

#include "platform/pc_key.h"

namespace tvr {

// Length of one pass of a key-waiting loop; 20 passes make the clock's second.
inline constexpr int kKeyPassMs = 50;

// One pass: IdleTick, show the screen, wait up to one tick for a key.
std::optional<PcKey> PollKey();

// Passes until a key arrives.
PcKey ReadKey();

}  // namespace tvr
