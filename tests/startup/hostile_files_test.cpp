// Main configuration files that are not files: a FIFO without a writer, a
// device, a directory. Start-up, --print and --check refuse each with a message naming
// it, at once, and a device is never replaced by a regular file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/signals.h"
#include "startup/check_command.h"
#include "startup/print_command.h"
#include "support/program_harness.h"
#include "support/screen_text.h"

namespace tvr {
namespace {

using testing::Padded;
using testing::ProgramHarness;

// One path that must be refused, with the reason text that both the error screen and the offline
// commands are expected to show.
struct HostileCase {
  const char* what;
  std::string path;  // "@" stands for the scratch directory
  const char* reason;
};

// Takes the path by value because it edits it. "@/adir" becomes the scratch directory followed by
// "/adir"; "/dev/zero" has no "@" and comes back unchanged.
std::string Resolve(const ProgramHarness& h, std::string path) {
  if (const auto at = path.find('@'); at != std::string::npos) path.replace(at, 1, h.dir());
  return path;
}

const HostileCase kCases[] = {
    {"a FIFO without a writer", "@/pipe.cfg", "Not a regular file"},
    {"an endless device", "/dev/zero", "Not a regular file"},
    {"a directory", "@/adir", "It is a directory"},
};

// Creates both fixtures whichever case runs. It returns void because the ASSERT macros need that.
void MakeFixtures(const ProgramHarness& h) {
  ASSERT_EQ(::mkfifo(h.Path("pipe.cfg").c_str(), 0644), 0);
  ASSERT_EQ(::mkdir(h.Path("adir").c_str(), 0755), 0);
}

TEST(HostileMainFiles, StartUpRefusesWhatIsNotARegularFile) {
  for (const HostileCase& c : kCases) {
    SCOPED_TRACE(c.what);
    // A new harness per case gives a new directory; in a shared one the second mkfifo would fail
    // because the name exists.
    ProgramHarness h;
    MakeFixtures(h);
    h.SetEnv("TVR", h.dir());
    const std::string path = Resolve(h, c.path);
    const auto run = h.Run({path}, "");
    EXPECT_EQ(run.exit.code, 1);
    EXPECT_EQ(h.terminal().Row(4), Padded("Error    : Unable to read File."));
    EXPECT_EQ(h.terminal().Row(5), Padded("Filename : " + path));
    EXPECT_EQ(h.terminal().Row(6), Padded(std::string("Reason   : ") + c.reason));
    struct stat st{};
    // stat looks at the path without opening it, so it does not block on the FIFO. Together with
    // the next check it shows that the path still exists and was not replaced by a regular file.
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_FALSE(S_ISREG(st.st_mode));
    EXPECT_FALSE(h.Exists("TOVRIN0.CF~"));
  }
}

// --print and --check read the file the same way and refuse it the same way.
struct OfflineCommand {
  const char* name;
  int (*run)(const std::vector<std::string>&, const EnvironmentLookup&, const std::string&,
             std::FILE*, std::FILE*);
  // The commands differ here: --print returns 1 for a file it refuses, --check returns
  // kCheckUnreadable.
  int refusedCode;
};

const OfflineCommand kOfflineCommands[] = {
    {"--print", &PrintConfiguration, 1},
    {"--check", &CheckConfigurationFile, kCheckUnreadable},
};

TEST(HostileMainFiles, PrintAndCheckRefuseWhatIsNotARegularFile) {
  for (const OfflineCommand& command : kOfflineCommands) {
    for (const HostileCase& c : kCases) {
      SCOPED_TRACE(std::string(command.name) + ": " + c.what);
      ProgramHarness h;
      MakeFixtures(h);
      const std::string path = Resolve(h, c.path);
      std::FILE* out = std::tmpfile();
      std::FILE* err = std::tmpfile();
      // The lookup finds no variable at all, TVR included; the path given as argument has to be
      // enough.
      const int code = command.run(
          {path}, [](std::string_view) { return std::optional<std::string>(); },
          h.Path("tvrsetup"), out, err);
      EXPECT_EQ(code, command.refusedCode);
      // The stream was not rewound, so position 0 means that nothing was written to it.
      EXPECT_EQ(std::ftell(out), 0L);
      std::rewind(err);
      // Zeroed and read with one byte to spare, so the text is always terminated.
      char message[512] = {};
      std::fread(message, 1, sizeof message - 1, err);
      EXPECT_EQ(std::string(message), "tvrsetup: cannot read " + path + ": " + c.reason + "\n");
      std::fclose(out);
      std::fclose(err);
    }
  }
}

TEST(HostileMainFiles, ControlBytesInANameNeverReachTheTerminalRaw) {
  ProgramHarness h;
  // The name carries a terminal's set-title sequence, from the escape byte to the closing 0x07.
  // Printed raw, it would change the window title instead of being shown.
  const std::string name = h.Path("evil\x1b]2;owned\x07.cfg");
  // A directory of that name makes the read fail, which is what brings the name into the error
  // message.
  ASSERT_EQ(::mkdir(name.c_str(), 0755), 0);
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  PrintConfiguration({name}, [](std::string_view) { return std::optional<std::string>(); },
                     h.Path("tvrsetup"), out, err);
  std::rewind(err);
  char message[512] = {};
  std::fread(message, 1, sizeof message - 1, err);
  const std::string text = message;
  EXPECT_EQ(text.find('\x1b'), std::string::npos) << text;
  EXPECT_EQ(text.find('\x07'), std::string::npos) << text;
  // The bytes must appear as a backslash, x and two upper-case hex digits, not merely be dropped.
  EXPECT_NE(text.find("evil\\x1B]2;owned\\x07.cfg"), std::string::npos) << text;
  std::fclose(out);
  std::fclose(err);
}

TEST(SignalsDuringStartUp, ATerminationEndsStartUpAtOnceAndLeavesNothing) {
  // Has to come before the raise below: with the default action SIGTERM would end the whole test
  // program.
  InstallSignalHandlers();
  ProgramHarness h;
  h.SetEnv("TVR", h.dir());
  std::string config;
  // 20000 lines of 11 bytes make a file of 220000 bytes, so there is a lot left to read when the
  // recorded signal is noticed.
  for (int i = 0; i < 20000; ++i) config += "ComPort 1\r\n";
  h.WriteFile("TOVRIN1.CFG", config);
  ::raise(SIGTERM);  // arrives before the read: only recorded, as in the real program
  // Stays 0 if no exception comes, so a start-up that ignores the signal fails the comparison
  // below.
  int signo = 0;
  try {
    h.Run({}, "<Esc>");
  } catch (const TerminatedBySignal& signal) {
    signo = signal.signo;
  }
  // The recorded signal belongs to the process, not to the harness; left set, it could end a later
  // test's run.
  ClearTerminationSignal();
  EXPECT_EQ(signo, SIGTERM);
  // It never went on to the menu to notice the signal only there.
  for (const CellGrid& frame : h.terminal().Frames()) {
    EXPECT_EQ(testing::Row(frame, 0).find("System"), std::string::npos);
  }
  EXPECT_FALSE(h.Exists("TOVRIN1.CF~"));
  EXPECT_EQ(h.ReadFile("TOVRIN1.CFG"), config);
}

}  // namespace
}  // namespace tvr
