// Every step of a replacement failed with every error a disk can give, and
// a process killed at every step: the target is always the old or the new
// file byte for byte, a failure always says what failed and why, and a
// failure leaves no temporary file behind.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/file_replace.h"
#include "support/scratch_dir.h"

namespace tvr {
namespace {

using testing::ScratchDir;

constexpr std::string_view kOld = "old contents\r\n";
const std::string kNew = std::string(100000, 'n') + "\r\n";  // more than one write may take

enum class Step { kWrite, kPermissions, kFlush, kClose, kRename, kOpenDirectory, kFlushDirectory };

struct StepName {
  Step step;
  const char* name;
  bool afterRename;
};
constexpr StepName kSteps[] = {
    {Step::kWrite, "write", false},
    {Step::kPermissions, "permissions", false},
    {Step::kFlush, "flush", false},
    {Step::kClose, "close", false},
    {Step::kRename, "rename", false},
    {Step::kOpenDirectory, "open directory", true},
    {Step::kFlushDirectory, "flush directory", true},
};
constexpr int kErrors[] = {ENOSPC, EACCES, EROFS, EIO};

// The system's calls, with one step made to fail (or to kill the process).
class FaultyCalls {
 public:
  FaultyCalls(Step step, int error, bool kill) : step_(step), error_(error), kill_(kill) {
    const ReplaceSystemCalls& real = CurrentReplaceSystemCalls();
    real_ = real;
    calls_ = real;
    calls_.write = [this](int fd, const void* data, std::size_t size) -> ssize_t {
      if (Hit(Step::kWrite)) return -1;
      // Half of what is asked, so that a failure can come after a first part.
      return real_.write(fd, data, size > 1 ? size / 2 : size);
    };
    calls_.fchmod = [this](int fd, mode_t mode) {
      return Hit(Step::kPermissions) ? -1 : real_.fchmod(fd, mode);
    };
    calls_.fsync = [this](int fd) {
      const Step step = fd == directoryFd_ ? Step::kFlushDirectory : Step::kFlush;
      return Hit(step) ? -1 : real_.fsync(fd);
    };
    calls_.close = [this](int fd) {
      if (fd != directoryFd_ && Hit(Step::kClose)) {
        real_.close(fd);  // a failing close still releases the descriptor
        return -1;
      }
      return real_.close(fd);
    };
    calls_.rename = [this](const char* from, const char* to) {
      return Hit(Step::kRename) ? -1 : real_.rename(from, to);
    };
    calls_.openDirectory = [this](const char* directory) {
      if (Hit(Step::kOpenDirectory)) return -1;
      directoryFd_ = real_.openDirectory(directory);
      return directoryFd_;
    };
    SetReplaceSystemCalls(&calls_);
  }
  ~FaultyCalls() { SetReplaceSystemCalls(nullptr); }

 private:
  bool Hit(Step step) {
    if (step != step_) return false;
    if (kill_) ::raise(SIGKILL);
    errno = error_;
    return true;
  }

  Step step_;
  int error_;
  bool kill_;
  int directoryFd_ = -1;
  ReplaceSystemCalls real_;
  ReplaceSystemCalls calls_;
};

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (const dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(d);
  }
  return names;
}

class FileReplaceFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override { std::ofstream(target_, std::ios::binary) << kOld; }

  ScratchDir scratch_{"faults"};
  const std::string target_ = scratch_.path() + "/TOVRIN1.EVT";
};

TEST_F(FileReplaceFaultsTest, EveryFailedStepIsReportedWithItsReasonAndLeavesNothingBehind) {
  for (const StepName& step : kSteps) {
    for (const int error : kErrors) {
      SCOPED_TRACE(std::string(step.name) + " fails with " + std::strerror(error));
      std::ofstream(target_, std::ios::binary | std::ios::trunc) << kOld;
      ReplaceResult result;
      {
        const FaultyCalls faults(step.step, error, false);
        result = ReplaceFile(target_, kNew);
      }
      EXPECT_FALSE(result.ok);
      EXPECT_NE(result.error.find(std::strerror(error)), std::string::npos) << result.error;
      EXPECT_EQ(result.replacedButUnsafe, step.afterRename);
      EXPECT_EQ(Slurp(target_), step.afterRename ? kNew : std::string(kOld));
      if (step.afterRename) {
        EXPECT_NE(result.error.find("may not be safe"), std::string::npos) << result.error;
      }
      EXPECT_EQ(Entries(scratch_.path()), std::vector<std::string>{"TOVRIN1.EVT"});
    }
  }
}

TEST_F(FileReplaceFaultsTest, TheSessionTemporaryFileFailsTheSameWay) {
  // The main configuration's own temporary file: the caller keeps and later
  // removes it, the target stays as it was.
  const std::string temporary = scratch_.path() + "/TOVRIN1.CF~";
  for (const StepName& step : kSteps) {
    if (step.step == Step::kClose) continue;  // the caller closes its own file
    for (const int error : kErrors) {
      SCOPED_TRACE(std::string(step.name) + " fails with " + std::strerror(error));
      std::ofstream(target_, std::ios::binary | std::ios::trunc) << kOld;
      const int fd = ::open(temporary.c_str(), O_RDWR | O_CREAT, 0666);
      ASSERT_GE(fd, 0);
      ReplaceResult result;
      {
        const FaultyCalls faults(step.step, error, false);
        result = ReplaceFileWith(fd, temporary, target_, kNew);
      }
      ::close(fd);
      ::unlink(temporary.c_str());
      EXPECT_FALSE(result.ok);
      EXPECT_NE(result.error.find(std::strerror(error)), std::string::npos) << result.error;
      EXPECT_EQ(result.replacedButUnsafe, step.afterRename);
      EXPECT_EQ(Slurp(target_), step.afterRename ? kNew : std::string(kOld));
    }
  }
}

TEST_F(FileReplaceFaultsTest, AProcessKilledAtAnyStepLeavesTheOldOrTheNewFileWhole) {
  for (const StepName& step : kSteps) {
    SCOPED_TRACE(step.name);
    std::ofstream(target_, std::ios::binary | std::ios::trunc) << kOld;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const FaultyCalls faults(step.step, 0, true);
      ReplaceFile(target_, kNew);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const std::string now = Slurp(target_);
    EXPECT_TRUE(now == kOld || now == kNew) << now.size() << " bytes";
    EXPECT_EQ(now == kNew, step.afterRename);
  }
}

}  // namespace
}  // namespace tvr
