// Start-up as a user meets it: the title screen, which file a command line
// and the environment choose, the status line, and the ways start-up ends early.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/session_lock.h"
#include "startup/command_line.h"
#include "support/program_harness.h"
#include "support/screen_text.h"

namespace tvr {
namespace {

using namespace testing::colours;

using testing::Padded;
using testing::ProgramHarness;
using testing::Row;
using testing::Text;

// Compares the first frame the program draws, so what later screens paint over it does not matter.
// No TVR is set here, and Esc only gives the run a key to read.
TEST(StartUpScreens, TitleScreenCellForCell) {
  ProgramHarness h;
  h.Run({}, "<Esc>");
  ASSERT_FALSE(h.terminal().Frames().empty());
  const CellGrid& title = h.terminal().Frames().front();

  EXPECT_EQ(Row(title, 0), Padded(" Please wait..."));
  EXPECT_EQ(Row(title, 24), Padded(" Working..."));
  EXPECT_EQ(Text(title, 29, 10, 22), " Tovrin Setup - V1.1h ");
  for (int x = 0; x < kScreenColumns; ++x) {
    EXPECT_EQ(title.at(x, 0).attr, kBlackOnGrey) << x;
    // " Working..." is 11 characters long, so columns 0 to 10 of the bottom row are red and the
    // rest of the row keeps the black of the padding.
    EXPECT_EQ(title.at(x, 24).attr, x <= 10 ? kRedOnGrey : kBlackOnGrey) << x;
    for (int y = 1; y <= 23; ++y) {
      // The title is 22 characters wide from column 29, so it covers columns 29 to 50 of row 10.
      const bool inTitle = y == 10 && x >= 29 && x < 51;
      // Inside the title the cell is compared with itself, which always holds: its characters were
      // checked as one string above. Only the pattern cells around it are really tested here.
      EXPECT_EQ(title.at(x, y).ch, inTitle ? title.at(x, y).ch : 0xB0) << x << "," << y;
      EXPECT_EQ(title.at(x, y).attr, inTitle ? kBlackOnGrey : kBlueOnGrey) << x << "," << y;
    }
  }
}

// One start-up: the parameters and environment that go in, and the files and status label that
// must come out. Both file paths are relative to the scratch directory.
struct SessionCase {
  const char* name;
  std::vector<std::string> args;
  // A '@' in a value stands for the scratch directory, whose path is known only once the harness
  // exists.
  std::map<std::string, std::string> env;
  std::string configFile;     // created, relative to the scratch dir
  std::string temporaryFile;  // where the session's temporary file lies
  std::string statusLabel;    // ends in column 76 of row 23
};

// Runs each case with an empty key script, so the session is still open when the input ends and
// the status line can be read from the terminal. A direct path keeps its own directory for the
// configuration, but its temporary file goes to the home directory under task 0.
TEST(StartUpSessions, CommandLineAndEnvironmentChooseTheFiles) {
  const SessionCase cases[] = {
      {"no parameter, no TASK", {}, {}, "home/TOVRIN1.CFG", "home/TOVRIN1.CF~", " Line 1 "},
      {"task 0", {"0"}, {}, "home/TOVRIN0.CFG", "home/TOVRIN0.CF~", " Line 0 "},
      {"task from TASK", {}, {{"TASK", "7"}}, "home/TOVRIN7.CFG", "home/TOVRIN7.CF~", " Line 7 "},
      {"leading blanks", {" 12"}, {}, "home/TOVRIN12.CFG", "home/TOVRIN12.CF~", " Line 12 "},
      {"direct path", {"C:\\X\\MAIN.CFG", "/EVT"}, {{"TVRDRIVES", "C=@/c"}}, "c/X/MAIN.CFG",
       "home/TOVRIN0.CF~", " C:\\X\\MAIN.CFG "},
  };
  for (const auto& c : cases) {
    ProgramHarness h;
    ::mkdir(h.Path("home").c_str(), 0777);
    ::mkdir(h.Path("c").c_str(), 0777);
    ::mkdir(h.Path("c/X").c_str(), 0777);
    h.SetEnv("TVR", h.Path("home"));
    for (const auto& [name, value] : c.env) {
      std::string v = value;
      // Only the first '@' is replaced: "C=@/c" becomes "C=", the scratch directory and "/c",
      // which maps drive C: to the directory created above.
      if (const auto at = v.find('@'); at != std::string::npos) v.replace(at, 1, h.dir());
      h.SetEnv(name, v);
    }
    // Stop at the first key wait, with the session open.
    const auto run = h.Run(c.args, "");
    // Input that ran out shows that the program was waiting for a key, not that it had ended by
    // itself with an error.
    EXPECT_TRUE(run.inputEnded) << c.name;
    EXPECT_TRUE(h.Exists(c.configFile)) << c.name;
    const std::string row = h.terminal().Row(23);
    const std::size_t start = 77 - c.statusLabel.size();
    EXPECT_EQ(row.substr(start, c.statusLabel.size()), c.statusLabel) << c.name;
    EXPECT_EQ(row.substr(0, start), std::string(start, '\xB0')) << c.name;
    EXPECT_EQ(h.terminal().Attr(static_cast<int>(start), 23), kBlackOnGrey) << c.name;
    EXPECT_EQ(h.terminal().Attr(0, 23), kBlueOnGrey) << c.name;
    EXPECT_EQ(h.terminal().Text(77, 23, 3), "\xB0\xB0\xB0") << c.name;
    // The key script ended inside the session: the temporary file went with it.
    EXPECT_FALSE(h.Exists(c.temporaryFile)) << c.name;
  }
}

// The comment and the unknown keyword are there because a save would drop them. Finding the same
// bytes afterwards shows that leaving an unchanged session writes nothing.
TEST(StartUpSessions, EscEndsAnUnchangedSessionLeavingTheFileUntouched) {
  ProgramHarness h;
  h.SetEnv("TVR", h.dir());
  const std::string content = "ComPort 2\r\n; a comment\r\nUnknownKeyword x\r\n";
  h.WriteFile("TOVRIN1.CFG", content);
  const auto run = h.Run({}, "<Esc>");
  EXPECT_FALSE(run.inputEnded);
  EXPECT_EQ(run.exit.code, 0);
  EXPECT_EQ(h.ReadFile("TOVRIN1.CFG"), content);
  EXPECT_FALSE(h.Exists("TOVRIN1.CF~"));
}

// The home directory is given without a final slash, so one has to be put in before the file name;
// joined directly, the name would be "fidoTOVRIN1.CFG" beside the directory. Both sources of the
// setting are tried.
TEST(StartUpSessions, HomeDirectoryWithoutTrailingSeparator) {
  struct Case {
    const char* name;
    bool inOptionsFile;
  };
  for (const Case c : {Case{"environment", false}, Case{"options file", true}}) {
    ProgramHarness h;
    ::mkdir(h.Path("fido").c_str(), 0777);
    if (c.inOptionsFile) {
      // The environment names a directory that is never created, so the run can only succeed if
      // the TVR line of the options file wins over it.
      h.SetEnv("TVR", h.Path("elsewhere"));
      h.WriteFile("TVRSETUP.CFG", "; options\r\nTVR " + h.Path("fido") + "\r\n");
    } else {
      h.SetEnv("TVR", h.Path("fido"));
    }
    h.Run({}, "<Esc>");
    EXPECT_TRUE(h.Exists("fido/TOVRIN1.CFG")) << c.name;
  }
}

// The longest home directory accepted is 128 characters, and the separator comes on top of that.
// If the limit counted the separator too, the file would not end up inside the directory.
TEST(StartUpSessions, HomeDirectoryOfTheFullLengthKeepsItsSeparator) {
  ProgramHarness h;
  // Fills up to exactly 128: a scratch path of 20 characters gets a slash and 107 letters.
  const std::string home = h.dir() + "/" + std::string(128 - h.dir().size() - 1, 'h');
  ASSERT_EQ(home.size(), 128U);
  ::mkdir(home.c_str(), 0777);
  h.SetEnv("TVR", home);
  h.Run({}, "<Esc>");
  struct stat st{};
  EXPECT_EQ(::stat((home + "/TOVRIN1.CFG").c_str(), &st), 0);
}

TEST(StartUpEnds, AHomeDirectoryThatDoesNotFitIsRefused) {
  // Cut to 128 characters it would be another directory ("hhh...h" one
  // shorter), whose files would be read and saved in its place.
  ProgramHarness h;
  const std::string cut = h.dir() + "/" + std::string(128 - h.dir().size() - 1, 'h');
  // One character over the limit. Both this directory and the shortened one are created, so the
  // refusal can only come from the length and not from a missing directory.
  const std::string home = cut + "h";
  ::mkdir(cut.c_str(), 0777);
  ::mkdir(home.c_str(), 0777);
  h.SetEnv("TVR", home);
  const auto run = h.Run({}, "<Esc>");
  EXPECT_EQ(run.exit.code, 1);
  EXPECT_EQ(h.terminal().Row(4),
            Padded("Error    : The home directory TVR is too long (at most 128 characters)."));
  struct stat st{};
  // Neither directory may receive a configuration, neither the one asked for nor the one a cut
  // name would reach.
  EXPECT_NE(::stat((cut + "/TOVRIN1.CFG").c_str(), &st), 0);
  EXPECT_NE(::stat((home + "/TOVRIN1.CFG").c_str(), &st), 0);
}

// The options file with the task number as its extension is applied after the general one, so its
// TVR line wins for task 3.
TEST(StartUpSessions, TaskOptionsFileOverridesTheFirstAndIsSkippedForTaskZero) {
  ProgramHarness h;
  ::mkdir(h.Path("one").c_str(), 0777);
  ::mkdir(h.Path("two").c_str(), 0777);
  h.WriteFile("tvrsetup.cfg", "TVR " + h.Path("one") + "\r\n");
  h.WriteFile("tvrsetup.3", "TVR " + h.Path("two") + "\r\n");
  h.Run({"3"}, "<Esc>");
  EXPECT_TRUE(h.Exists("two/TOVRIN3.CFG"));
  // This file exists only to be ignored: with task 0 the home directory must still come from
  // tvrsetup.cfg, which names "one".
  h.WriteFile("tvrsetup.0", "TVR " + h.Path("two") + "\r\n");
  h.Run({"0"}, "<Esc>");
  EXPECT_TRUE(h.Exists("one/TOVRIN0.CFG"));
}

// The label has room for 75 characters, columns 2 to 76. An 80-character path is therefore shown
// as a blank, its first 73 characters and the mark 0x10 in place of the closing blank.
TEST(StartUpSessions, LongDirectPathIsCutInTheStatusLine) {
  ProgramHarness h;
  h.SetEnv("TVR", h.dir());
  const std::string path = h.Path(std::string(80 - h.dir().size() - 1, 'A'));
  ASSERT_EQ(path.size(), 80U);
  h.Run({path}, "");
  const std::string label = " " + path.substr(0, 73) + "\x10";
  ASSERT_EQ(label.size(), 75U);
  EXPECT_EQ(h.terminal().Text(77 - 75, 23, 75), label);
  EXPECT_EQ(h.terminal().Text(0, 23, 2), "\xB0\xB0");
}

TEST(StartUpSessions, ATerminalWithoutColoursGetsTheMonochromePalette) {
  for (const bool colours : {true, false}) {
    ProgramHarness h;
    h.SetEnv("TVR", h.dir());
    h.SetTerminalColours(colours);
    h.Run({}, "");
    // The low four bits are the foreground: blue is 1 in the colour palette and 15 in the
    // monochrome one, while the grey background, 7, stays the same.
    EXPECT_EQ(h.terminal().Attr(0, 23), colours ? 0x71 : 0x7F) << colours;
  }
}

TEST(StartUpSessions, MonoSelectedByAnyWordContainingIt) {
  ProgramHarness h;
  h.SetEnv("TVR", h.dir());
  // The option is matched as a substring and without regard to case, so even this word switches to
  // monochrome.
  h.SetEnv("TVRSETUP", "nomono");
  h.Run({}, "");
  // Status line pattern: Blue is 15 in the monochrome palette.
  EXPECT_EQ(h.terminal().Attr(0, 23), 0x7F);
}

TEST(StartUpEnds, BadCommandLinesShowTheUsage) {
  struct Case {
    std::vector<std::string> args;
    // Empty means that TASK is not set for the case.
    std::string task;
  };
  const Case cases[] = {
      {{"100"}, ""}, {{"-1"}, ""}, {{"1", "/EVT", "x"}, ""}, {{}, "123"},
      // The task forgotten: no file /EVT in the root directory.
      {{"/EVT"}, ""}, {{"/enh", "/EVT"}, ""},
  };
  for (const auto& c : cases) {
    ProgramHarness h;
    h.SetEnv("TVR", h.dir());
    if (!c.task.empty()) h.SetEnv("TASK", c.task);
    const auto run = h.Run(c.args, "");
    EXPECT_FALSE(run.inputEnded);
    EXPECT_EQ(run.exit.code, 1);
    EXPECT_EQ(h.terminal().Row(4), Padded("Usage : TVRSETUP [task] </EVT> </ENH>"));
    EXPECT_EQ(h.terminal().Row(17), Padded("configfile as first parameter."));
    EXPECT_EQ(h.terminal().Attr(0, 4), 0x07);
    EXPECT_EQ(run.exit.lines.size(), 15U);
    EXPECT_FALSE(h.Exists("TOVRIN1.CFG"));
  }
}

TEST(StartUpEnds, UnknownOptionsAreNoFileNames) {
  for (const std::string option : {"--bogus", "-x", "-"}) {
    ProgramHarness h;
    h.SetEnv("TVR", h.dir());
    const auto run = h.Run({option}, "");
    EXPECT_EQ(run.exit.code, 1) << option;
    EXPECT_EQ(h.terminal().Row(4), Padded("tvrsetup: unknown option " + option));
    // The usage starts two rows lower than for other bad command lines, because the message about
    // the option comes first.
    EXPECT_EQ(h.terminal().Row(6), Padded("Usage : TVRSETUP [task] </EVT> </ENH>"));
    // Stops the test before the first line is read from an empty list.
    ASSERT_FALSE(run.exit.lines.empty());
    EXPECT_EQ(run.exit.lines[0], "tvrsetup: unknown option " + option);
    EXPECT_TRUE(std::filesystem::is_empty(h.dir())) << option << ": nothing is created";
  }
}

TEST(StartUpEnds, UnableToCreateNamesTheFileAndTheReason) {
  ProgramHarness h;
  // The parent directory is missing as well, so creating the file fails with the system's "No such
  // file or directory", which must be shown as the reason.
  h.SetEnv("TVR", h.Path("missing/dir"));
  const auto run = h.Run({}, "");
  EXPECT_EQ(run.exit.code, 1);
  EXPECT_EQ(h.terminal().Row(4), Padded("Error    : Unable to create File."));
  EXPECT_EQ(h.terminal().Row(5), Padded("Filename : " + h.Path("missing/dir/TOVRIN1.CFG")));
  EXPECT_EQ(h.terminal().Row(6), Padded("Reason   : No such file or directory"));
}

// The test itself plays the first session by holding the lock on the temporary file while the
// program starts for the same line.
TEST(StartUpEnds, SecondSessionOfTheSameLineIsRefused) {
  ProgramHarness h;
  h.SetEnv("TVR", h.dir());
  h.WriteFile("TOVRIN1.CFG", "ComPort 1\r\n");
  h.WriteFile("TOVRIN1.CF~", "being written by the first session");
  LockedFile first;
  ASSERT_EQ(LockedFile::Open(h.Path("TOVRIN1.CF~"), first), LockedFile::Status::Ok);
  // Written through the locked descriptor after opening has emptied the file. If the refused
  // session emptied or removed the file before it found the lock, these 11 bytes would be gone
  // below.
  const ::off_t written = ::write(first.fd(), "half a file", 11);
  ASSERT_EQ(written, 11);

  const auto run = h.Run({}, "<Esc>");
  EXPECT_EQ(run.exit.code, 1);
  EXPECT_EQ(h.terminal().Row(4), Padded("Error    : File in use by another tvrsetup session."));
  EXPECT_EQ(h.terminal().Row(5), Padded("Filename : " + h.Path("TOVRIN1.CF~")));
  EXPECT_EQ(h.ReadFile("TOVRIN1.CF~"), "half a file");
  EXPECT_EQ(h.ReadFile("TOVRIN1.CFG"), "ComPort 1\r\n");
}

TEST(StartUpEnds, TheTemporaryFileIsNeverAnotherFile) {
  // Emptying the temporary file must not destroy a file that only shares its
  // name: the configuration named directly, or the target of a link.
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* keptFile;  // must keep its bytes
    // Makes the temporary name a link to the kept file; null when the kept file itself bears the
    // temporary name. A failed assertion in one of these functions returns only from that
    // function, not from the test.
    void (*link)(const char* from, const char* to);
  };
  const Case cases[] = {
      {"direct path names the temporary file", {"@/TOVRIN0.CF~"}, "TOVRIN0.CF~", nullptr},
      {"symbolic link", {}, "precious",
       [](const char* from, const char* to) { ASSERT_EQ(::symlink(from, to), 0); }},
      {"hard link", {}, "precious",
       [](const char* from, const char* to) { ASSERT_EQ(::link(from, to), 0); }},
  };
  for (const Case& c : cases) {
    ProgramHarness h;
    h.SetEnv("TVR", h.dir());
    h.WriteFile(c.keptFile, "ComPort 3\r\n");
    const std::string temporary = c.link ? "TOVRIN1.CF~" : "TOVRIN0.CF~";
    if (c.link) c.link(h.Path(c.keptFile).c_str(), h.Path(temporary).c_str());
    std::vector<std::string> args = c.args;
    // Replaces the first character whatever it is, so every parameter in the table has to begin
    // with '@'.
    for (std::string& arg : args) arg.replace(0, 1, h.dir());

    const auto run = h.Run(args, "<Esc>");
    EXPECT_EQ(run.exit.code, 1) << c.name;
    EXPECT_EQ(h.terminal().Row(4), Padded("Error    : Unable to create File.")) << c.name;
    EXPECT_EQ(h.terminal().Row(5), Padded("Filename : " + h.Path(temporary))) << c.name;
    EXPECT_EQ(h.ReadFile(c.keptFile), "ComPort 3\r\n") << c.name;
  }
}

TEST(CommandLineRules, ParametersTaskAndSwitches) {
  struct Case {
    std::vector<std::string> args;
    std::optional<std::string> task;
    bool valid;
    int expectedTask;
    std::string directPath;
    StartMode mode;
  };
  // The first parameter is a task from 0 to 99, a path, or an error. "1 " with its trailing blank
  // is no number and so becomes a path, as does "/EVTX", while "/EVT" and "/enh" alone are
  // refused. In the second parameter the switch needs its slash, and "/EVTENH", which contains
  // both words, selects the enhanced mode.
  const Case cases[] = {
      {{}, std::nullopt, true, 1, "", StartMode::Normal},
      {{}, "", true, 1, "", StartMode::Normal},
      {{}, "42", true, 42, "", StartMode::Normal},
      {{}, "123", false, 0, "", StartMode::Normal},
      {{"99"}, "123", true, 99, "", StartMode::Normal},  // TASK only when no parameter
      {{"100"}, std::nullopt, false, 0, "", StartMode::Normal},
      {{"-1"}, std::nullopt, false, 0, "", StartMode::Normal},
      {{"/EVT"}, std::nullopt, false, 0, "", StartMode::Normal},
      {{"/enh"}, std::nullopt, false, 0, "", StartMode::Normal},
      {{"/EVTX"}, std::nullopt, true, 0, "/EVTX", StartMode::Normal},
      {{"--bogus"}, std::nullopt, false, 0, "", StartMode::Normal},
      {{"2", "/evt"}, std::nullopt, true, 2, "", StartMode::EventManager},
      {{"2", "/ENH"}, std::nullopt, true, 2, "", StartMode::EnhancedNodedata},
      {{"2", "/EVTENH"}, std::nullopt, true, 2, "", StartMode::EnhancedNodedata},
      {{"2", "EVT"}, std::nullopt, true, 2, "", StartMode::Normal},
      {{"MAIN.CFG", "/X"}, std::nullopt, true, 0, "MAIN.CFG", StartMode::Normal},
      {{"1 "}, std::nullopt, true, 0, "1 ", StartMode::Normal},
  };
  for (const auto& c : cases) {
    const CommandLine parsed = ParseCommandLine(c.args, c.task);
    const std::string what = c.args.empty() ? "(none)" : c.args[0];
    EXPECT_EQ(parsed.valid, c.valid) << what;
    // For a refused command line only the verdict counts; the task, path and mode in its table row
    // are placeholders that are not compared.
    if (!c.valid) continue;
    EXPECT_EQ(parsed.task, c.expectedTask) << what;
    EXPECT_EQ(parsed.directPath, c.directPath) << what;
    EXPECT_EQ(parsed.startMode, c.mode) << what;
  }
}

}  // namespace
}  // namespace tvr
