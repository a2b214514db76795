/*
 * Drives a RealTerminal over a pseudo-terminal and checks the bytes it sends, the modes it sets
 * and the keys and clicks it returns. Open hands it the slave side; Type and Resize play the user,
 * and Output takes what it has written. Output consumes what it returns, so many tests call it
 * once just to discard the bytes of an earlier step. Size changes are taken in by WaitKey, which
 * is why a Resize is followed by a wait. The pending termination signal is process-wide and is
 * cleared before and after each test.
 */
#include "platform/real_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>

#include "platform/ansi_screen.h"
#include "platform/frame_writer.h"
#include "platform/signals.h"

namespace tvr {
namespace {

// A pseudo-terminal: the program sits on the slave side, the test plays the
// terminal on the master side.
class RealTerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, &size), 0);
    // Keeps the read in Output from blocking when nothing is there.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    ClearTerminationSignal();
  }
  void TearDown() override {
    // The terminal goes first: its destructor still writes the leaving sequences and restores the
    // modes through slave_.
    terminal_.reset();
    if (master_ >= 0) close(master_);
    close(slave_);
    ClearTerminationSignal();
  }

  void Open(bool utf8 = true, const std::string& term = "xterm-256color") {
    RealTerminalOptions options;
    options.inFd = slave_;
    options.outFd = slave_;
    options.term = term;
    options.utf8 = utf8;
    std::string error;
    // A new terminal is built before the assignment destroys the old one, so a test that opens
    // several in turn resets terminal_ in between.
    terminal_ = RealTerminal::Open(options, &error);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(terminal_) << error;
  }

  // Everything the program has written so far.
  std::string Output() {
    std::string text;
    char buffer[8192];
    for (;;) {
      pollfd p = {master_, POLLIN, 0};
      // Twenty milliseconds of silence count as the end of the output.
      if (poll(&p, 1, 20) != 1) break;
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) break;
      text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
  }

  // The bytes pass through the line discipline of the slave, so they arrive unchanged only while
  // the terminal is in raw mode.
  void Type(std::string_view bytes) {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  void Resize(int columns, int rows) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    // The size is set before the signal, so that whoever reacts to the signal reads the new one.
    ioctl(master_, TIOCSWINSZ, &size);
    raise(SIGWINCH);  // the test process is not the pty's foreground group
  }

  // Modes belong to the terminal and not to a descriptor, so slave_ shows what RealTerminal has
  // set and can still be asked after it is gone.
  termios SlaveModes() const {
    termios modes{};
    tcgetattr(slave_, &modes);
    return modes;
  }

  // The S in the corner differs from the filling, so a test can see where the grid's origin
  // landed.
  static CellGrid Screen(std::uint8_t ch) {
    CellGrid grid;
    for (Cell& cell : grid.cells) cell = Cell{ch, 0x71};
    grid.at(0, 0) = Cell{'S', 0x70};
    return grid;
  }

  int master_ = -1;
  int slave_ = -1;
  std::unique_ptr<RealTerminal> terminal_;
};

bool Contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

TEST_F(RealTerminalTest, RefusesWhatIsNoTerminal) {
  int fds[2];
  // Both descriptors are valid and open, so the refusal can come only from their not being
  // terminals.
  ASSERT_EQ(pipe(fds), 0);
  RealTerminalOptions options;
  options.inFd = fds[0];
  options.outFd = fds[1];
  options.term = "xterm";
  std::string error;
  EXPECT_FALSE(RealTerminal::Open(options, &error));
  EXPECT_EQ(error, "tvrsetup needs a terminal: standard input and output must be a terminal.");
  close(fds[0]);
  close(fds[1]);
}

TEST_F(RealTerminalTest, EntersFullScreenAndGivesTheTerminalBack) {
  Open();
  const std::string enter = Output();
  EXPECT_TRUE(Contains(enter, "\033[?1049h")) << enter;  // alternate screen
  EXPECT_TRUE(Contains(enter, "\033[?1036h")) << enter;  // Alt as ESC prefix
  EXPECT_TRUE(Contains(enter, "\033[?1h\033=")) << enter;  // keypad transmit (terminfo)
  termios raw = SlaveModes();
  // With these off, Ctrl-C, Ctrl-S, Ctrl-Q and Enter reach the program as plain bytes, one at a
  // time and without echo.
  EXPECT_EQ(raw.c_lflag & (ICANON | ECHO | ISIG), 0u);
  EXPECT_EQ(raw.c_iflag & (ICRNL | IXON), 0u);

  // Leaves colours and a cursor shape behind, so that the way out has something to reset.
  terminal_->Present(Screen(0xB0), CursorState{2, 3, CursorShape::Line});
  Output();
  terminal_.reset();
  const std::string leave = Output();
  for (std::string_view part : {"\033[0m", "\033[0 q", "\033[?25h", "\033[?1l\033>",
                                "\033[?1036l", "\033[?1049l"}) {
    EXPECT_TRUE(Contains(leave, part)) << ::testing::PrintToString(std::string(part));
  }
  const termios cooked = SlaveModes();
  EXPECT_NE(cooked.c_lflag & ICANON, 0u);
  EXPECT_NE(cooked.c_lflag & ECHO, 0u);
}

