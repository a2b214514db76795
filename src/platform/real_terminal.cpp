#include "platform/real_terminal.h"

#include <langinfo.h>
#include <locale.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string_view>

#include "platform/frame_writer.h"
#include "platform/key_decoder.h"
#include "platform/signals.h"
#include "platform/terminfo_caps.h"

namespace tvr {

namespace {

constexpr char kNotATerminal[] =
    "tvrsetup needs a terminal: standard input and output must be a terminal.";
constexpr char kDumbTerminal[] =
    "tvrsetup needs a full-screen terminal; TERM=dumb cannot show one.";

// Used where terminfo has nothing to say (unknown TERM).
constexpr std::string_view kAlternateScreenOn = "\x1b[?1049h";
constexpr std::string_view kAlternateScreenOff = "\x1b[?1049l";
constexpr std::string_view kShowCursor = "\x1b[?25h";
constexpr std::string_view kHideCursor = "\x1b[?25l";
// xterm: Alt sends ESC and the key rather than an 8-bit character.
constexpr std::string_view kMetaSendsEscapeOn = "\x1b[?1036h";
constexpr std::string_view kMetaSendsEscapeOff = "\x1b[?1036l";
// Mouse reporting: presses and releases (1000) in SGR form (1006), whose
// coordinates have no upper limit. Off again in the reverse order.
constexpr std::string_view kMouseOn = "\x1b[?1000h\x1b[?1006h";
constexpr std::string_view kMouseOff = "\x1b[?1006l\x1b[?1000l";
// Types that speak xterm's mouse reports though terminfo may not say so.
constexpr std::string_view kMouseTerms[] = {"xterm", "tmux",  "rxvt",      "putty",
                                            "konsole", "gnome", "vte",   "alacritty",
                                            "kitty", "foot",  "wezterm", "mintty"};
constexpr std::string_view kDefaultColours = "\x1b[0m";
constexpr std::string_view kClearScreen = "\x1b[H\x1b[2J";

// Cursor shapes: DECSCUSR, or the Linux console's own sequence.
struct CursorShapes {
  std::string_view line, block, restore;
};
constexpr CursorShapes kDecCursorShapes = {"\x1b[6 q", "\x1b[2 q", "\x1b[0 q"};
constexpr CursorShapes kConsoleCursorShapes = {"\x1b[?2c", "\x1b[?6c", "\x1b[?0c"};

// TIOCLINUX subcode 6: the console's shift state.
constexpr char kConsoleShiftStateRequest = 6;

std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::optional<unsigned> ReadConsoleModifiers(int fd) {
  char arg = kConsoleShiftStateRequest;
  if (ioctl(fd, TIOCLINUX, &arg) != 0) return std::nullopt;
  return ModifiersFromConsoleShiftState(static_cast<std::uint8_t>(arg));
}

termios RawModes(termios modes) {
  modes.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR |
                                          ICRNL | IXON);
  modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  // No ISIG: Ctrl-C, Ctrl-Z and Ctrl-\ reach the program as keys.
  modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  modes.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  modes.c_cflag |= CS8;
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
}

// Colours as terminfo gives them: SGR 90-97 only where it has 16 colours or
// more, bold plus the base colour with fewer, no colours at all without any.
// An unknown type is taken for the xterm it most likely is.
bool ShowsBrightColours(const TerminfoCaps& caps) { return !caps.found || caps.colours >= 16; }
bool ShowsColours(const TerminfoCaps& caps) { return !caps.found || caps.colours >= 8; }

// xterm's window operation "resize to rows;columns": asked once at start of a
// terminal that is too small, before the request to enlarge it is shown.
constexpr std::string_view kResizeTo80x25 = "\x1b[8;25;80t";

// Ctrl-C, the one key taken while the screen cannot be seen.
constexpr PcKey kCtrlC = PcKey::Char(3);

bool LocaleIsUtf8() {
  // Asked of the environment's locale without changing the program's own.
  const locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
  if (locale == static_cast<locale_t>(nullptr)) return false;
  const std::string_view codeset = nl_langinfo_l(CODESET, locale);
  const bool utf8 = codeset == "UTF-8" || codeset == "utf-8" || codeset == "utf8";
  freelocale(locale);
  return utf8;
}

}  // namespace

