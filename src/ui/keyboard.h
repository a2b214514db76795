#pragma once
// Waiting for keys. Every wait is a pass of IdleTick, a frame shown on the
// terminal and a blocking wait for the next key that ends at the latest with
// the clock's next second, so an idle program sleeps and wakes once a second
// to keep the clock running.
#include <optional>

#include "platform/pc_key.h"

namespace tvr {

// One pass: IdleTick, show the screen, wait for a key until the next second;
// a wait that reached it refreshes the clock.
std::optional<PcKey> PollKey();

// Passes until a key arrives.
PcKey ReadKey();

}  // namespace tvr