TEST_F(RealTerminalTest, LinuxConsoleHasItsOwnCursorShapesAndNoAlternateScreen) {
  RealTerminalOptions options;
  // Unlike Open, this leaves the utf8 option at its default.
  options.inFd = options.outFd = slave_;
  options.term = "linux";
  std::string error;
  terminal_ = RealTerminal::Open(options, &error);
  ASSERT_TRUE(terminal_) << error;
  EXPECT_FALSE(Contains(Output(), "\033[?1049h"));
  terminal_->Present(Screen(' '), CursorState{1, 1, CursorShape::Line});
  EXPECT_TRUE(Contains(Output(), "\033[?2c"));
  terminal_->Present(Screen(' '), CursorState{1, 1, CursorShape::Block});
  EXPECT_TRUE(Contains(Output(), "\033[?6c"));
  terminal_.reset();
  const std::string leave = Output();
  EXPECT_TRUE(Contains(leave, "\033[?0c")) << leave;
  EXPECT_TRUE(Contains(leave, "\033[H\033[2J")) << leave;  // no screen of its own to leave
}

TEST_F(RealTerminalTest, PresentSendsOnlyWhatChanged) {
  Open();
  Output();
  // Replays the output into a grid of glyphs, so the test checks what is seen and not how it was
  // sent. It must get every frame, because a later one holds only differences.
  testing::AnsiScreen screen(80, 25);
  CellGrid grid = Screen(0xB0);
  terminal_->Present(grid, CursorState{});
  screen.Feed(Output());
  EXPECT_EQ(screen.At(5, 5).glyph, U'░');
  EXPECT_EQ(screen.At(0, 0).glyph, U'S');

  terminal_->Present(grid, CursorState{});
  EXPECT_EQ(Output(), "");

  grid.at(10, 10) = Cell{0xC9, 0x7F};
  terminal_->Present(grid, CursorState{});
  const std::string change = Output();
  // Room for one cell: a move like ESC[11;11H takes 8 bytes, a colour like ESC[0;97;47m 10 and the
  // glyph 3 in UTF-8, together 21. A redrawn row would not fit.
  EXPECT_LE(change.size(), 24u);
  screen.Feed(change);
  EXPECT_EQ(screen.At(10, 10).glyph, U'╔');
  EXPECT_TRUE(screen.Unknown().empty());
}

TEST_F(RealTerminalTest, AsciiOutsideUtf8Locales) {
  Open(false);
  Output();
  CellGrid grid = Screen(0xB1);
  grid.at(1, 1) = Cell{0xC9, 0x7F};
  terminal_->Present(grid, CursorState{});
  const std::string frame = Output();
  // The loop variable is unsigned, since bytes from 0x80 up would be negative in a signed char and
  // pass the check.
  for (unsigned char c : frame) ASSERT_LT(c, 0x80);
  testing::AnsiScreen screen(80, 25);
  screen.Feed(frame);
  EXPECT_EQ(screen.At(1, 1).glyph, U'+');
  EXPECT_EQ(screen.At(5, 5).glyph, U'#');
}

TEST_F(RealTerminalTest, KeysArriveDecoded) {
  Open();
  // Four keys in one write. Each wait returns one of them, so the others have to be kept for the
  // following calls.
  Type("\033[1;5Dx\033OP\033[15;2~");
  EXPECT_EQ(terminal_->WaitKey(1000), PcKey::Extended(scan::kCtrlLeft));
  EXPECT_EQ(terminal_->WaitKey(1000), PcKey::Char('x'));
  EXPECT_EQ(terminal_->WaitKey(1000), PcKey::Extended(scan::kF1));
  EXPECT_EQ(terminal_->WaitKey(1000),
            PcKey::Extended(scan::FunctionKey(5, scan::FnModifier::Shift)));

  // A lone Esc is answered after the short timeout, not the wait's.
  Type("\033");
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(terminal_->WaitKey(2000), PcKey::Char(kCharEsc));
  // The limit lies well below the 2000 ms of the wait, with room for a slow machine.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));

  // No key: the wait ends at its timeout.
  start = std::chrono::steady_clock::now();
  EXPECT_EQ(terminal_->WaitKey(50), std::nullopt);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
}