struct RealTerminal::State {
  RealTerminalOptions options;
  TerminalFlavour flavour = TerminalFlavour::Xterm;
  termios saved{};
  termios raw{};
  std::string enterBytes;    // without the mouse
  std::string restoreBytes;  // without the mouse
  bool mouseCapable = false;
  bool mouseOn = false;
  MouseEvent mouse;
  ClickCounter clicks;
  std::string bell = "\a";

  std::string Entering() const { return enterBytes + std::string(mouseOn ? kMouseOn : ""); }
  std::string Restoring() const { return std::string(mouseOn ? kMouseOff : "") + restoreBytes; }
  KeyDecoder decoder;
  FrameWriter writer;
  int columns = kScreenColumns;
  int rows = kScreenRows;
  bool suspended = false;
  bool tooSmallShown = false;
  bool haveFrame = false;
  CellGrid grid;
  CursorState cursor;
};

std::unique_ptr<RealTerminal> RealTerminal::Open(const RealTerminalOptions& options,
                                                 std::string* error) {
  const auto fail = [&](const char* reason) {
    if (error != nullptr) *error = reason;
    return std::unique_ptr<RealTerminal>();
  };
  if (!isatty(options.inFd) || !isatty(options.outFd)) return fail(kNotATerminal);
  if (options.term == "dumb") return fail(kDumbTerminal);

  auto state = std::make_unique<State>();
  state->options = options;
  if (tcgetattr(options.inFd, &state->saved) != 0) return fail(kNotATerminal);
  state->raw = RawModes(state->saved);
  state->flavour = FlavourFromTerm(options.term);

  const TerminfoCaps caps = LoadTerminfo(options.term, options.outFd);
  const bool console = state->flavour == TerminalFlavour::LinuxConsole;
  const CursorShapes& shapes = console ? kConsoleCursorShapes : kDecCursorShapes;

  // Into full-screen mode: alternate screen, Alt as ESC prefix, keypad
  // transmit mode (the mode terminfo's key strings are given for), no cursor.
  // Without terminfo the xterm sequences are assumed; a type that has no
  // alternate screen (the Linux console) is cleared on the way out instead.
  const std::string enterScreen =
      caps.found ? caps.enterFullScreen : std::string(kAlternateScreenOn);
  const std::string exitScreen =
      caps.found ? caps.exitFullScreen : std::string(kAlternateScreenOff);
  std::string& enter = state->enterBytes;
  enter = enterScreen;
  enter += kMetaSendsEscapeOn;
  enter += caps.keypadOn;
  enter += kHideCursor;
  // And out again, in reverse order.
  std::string& restore = state->restoreBytes;
  restore = kDefaultColours;
  restore += shapes.restore;
  restore += caps.cursorNormal.empty() ? std::string(kShowCursor) : caps.cursorNormal;
  restore += caps.keypadOff;
  restore += kMetaSendsEscapeOff;
  restore += exitScreen.empty() ? std::string(kClearScreen) : exitScreen;
  if (!caps.bellBytes.empty()) state->bell = caps.bellBytes;
  state->mouseCapable = !console && TerminalReportsMouse(options.term, caps.reportsMouse);

  FrameStyle style;
  style.utf8 = options.utf8;
  style.brightColours = ShowsBrightColours(caps);
  style.colours = ShowsColours(caps);
  style.lineCursor = shapes.line;
  style.blockCursor = shapes.block;
  state->writer = FrameWriter(style);

  state->decoder = KeyDecoder(state->flavour);
  state->decoder.SetEscTimeout(options.escTimeoutMs);
  state->decoder.SetUtf8(options.utf8);
  for (const auto& [bytes, key] : caps.keys) state->decoder.AddSequence(bytes, key);
  if (console && ReadConsoleModifiers(options.inFd)) {
    const int fd = options.inFd;
    state->decoder.SetModifierProbe([fd] { return ReadConsoleModifiers(fd); });
  }

  InstallSignalHandlers();
  std::unique_ptr<RealTerminal> terminal(new RealTerminal(std::move(state)));
  terminal->Enter();
  terminal->ReadSize();
  if (terminal->TooSmall() && options.term.starts_with("xterm")) {
    terminal->Write(std::string(kResizeTo80x25));
  }
  return terminal;
}

