/*
 * Checks how CheckDirectory and CheckFileDirectory look for a path, ask on row 24 whether to
 * create it, and act on the answer. Drive C is mapped to a scratch directory, so DOS paths lead to
 * real directories that the tests inspect through the host file system. Answers are queued before
 * the call, and row 24 is painted with '#' beforehand so that each column the prompt touches can
 * be told from the rest.
 */
#include "ui/path_check.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/dos_path.h"
#include "platform/headless_terminal.h"
#include "support/scratch_dir.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {
namespace {

using testing::ScratchDir;

class PathCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::mkdir((root_ + "/Tvr").c_str(), 0777);
    // Only C is mapped, which lets a test use D as a drive that does not exist.
    DriveMap map;
    map['C'] = root_;
    SetDriveMap(map);
    InitScreen(terminal_);
    SelectPalette(false);
    FillRect(0, 24, 79, 24, '#', 0x1E);
  }
  // The drive map is shared by all tests and would otherwise still name this fixture's directory.
  void TearDown() override { SetDriveMap({}); }

  bool IsDir(const std::string& relative) const {
    struct stat st{};
    // st is read only when stat succeeds, so a missing path gives false.
    return ::stat((root_ + relative).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
  }

  // Everything below the drive's directory, for "the disk is unchanged".
  std::string Tree() const {
    // Entering the directory first keeps the names relative, and sorting makes two listings
    // comparable whatever order find returns. Lines longer than the buffer arrive in pieces and
    // are joined again.
    std::string out;
    FILE* p = ::popen(("cd '" + root_ + "' && find . | sort").c_str(), "r");
    char buf[512];
    while (p != nullptr && std::fgets(buf, sizeof buf, p) != nullptr) out += buf;
    if (p != nullptr) ::pclose(p);
    return out;
  }

  std::string Row24(int x, int n) const {
    std::string s;
    for (int i = 0; i < n; ++i) s.push_back(static_cast<char>(ScreenCells().at(x + i, 24).ch));
    return s;
  }

  // After an answer columns 1-68 are blank, four more than the 64 the waiting prompt covers, while
  // columns 0 and 69 keep their '#'.
  void ExpectPromptBlanked() const {
    EXPECT_EQ(Row24(0, 1), "#");
    EXPECT_EQ(Row24(1, 68), std::string(68, ' '));
    EXPECT_EQ(ScreenCells().at(1, 24).attr, 0x70);
    EXPECT_EQ(ScreenCells().at(68, 24).attr, 0x70);
    EXPECT_EQ(Row24(69, 1), "#");
  }

  // Must stay above root_, since members are initialised in declaration order and root_ is taken
  // from it.
  ScratchDir scratch_{"pathcheck"};
  const std::string root_ = scratch_.path();
  HeadlessTerminal terminal_;
};

TEST_F(PathCheckTest, ExistingDirectoriesAndEmptyNamesAskNothing) {
  // No keys are scripted: a prompt would wait and end the input.
  for (const char* path : {"C:\\TVR", "C:\\TVR\\", "c:\\tvr", "C:\\", "C:", ""}) {
    SCOPED_TRACE(path);
    EXPECT_NO_THROW(CheckDirectory(path));
  }
  // A "/" after a blank begins a DOS switch, never a directory level.
  for (const char* file : {"C:\\TVR\\TVR.LOG", "TVR.LOG", "C:\\TVR.LOG", "View.exe /a",
                           "INSP.EXE /V", "C:\\TVR\\VIEW.EXE /A /B", "VIEW.EXE  /A"}) {
    SCOPED_TRACE(file);
    EXPECT_NO_THROW(CheckFileDirectory(file));
  }
  // One look after both loops is enough, because a prompt from any of the calls would have left
  // its mark on the row.
  EXPECT_EQ(Row24(0, 80), std::string(80, '#'));
}