TEST_F(RealTerminalTest, ResizeBelowTheScreenShowsTheRequestAndBackRedraws) {
  Open();
  const CellGrid grid = Screen(0xB0);
  terminal_->Present(grid, CursorState{});
  Output();

  Resize(60, 20);
  // No key was typed, so the result is empty, but the wait has taken in the new size and drawn the
  // message.
  EXPECT_EQ(terminal_->WaitKey(20), std::nullopt);
  EXPECT_EQ(terminal_->Columns(), 60);
  EXPECT_EQ(terminal_->Rows(), 20);
  const std::string small = Output();
  EXPECT_TRUE(Contains(small, TooSmallMessage(60, 20))) << small;
  terminal_->Present(grid, CursorState{});  // keeps running, shows nothing else
  EXPECT_EQ(Output(), "");

  Resize(100, 30);
  // The redraw comes from this wait alone; no Present is called after the window has grown.
  EXPECT_EQ(terminal_->WaitKey(20), std::nullopt);
  testing::AnsiScreen screen(100, 30);
  screen.Feed(Output());
  // The screen sits in the middle: 10 columns and 2 rows on either side.
  EXPECT_EQ(screen.At(10, 2).glyph, U'S');
  // Across, (100 - 80) / 2 = 10, so the screen fills columns 10 to 89. Down, (30 - 25) / 2 rounds
  // to 2, so it fills rows 2 to 26. This is its last cell, and column 90 is already outside.
  EXPECT_EQ(screen.At(89, 26).glyph, U'░');
  EXPECT_EQ(screen.At(0, 0).glyph, U' ');
  EXPECT_EQ(screen.At(90, 5).glyph, U' ');
}

TEST_F(RealTerminalTest, KeysAreNotTakenWhileTheScreenCannotBeSeenButCtrlCLeaves) {
  Open();
  Resize(60, 20);
  EXPECT_EQ(terminal_->WaitKey(20), std::nullopt);
  EXPECT_TRUE(Contains(Output(), "Ctrl-C leaves"));
  Type("\033[B\033\033x");  // Down, Esc Esc, a letter: none reaches the program
  EXPECT_EQ(terminal_->WaitKey(100), std::nullopt);
  // ISIG is off, so the line discipline raises no signal for this byte; the wait itself has to
  // turn it into a termination by SIGINT.
  Type("\003");
  try {
    terminal_->WaitKey(1000);
    ADD_FAILURE() << "Ctrl-C did not end the wait";
  } catch (const TerminatedBySignal& terminated) {
    EXPECT_EQ(terminated.signo, SIGINT);
  }
  // Back at 80x25 keys count again, and Ctrl-C is a key like any other.
  Resize(80, 25);
  // There is no wait between the resize and the typing, so the next one must take in the new size
  // before it judges these keys.
  Type("x\003");
  EXPECT_EQ(terminal_->WaitKey(1000), PcKey::Char('x'));
  EXPECT_EQ(terminal_->WaitKey(1000), PcKey::Char(3));
}

TEST_F(RealTerminalTest, ASmallXtermIsAskedOnceToResize) {
  for (const char* term : {"xterm-256color", "tmux-256color"}) {
    winsize size{};
    size.ws_col = 70;
    size.ws_row = 20;
    // No SIGWINCH is needed, because the size is already there when Open looks at it.
    ioctl(master_, TIOCSWINSZ, &size);
    Open(true, term);
    const std::string out = Output();
    // The sequence names rows before columns: 25 rows, 80 columns.
    const bool asked = Contains(out, "\033[8;25;80t");
    EXPECT_EQ(asked, std::string(term).starts_with("xterm")) << term;
    terminal_.reset();
    Output();
  }
}

