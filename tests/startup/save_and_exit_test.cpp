// Saving at the end of a session: the file is replaced under exactly the name
// start-up opened, and a save that fails is reported as a failure.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "support/expected_file.h"
#include "support/program_harness.h"

namespace tvr {
namespace {

using testing::ExpectedCommandsOnly;
using testing::ProgramHarness;

// Tvr-Setup menu item 3 (Comments) counts as a change; then quit and answer.
constexpr const char* kChangeAndQuit = "<Down><Down><Enter><Esc>";

std::vector<std::string> Names(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(SaveAndExit, SavesUnderTheNameStartUpOpened) {
  ProgramHarness h;
  h.SetEnv("TVR", h.dir());
  const std::string config = "ComPort 2\r\n";
  h.WriteFile("tovrin1.cfg", config);  // found for TOVRIN1.CFG whatever its case
  const auto run = h.Run({}, std::string(kChangeAndQuit) + "Y");
  EXPECT_EQ(run.exit.code, 0);
  EXPECT_EQ(Names(h.dir()), std::vector<std::string>{"tovrin1.cfg"});
  EXPECT_EQ(h.ReadFile("tovrin1.cfg"), ExpectedCommandsOnly(config));
}

TEST(SaveAndExit, KeepsThePermissionsOfTheOldFile) {
  ProgramHarness h;
  h.SetEnv("TVR", h.dir());
  h.WriteFile("TOVRIN1.CFG", "ComPort 2\r\n");
  ::chmod(h.Path("TOVRIN1.CFG").c_str(), 0640);
  h.Run({}, std::string(kChangeAndQuit) + "Y");
  struct stat st{};
  ASSERT_EQ(::stat(h.Path("TOVRIN1.CFG").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640U);
}

TEST(SaveAndExit, AFailedSaveIsReportedAndEndsWithAnError) {
  ProgramHarness h;
  h.SetEnv("TVR", h.dir());
  h.WriteFile("TOVRIN1.CFG", "ComPort 2\r\n");
  // While the question waits, the file's name becomes a directory that a
  // rename cannot replace.
  h.SetHook([&h] {
    std::filesystem::remove(h.Path("TOVRIN1.CFG"));
    std::filesystem::create_directory(h.Path("TOVRIN1.CFG"));
    h.WriteFile("TOVRIN1.CFG/keep", "x");
  });
  const auto run = h.Run({}, std::string(kChangeAndQuit) + "<hook>Y");
  EXPECT_FALSE(run.inputEnded);
  EXPECT_NE(run.exit.code, 0);
  EXPECT_EQ(h.terminal().Text(0, 4, 33), "Error    : Unable to save File.  ");
  EXPECT_EQ(h.terminal().Text(0, 5, 11), "Filename : ");
  ASSERT_GE(run.exit.lines.size(), 3U);
  EXPECT_NE(run.exit.lines[2].find("TOVRIN1.CFG"), std::string::npos) << run.exit.lines[2];
  EXPECT_TRUE(h.Exists("TOVRIN1.CFG/keep"));
}

}  // namespace
}  // namespace tvr
