/*
 * Checks what signals do to the program and to the terminal it has changed. Cases in which the
 * process ends or stops run in a forked child; the parent judges its wait status and the restore
 * bytes it wrote into a pipe that stands in for the terminal. The other tests raise signals in the
 * test process itself. The recorded signal, the wakeup descriptor and the armed restore are
 * process-wide, so those tests clear what they use.
 */
#include "platform/signals.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

namespace tvr {
namespace {

constexpr char kRestoreBytes[] = "\033[?1049l<restored>";

// Reads until end of file, which a blocking pipe gives only once every write end is closed. On a
// non-blocking pipe it stops as soon as the pipe is empty.
std::string ReadAll(int fd) {
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

bool Readable(int fd) {
  pollfd p = {fd, POLLIN, 0};
  return poll(&p, 1, 0) == 1;
}

struct Pipe {
  int read = -1, write = -1;
  Pipe() {
    int fds[2];
    if (pipe(fds) == 0) {
      read = fds[0];
      write = fds[1];
    }
  }
  ~Pipe() {
    if (read >= 0) close(read);
    if (write >= 0) close(write);
  }
  void CloseWrite() {
    close(write);
    // Keeps the destructor from closing a number that may meanwhile belong to another file.
    write = -1;
  }
};

// Runs body in a child process; returns its wait status and what it wrote to
// the restore descriptor.
std::pair<int, std::string> InChild(void (*body)(int restoreFd)) {
  Pipe out;
  const pid_t pid = fork();
  if (pid == 0) {
    // The crashes here are intended and should leave no core files behind.
    const rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    close(out.read);
    body(out.write);
    // Reached only when the body returns. Unlike exit, _exit runs no exit handlers, so no restore
    // is written by accident.
    _exit(99);
  }
  // The parent's own copy of the write end would keep ReadAll from ever seeing end of file.
  out.CloseWrite();
  const std::string written = ReadAll(out.read);
  int status = 0;
  waitpid(pid, &status, 0);
  return {status, written};
}

TEST(Signals, FatalSignalsRestoreTheTerminalThenKillAsUsual) {
  struct Row {
    int signo;
    void (*body)(int);
  };
  const Row rows[] = {
      {SIGSEGV, [](int fd) {
         InstallSignalHandlers();
         ArmTerminalRestore(fd, kRestoreBytes, -1, nullptr);
         raise(SIGSEGV);
       }},
      {SIGSEGV, [](int fd) {  // a real fault, not a raised signal
         InstallSignalHandlers();
         ArmTerminalRestore(fd, kRestoreBytes, -1, nullptr);
         // The page allows no access, so the write below faults in the processor itself.
         void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
         *static_cast<volatile int*>(page) = 1;
       }},
      {SIGABRT, [](int fd) {
         InstallSignalHandlers();
         ArmTerminalRestore(fd, kRestoreBytes, -1, nullptr);
         std::abort();
       }},
      {SIGQUIT, [](int fd) {
         InstallSignalHandlers();
         ArmTerminalRestore(fd, kRestoreBytes, -1, nullptr);
         raise(SIGQUIT);
       }},
      {SIGTERM, [](int fd) {  // asked twice before the first was handled
         InstallSignalHandlers();
         ArmTerminalRestore(fd, kRestoreBytes, -1, nullptr);
         raise(SIGTERM);
         // The first one was merely recorded; this one finds it still pending and ends the
         // process.
         raise(SIGTERM);
       }},
  };
  for (const Row& row : rows) {
    const auto [status, written] = InChild(row.body);
    // The child must have died of the signal itself, not exited with a code that resembles it, so
    // that its parent sees the true cause.
    ASSERT_TRUE(WIFSIGNALED(status)) << "signal " << row.signo << " status " << status;
    EXPECT_EQ(WTERMSIG(status), row.signo);
    EXPECT_EQ(written, kRestoreBytes) << "signal " << row.signo;
  }
}

TEST(Signals, NormalExitRestoresTheTerminal) {
  const auto [status, written] = InChild([](int fd) {
    InstallSignalHandlers();
    ArmTerminalRestore(fd, kRestoreBytes, -1, nullptr);
    // std::exit runs the exit handlers, and the restore has to come from there, as the body never
    // calls it.
    std::exit(3);
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3);
  EXPECT_EQ(written, kRestoreBytes);
}

TEST(Signals, StopGivesTheTerminalBackAndContinuingAsksToTakeItAgain) {
  // In an orphaned process group (a session of its own here) the kernel drops
  // the stop, and the program simply goes on.
  for (const bool orphaned : {false, true}) {
    SCOPED_TRACE(orphaned ? "orphaned" : "stopped and continued");
    Pipe out;
    const pid_t pid = fork();
    if (pid == 0) {
      close(out.read);
      if (orphaned) setsid();
      InstallSignalHandlers();
      ArmTerminalRestore(out.write, kRestoreBytes, -1, nullptr);
      raise(SIGTSTP);  // stops here until continued
      // The first call reports the continuation and clears it, so the second must find nothing.
      bool ok = TakeContinued() && !TakeContinued();
      // The first stop used up the restore, so it is armed anew; the different text shows which
      // stop wrote what.
      ArmTerminalRestore(out.write, "again", -1, nullptr);
      raise(SIGTSTP);  // the handler is back
      ok = ok && TakeContinued();
      _exit(ok ? 0 : 1);
    }
    out.CloseWrite();
    // WUNTRACED makes waitpid return for a stop as well. Each stop is answered with SIGCONT, and
    // the loop ends when the child exits; an orphaned child never stops, so its loop body does not
    // run.
    int status = 0;
    while (waitpid(pid, &status, WUNTRACED) == pid && WIFSTOPPED(status)) kill(pid, SIGCONT);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadAll(out.read), std::string(kRestoreBytes) + "again");
  }
}

TEST(Signals, TerminationIsRecordedAndWakesTheWait) {
  InstallSignalHandlers();
  ClearTerminationSignal();
  DrainSignalWakeups();
  for (int signo : {SIGTERM, SIGHUP, SIGINT}) {
    EXPECT_EQ(PendingTerminationSignal(), 0);
    raise(signo);
    EXPECT_EQ(PendingTerminationSignal(), signo);
    // The descriptor stays readable until drained, so a poll that starts after the signal still
    // returns at once.
    EXPECT_TRUE(Readable(SignalWakeupFd()));
    try {
      ThrowIfTerminationPending();
      ADD_FAILURE() << "no TerminatedBySignal for " << signo;
    } catch (const TerminatedBySignal& terminated) {
      EXPECT_EQ(terminated.signo, signo);
    }
    ClearTerminationSignal();
    DrainSignalWakeups();
    EXPECT_FALSE(Readable(SignalWakeupFd()));
  }
}

TEST(Signals, InterruptBelongsToTheChildWhileItOwnsTheTerminal) {
  InstallSignalHandlers();
  ClearTerminationSignal();
  SetChildOwnsTerminal(true);
  raise(SIGINT);
  raise(SIGQUIT);  // would otherwise end the program
  EXPECT_EQ(PendingTerminationSignal(), 0);
  raise(SIGTERM);  // not from the keyboard: still ours
  EXPECT_EQ(PendingTerminationSignal(), SIGTERM);
  // The flag is process-wide; left on, it would swallow the SIGINT of later tests.
  SetChildOwnsTerminal(false);
  ClearTerminationSignal();
  DrainSignalWakeups();
}

TEST(Signals, RestoreRunsOncePerArming) {
  Pipe out;
  // The write end stays open in this process, so a blocking ReadAll would never return.
  fcntl(out.read, F_SETFL, O_NONBLOCK);
  ArmTerminalRestore(out.write, kRestoreBytes, -1, nullptr);
  RestoreTerminal();
  RestoreTerminal();
  EXPECT_EQ(ReadAll(out.read), kRestoreBytes);
  ArmTerminalRestore(out.write, "again", -1, nullptr);
  DisarmTerminalRestore();
  RestoreTerminal();
  EXPECT_EQ(ReadAll(out.read), "");
}

TEST(Signals, WindowChangeIsReportedOnce) {
  InstallSignalHandlers();
  // Discards a change that an earlier test may have left.
  TakeWindowResized();
  DrainSignalWakeups();
  raise(SIGWINCH);
  EXPECT_TRUE(Readable(SignalWakeupFd()));
  EXPECT_TRUE(TakeWindowResized());
  EXPECT_FALSE(TakeWindowResized());
  DrainSignalWakeups();
}

}  // namespace
}  // namespace tvr
