/*
 * Checks how DOS names turn into host paths, how directories and files are found and created
 * through them, and how drive settings and file names are parsed. The fixture builds a small tree
 * in a scratch directory and installs it as drive C with SetDriveMap, which the path functions
 * then consult without being handed a map. The last two tests work on strings or a map of their
 * own and need no fixture.
 */
#include "platform/dos_path.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "support/scratch_dir.h"

namespace tvr {
namespace {

using testing::ScratchDir;

class DosPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::mkdir((root_ + "/c").c_str(), 0777);
    ::mkdir((root_ + "/c/Tvr").c_str(), 0777);
    ::mkdir((root_ + "/c/Tvr/outbound").c_str(), 0777);
    // Lower case here and mixed case in "Tvr" mean that upper-case DOS names are found only if the
    // lookup ignores case.
    std::ofstream(root_ + "/c/Tvr/tovrin1.cfg") << "x";
    DriveMap map;
    map['C'] = root_ + "/c";
    SetDriveMap(map);
  }
  // The installed map would outlast the fixture and leave drive C pointing into this test's
  // scratch directory.
  void TearDown() override { SetDriveMap({}); }

  ScratchDir scratch_{"dospath"};
  // Initialised from scratch_, so it must stay declared after it.
  const std::string root_ = scratch_.path();
};

TEST_F(DosPathTest, NamesBecomeHostPaths) {
  struct Case {
    std::string dos;
    std::string host;  // relative to root_, or absolute when it starts with "="
  };
  // "C:TVR" without a backslash is taken from the root of the drive, just like "C:\TVR".
  const Case cases[] = {
      {"C:\\TVR\\TOVRIN1.CFG", "/c/Tvr/tovrin1.cfg"},  // every component found whatever its case
      {"c:/tvr/Outbound/", "/c/Tvr/outbound"},
      {"C:\\TVR\\NEW\\FILE.TXT", "/c/Tvr/NEW/FILE.TXT"},  // missing parts keep the case written
      {"C:\\", "/c"},
      {"C:", "/c"},
      {"C:TVR", "/c/Tvr"},
      {"/etc/hostname", "=/etc/hostname"},  // host absolute paths are taken as they are
      {"sub\\file", "=sub/file"},
      {".\\", "=."},
  };
  for (const auto& c : cases) {
    const auto host = HostPath(c.dos);
    ASSERT_TRUE(host.has_value()) << c.dos;
    // A leading "=" is dropped and the rest compared as it stands; other rows get root_ in front.
    const std::string expected = c.host[0] == '=' ? c.host.substr(1) : root_ + c.host;
    EXPECT_EQ(*host, expected) << c.dos;
  }
}

TEST_F(DosPathTest, UnmappedDriveIsNotThere) {
  EXPECT_FALSE(HostPath("D:\\FILE").has_value());
  EXPECT_FALSE(DosDirectoryExists("D:\\"));
  EXPECT_FALSE(DosMakeDirectory("D:\\NEW"));
}

TEST_F(DosPathTest, ExistenceAndCreation) {
  EXPECT_TRUE(DosDirectoryExists("C:\\TVR\\OUTBOUND"));
  EXPECT_FALSE(DosDirectoryExists("C:\\TVR\\TOVRIN1.CFG"));
  EXPECT_TRUE(DosFileExists("c:\\tvr\\TOVRIN1.CFG"));
  // The parent is found as "Tvr" despite the upper case, and the next line finds the new directory
  // in lower case.
  EXPECT_TRUE(DosMakeDirectory("C:\\TVR\\INBOUND"));
  EXPECT_TRUE(DosDirectoryExists("C:\\TVR\\inbound"));
  EXPECT_FALSE(DosMakeDirectory("C:\\X\\Y"));  // one level at a time
}

TEST(DriveSettingTest, ParsesLetterEqualsPathParts) {
  DriveMap map;
  // Blanks around the letter and the path are dropped, and the empty part after the last ';' is no
  // error.
  EXPECT_TRUE(AddDrivesFromSetting(map, "C=/srv/c; d = /mnt/d ;"));
  EXPECT_EQ(map['C'], "/srv/c");
  EXPECT_EQ(map['D'], "/mnt/d");
  // A bad part makes the result false but does not stop the parsing: "CC" and the empty path of E
  // are refused, F is still added.
  EXPECT_FALSE(AddDrivesFromSetting(map, "CC=/x;E=;F=/f"));
  EXPECT_EQ(map['F'], "/f");
  // Uses count() because map['E'] would itself create the entry.
  EXPECT_EQ(map.count('E'), 0U);
  // A later setting replaces the path of a drive that is already mapped.
  EXPECT_TRUE(AddDrivesFromSetting(map, "C=/other"));
  EXPECT_EQ(map['C'], "/other");
}

TEST(DosNames, ExtensionsAndSwitches) {
  struct Case {
    const char* name;
    const char* withBak;  // nullptr: not a file name
    const char* withoutSwitches;
  };
  // A dot in a directory name is not an extension, so C:\TVR.1\MAIN gains ".BAK" at its end. A
  // slash starts a switch only after a blank: "View.exe /a" is cut, while "/my dir/x" stays whole.
  const Case cases[] = {
      {"C:\\TVR\\TOVRIN1.CFG", "C:\\TVR\\TOVRIN1.BAK", "C:\\TVR\\TOVRIN1.CFG"},
      {"/srv/fido.d/tovrin", "/srv/fido.d/tovrin.BAK", "/srv/fido.d/tovrin"},
      {"C:\\TVR.1\\MAIN", "C:\\TVR.1\\MAIN.BAK", "C:\\TVR.1\\MAIN"},
      {"View.exe /a", nullptr, "View.exe"},  // commands have no extension to change
      {"C:\\TOOLS\\VIEW.EXE /A /B", nullptr, "C:\\TOOLS\\VIEW.EXE"},
      {"/srv/fido/log/tvr.log", "/srv/fido/log/tvr.BAK", "/srv/fido/log/tvr.log"},
      {"/my dir/x", "/my dir/x.BAK", "/my dir/x"},
  };
  for (const Case& c : cases) {
    if (c.withBak != nullptr) {
      EXPECT_EQ(WithExtension(c.name, "BAK"), c.withBak) << c.name;
    }
    EXPECT_EQ(WithoutSwitches(c.name), c.withoutSwitches) << c.name;
  }
}

}  // namespace
}  // namespace tvr
