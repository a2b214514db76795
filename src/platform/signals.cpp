#include "platform/signals.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace tvr {

namespace {

// Everything here is read by signal handlers: plain data, set up before the
// restore is armed and only read while it is.
constexpr std::size_t kMaxRestoreBytes = 512;
char gRestoreBytes[kMaxRestoreBytes];
std::size_t gRestoreLength = 0;
int gRestoreFd = -1;
int gModesFd = -1;
termios gRestoreModes;
bool gHaveRestoreModes = false;
volatile std::sig_atomic_t gArmed = 0;

volatile std::sig_atomic_t gPendingTermination = 0;
volatile std::sig_atomic_t gWindowResized = 0;
volatile std::sig_atomic_t gContinued = 0;
volatile std::sig_atomic_t gChildOwnsTerminal = 0;
int gWakeRead = -1;
int gWakeWrite = -1;
bool gInstalled = false;
bool gStopHandled = false;

// The handler of a stack overflow needs a stack of its own.
alignas(16) char gAlternateStack[64 * 1024];

constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr int kTerminationSignals[] = {SIGINT, SIGTERM, SIGHUP};

void Wake() {
  if (gWakeWrite < 0) return;
  const char byte = 1;
  // A full pipe already wakes the poll; nothing to do then.
  [[maybe_unused]] const ssize_t n = write(gWakeWrite, &byte, 1);
}

// Restores the terminal and takes the signal's default action (dying, or
// stopping for SIGTSTP) as if there were no handler.
void DieOf(int signo) {
  RestoreTerminal();
  std::signal(signo, SIG_DFL);
  raise(signo);  // delivered with the default action once the handler returns
}

void OnFatalSignal(int signo) {
  const int savedErrno = errno;
  if (signo == SIGQUIT && gChildOwnsTerminal) {
    errno = savedErrno;
    return;
  }
  DieOf(signo);
  errno = savedErrno;
}

void OnTerminationSignal(int signo) {
  const int savedErrno = errno;
  if (signo == SIGINT && gChildOwnsTerminal) {
    errno = savedErrno;
    return;
  }
  if (gPendingTermination != 0) {
    // Asked again before the first request was handled: do not hang on.
    DieOf(signo);
  } else {
    gPendingTermination = signo;
    Wake();
  }
  errno = savedErrno;
}

void OnWindowChange(int) {
  const int savedErrno = errno;
  gWindowResized = 1;
  Wake();
  errno = savedErrno;
}

// Stopped from outside (kill -TSTP; the keyboard sends no stop in raw mode):
// give the terminal back, then stop as if there were no handler.
void OnStop(int signo) {
  const int savedErrno = errno;
  DieOf(signo);
  // The stop takes effect when this handler returns, or never (the kernel
  // drops it in an orphaned process group); either way the program goes on
  // afterwards and must take the terminal back.
  gContinued = 1;
  Wake();
  errno = savedErrno;
}

void OnContinue(int) {
  const int savedErrno = errno;
  gContinued = 1;
  Wake();
  errno = savedErrno;
}

bool IsIgnored(int signo) {
  struct sigaction current {};
  return sigaction(signo, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

void Install(int signo, void (*handler)(int), int extraFlags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // SA_RESTART: a signal must not make a file write elsewhere fail with EINTR.
  action.sa_flags = SA_RESTART | extraFlags;
  sigaction(signo, &action, nullptr);
}

void RestoreAtExit() { RestoreTerminal(); }

}  // namespace

void InstallSignalHandlers() {
  if (gInstalled) return;
  gInstalled = true;

  int fds[2];
  if (pipe(fds) == 0) {
    for (int fd : fds) {
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
      fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    gWakeRead = fds[0];
    gWakeWrite = fds[1];
  }

  stack_t stack {};
  stack.ss_sp = gAlternateStack;
  stack.ss_size = sizeof gAlternateStack;
  const int onStack = sigaltstack(&stack, nullptr) == 0 ? SA_ONSTACK : 0;

  for (int signo : kFatalSignals) Install(signo, OnFatalSignal, onStack);
  if (!IsIgnored(SIGQUIT)) Install(SIGQUIT, OnFatalSignal, onStack);
  for (int signo : kTerminationSignals) {
    if (!IsIgnored(signo)) Install(signo, OnTerminationSignal, 0);
  }
  Install(SIGWINCH, OnWindowChange, 0);
  Install(SIGCONT, OnContinue, 0);
  if (!IsIgnored(SIGTSTP)) {
    gStopHandled = true;
    Install(SIGTSTP, OnStop, 0);
  }
  std::atexit(RestoreAtExit);
}

void ArmTerminalRestore(int outFd, std::string_view bytes, int modesFd, const termios* modes) {
  gArmed = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  gRestoreLength = bytes.size() < kMaxRestoreBytes ? bytes.size() : kMaxRestoreBytes;
  std::memcpy(gRestoreBytes, bytes.data(), gRestoreLength);
  gRestoreFd = outFd;
  gModesFd = modesFd;
  gHaveRestoreModes = modes != nullptr;
  if (modes != nullptr) gRestoreModes = *modes;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  gArmed = 1;
}

void RestoreTerminal() {
  if (!gArmed) return;
  gArmed = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  std::size_t done = 0;
  while (done < gRestoreLength) {
    const ssize_t n = write(gRestoreFd, gRestoreBytes + done, gRestoreLength - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;  // the terminal is gone or blocked: nothing more to do
    }
  }
  if (gHaveRestoreModes) tcsetattr(gModesFd, TCSANOW, &gRestoreModes);
}

void DisarmTerminalRestore() { gArmed = 0; }

void SetChildOwnsTerminal(bool owns) { gChildOwnsTerminal = owns ? 1 : 0; }

int PendingTerminationSignal() { return gPendingTermination; }

void ThrowIfTerminationPending() {
  if (const int signo = gPendingTermination) throw TerminatedBySignal{signo};
}

void ClearTerminationSignal() { gPendingTermination = 0; }

int SignalWakeupFd() { return gWakeRead; }

void DrainSignalWakeups() {
  if (gWakeRead < 0) return;
  char buffer[64];
  while (read(gWakeRead, buffer, sizeof buffer) > 0) {
  }
}

bool TakeWindowResized() {
  if (!gWindowResized) return false;
  gWindowResized = 0;
  return true;
}

bool TakeContinued() {
  if (!gContinued) return false;
  gContinued = 0;
  // The stop handler gave way to the default action; it is wanted again.
  if (gStopHandled) Install(SIGTSTP, OnStop, 0);
  return true;
}

}  // namespace tvr
