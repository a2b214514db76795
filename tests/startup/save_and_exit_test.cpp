// Saving at the end of a session: the file is replaced under exactly the name
// start-up opened with the old text kept as .BAK; a save that fails or that
// would overwrite another program's change keeps the session; a hang-up
// keeps the edits in .SAV.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/signals.h"
#include "support/expected_file.h"
#include "support/failing_save.h"
#include "support/program_harness.h"
#include "support/screen_text.h"

namespace tvr {
namespace {

using testing::ExpectedCommandsOnly;
using testing::ProgramHarness;
using testing::Row;
using testing::Text;
using testing::Trimmed;
using testing::TitleOf;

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

TEST(SaveAndExit, SavesUnderTheNameStartUpOpenedAndKeepsTheOldTextAsBak) {
  ProgramHarness h;
  h.SetEnv("TVR", h.dir());
  // A comment and a line the reader does not know: the new file drops both,
  // the backup keeps them.
  const std::string config = "; mine\r\nComPort 2\r\nUnknownWord 7\r\n";
  h.WriteFile("tovrin1.cfg", config);  // found for TOVRIN1.CFG whatever its case
  ::chmod(h.Path("tovrin1.cfg").c_str(), 0600);
  const auto run = h.Run({}, std::string(kChangeAndQuit) + "Y");
  EXPECT_EQ(run.exit.code, 0);
  EXPECT_EQ(Names(h.dir()), (std::vector<std::string>{"TOVRIN1.BAK", "tovrin1.cfg"}));
  EXPECT_EQ(h.ReadFile("tovrin1.cfg"), ExpectedCommandsOnly(config));
  EXPECT_EQ(h.ReadFile("TOVRIN1.BAK"), config);
  struct stat st{};
  ASSERT_EQ(::stat(h.Path("TOVRIN1.BAK").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600U) << "the backup of a private file stays private";
}

TEST(SaveAndExit, NobakAndANameEndingInBakKeepNoBackup) {
  struct Case {
    const char* options;
    std::vector<std::string> args;
    const char* file;
  };
  const Case cases[] = {
      {"MONO NOBAK", {}, "TOVRIN1.CFG"},
      {"", {"MAIN.BAK"}, "MAIN.BAK"},  // its backup would be itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ProgramHarness h;
    h.SetEnv("TVR", h.dir());
    h.SetEnv("TVRSETUP", c.options);
    h.WriteFile(c.file, "ComPort 2\r\n");
    const auto run = h.Run(c.args, std::string(kChangeAndQuit) + "Y");
    EXPECT_EQ(run.exit.code, 0);
    EXPECT_EQ(Names(h.dir()), std::vector<std::string>{c.file});
    EXPECT_EQ(h.ReadFile(c.file), ExpectedCommandsOnly("ComPort 2\r\n"));
  }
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

// A save that cannot be made shows why, goes back to the menu with every
// edit, and the same session saves once the cause is gone.
TEST(SaveAndExit, AFailedSaveReturnsToTheMenuAndTheSameSessionSavesLater) {
  struct Case {
    const char* what;
    std::function<void(ProgramHarness&)> spoil;   // while the question waits
    std::function<void(ProgramHarness&)> mend;    // while the error box waits
    const char* reason;
  };
  using testing::FailingSave;
  std::optional<FailingSave> seam;
  const Case cases[] = {
      {"rename refused",
       [&seam](ProgramHarness&) { seam.emplace(FailingSave::Step::kRename, EACCES); },
       [](ProgramHarness&) { FailingSave::Restore(); },
       "Cannot rename to "},
      {"disk full",
       [&seam](ProgramHarness&) { seam.emplace(FailingSave::Step::kWrite, ENOSPC); },
       [](ProgramHarness&) { FailingSave::Restore(); },
       "No space left on device"},
      {"read-only file",
       [](ProgramHarness& h) { ::chmod(h.Path("TOVRIN1.CFG").c_str(), 0444); },
       [](ProgramHarness& h) { ::chmod(h.Path("TOVRIN1.CFG").c_str(), 0644); },
       "Read-only file "},
      {"a directory in the file's place",
       [](ProgramHarness& h) {
         std::filesystem::remove(h.Path("TOVRIN1.CFG"));
         std::filesystem::create_directory(h.Path("TOVRIN1.CFG"));
       },
       [](ProgramHarness& h) { std::filesystem::remove(h.Path("TOVRIN1.CFG")); },
       "Not a regular file: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramHarness h;
    h.SetEnv("TVR", h.dir());
    h.SetEnv("TVRSETUP", "NOBAK");
    const std::string config = "ComPort 2\r\n";
    h.WriteFile("TOVRIN1.CFG", config);
    int hooks = 0;
    h.SetHook([&] { (hooks++ == 0 ? c.spoil : c.mend)(h); });
    // Y saves and fails: the box; a key, back in the menu; quit and save again.
    // The directory case asks first: the file is no longer the one read.
    const bool asks = std::string(c.what).starts_with("a directory");
    const auto run = h.Run({}, std::string(kChangeAndQuit) + "<hook>Y" + (asks ? "Y" : "") +
                                   "<snap><hook><Enter><snap><Esc>Y" + (asks ? "Y" : ""));
    seam.reset();
    EXPECT_FALSE(run.inputEnded);
    EXPECT_EQ(run.exit.code, 0);
    ASSERT_EQ(h.terminal().Snapshots().size(), 2U);
    const CellGrid& box = h.terminal().Snapshots()[0];
    EXPECT_EQ(Text(box, 5, 10, 20), "Unable to save File.");
    EXPECT_EQ(Text(box, 5, 11, 22), "Filename : " + h.dir().substr(0, 11));
    EXPECT_EQ(Text(box, 5, 12, 11), "Reason   : ");
    // A long reason goes on in the next row.
    const std::string reason = Text(box, 16, 12, 62) + Trimmed(Text(box, 16, 13, 62));
    EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    // Back in the Tvr-Setup menu, the session still open on line 1.
    const CellGrid& menu = h.terminal().Snapshots()[1];
    EXPECT_EQ(Text(menu, 3, 2, 13), "\xBA Change Line");
    EXPECT_EQ(Text(menu, 70, 23, 6), "Line 1");
    EXPECT_EQ(h.ReadFile("TOVRIN1.CFG"), ExpectedCommandsOnly(config));
    EXPECT_FALSE(h.Exists("TOVRIN1.CF~"));
  }
}

TEST(SaveAndExit, AFileChangedOnDiskIsReplacedOnlyWhenTheUserSaysSo) {
  ProgramHarness h;
  h.SetEnv("TVR", h.dir());
  h.SetEnv("TVRSETUP", "NOBAK");
  h.WriteFile("TOVRIN1.CFG", "ComPort 2\r\n");
  const std::string theirs = "ComPort 4\r\nBaudrate 9600\r\n";
  h.SetHook([&] { h.WriteFile("TOVRIN1.CFG", theirs); });
  // N keeps their file and the session; the second time Y replaces it.
  const auto run =
      h.Run({}, std::string(kChangeAndQuit) + "<hook>Y<snap>N<snap><Esc>YY");
  EXPECT_EQ(run.exit.code, 0);
  ASSERT_EQ(h.terminal().Snapshots().size(), 2U);
  const CellGrid& question = h.terminal().Snapshots()[0];
  EXPECT_EQ(TitleOf(question, 78, 9, "Warning"), "Warning");
  EXPECT_EQ(Text(question, 5, 10, 58),
            "The file was changed by another program since it was read.");
  EXPECT_EQ(Text(question, 5, 11, 11 + 11), "Filename : " + h.dir().substr(0, 11));
  EXPECT_EQ(Text(question, 5, 13, 42), "Replace it with this configuration? Yes No");
  EXPECT_EQ(Text(h.terminal().Snapshots()[1], 70, 23, 6), "Line 1");
  EXPECT_EQ(h.ReadFile("TOVRIN1.CFG"), ExpectedCommandsOnly("ComPort 2\r\n"));
}

// A hang-up or a termination request leaves the edits in TOVRIN1.SAV, and
// the next start of the line says so; an interrupt or an unchanged session
// leaves nothing.
TEST(SaveAndExit, AHangUpLeavesTheEditsInTheSavFile) {
  struct Case {
    int signo;
    bool change;
    bool saved;
  };
  const Case cases[] = {
      {SIGHUP, true, true}, {SIGTERM, true, true}, {SIGINT, true, false}, {SIGHUP, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.signo) + (c.change ? " changed" : " unchanged"));
    ProgramHarness h;
    h.SetEnv("TVR", h.dir());
    const std::string config = "ComPort 2\r\n";
    h.WriteFile("TOVRIN1.CFG", config);
    h.SetHook([&c] { throw TerminatedBySignal{c.signo}; });
    EXPECT_THROW(h.Run({}, std::string(c.change ? "<Down><Down><Enter>" : "") + "<hook>"),
                 TerminatedBySignal);
    EXPECT_EQ(h.ReadFile("TOVRIN1.CFG"), config);
    EXPECT_FALSE(h.Exists("TOVRIN1.CF~"));
    EXPECT_EQ(h.Exists("TOVRIN1.SAV"), c.saved);
    if (!c.saved) continue;
    EXPECT_EQ(h.ReadFile("TOVRIN1.SAV"), ExpectedCommandsOnly(config));

    h.SetHook({});
    const auto next = h.Run({}, "<snap><Enter><snap><Esc>");
    ASSERT_EQ(h.terminal().Snapshots().size(), 2U);
    EXPECT_EQ(Text(h.terminal().Snapshots()[0], 0, 24, 69),
              " TOVRIN1.SAV keeps a cut-off session's edits. Press almost any key...");
    EXPECT_EQ(Text(h.terminal().Snapshots()[1], 3, 2, 13), "\xBA Change Line");
    EXPECT_EQ(next.exit.code, 0);
  }
}

}  // namespace
}  // namespace tvr