RealTerminal::RealTerminal(std::unique_ptr<State> state) : state_(std::move(state)) {}

RealTerminal::~RealTerminal() {
  if (!state_->suspended) RestoreTerminal();
  DisarmTerminalRestore();
  SetChildOwnsTerminal(false);
}

int RealTerminal::Columns() const { return state_->columns; }
int RealTerminal::Rows() const { return state_->rows; }

void RealTerminal::Enter() {
  State& s = *state_;
  ArmTerminalRestore(s.options.outFd, s.Restoring(), s.options.inFd, &s.saved);
  tcsetattr(s.options.inFd, TCSANOW, &s.raw);
  Write(s.Entering());
  s.writer.Invalidate();
  s.tooSmallShown = false;
}

void RealTerminal::ReadSize() {
  State& s = *state_;
  winsize size{};
  if (ioctl(s.options.outFd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
    s.columns = size.ws_col;
    s.rows = size.ws_row;
  }
  // A larger terminal shows the screen in its middle.
  s.writer.SetOrigin(std::max(s.columns - kScreenColumns, 0) / 2,
                     std::max(s.rows - kScreenRows, 0) / 2);
}

bool RealTerminal::TooSmall() const {
  return state_->columns < kScreenColumns || state_->rows < kScreenRows;
}

bool RealTerminal::HasColours() const { return state_->writer.Style().colours; }

MouseEvent RealTerminal::LastMouse() const { return state_->mouse; }

void RealTerminal::SetMouse(bool on) {
  State& s = *state_;
  on = on && s.mouseCapable;
  if (on == s.mouseOn) return;
  s.mouseOn = on;
  if (s.suspended) return;  // Resume sends what is wanted then
  // The restore of every way out must switch it off again from now on.
  ArmTerminalRestore(s.options.outFd, s.Restoring(), s.options.inFd, &s.saved);
  Write(std::string(on ? kMouseOn : kMouseOff));
}

// The decoder's last report as the program uses it: in screen cells, only
// presses and the wheel (a release or a drag would be a second "key" to a wait
// for any key), only on the screen, with the presses of a double click counted.
bool RealTerminal::TakeMouse() {
  State& s = *state_;
  MouseEvent event = s.decoder.LastMouse();
  if (!s.mouseOn) return false;
  if (event.kind != MouseKind::Press && event.kind != MouseKind::WheelUp &&
      event.kind != MouseKind::WheelDown) {
    return false;
  }
  event.x -= s.writer.OriginX();
  event.y -= s.writer.OriginY();
  if (event.x < 0 || event.y < 0 || event.x >= kScreenColumns || event.y >= kScreenRows) {
    return false;
  }
  if (event.kind == MouseKind::Press) event.clicks = s.clicks.Count(event, NowMs());
  s.mouse = event;
  return true;
}

void RealTerminal::Present(const CellGrid& grid, const CursorState& cursor) {
  state_->grid = grid;
  state_->cursor = cursor;
  state_->haveFrame = true;
  if (!state_->suspended) Draw();
}

void RealTerminal::Draw() {
  State& s = *state_;
  if (TooSmall()) {
    if (!s.tooSmallShown) Write(s.writer.RenderTooSmall(s.columns, s.rows));
    s.tooSmallShown = true;
    return;
  }
  s.tooSmallShown = false;
  if (s.haveFrame) Write(s.writer.Render(s.grid, s.cursor));
}

void RealTerminal::HandleWakeups() {
  State& s = *state_;
  DrainSignalWakeups();
  if (s.suspended) return;
  if (TakeContinued()) {
    // Back from a stop: the terminal was given back before it, take it again.
    Enter();
    ReadSize();
    Draw();
  }
  if (TakeWindowResized()) {
    ReadSize();
    s.writer.Invalidate();
    s.tooSmallShown = false;
    Draw();
  }
}

std::optional<PcKey> RealTerminal::WaitKey(int timeoutMs) {
  State& s = *state_;
  const std::int64_t deadline = NowMs() + (timeoutMs > 0 ? timeoutMs : 0);
  for (;;) {
    ThrowIfTerminationPending();
    HandleWakeups();
    // Keys never act on a screen the user cannot see; only Ctrl-C is taken,
    // and ends the program as an interrupt does.
    while (auto key = s.decoder.Next()) {
      if (IsMouseKey(*key) && (TooSmall() || !TakeMouse())) continue;
      if (!TooSmall()) return key;
      if (*key == kCtrlC) throw TerminatedBySignal{SIGINT};
    }
    const std::int64_t left = deadline - NowMs();
    if (left <= 0) return std::nullopt;  // bytes still undecided stay buffered
    int wait = static_cast<int>(left);
    const int decide = s.decoder.MsUntilDecision();
    if (decide >= 0 && decide < wait) wait = decide;

    pollfd fds[2] = {{s.options.inFd, POLLIN, 0}, {SignalWakeupFd(), POLLIN, 0}};
    const int ready = poll(fds, fds[1].fd >= 0 ? 2 : 1, wait);
    // Input that ends (the terminal emulator or multiplexer is gone) is a
    // hang-up, whether or not the kernel also sends SIGHUP: the session ends
    // as on SIGHUP, its edits kept in the .SAV file.
    if (ready < 0) {
      if (errno == EINTR) continue;
      throw TerminatedBySignal{SIGHUP};
    }
    if (fds[0].revents == 0) continue;
    char buffer[4096];
    const ssize_t n = read(s.options.inFd, buffer, sizeof buffer);
    if (n > 0) {
      s.decoder.Feed(std::string_view(buffer, static_cast<std::size_t>(n)));
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
      throw TerminatedBySignal{SIGHUP};  // the terminal is gone
    }
  }
}

void RealTerminal::Suspend() {
  State& s = *state_;
  if (s.suspended) return;
  RestoreTerminal();
  SetChildOwnsTerminal(true);
  s.suspended = true;
}

void RealTerminal::Resume() {
  State& s = *state_;
  if (!s.suspended) return;
  s.suspended = false;
  SetChildOwnsTerminal(false);
  s.decoder.Clear();
  Enter();
  ReadSize();
}

void RealTerminal::Beep() { Write(state_->bell); }

void RealTerminal::Write(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(state_->options.outFd, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN) {
      pollfd out = {state_->options.outFd, POLLOUT, 0};
      poll(&out, 1, 100);
    } else {
      return;  // the terminal is gone; reading will notice and end the program
    }
  }
}

bool TerminalReportsMouse(std::string_view term, bool hasMouseCapability) {
  // GNU screen, once asked for mouse reports, holds a lone Esc back until the
  // next key arrives, so Esc would not work on its own there.
  const TerminalFlavour flavour = FlavourFromTerm(term);
  if (flavour == TerminalFlavour::LinuxConsole || flavour == TerminalFlavour::Screen) return false;
  if (hasMouseCapability) return true;
  for (std::string_view prefix : kMouseTerms) {
    if (term.starts_with(prefix)) return true;
  }
  return false;
}

std::unique_ptr<TerminalBackend> OpenRealTerminal(std::string* error) {
  RealTerminalOptions options;
  const char* term = std::getenv("TERM");
  options.term = term != nullptr ? term : "";
  options.utf8 = LocaleIsUtf8();
  return RealTerminal::Open(options, error);
}

}  // namespace tvr