// The colour rule, in the bytes a terminal gets: with 8 colours a bright
// foreground is bold plus the base colour; vt100 has no colours and gets
// reverse video and bold.
TEST_F(RealTerminalTest, ColoursFollowTheTerminfoOfTheTerminal) {
  struct Case {
    const char* term;
    bool colours;
    const char* whiteOnGrey;  // the change to attribute 0x7F from a reset
  };
  // Attribute 0x7F is foreground 15 on background 7. As 15 is 8 + 7, the foreground is 97 where
  // bright codes exist, and bold with 37 where only eight colours do; the background is 47 in
  // both.
  const Case cases[] = {
      {"xterm-256color", true, "\033[0;97;47m"},
      {"xterm", true, "\033[0;1;37;47m"},
      {"vt100", false, "\033[0;1;7m"},
  };
  for (const Case& c : cases) {
    Open(true, c.term);
    EXPECT_EQ(terminal_->HasColours(), c.colours) << c.term;
    Output();
    CellGrid grid;
    for (Cell& cell : grid.cells) cell = Cell{'w', 0x7F};
    terminal_->Present(grid, CursorState{});
    const std::string out = Output();
    EXPECT_TRUE(Contains(out, c.whiteOnGrey)) << c.term;
    if (!c.colours) {
      // Every SGR sequence sent holds only reset, bold, blink and reverse.
      for (std::size_t at = out.find("\033["); at != std::string::npos;
           at = out.find("\033[", at + 1)) {
        // The search starts behind the bracket, which itself lies in the range of final bytes.
        std::size_t end = at + 2;
        while (end < out.size() && (out[end] < 0x40 || out[end] > 0x7E)) ++end;
        if (end == out.size() || out[end] != 'm') continue;
        std::string params = out.substr(at + 2, end - at - 2);
        // The condition is <= so that empty parameters are looked at too, as one empty code, which
        // fails. For "0;1;7" the codes start at 0, 2 and 4, then p is 6 and the loop ends. Without
        // a further semicolon find gives npos, which min cuts to the length.
        for (std::size_t p = 0; p <= params.size();) {
          const std::size_t semi = std::min(params.find(';', p), params.size());
          const std::string code = params.substr(p, semi - p);
          EXPECT_TRUE(code == "0" || code == "1" || code == "5" || code == "7" || code == "22" ||
                      code == "25" || code == "27")
              << c.term << ": SGR " << params;
          p = semi + 1;
        }
      }
    }
    terminal_.reset();
    Output();
  }
}

TEST_F(RealTerminalTest, SuspendHandsTheTerminalOverAndResumeRedraws) {
  Open();
  const CellGrid grid = Screen(0xB0);
  terminal_->Present(grid, CursorState{});
  Output();

  terminal_->Suspend();
  EXPECT_TRUE(Contains(Output(), "\033[?1049l"));
  EXPECT_NE(SlaveModes().c_lflag & ICANON, 0u);

  terminal_->Resume();
  EXPECT_TRUE(Contains(Output(), "\033[?1049h"));
  EXPECT_EQ(SlaveModes().c_lflag & ICANON, 0u);
  // The grid is the one already shown before, for which Present would normally send nothing.
  // Another program may have written over it, so what was on the screen no longer counts after
  // Resume.
  terminal_->Present(grid, CursorState{});
  EXPECT_TRUE(Contains(Output(), "\033[2J"));  // everything again
}

TEST_F(RealTerminalTest, TerminationSignalEndsTheWait) {
  Open();
  // Raised before the wait begins, so a wait that noticed only new signals would miss it.
  raise(SIGTERM);
  try {
    terminal_->WaitKey(1000);
    ADD_FAILURE() << "the wait went on";
  } catch (const TerminatedBySignal& terminated) {
    EXPECT_EQ(terminated.signo, SIGTERM);
  }
}

TEST_F(RealTerminalTest, AClosedTerminalIsAHangUp) {
  Open();
  close(master_);
  // Tells TearDown not to close the descriptor a second time.
  master_ = -1;
  try {
    terminal_->WaitKey(1000);
    ADD_FAILURE() << "the wait went on";
  } catch (const TerminatedBySignal& terminated) {
    // The pty is not the controlling terminal of this process, so the kernel sends no SIGHUP. The
    // wait has to conclude it from the state of the descriptor.
    EXPECT_EQ(terminated.signo, SIGHUP);
  }
}

TEST_F(RealTerminalTest, BeepRingsTheBell) {
  Open();
  Output();
  terminal_->Beep();
  EXPECT_EQ(Output(), "\a");
}

// Mode 1000 reports button presses and releases, 1006 selects the SGR form of the reports.
// Switching off goes in the reverse order.
constexpr std::string_view kMouseOn = "\033[?1000h\033[?1006h";
constexpr std::string_view kMouseOff = "\033[?1006l\033[?1000l";

