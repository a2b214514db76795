#pragma once
// The one seam between the program and the terminal. The kit draws into a
// CellGrid; a backend shows it and delivers keys in the PC model. The real
// terminal backend and the headless test backend implement this.
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "platform/cell_grid.h"
#include "platform/mouse_event.h"
#include "platform/pc_key.h"

namespace tvr {

class TerminalBackend {
 public:
  virtual ~TerminalBackend() = default;

  // Shows the grid and the cursor; sends only what changed since the last call.
  virtual void Present(const CellGrid& grid, const CursorState& cursor) = 0;

  // Waits up to timeoutMs for a key; nullopt when none arrived in that time.
  // kMouseKey stands for a press or a turn of the wheel on the screen.
  virtual std::optional<PcKey> WaitKey(int timeoutMs) = 0;

  // The event behind the last kMouseKey, in screen cells (0-based).
  virtual MouseEvent LastMouse() const { return {}; }

  // Mouse reporting on or off; on only where the terminal reports the mouse.
  virtual void SetMouse(bool /*on*/) {}

  // Hands the terminal to a child program (normal screen, cooked mode) and
  // takes it back afterwards; Resume forces a full redraw at the next Present.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;

  // Sounds the error beep.
  virtual void Beep() = 0;

  // False for a terminal that shows no colours (vt100): the program then
  // uses the monochrome palette, as the MONO option asks.
  virtual bool HasColours() const { return true; }

  // Lets time pass without reading keys (a message that stays for a while).
  virtual void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

// Thrown by a backend whose input has ended for good: the headless backend when
// its key script is used up, the real one when the terminal is gone. It unwinds
// the program to its entry point without saving anything.
struct InputEnded {};

}  // namespace tvr
