#pragma once
// Waiting for keys. Every wait is a pass of IdleTick, a frame shown on the
// terminal and a blocking wait for the next key that ends at the latest with
// the clock's next second, so an idle program sleeps and wakes once a second
// to keep the clock running.
#include <optional>

#include "platform/mouse_event.h"
#include "platform/pc_key.h"

namespace tvr {

// One pass: IdleTick, show the screen, wait for a key until the next second;
// a wait that reached it refreshes the clock. A mouse event comes as
// kMouseKey, LastMouse tells which: for the loops that know the mouse.
std::optional<PcKey> PollInput();
PcKey ReadInput();
MouseEvent LastMouse();

// As PollInput for the waits that know only keys: a right click is Esc there,
// as in every box and form, and any other mouse event is passed over.
std::optional<PcKey> PollKey();

// Passes until a key arrives.
PcKey ReadKey();

}  // namespace tvr
