#pragma once
// Giving the terminal back on every way out. The terminal backend arms the
// restore with the bytes and tty modes that undo its full-screen mode; these
// are used at normal exit, on fatal signals (written from the handler, then
// the signal is raised again with its default action), and by the backend
// itself. INT, TERM and HUP are only recorded: the next wait for a key
// throws TerminatedBySignal so that the program unwinds to main, which cleans
// up and exits with 128 + the signal number.
#include <string_view>

struct termios;

namespace tvr {

// Thrown by the wait for a key after INT, TERM or HUP arrived.
struct TerminatedBySignal {
  int signo;
};

// Installs the handlers (once; later calls do nothing) and the normal-exit
// hook. INT, QUIT, TERM and HUP that were ignored when the program started
// stay ignored.
void InstallSignalHandlers();

// Remembers what gives the terminal back: bytes written to outFd and the tty
// modes set on modesFd (modes may be null). Arms the restore.
void ArmTerminalRestore(int outFd, std::string_view bytes, int modesFd, const termios* modes);
// Writes the bytes and sets the modes, once per arming: a second call, from
// whatever path, does nothing. Async-signal-safe.
void RestoreTerminal();
// Forgets the restore without running it.
void DisarmTerminalRestore();

// While a child program owns the terminal, INT and QUIT from the keyboard are
// meant for the child and are ignored here, as system() does.
void SetChildOwnsTerminal(bool owns);

// 0, or the first of INT, TERM, HUP that arrived and is not yet handled.
int PendingTerminationSignal();
// Throws TerminatedBySignal when one is pending.
void ThrowIfTerminationPending();
// Forgets a pending termination signal (for tests that raise one).
void ClearTerminationSignal();

// Readable when a signal arrived since the last DrainSignalWakeups: the wait
// for a key polls it next to the terminal. -1 before InstallSignalHandlers.
int SignalWakeupFd();
void DrainSignalWakeups();
// True once after the window size changed (SIGWINCH).
bool TakeWindowResized();
// True once after the program was continued from a stop (SIGCONT). A stop by
// SIGTSTP has run the restore: the backend takes the terminal back then.
bool TakeContinued();

}  // namespace tvr
