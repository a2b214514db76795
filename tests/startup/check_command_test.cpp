// tvrsetup --check as main runs it: which file it reads, what it prints, and
// its exit codes.
#include "startup/check_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "startup/print_command.h"
#include "support/program_harness.h"
#include "support/demo_file.h"

namespace tvr {
namespace {

using testing::ProgramHarness;

// What one run leaves behind: the returned code and the full text of both streams, read back
// already, so a test holds no open FILE.
struct Result {
  int code;
  std::string out;
  std::string err;
};

// Rewinds first, because the command leaves the position at the end of what it wrote. Appends by
// byte count, so a NUL in the output would be kept. It closes the stream, so it can be called once
// per file; a tmpfile disappears with that close.
std::string Contents(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  std::fclose(file);
  return text;
}

// The lambda captures home by value, so the lookup may outlive the argument. It answers only TVR
// and never asks the real environment, which keeps a TVR set on the test machine out of the
// results.
EnvironmentLookup Environment(const std::string& home) {
  return [home](std::string_view name) -> std::optional<std::string> {
    if (name == "TVR") return home;
    return std::nullopt;
  };
}

// Takes the command as a pointer because --check and --print share one signature. The scratch
// directory is passed as TVR, so a task number or an empty argument list leads to the files a test
// wrote there.
Result RunCommand(int (*command)(const std::vector<std::string>&, const EnvironmentLookup&,
                                 const std::string&, std::FILE*, std::FILE*),
                  const ProgramHarness& h, const std::vector<std::string>& args) {
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  const int code = command(args, Environment(h.dir()), h.Path("tvrsetup"), out, err);
  // The braces evaluate from left to right and each stream is read once, after the command has
  // returned.
  return {code, Contents(out), Contents(err)};
}

std::string Demo() { return testing::DemoFile("TOVRIN1.CFG"); }

TEST(CheckCommand, TheDemoOfTask1HasItsFindingsAndWhatASaveWritesHasNone) {
  ProgramHarness h;
  h.WriteFile("TOVRIN1.CFG", Demo());
  // With no argument the command falls back to TOVRIN1.CFG in the TVR directory, as the file name
  // in the expected findings shows.
  const Result demo = RunCommand(&CheckConfigurationFile, h, {});
  EXPECT_EQ(demo.code, kCheckFindings);
  const std::string name = h.dir() + "/TOVRIN1.CFG";
  // The whole output is compared, so one extra finding or a changed order fails, not just a
  // missing one.
  EXPECT_EQ(demo.out,
            name + ":112: HydraRxWin: a save writes this setting as unset\n" +
            name + ":145: %task=1%: a task condition; a save drops this line\n" +
            name + ":146: Baudrate: \"%baud%\" is no number, the speed read before stays; "
                   "a save drops this line\n" +
            name + ":147: ComPort=2: no keyword (a keyword ends at a blank, a tab or \";\"); "
                   "a save drops this line\n");
  EXPECT_EQ(demo.err, "");
  // Checking is read-only: the findings speak of what a save would do, but the file must stay the
  // same byte for byte.
  EXPECT_EQ(h.ReadFile("TOVRIN1.CFG"), Demo());
  EXPECT_FALSE(h.Exists("TOVRIN1.CF~"));

  // What --print shows a save would write, checked as a direct file.
  const Result printed = RunCommand(&PrintConfiguration, h, {"1"});
  ASSERT_EQ(printed.code, 0);
  h.WriteFile("saved.cfg", printed.out);
  // An argument that is a path is read as it stands, while "1" above was taken as a task number.
  const Result saved = RunCommand(&CheckConfigurationFile, h, {h.Path("saved.cfg")});
  EXPECT_EQ(saved.code, kCheckClean);
  EXPECT_EQ(saved.out, "");
}

TEST(CheckCommand, ControlBytesOfALineArePrintedEscaped) {
  ProgramHarness h;
  // The keyword ends at the ";", so the finding quotes only Bogus, the escape byte and "]2". The x
  // and the 0x07 behind it are not part of the message.
  h.WriteFile("TOVRIN2.CFG", "Bogus\x1b]2;x\x07 1\r\n");
  const Result result = RunCommand(&CheckConfigurationFile, h, {"2"});
  EXPECT_EQ(result.code, kCheckFindings);
  EXPECT_EQ(result.out, h.dir() + "/TOVRIN2.CFG:1: Bogus\\x1B]2: "
                        "no keyword (a keyword ends at a blank, a tab or \";\"); "
                        "a save drops this line\n");
}

TEST(CheckCommand, AFileThatCannotBeReadOrAWrongCommandLineGive2) {
  ProgramHarness h;
  const Result missing = RunCommand(&CheckConfigurationFile, h, {"7"});
  EXPECT_EQ(missing.code, kCheckUnreadable);
  EXPECT_EQ(missing.out, "");
  // Only the start of the message is compared; the reason after the last colon is left open.
  EXPECT_NE(missing.err.find("tvrsetup: cannot read " + h.dir() + "/TOVRIN7.CFG: "),
            std::string::npos)
      << missing.err;
  // A failed read must not create the file it was looking for.
  EXPECT_FALSE(h.Exists("TOVRIN7.CFG"));

  const Result twoFiles = RunCommand(&CheckConfigurationFile, h, {"1", "2"});
  EXPECT_EQ(twoFiles.code, kCheckUnreadable);
  EXPECT_EQ(twoFiles.err, "usage: tvrsetup --check [task | configfile]\n");
  // An unknown option is named before the usage line, whereas two files give the usage line alone.
  const Result option = RunCommand(&CheckConfigurationFile, h, {"--bogus"});
  EXPECT_EQ(option.code, kCheckUnreadable);
  EXPECT_EQ(option.err,
            "tvrsetup: unknown option --bogus\nusage: tvrsetup --check [task | configfile]\n");
}

}  // namespace
}  // namespace tvr
