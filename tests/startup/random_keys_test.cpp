// The whole program under random typing: from the demo configuration, seeded
// random key scripts go through menus, forms and lists. Whatever is typed,
// the program never fails, every session ends with its files settled, and a
// saved configuration reads back to what was written.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "config/writer_test_support.h"
#include "support/program_harness.h"
#include "support/demo_file.h"

namespace tvr {
namespace {

using testing::ProgramHarness;

std::string DemoConfig() { return testing::DemoFile("TOVRIN1.CFG"); }

// Keys a user presses, weighted towards moving and choosing. Alt-O and Alt-J
// are left out: they would start an interactive shell.
const std::vector<std::string>& KeyAlphabet() {
  static const std::vector<std::string> keys = {
      "<Enter>", "<Enter>", "<Enter>", "<Esc>", "<Esc>", "<Up>", "<Down>", "<Down>", "<Left>",
      "<Right>", "<Right>", "<PgUp>", "<PgDn>", "<Home>", "<End>", "<Ins>", "<Del>", "<BS>",
      "<Tab>", "<Space>", "<C-Y>", "<C-Left>", "<C-Right>", "<C-Home>", "<C-End>", "<F1>",
      "<F2>", "<F3>", "<F4>", "<F10>", "<S-F1>", "<C-F3>", "<A-F2>", "<A-I>", "a", "Z", "7",
      "0", "-", ":", "/", "\\", ",", ";", "y", "n", "e", "E", "@", ".",
  };
  return keys;
}

std::string RandomScript(std::mt19937& random, int length) {
  std::uniform_int_distribution<std::size_t> pick(0, KeyAlphabet().size() - 1);
  std::string script;
  for (int i = 0; i < length; ++i) script += KeyAlphabet()[pick(random)];
  return script;
}

TEST(RandomKeys, NothingFailsAndEverySessionEndsSettled) {
  const std::string demo = DemoConfig();
  ASSERT_FALSE(demo.empty());
  std::mt19937 random(20261220);
  for (int run = 0; run < 150; ++run) {
    ProgramHarness h;
    h.SetEnv("TVR", h.dir());
    h.WriteFile("TOVRIN1.CFG", demo);
    // Random keys, then a way out that ends most runs with a save: Esc leaves
    // editors, forms and lists, and y answers the question at the menu bar.
    std::string script = RandomScript(random, 400);
    for (int i = 0; i < 15; ++i) script += "<Esc>y";
    SCOPED_TRACE("run " + std::to_string(run) + ": " + script);

    const auto result = h.Run({}, script);

    // However it ended, no temporary file is left behind.
    EXPECT_FALSE(h.Exists("TOVRIN1.CF~"));
    if (!result.inputEnded) {
      EXPECT_EQ(result.exit.code, 0);
    }
    // Whatever the file holds now means the same after any number of further
    // saves: reading what a save of it writes gives the same settings. (The
    // bytes may still differ once: leading blanks typed into a text are
    // written, and the mailer, like the reader, skips them.)
    const std::string file = h.ReadFile("TOVRIN1.CFG").value_or("");
    if (file == demo) continue;
    ConfigRecord saved = writer_test::ReadRecord(file);
    const std::string again = writer_test::Write(saved);
    const ConfigRecord reread = writer_test::ReadRecord(again);
    // A port above 16 (the port field takes two digits) reads as 0, which is
    // unset and not written, so it reads back as the start value.
    if (saved.ComPort == 0) saved.ComPort = -1;
    EXPECT_TRUE(reread == saved);
    EXPECT_EQ(writer_test::Write(reread), again);
  }
}

}  // namespace
}  // namespace tvr
