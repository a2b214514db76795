#pragma once
// The terminal the program runs in: raw keyboard input decoded into PC keys,
// the cell screen shown in the alternate screen through FrameWriter, resizes,
// hand-over to child programs, and a clean terminal on every way out.
#include <memory>
#include <string>
#include <string_view>

#include "platform/terminal_backend.h"

namespace tvr {

struct RealTerminalOptions {
  int inFd = 0;
  int outFd = 1;
  std::string term;  // the TERM value: terminfo type and key flavour
  bool utf8 = true;  // the locale's character set is UTF-8
  int escTimeoutMs = 25;
};

class RealTerminal : public TerminalBackend {
 public:
  // Null, with the reason in *error, when the descriptors are not a terminal
  // that can show the screen.
  static std::unique_ptr<RealTerminal> Open(const RealTerminalOptions& options,
                                            std::string* error);
  ~RealTerminal() override;
  RealTerminal(const RealTerminal&) = delete;
  RealTerminal& operator=(const RealTerminal&) = delete;

  void Present(const CellGrid& grid, const CursorState& cursor) override;
  // Also throws TerminatedBySignal (signals.h) after INT, TERM or HUP.
  std::optional<PcKey> WaitKey(int timeoutMs) override;
  void Suspend() override;
  void Resume() override;
  void Beep() override;
  bool HasColours() const override;
  MouseEvent LastMouse() const override;
  void SetMouse(bool on) override;

  // The terminal's size as last learned.
  int Columns() const;
  int Rows() const;

 private:
  struct State;
  explicit RealTerminal(std::unique_ptr<State> state);
  void Enter();
  void ReadSize();
  bool TooSmall() const;
  void Draw();
  void HandleWakeups();
  bool TakeMouse();
  void Write(const std::string& bytes);

  std::unique_ptr<State> state_;
};

// Whether a terminal of this type reports the mouse in SGR form: the
// xterm-like types and those whose terminfo entry has kmous, never the Linux
// console nor GNU screen (TERM screen*), where a lone Esc would then wait for
// the next key.
bool TerminalReportsMouse(std::string_view term, bool hasMouseCapability);

// Opens the terminal on standard input and output with TERM and the locale of
// the environment; null, with the reason in *error, when they are no terminal.
std::unique_ptr<TerminalBackend> OpenRealTerminal(std::string* error);

}  // namespace tvr
