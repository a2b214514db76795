#include "tools/execute_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/dos_path.h"
#include "platform/memory.h"
#include "support/argument_recorder.h"
#include "support/scoped_env.h"
#include "support/scratch_dir.h"

namespace tvr {
namespace {

using testing::Argv;
using testing::RecordedRuns;
using testing::ScopedEnv;
using testing::ScratchDir;
using testing::WriteRecorder;

// Arguments that a shell would turn into other words or other commands.
const Argv kAwkwardNames = {
    "my file.txt", "it's \"quoted\"", "a;touch pwned1", "$(touch pwned2)", "`touch pwned3`",
    "*", "> out", "~", "C:\\TVR\\X.CFG", "", "tab\there",
};

// A scratch directory made current, with a recorder program on PATH that
// writes the arguments it got into argv.out.
class ExecuteCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(::getcwd(previousDir_, sizeof previousDir_), nullptr);
    ASSERT_EQ(::chdir(dir_.c_str()), 0);
    ::mkdir((dir_ + "/bin").c_str(), 0755);
    recorder_ = MakeRecorder("bin/rec");
    path_.emplace("PATH", dir_ + "/bin:/usr/bin:/bin");
    comspec_.emplace("COMSPEC", std::nullopt);
    shell_.emplace("SHELL", "/bin/sh");
    SetFreeMemoryForTests(std::nullopt);
    SetDriveMap({});
  }
  void TearDown() override {
    SetDriveMap({});
    shell_.reset();
    comspec_.reset();
    path_.reset();
    ASSERT_EQ(::chdir(previousDir_), 0);
  }

  std::string MakeRecorder(const std::string& name) const {
    const std::string path = dir_ + "/" + name;
    WriteRecorder(path, dir_ + "/argv.out");
    return path;
  }