TEST_F(PathCheckTest, PromptAsksWithRedAnswerLetters) {
  terminal_.Type("<snap>n");
  CheckDirectory("C:\\NEW");
  ASSERT_EQ(terminal_.Snapshots().size(), 1u);
  const CellGrid& shown = terminal_.Snapshots().front();
  std::string row;
  // Reads one column past the prompt: 34 characters of text and 30 blanks fill columns 1-64, and
  // the '#' in column 65 marks its end.
  for (int x = 1; x <= 65; ++x) row.push_back(static_cast<char>(shown.at(x, 24).ch));
  EXPECT_EQ(row, "Can't locate Path!  Create? Yes No" + std::string(30, ' ') + "#");
  EXPECT_EQ(shown.at(1, 24).attr, 0x70);
  EXPECT_EQ(shown.at(29, 24).attr, 0x74);  // Y
  EXPECT_EQ(shown.at(30, 24).attr, 0x70);
  EXPECT_EQ(shown.at(33, 24).attr, 0x74);  // N
  EXPECT_EQ(shown.at(34, 24).attr, 0x70);
  EXPECT_EQ(shown.at(64, 24).attr, 0x70);
}

TEST_F(PathCheckTest, YesCreatesEveryMissingLevel) {
  struct Case {
    const char* path;
    const char* keys;
    bool file;  // CheckFileDirectory instead of CheckDirectory
    std::vector<std::string> created;
  };
  // A single Y creates all missing levels. For a file the last part is left out, so C:\X\Y\TVR.LOG
  // yields only /X and /X/Y.
  const Case cases[] = {
      {"C:\\A\\B\\C", "y", false, {"/A", "/A/B", "/A/B/C"}},
      {"C:\\A\\B\\C\\", "Y", false, {"/A", "/A/B", "/A/B/C"}},
      {"C:\\TVR\\OUT", "y", false, {"/Tvr/OUT"}},  // existing levels are found whatever their case
      {"C:\\TVR\\IN\\TMP", "x<F1><Enter>y", false, {"/Tvr/IN", "/Tvr/IN/TMP"}},
      {"C:\\LOG\\TVR.LOG", "y", true, {"/LOG"}},
      {"C:\\X\\Y\\TVR.LOG", "y", true, {"/X", "/X/Y"}},
      {"C:\\X\\VIEW.EXE /A", "y", true, {"/X"}},  // the switch is no level
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Without this the second case would find the first one's directories, ask nothing and leave
    // its key unread. The star stands outside the quotes so that the shell expands it, and Tvr
    // itself remains.
    std::system(("rm -rf '" + root_ + "'/A '" + root_ + "'/LOG '" + root_ + "'/X '" + root_ +
                 "'/Tvr/*").c_str());
    FillRect(0, 24, 79, 24, '#', 0x1E);
    terminal_.Type(c.keys);
    if (c.file) {
      CheckFileDirectory(c.path);
    } else {
      CheckDirectory(c.path);
    }
    EXPECT_FALSE(terminal_.KeysLeft());
    for (const std::string& dir : c.created) EXPECT_TRUE(IsDir(dir)) << dir;
    ExpectPromptBlanked();
    EXPECT_EQ(terminal_.Beeps(), 0);
  }
}

TEST_F(PathCheckTest, HostPathsAreCreatedLevelByLevelToo) {
  terminal_.Type("y");
  // Here "/" does separate levels, unlike the one that follows a blank and starts a switch.
  CheckDirectory(root_ + "/p/q");
  EXPECT_TRUE(IsDir("/p/q"));
}

TEST_F(PathCheckTest, NoOrEscLeavesTheDiskUnchanged) {
  // One listing serves all passes, as none of them may change the tree.
  const std::string before = Tree();
  for (const char* keys : {"n", "N", "<Esc>", "a<Down>n"}) {
    SCOPED_TRACE(keys);
    FillRect(0, 24, 79, 24, '#', 0x1E);
    terminal_.Type(keys);
    CheckDirectory("C:\\A\\B\\C");
    EXPECT_FALSE(terminal_.KeysLeft());
    EXPECT_EQ(Tree(), before);
    ExpectPromptBlanked();
  }
  EXPECT_EQ(terminal_.Beeps(), 0);
}

TEST_F(PathCheckTest, ACreationThatFailsIsNotReported) {
  const std::string before = Tree();
  // A single key is queued, so a second question after the failure would find no input.
  terminal_.Type("y");
  CheckDirectory("D:\\UNMAPPED\\DIR");  // a drive that is not there
  EXPECT_FALSE(terminal_.KeysLeft());
  EXPECT_EQ(Tree(), before);
  ExpectPromptBlanked();
}

}  // namespace
}  // namespace tvr
