// Keys pressed in a real tmux, as the real terminal backend decodes them. The
// test starts a private tmux server that runs this same test binary as a
// driver: it opens the terminal, writes every key it reads to a file and ends
// on Ctrl-Q. The test sends keys with send-keys and compares the file.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/headless_terminal.h"
#include "platform/real_terminal.h"

namespace tvr {
namespace {

constexpr char kDriverEnv[] = "TVR_KEY_DRIVER_OUT";
constexpr std::uint8_t kCtrlQ = 17;

// Driver side: report keys until Ctrl-Q.
void RunDriver(const std::string& path) {
  std::string error;
  auto terminal = OpenRealTerminal(&error);
  std::ofstream out(path);
  if (!terminal) {
    out << "error " << error << "\n";
    return;
  }
  terminal->Present(CellGrid{}, CursorState{});
  out << "ready" << std::endl;
  for (;;) {
    const auto key = terminal->WaitKey(100);
    if (!key) continue;
    if (*key == PcKey::Char(kCtrlQ)) break;
    out << int(key->ch) << ' ' << int(key->scan) << std::endl;
  }
}

std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Polls the driver's file until it has `count` lines or time runs out.
std::vector<std::string> WaitForLines(const std::string& path, std::size_t count) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  std::vector<std::string> lines = Lines(path);
  while (lines.size() < count && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    lines = Lines(path);
  }
  return lines;
}

std::string Describe(PcKey key) { return std::to_string(key.ch) + " " + std::to_string(key.scan); }

struct Press {
  const char* tmuxKeys;  // arguments of send-keys
  const char* expected;  // key names as in key scripts; one per key sent
};

// Esc goes alone: anything right behind it would make it an Alt prefix.
const Press kPresses[] = {
    {"F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12",
     "F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12"},
    {"S-F1 S-F2 S-F5 S-F10 S-F12", "S-F1 S-F2 S-F5 S-F10 S-F12"},
    {"C-F1 C-F3 C-F4 C-F5 C-F6 C-F12", "C-F1 C-F3 C-F4 C-F5 C-F6 C-F12"},
    {"M-F1 M-F2 M-F10", "A-F1 A-F2 A-F10"},
    {"Up Down Left Right Home End PPage NPage IC DC",
     "Up Down Left Right Home End PgUp PgDn Ins Del"},
    {"C-Left C-Right C-Home C-End C-PPage C-NPage",
     "C-Left C-Right C-Home C-End C-PgUp C-PgDn"},
    {"BTab Tab Enter BSpace C-y", "S-Tab Tab Enter BS C-Y"},
    {"M-a M-x M-i M-o M-j", "A-a A-x A-i A-o A-j"},
    {"-l aé░", "a \xC3\xA9 \xE2\x96\x91"},
    {"Escape", "Esc"},
    {"a", "a"},
};

// Expected keys of one press; "é" and "░" are written as UTF-8 above.
std::vector<std::string> ExpectedKeys(const char* names) {
  std::vector<std::string> keys;
  std::istringstream words(names);
  for (std::string word; words >> word;) {
    if (word == "\xC3\xA9") {
      keys.push_back(Describe(PcKey::Char(0x82)));
    } else if (word == "\xE2\x96\x91") {
      keys.push_back(Describe(PcKey::Char(0xB0)));
    } else if (word.size() == 1) {
      keys.push_back(Describe(PcKey::Char(static_cast<std::uint8_t>(word[0]))));
    } else {
      const auto key = KeyFromName(word);
      EXPECT_TRUE(key) << word;
      if (key) keys.push_back(Describe(*key));
    }
  }
  return keys;
}

class TmuxKeys : public ::testing::TestWithParam<const char*> {};

TEST_P(TmuxKeys, KeysArriveAsPcKeys) {
  if (const char* out = std::getenv(kDriverEnv)) {
    RunDriver(out);
    return;
  }
  if (std::system("tmux -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";

  char dir[] = "/tmp/tvr-keys-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string file = std::string(dir) + "/keys";
  const std::string server = "tvr-keys-" + std::to_string(getpid());
  const std::string tmux = "LC_ALL=C.UTF-8 tmux -L " + server + " -f /dev/null ";
  char self[4096] = {};
  ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
  const std::string filter = std::string("--gtest_filter=*TmuxKeys.") +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name();
  const std::string driver = "env LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=" + std::string(GetParam()) +
                             " " + kDriverEnv + "=" + file + " " + Quote(self) + " " +
                             Quote(filter);
  const std::string start = tmux + "start-server \\; set -g escape-time 0 \\; " +
                            "new-session -d -x 80 -y 25 -s keys " + Quote(driver);
  ASSERT_EQ(std::system(start.c_str()), 0) << start;

  std::vector<std::string> lines = WaitForLines(file, 1);
  ASSERT_FALSE(lines.empty()) << "the driver did not start";
  ASSERT_EQ(lines[0], "ready");
  std::vector<std::string> expected{"ready"};
  for (const Press& press : kPresses) {
    for (const std::string& key : ExpectedKeys(press.expected)) expected.push_back(key);
    const std::string send = tmux + "send-keys -t keys " + press.tmuxKeys;
    ASSERT_EQ(std::system(send.c_str()), 0) << send;
    lines = WaitForLines(file, expected.size());
  }
  std::system((tmux + "send-keys -t keys C-q").c_str());
  std::system((tmux + "kill-server 2>/dev/null").c_str());

  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 1; i < expected.size(); ++i) {
    EXPECT_EQ(lines[i], expected[i]) << "key " << i << " under TERM=" << GetParam();
  }
  std::remove(file.c_str());
  rmdir(dir);
}

INSTANTIATE_TEST_SUITE_P(Terms, TmuxKeys,
                         ::testing::Values("tmux-256color", "screen-256color"),
                         [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace tvr