  // The arguments of the recorder's last run since the last look, or nullopt
  // when it did not run.
  std::optional<Argv> Recorded() const {
    std::ifstream in(dir_ + "/argv.out", std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::remove((dir_ + "/argv.out").c_str());
    const std::vector<Argv> runs = RecordedRuns(bytes.str());
    if (runs.empty()) return std::nullopt;
    return runs.back();
  }

  bool Exists(const std::string& name) const {
    return ::access((dir_ + "/" + name).c_str(), F_OK) == 0;
  }

  ScratchDir scratch_{"exec"};
  const std::string dir_ = scratch_.path();
  std::string recorder_;
  char previousDir_[4096];
  std::optional<ScopedEnv> path_, comspec_, shell_;
};

TEST_F(ExecuteCommandTest, ResultIsTheExitCodeOrTheFacilitysError) {
  SetDriveMap({{'C', dir_}});
  std::ofstream(dir_ + "/plain") << "text\n";
  struct Case {
    std::string line;
    int result;
  };
  const Case cases[] = {
      {"/bin/true", 0},
      {"/bin/false", 1},
      {"  false", 1},                       // found along PATH, leading blanks skipped
      {"exit 7", 7},                        // through the interpreter
      {"kill -TERM $$", 128 + 15},          // a signal ends it
      {dir_ + "/no/such/program", kResultNotFound},
      {"C:\\NOSUCH.EXE /F", kResultNotFound},
      {"Q:\\TVR\\TVRNODE.EXE /F /U", kResultInvalidDrive},
      {"no-such-program-here", 127},        // the shell's own "not found"
      {dir_ + "/plain", kResultStartError + 13},  // not executable: EACCES
  };
  for (const Case& c : cases) EXPECT_EQ(ExecuteCommand(c.line), c.result) << c.line;
}

TEST_F(ExecuteCommandTest, TooLittleMemoryRunsNothing) {
  SetFreeMemoryForTests(MemoryFigures{4095, 4095});
  EXPECT_EQ(ExecuteCommand("rec x"), kResultLowMemory);
  EXPECT_EQ(Recorded(), std::nullopt);
  SetFreeMemoryForTests(MemoryFigures{4096, 4096});
  EXPECT_EQ(ExecuteCommand("rec x"), 0);
  EXPECT_EQ(Recorded(), Argv{"x"});
}

// Whichever way a line is run, the arguments given apart reach the program
// exactly as they are, and none of their characters acts as shell syntax.
TEST_F(ExecuteCommandTest, ArgumentsArriveAsOneArgumentEach) {
  const std::string lines[] = {
      recorder_ + " -n",              // run directly
      "rec -n",                       // found along PATH
      "rec -n 2>/dev/null",           // shell syntax in the line: through the interpreter
      "\"" + recorder_ + "\" -n",     // a quoted program word: through the interpreter
  };
  for (const std::string& line : lines) {
    EXPECT_EQ(ExecuteCommand(line, kAwkwardNames), 0) << line;
    Argv expected{"-n"};
    expected.insert(expected.end(), kAwkwardNames.begin(), kAwkwardNames.end());
    EXPECT_EQ(Recorded(), expected) << line;
  }
  EXPECT_FALSE(Exists("pwned1") || Exists("pwned2") || Exists("pwned3") || Exists("out"));
}

TEST_F(ExecuteCommandTest, DosProgramNamesAreFoundOnTheHost) {
  MakeRecorder("tvrnode.exe");
  SetDriveMap({{'C', dir_}});
  struct Case {
    std::string line;
    Argv recorded;
  };
  const Case cases[] = {
      {"TVRNODE.EXE /F /U C:\\TVR\\TVRNODE.CFG", {"/F", "/U", "C:\\TVR\\TVRNODE.CFG"}},
      {".\\TvrNode.Exe /F", {"/F"}},
      {"C:\\TVRNODE.EXE   /F   /U", {"/F", "/U"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExecuteCommand(c.line), 0) << c.line;
    EXPECT_EQ(Recorded(), c.recorded) << c.line;
  }
}

TEST_F(ExecuteCommandTest, InterpreterIsComspecWithItsOptions) {
  const std::string interpreter = MakeRecorder("myshell");
  const ScopedEnv comspec("COMSPEC", " " + interpreter + " --opt");
  EXPECT_EQ(ExecuteCommand("exit 3 | cat"), 0);
  EXPECT_EQ(Recorded(), (Argv{"--opt", "-c", "exit 3 | cat"}));
  EXPECT_EQ(ExecuteCommand(""), 0);  // the interactive interpreter
  EXPECT_EQ(Recorded(), (Argv{"--opt"}));
  EXPECT_EQ(ExecuteCommand("rec a"), 0);  // a program found runs without it
  EXPECT_EQ(Recorded(), (Argv{"a"}));
}

TEST_F(ExecuteCommandTest, LinesAreRoutedByTheirProgramWord) {
  SetDriveMap({{'C', dir_}});
  const CommandInterpreter sh{"/bin/sh", {}, true};
  struct Case {
    std::string line;
    Argv args;
    CommandPlan expected;
  };
  const Case cases[] = {
      {"", {"dropped"}, {{"/bin/sh"}, true, 0}},
      {"   ", {}, {{"/bin/sh"}, true, 0}},
      {"rec  a\tb ", {"f"}, {{recorder_, "a", "b", "f"}, false, 0}},
      {"rec a >log", {"f"}, {{"/bin/sh", "-c", "\"$0\" a >log \"$@\"", recorder_, "f"}, true, 0}},
      {"vi-missing -n", {"f"}, {{"/bin/sh", "-c", "vi-missing -n \"$@\"", "sh", "f"}, true, 0}},
      {"~/bin/rec", {}, {{"/bin/sh", "-c", "~/bin/rec"}, true, 0}},
      {"bin\\rec C:\\PROGRA~1\\X", {}, {{"bin/rec", "C:\\PROGRA~1\\X"}, false, 0}},
      {"REC", {}, {{"/bin/sh", "-c", "REC"}, true, 0}},  // PATH names keep their case
      {"R:\\REC.EXE", {}, {{}, false, kResultInvalidDrive}},
  };
  for (const Case& c : cases) {
    const CommandPlan plan = PlanCommand(c.line, c.args, sh);
    EXPECT_EQ(plan.argv, c.expected.argv) << c.line;
    EXPECT_EQ(plan.viaInterpreter, c.expected.viaInterpreter) << c.line;
    EXPECT_EQ(plan.error, c.expected.error) << c.line;
  }
}

}  // namespace
}  // namespace tvr
