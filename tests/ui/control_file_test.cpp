/*
 * Checks how control files named by DOS paths are read, created and replaced, and how a failure is
 * reported. The fixture maps drive C to a scratch directory, so results can be checked on the host
 * file system as well. A failing call shows a box and waits for a key, so the tests queue their
 * keys before the call; the snap mark in a script records the screen at that moment, and BoxText
 * reads the box from the newest record.
 */
#include "ui/control_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/dos_path.h"
#include "platform/headless_terminal.h"
#include "support/scratch_dir.h"
#include "support/screen_text.h"
#include "ui/global_keys.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {
namespace {

using testing::ScratchDir;
using testing::Text;

// Reads around the code under test, in binary mode so that CR LF is compared byte for byte. A
// missing file gives "" just as an empty one does.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class ControlFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitScreen(terminal_);
    SelectPalette(false);
    SetGlobalKeyActions({});
    SetDriveMap({{'C', dir_}});
  }
  // The drive map is held outside the fixture and would go on naming this test's directory.
  void TearDown() override { SetDriveMap({}); }

  // The rows of the box shown while the last call waited for its key, or ""
  // when it showed none.
  std::string BoxText() {
    // An unchanged snapshot count means no new box was recorded. Reading a box marks it as seen,
    // so a second call gives ""; callers keep the text when they need it twice.
    if (terminal_.Snapshots().size() == seen_) return "";
    seen_ = terminal_.Snapshots().size();
    const CellGrid& shown = terminal_.Snapshots().back();
    std::string text;
    for (int y = 9; y <= 15; ++y) text += Text(shown, 2, y, 77) + "\n";
    return text;
  }

  ScratchDir scratch_{"control"};
  // Initialised from scratch_, which must therefore be declared first.
  const std::string dir_ = scratch_.path();
  HeadlessTerminal terminal_;
  std::size_t seen_ = 0;
};

TEST_F(ControlFileTest, ReadsAnExistingFileAndCreatesAMissingOneEmpty) {
  std::ofstream(dir_ + "/TOVRIN1.EVT") << "E1 ALL\r\n";
  std::string bytes;
  // The name is asked for in lower case while the file on disk is in upper case, so the lookup has
  // to ignore case.
  EXPECT_EQ(ReadControlFile("C:\\tovrin1.evt", bytes), ControlFileRead::kRead);
  EXPECT_EQ(bytes, "E1 ALL\r\n");

  EXPECT_EQ(ReadControlFile("C:\\NEW.CFG", bytes), ControlFileRead::kCreated);
  // The buffer still held the first file's bytes, so this shows that the call empties it.
  EXPECT_EQ(bytes, "");
  EXPECT_EQ(::access((dir_ + "/NEW.CFG").c_str(), F_OK), 0);
  EXPECT_EQ(BoxText(), "");
}

TEST_F(ControlFileTest, WhatCannotBeReadIsReportedAndNothingIsCreated) {
  ::mkdir((dir_ + "/ADIR").c_str(), 0755);
  ::mkfifo((dir_ + "/PIPE").c_str(), 0644);
  const struct {
    std::string name;
    std::string reason;
  } cases[] = {
      {"C:\\ADIR", "It is a directory"},
      {"C:\\PIPE", "Not a regular file"},  // never waits for a writer
      {"Q:\\TVR\\ROUTE.CFG", "The drive is not mapped"},
      {"C:\\NODIR\\TVRNODE.CFG", "No such file or directory"},
  };
  for (const auto& c : cases) {
    terminal_.Type("<snap><Esc>");
    // Preset, to show that a failed read clears the buffer too.
    std::string bytes = "old";
    EXPECT_EQ(ReadControlFile(c.name, bytes), ControlFileRead::kFailed) << c.name;
    EXPECT_EQ(bytes, "");
    const std::string box = BoxText();
    EXPECT_NE(box.find("Filename : " + c.name), std::string::npos) << box;
    EXPECT_NE(box.find("Reason   : " + c.reason), std::string::npos) << box;
  }
  // A missing file is created, but a missing directory on its path is not.
  EXPECT_NE(::access((dir_ + "/NODIR").c_str(), F_OK), 0);
}

TEST_F(ControlFileTest, SaveReplacesTheFileOrReportsWhyItCouldNot) {
  std::ofstream(dir_ + "/PHONE.CFG") << "old\r\n";
  ::chmod((dir_ + "/PHONE.CFG").c_str(), 0640);
  EXPECT_TRUE(SaveControlFile("C:\\PHONE.CFG", "new\r\n"));
  EXPECT_EQ(Slurp(dir_ + "/PHONE.CFG"), "new\r\n");
  struct stat st{};
  ::stat((dir_ + "/PHONE.CFG").c_str(), &st);
  // The mode set above, 0640, must survive the replacement.
  EXPECT_EQ(st.st_mode & 0777, 0640U);
  EXPECT_EQ(BoxText(), "");

  // Permission bits do not stop root, so the failing half cannot be provoked there. The first half
  // has already run by then.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into any directory";
  ::chmod(dir_.c_str(), 0555);
  // The file itself stays writable for its owner; it is the directory without write permission
  // that makes the save fail.
  terminal_.Type("<snap><Enter>");
  EXPECT_FALSE(SaveControlFile("C:\\PHONE.CFG", "newer\r\n"));
  ::chmod(dir_.c_str(), 0755);
  EXPECT_EQ(Slurp(dir_ + "/PHONE.CFG"), "new\r\n");
  const std::string box = BoxText();
  EXPECT_NE(box.find("Unable to save File."), std::string::npos) << box;
  EXPECT_NE(box.find("Permission denied"), std::string::npos) << box;
}

TEST_F(ControlFileTest, ADeviceIsNeverReplacedByARegularFile) {
  std::string bytes;
  terminal_.Type("<snap><Esc>");
  EXPECT_EQ(ReadControlFile("/dev/null", bytes), ControlFileRead::kFailed);
  terminal_.Type("<snap><Esc>");
  EXPECT_FALSE(SaveControlFile("/dev/null", "x"));
  // Both calls queued a snapshot and BoxText takes the newest, so this is the box of the save.
  EXPECT_NE(BoxText().find("Not a regular file"), std::string::npos);
  struct stat st{};
  ::stat("/dev/null", &st);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

}  // namespace
}  // namespace tvr