TEST_F(RealTerminalTest, MouseReportingIsOnOnlyWhenAskedAndOffOnEveryWayOut) {
  Open();
  EXPECT_FALSE(Contains(Output(), kMouseOn));  // not before the program asks
  terminal_->SetMouse(true);
  EXPECT_EQ(Output(), kMouseOn);
  terminal_->SetMouse(true);
  // Asking for the state that already holds sends nothing.
  EXPECT_EQ(Output(), "");

  // Off while another program has the terminal, on again afterwards.
  terminal_->Suspend();
  EXPECT_TRUE(Contains(Output(), kMouseOff));
  terminal_->Resume();
  // SetMouse was not called again: the wish outlives the suspension.
  EXPECT_TRUE(Contains(Output(), kMouseOn));

  // The restore a fatal signal runs switches it off with the rest.
  RestoreTerminal();
  EXPECT_TRUE(Contains(Output(), kMouseOff));
  terminal_.reset();

  // Switched off by the program (NOMOUSE): the normal way out leaves it alone.
  Open();
  terminal_->SetMouse(true);
  terminal_->SetMouse(false);
  EXPECT_TRUE(Contains(Output(), kMouseOff));
  terminal_.reset();
  EXPECT_FALSE(Contains(Output(), kMouseOff));

  // And on, the normal way out switches it off.
  Open();
  terminal_->SetMouse(true);
  Output();
  terminal_.reset();
  const std::string leave = Output();
  EXPECT_TRUE(Contains(leave, kMouseOff)) << ::testing::PrintToString(leave);
  // The mouse is switched off while the alternate screen is still up.
  EXPECT_LT(leave.find(kMouseOff), leave.find("\033[?1049l"));
}

TEST_F(RealTerminalTest, MouseOnlyWhereTheTerminalReportsIt) {
  for (const char* term : {"vt100", "linux", "screen", "screen-256color"}) {
    Open(true, term);
    Output();
    terminal_->SetMouse(true);
    EXPECT_EQ(Output(), "") << term;
    terminal_.reset();
    Output();
  }
  struct Row {
    std::string_view term;
    bool capability;
    bool reports;
  };
  // The name can overrule the capability in both directions: xterm, tmux and rxvt report without
  // it, linux and screen do not even with it. The beginning of the name decides, so
  // screen.xterm-256color counts as screen. For vt220 the capability settles it.
  const Row rows[] = {
      {"xterm-256color", false, true}, {"tmux-256color", false, true},
      {"rxvt-unicode", false, true},   {"vt100", false, false},
      {"vt220", true, true},           {"linux", true, false},
      {"screen.xterm-256color", true, false}, {"dumb", false, false},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(TerminalReportsMouse(row.term, row.capability), row.reports) << row.term;
  }
}

TEST_F(RealTerminalTest, ClicksArriveInScreenCells) {
  Open();
  terminal_->SetMouse(true);
  Resize(100, 30);  // the screen sits at column 10, row 2
  EXPECT_EQ(terminal_->WaitKey(20), std::nullopt);
  // A press and its release, a click beside the screen, the wheel, a key.
  Type("\033[<0;12;4M\033[<0;12;4m\033[<0;5;4M\033[<65;90;27Mx");
  // Reports count from 1, so 12;4 is column 11, row 3 of the window and, less the origin 10,2,
  // cell 1,1. The release and the click at column 4, left of the screen, are skipped. The wheel at
  // 90;27 becomes 79,24, the last cell.
  ASSERT_EQ(terminal_->WaitKey(1000), kMouseKey);
  EXPECT_EQ(terminal_->LastMouse(),
            (MouseEvent{.kind = MouseKind::Press, .button = MouseButton::Left, .x = 1, .y = 1}));
  ASSERT_EQ(terminal_->WaitKey(1000), kMouseKey);
  EXPECT_EQ(terminal_->LastMouse(), (MouseEvent{.kind = MouseKind::WheelDown, .x = 79, .y = 24}));
  EXPECT_EQ(terminal_->WaitKey(1000), PcKey::Char('x'));
  // The same cell again at once: the second press of a double click.
  Type("\033[<0;12;4M");
  ASSERT_EQ(terminal_->WaitKey(1000), kMouseKey);
  // The release, the click outside and the wheel in between have not broken the pair.
  EXPECT_EQ(terminal_->LastMouse().clicks, 2);

  // With the mouse off a stray report is no key either.
  terminal_->SetMouse(false);
  Type("\033[<0;12;4My");
  EXPECT_EQ(terminal_->WaitKey(1000), PcKey::Char('y'));
}

}  // namespace
}  // namespace tvr
