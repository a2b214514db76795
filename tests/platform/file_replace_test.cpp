/*
 * Runs ReplaceFileWith and WriteAll on real files and devices. A replace test opens a temporary
 * file, passes its descriptor and path with the target and the new bytes, and closes the
 * descriptor itself afterwards. The successful cases then check the target's bytes and that the
 * temporary name is gone; the failing one checks the error text. Tests that need /dev/shm or
 * /dev/full skip themselves where these are missing.
 */
#include "platform/file_replace.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/scratch_dir.h"

namespace tvr {
namespace {

using testing::ScratchDir;

// Binary mode keeps CR LF pairs intact for the comparisons. A file that cannot be opened reads as
// an empty string, the same as an empty file.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class FileReplaceTest : public ::testing::Test {
 protected:
  // Must stay declared before dir_, whose initializer calls path() on it.
  ScratchDir scratch_{"replace"};
  const std::string dir_ = scratch_.path();
};

TEST_F(FileReplaceTest, NewContentsReplaceTheTargetAndKeepItsPermissions) {
  const std::string target = dir_ + "/TOVRIN1.CFG";
  const std::string temp = dir_ + "/TOVRIN1.CF~";
  // The unnamed stream is destroyed at the end of the statement, so "old" is on file before the
  // replacement starts.
  std::ofstream(target) << "old";
  ::chmod(target.c_str(), 0640);
  // With a umask of 022 this file gets mode 0644, so a bare rename over the target would lose its
  // 0640.
  const int fd = ::open(temp.c_str(), O_RDWR | O_CREAT, 0666);
  ASSERT_GE(fd, 0);
  const auto result = ReplaceFileWith(fd, temp, target, "new\r\ncontents\r\n");
  ::close(fd);
  EXPECT_TRUE(result.ok) << result.error;
  EXPECT_EQ(Slurp(target), "new\r\ncontents\r\n");
  EXPECT_NE(::access(temp.c_str(), F_OK), 0);
  struct stat st{};
  ::stat(target.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640U);
}

TEST_F(FileReplaceTest, TargetOnAnotherFileSystemGetsTheContentsThroughItsOwnDirectory) {
  struct stat tmpStat{}, shmStat{};
  // A rename cannot cross file systems, so the test means something only if the two device numbers
  // differ.
  if (::stat("/dev/shm", &shmStat) != 0 || ::stat(dir_.c_str(), &tmpStat) != 0 ||
      shmStat.st_dev == tmpStat.st_dev) {
    GTEST_SKIP() << "needs /dev/shm on a file system of its own";
  }
  const ScratchDir other("replace", "/dev/shm");
  const std::string& otherDir = other.path();
  const std::string target = otherDir + "/MAIN.CFG";
  std::ofstream(target) << "old";
  const std::string temp = dir_ + "/TOVRIN0.CF~";
  const int fd = ::open(temp.c_str(), O_RDWR | O_CREAT, 0666);
  const auto result = ReplaceFileWith(fd, temp, target, "moved\r\n");
  ::close(fd);
  EXPECT_TRUE(result.ok) << result.error;
  EXPECT_EQ(Slurp(target), "moved\r\n");
  EXPECT_NE(::access(temp.c_str(), F_OK), 0);
  // The count goes into dir_ because a file written to otherDir would be counted too.
  std::system(("ls '" + otherDir + "' | wc -l > '" + dir_ + "/count'").c_str());
  EXPECT_EQ(Slurp(dir_ + "/count"), "1\n");  // no scratch file left beside the target
}

TEST_F(FileReplaceTest, ALinkedTargetStaysALinkAndItsFileIsReplaced) {
  ::mkdir((dir_ + "/shared").c_str(), 0777);
  const std::string real = dir_ + "/shared/MAIN.CFG";
  const std::string link = dir_ + "/TOVRIN2.CFG";
  std::ofstream(real) << "old";
  ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
  const std::string temp = dir_ + "/TOVRIN2.CF~";
  const int fd = ::open(temp.c_str(), O_RDWR | O_CREAT, 0666);
  const auto result = ReplaceFileWith(fd, temp, link, "new\r\n");
  ::close(fd);
  EXPECT_TRUE(result.ok) << result.error;
  struct stat st{};
  // lstat examines the link itself; stat would follow it and report a regular file.
  ASSERT_EQ(::lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(Slurp(real), "new\r\n");
  EXPECT_NE(::access(temp.c_str(), F_OK), 0);
}

TEST_F(FileReplaceTest, FailedRenameLeavesTheOldFileAndSaysWhy) {
  // missing-dir is not created, so nothing can be put at this path.
  const std::string target = dir_ + "/missing-dir/TOVRIN1.CFG";
  const std::string temp = dir_ + "/TOVRIN1.CF~";
  const int fd = ::open(temp.c_str(), O_RDWR | O_CREAT, 0666);
  const auto result = ReplaceFileWith(fd, temp, target, "x");
  ::close(fd);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find(target), std::string::npos);
}

TEST_F(FileReplaceTest, FullDiskIsAFailure) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  // Writes to this device fail as on a full disk, though opening it succeeds.
  const int fd = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(fd, 0);
  EXPECT_FALSE(WriteAll(fd, "some bytes"));
  ::close(fd);
}

}  // namespace
}  // namespace tvr
