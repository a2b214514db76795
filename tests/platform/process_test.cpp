/*
 * Runs real child programs and puts small files on disk to check how a child's ending is reported,
 * how a program is found along a path list, and how a command interpreter is chosen and given its
 * arguments. The fixture's tests work in a scratch directory, where MakeFile writes the programs
 * and non-programs a case needs. Signal handlers and the current directory belong to the whole
 * test process, so a test that changes them puts them back before it ends.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "support/scratch_dir.h"

namespace tvr {
namespace {

using testing::ScratchDir;
using Argv = std::vector<std::string>;

class ProcessTest : public ::testing::Test {
 protected:

  // A file in the scratch directory; executable when mode says so.
  std::string MakeFile(const std::string& name, mode_t mode = 0755) const {
    const std::string path = dir_ + "/" + name;
    // The stream is a temporary, so the file is written and closed when this statement ends. A
    // file still open for writing could not be executed.
    std::ofstream(path) << "#!/bin/sh\nexit 0\n";
    ::chmod(path.c_str(), mode);
    return path;
  }

  // Members are initialised in the order of declaration, and dir_ reads scratch_, so scratch_ has
  // to stay first.
  ScratchDir scratch_{"process"};
  const std::string dir_ = scratch_.path();
};

TEST_F(ProcessTest, ChildEndingBecomesExitCode) {
  struct Case {
    Argv argv;
    // An errno value when the program could not be started, else 0. The exit code is 0 in both
    // situations, so a caller has to look at this field first.
    int spawnError;
    int exitCode;
  };
  const std::string notExecutable = MakeFile("plain.txt", 0644);
  // A death by signal is reported the way a shell does it: SIGTERM is 15, so the code is 128 + 15
  // = 143.
  const Case cases[] = {
      {{"/bin/true"}, 0, 0},
      {{"/bin/false"}, 0, 1},
      {{"/bin/sh", "-c", "exit 7"}, 0, 7},
      {{"/bin/sh", "-c", "exit 255"}, 0, 255},
      {{"/bin/sh", "-c", "kill -TERM $$"}, 0, 128 + SIGTERM},  // killed by a signal
      {{dir_ + "/missing"}, ENOENT, 0},
      {{notExecutable}, EACCES, 0},
      {{dir_}, EACCES, 0},  // a directory
      {{}, ENOENT, 0},
  };
  for (const Case& c : cases) {
    const ChildOutcome outcome = RunChild(c.argv);
    // An empty vector has no back(), hence the separate label.
    const std::string what = c.argv.empty() ? "(empty)" : c.argv.back();
    EXPECT_EQ(outcome.spawnError, c.spawnError) << what;
    EXPECT_EQ(outcome.exitCode, c.exitCode) << what;
  }
}

// The type a signal handler may write to; volatile makes the test read it afresh after each
// signal.
volatile std::sig_atomic_t gInterrupts = 0;
void CountInterrupt(int) { gInterrupts = gInterrupts + 1; }

// Ctrl-C while a child runs is the child's: this program ignores it, the child
// dies of it, and afterwards this program's own handler is back.
TEST_F(ProcessTest, KeyboardSignalsBelongToTheChild) {
  struct sigaction counting {};
  counting.sa_handler = CountInterrupt;
  sigemptyset(&counting.sa_mask);
  struct sigaction previous {};
  ASSERT_EQ(sigaction(SIGINT, &counting, &previous), 0);
  gInterrupts = 0;

  // The shell's parent is this process, which gets INT and QUIT first. QUIT has no handler here
  // and would end the test if it were not ignored. The shell then interrupts itself: 128 + 2 = 130
  // shows that the child did not inherit the ignoring, while 3 would mean that it survived.
  const ChildOutcome outcome =
      RunChild({"/bin/sh", "-c", "kill -INT $PPID; kill -QUIT $PPID; kill -INT $$; exit 3"});
  EXPECT_EQ(outcome.spawnError, 0);
  EXPECT_EQ(outcome.exitCode, 128 + SIGINT);
  EXPECT_EQ(gInterrupts, 0);

  struct sigaction now {};
  sigaction(SIGINT, nullptr, &now);
  EXPECT_EQ(now.sa_handler, &CountInterrupt);
  // raise returns only after the handler has run, so the count can be checked at once.
  raise(SIGINT);
  EXPECT_EQ(gInterrupts, 1);

  sigaction(SIGINT, &previous, nullptr);
}

TEST_F(ProcessTest, ChildGetsOnlyTheStandardFiles) {
  // Opened without O_CLOEXEC, so a plain fork and exec would hand it on to the child.
  const int fd = ::open((dir_ + "/held").c_str(), O_RDWR | O_CREAT, 0644);  // inheritable
  ASSERT_GE(fd, 3);
  const std::string probe = "test -e /proc/self/fd/" + std::to_string(fd);
  // test gives 1 for a missing file. The probe of descriptor 2 after it shows that the same
  // question is answered with 0 for a descriptor the child does have.
  EXPECT_EQ(RunChild({"/bin/sh", "-c", probe}).exitCode, 1);
  EXPECT_EQ(RunChild({"/bin/sh", "-c", "test -e /proc/self/fd/2"}).exitCode, 0);
  ::close(fd);
}

TEST_F(ProcessTest, FindOnPathTakesTheFirstExecutable) {
  ::mkdir((dir_ + "/a").c_str(), 0755);
  ::mkdir((dir_ + "/b").c_str(), 0755);
  ::mkdir((dir_ + "/a/tool.d").c_str(), 0755);
  MakeFile("a/tool", 0644);  // not executable: skipped
  const std::string found = MakeFile("b/tool");
  const std::string other = MakeFile("b/tool.d");
  // The second entry ends in a slash, yet the expected results hold just one before the name.
  const std::string path = dir_ + "/a:" + dir_ + "/b/";

  EXPECT_EQ(FindOnPath("tool", path), found);
  EXPECT_EQ(FindOnPath("tool.d", path), other);  // a directory of that name is skipped
  EXPECT_EQ(FindOnPath("missing", path), std::nullopt);
  // An empty name finds nothing, although each entry joined with it would name an existing
  // directory.
  EXPECT_EQ(FindOnPath("", path), std::nullopt);

  // An empty entry is the current directory.
  char previous[4096];
  ASSERT_NE(::getcwd(previous, sizeof previous), nullptr);
  ASSERT_EQ(::chdir((dir_ + "/b").c_str()), 0);
  EXPECT_EQ(FindOnPath("tool", "/nonexistent::"), "./tool");
  ASSERT_EQ(::chdir(previous), 0);
}

TEST_F(ProcessTest, InterpreterComesFromComspecThenShell) {
  const std::string command = MakeFile("COMMAND.COM");
  const std::string cmd = MakeFile("cmd.exe");
  const std::string zsh = MakeFile("zsh");
  const std::string plain = MakeFile("notes.txt", 0644);
  // Separators before the name are skipped, and the two blanks between the options must not
  // produce an empty option.
  const std::string commandWithOptions = " ;=" + command + " /E:1024  /P";
  const std::string missingCom = dir_ + "/missing.com";
  const std::string missingShell = dir_ + "/nosh";
  struct Case {
    const char* comspec;
    const char* shell;
    CommandInterpreter expected;
  };
  // The last field is true for a Unix shell and false for COMMAND.COM and cmd.exe, whichever
  // variable named the program: zsh in COMSPEC still counts as a shell.
  const Case cases[] = {
      {nullptr, nullptr, {"/bin/sh", {}, true}},
      {nullptr, zsh.c_str(), {zsh, {}, true}},
      {"", zsh.c_str(), {zsh, {}, true}},
      {zsh.c_str(), "/bin/sh", {zsh, {}, true}},
      {commandWithOptions.c_str(), nullptr, {command, {"/E:1024", "/P"}, false}},
      {cmd.c_str(), nullptr, {cmd, {}, false}},
      {missingCom.c_str(), zsh.c_str(), {zsh, {}, true}},  // names nothing: SHELL
      {plain.c_str(), nullptr, {"/bin/sh", {}, true}},                   // not a program either
      {nullptr, missingShell.c_str(), {"/bin/sh", {}, true}},
      {"   ", nullptr, {"/bin/sh", {}, true}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseCommandInterpreter(c.comspec, c.shell), c.expected)
        << (c.comspec ? c.comspec : "(null)") << " / " << (c.shell ? c.shell : "(null)");
  }

  // A bare name is looked for along PATH.
  const CommandInterpreter found = ChooseCommandInterpreter("sh -e", nullptr);
  // Where sh lies depends on the machine, so only the end of the path is compared.
  EXPECT_TRUE(found.program.ends_with("/sh")) << found.program;
  EXPECT_EQ(found.options, Argv{"-e"});
}

TEST(InterpreterArgvTest, LinesAndArgumentsForEachKind) {
  const CommandInterpreter sh{"/bin/bash", {"--norc"}, true};
  const CommandInterpreter dos{"/opt/COMMAND.COM", {"/E:1024"}, false};
  struct Case {
    Argv actual;
    Argv expected;
  };
  // A Unix shell takes the word after the -c string as $0 and the rest as "$@". That is why "bash"
  // stands before the arguments, and why "a b" stays one argument. For a given program, its path
  // takes the place of $0 and needs no quoting of its own. Without a command line the arguments
  // are dropped and the shell starts interactively.
  const Case cases[] = {
      {InterpreterArgv(sh, ""), {"/bin/bash", "--norc"}},
      {InterpreterArgv(sh, "", {"file"}), {"/bin/bash", "--norc"}},
      {InterpreterArgv(sh, "vi -n"), {"/bin/bash", "--norc", "-c", "vi -n"}},
      {InterpreterArgv(sh, "vi -n", {"a b", "c"}),
       {"/bin/bash", "--norc", "-c", "vi -n \"$@\"", "bash", "a b", "c"}},
      {InterpreterArgv(dos, ""), {"/opt/COMMAND.COM", "/E:1024"}},
      {InterpreterArgv(dos, "EDIT X", {"Y"}), {"/opt/COMMAND.COM", "/E:1024", "/C", "EDIT X", "Y"}},
      {InterpreterArgvForProgram(sh, "/usr/bin/ed", "-s >log", {"f"}),
       {"/bin/bash", "--norc", "-c", "\"$0\" -s >log \"$@\"", "/usr/bin/ed", "f"}},
      {InterpreterArgvForProgram(sh, "/usr/bin/ed", "", {}),
       {"/bin/bash", "--norc", "-c", "\"$0\"", "/usr/bin/ed"}},
      {InterpreterArgvForProgram(dos, "C:\\ED.EXE", ">LOG", {}),
       {"/opt/COMMAND.COM", "/E:1024", "/C", "C:\\ED.EXE >LOG"}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

}  // namespace
}  // namespace tvr
