#pragma once
// A terminal without a terminal: keys come from a script, the screen is kept
// for inspection. Tests drive the whole program through it.
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal_backend.h"

namespace tvr {

class HeadlessTerminal : public TerminalBackend {
 public:
  // Appends keys written as text: plain characters stand for themselves and
  // names in angle brackets for other keys, for example
  // "ab<Enter><Esc><F1><S-F1><C-F1><A-F1><A-x><C-Left><Up><PgDn><C-Y><lt>".
  // "<snap>" records the screen as shown when the program next waits for a key;
  // "<hook>" runs the hook set with SetHook at that moment (a test's way to
  // change the world while the program waits).
  // The mouse, at a screen cell (column,row from 0): "<Click 10,5>" (a left
  // press), "<DoubleClick 10,5>" (its two presses), "<RightClick 10,5>",
  // "<WheelUp 10,5>", "<WheelDown 10,5>". While the program has the mouse
  // off they are passed over, as a terminal would not send them.
  // An unknown name throws std::invalid_argument.
  void Type(std::string_view script);

  void Present(const CellGrid& grid, const CursorState& cursor) override;
  std::optional<PcKey> WaitKey(int timeoutMs) override;
  void Suspend() override { ++suspends_; }
  void Resume() override { ++resumes_; }
  void Beep() override { ++beeps_; }
  MouseEvent LastMouse() const override { return mouse_; }
  void SetMouse(bool on) override { mouseOn_ = on; }
  bool MouseOn() const { return mouseOn_; }
  bool HasColours() const override { return colours_; }
  // Plays a terminal without colours (vt100).
  void SetColours(bool on) { colours_ = on; }
  // Time passes at once; the pauses are only counted.
  void Pause(int ms) override { pausedMs_ += ms; }
  int PausedMs() const { return pausedMs_; }

  // The screen as last presented.
  const CellGrid& Screen() const { return shown_; }
  const CursorState& Cursor() const { return cursor_; }
  // Row y as text, CP437 bytes as they are.
  std::string Row(int y) const;
  // Columns [x, x + length) of row y as text.
  std::string Text(int x, int y, int length) const;
  std::uint8_t Attr(int x, int y) const { return shown_.at(x, y).attr; }

  // Every frame presented so far, when recording is on (off by default).
  void RecordFrames(bool on) { recordFrames_ = on; }
  const std::vector<CellGrid>& Frames() const { return frames_; }

  void SetHook(std::function<void()> hook) { hook_ = std::move(hook); }

  // Screens recorded by "<snap>", in order.
  const std::vector<CellGrid>& Snapshots() const { return snapshots_; }

  int Beeps() const { return beeps_; }
  int Suspends() const { return suspends_; }
  int Resumes() const { return resumes_; }
  bool KeysLeft() const { return !script_.empty(); }
  // Waits that found no key before the script ended (idle passes).
  int IdleWaits() const { return idleWaits_; }
  // Number of empty waits answered before the script counts as used up; the
  // clock and idle behaviour can be exercised with a few.
  void SetIdleBudget(int waits) { idleBudget_ = waits; }

 private:
  struct Step {
    enum class Kind { Key, Mouse, Snap, Hook } kind = Kind::Key;
    PcKey key;
    MouseEvent mouse{};
  };
  bool TypeMouse(std::string_view name);
  std::deque<Step> script_;
  CellGrid shown_;
  CursorState cursor_;
  std::vector<CellGrid> snapshots_;
  std::vector<CellGrid> frames_;
  bool recordFrames_ = false;
  std::function<void()> hook_;
  int beeps_ = 0;
  int suspends_ = 0;
  int resumes_ = 0;
  int idleWaits_ = 0;
  int pausedMs_ = 0;
  int idleBudget_ = 0;
  bool colours_ = true;
  bool mouseOn_ = true;
  MouseEvent mouse_{};
};

// Parses one key name of the script syntax ("Enter", "S-F1", "A-x", ...).
std::optional<PcKey> KeyFromName(std::string_view name);

}  // namespace tvr
