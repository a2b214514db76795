// The Edit menu as a user drives it: the mailer's text files named in the
// configuration, or a typed name, handed to the external editor. A recorder
// script stands in for the editor and writes down the arguments it got, so
// that the file name is seen to arrive as one argument, exactly.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "support/argument_recorder.h"
#include "support/scenario_test.h"
#include "support/scoped_env.h"
#include "support/screen_text.h"
#include "tools/external_editor.h"

namespace tvr {
namespace {

using testing::Argv;
using testing::RecordedRuns;
using testing::Repeat;
using testing::ScenarioTest;
using testing::ScopedEnv;
using testing::Text;
using testing::WriteRecorder;

// Keys that choose Edit menu item n from the first screen.
std::string EditItem(int n) { return "<Left>" + Repeat("<Down>", n - 1) + "<Enter>"; }

// The editor is a recorder that writes down the arguments of each run.
class EditMenuTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ResetLastFreeFileName();
    editor_ = h_.Path("editor.sh");
    WriteRecorder(editor_, h_.Path("argv.out"));
  }

  // The arguments of every run of the editor, in order.
  std::vector<Argv> EditorRuns() const {
    return RecordedRuns(h_.ReadFile("argv.out").value_or(""));
  }

  // Whether some frame shown showed text at (x, y) (messages that stay for a
  // while without waiting for a key).
  bool Showed(int x, int y, const std::string& text) {
    for (const CellGrid& frame : h_.terminal().Frames()) {
      if (Text(frame, x, y, static_cast<int>(text.size())) == text) return true;
    }
    return false;
  }

  ScopedEnv comspec_{"COMSPEC", std::nullopt};
  ScopedEnv shell_{"SHELL", "/bin/sh"};
  std::string editor_;
};

TEST_F(EditMenuTest, NamedFilesReachTheEditorAsHostPathsWithoutTheirComment) {
  ::mkdir(h_.Path("f").c_str(), 0755);
  ::mkdir(h_.Path("f/mailer").c_str(), 0755);
  h_.WriteFile("translat.cod", "");
  h_.SetEnv("TVRDRIVES", "F=" + h_.Path("f"));
  h_.SetEnv("TVREDIT", editor_);
  struct Case {
    int item;
    std::string line;
    std::string argument;
  };
  const Case cases[] = {
      {1, "TranslatFile TRANSLAT.COD", "translat.cod"},  // found whatever its case
      {2, "CostDatFile cost.tbl", "cost.tbl"},
      {4, "RequestFooter F:\\MAILER\\REQ.FOT ; footer", h_.Path("f/mailer/REQ.FOT")},
      {7, "InEventBanner INEVENT.BBS   ", "INEVENT.BBS"},
      {6, "BBSBanner -banner", "./-banner"},  // never taken for an option
  };
  for (const Case& c : cases) {
    std::remove(h_.Path("argv.out").c_str());
    Run(c.line + "\r\n", EditItem(c.item) + "<snap><Esc>");
    EXPECT_EQ(EditorRuns(), std::vector<Argv>{{c.argument}}) << c.line;
    EXPECT_EQ(h_.terminal().Suspends(), 1) << c.line;
    EXPECT_EQ(h_.terminal().Resumes(), 1) << c.line;
    EXPECT_EQ(Snap().at(58, 1 + c.item).attr, 0x20) << "back in the menu on its item";
  }
}

TEST_F(EditMenuTest, AnEmptySettingDoesNothing) {
  for (const bool withEditor : {true, false}) {
    if (withEditor) {
      h_.SetEnv("TVREDIT", editor_);
    } else {
      h_.UnsetEnv("TVREDIT");
    }
    Run("CostDatFile cost.tbl\r\n", "<Left><snap><Enter><snap><Esc>");
    EXPECT_TRUE(Snap(0).cells == Snap(1).cells) << withEditor;
    EXPECT_EQ(h_.terminal().Suspends(), 0);
    EXPECT_TRUE(EditorRuns().empty());
  }
}

TEST_F(EditMenuTest, WithoutTvreditTheEditorIsVisualThenEditor) {
  const std::string other = h_.Path("other.sh");
  WriteRecorder(other, h_.Path("other.out"));
  struct Case {
    const char* variable;            // the one that names the recorder
    std::vector<const char*> others;  // set to another editor, which must not run
  };
  const Case cases[] = {
      {"TVREDIT", {"VISUAL", "EDITOR"}},
      {"VISUAL", {"EDITOR"}},
      {"EDITOR", {}},
  };
  for (const Case& c : cases) {
    for (const char* name : {"TVREDIT", "VISUAL", "EDITOR"}) h_.UnsetEnv(name);
    h_.SetEnv(c.variable, editor_);
    for (const char* name : c.others) h_.SetEnv(name, other);
    std::remove(h_.Path("argv.out").c_str());
    Run("CostDatFile cost.tbl\r\n", EditItem(2) + "<Esc>");
    EXPECT_EQ(EditorRuns(), std::vector<Argv>{{"cost.tbl"}}) << c.variable;
    EXPECT_FALSE(h_.Exists("other.out")) << c.variable;
  }
}

TEST_F(EditMenuTest, WithoutAnEditorABoxExplainsTheSetting) {
  for (const char* editor : {static_cast<const char*>(nullptr), "   "}) {
    h_.UnsetEnv("VISUAL");
    h_.UnsetEnv("EDITOR");
    if (editor != nullptr) {
      h_.SetEnv("TVREDIT", editor);
    } else {
      h_.UnsetEnv("TVREDIT");
    }
    Run("CostDatFile COST.TBL ; costs\r\n", "<Left><Down><snap><Enter><snap>x<snap><Esc>");
    const CellGrid& g = Snap(1);
    EXPECT_EQ(g.at(10, 4).ch, 0xC9);
    EXPECT_EQ(g.at(71, 10).ch, 0xBC);
    EXPECT_EQ(g.at(40, 11).attr, Snap(0).at(40, 11).attr) << "a flat box has no shadow";
    EXPECT_EQ(Text(g, 71 - 10, 4, 10), "\xB5" "COST.TBL\xC6");
    EXPECT_EQ(g.at(62, 4).attr, 0x3F);
    EXPECT_EQ(Text(g, 22, 5, 44), "'TVREDIT' not defined in environment or cfg!");
    EXPECT_EQ(g.at(22, 5).attr, 0x70);
    EXPECT_EQ(Text(g, 15, 7, 55), "This variable contains full path to an external editor.");
    EXPECT_EQ(Text(g, 30, 9, 23), "Press almost any key...");
    EXPECT_TRUE(Snap(0).cells == Snap(2).cells) << "the key closes the box";
    EXPECT_EQ(h_.terminal().Suspends(), 0);
  }
}

TEST_F(EditMenuTest, ATypedNameReachesTheEditorAsOneArgumentWhateverItHolds) {
  const std::string names[] = {
      "my file.txt", "it's \"quoted\".txt", "a;b.txt", "$(touch pwned).txt",
      "`touch pwned`.txt", "x > y.txt", "*.txt",
  };
  const std::string editors[] = {editor_, editor_ + " -n", "FOO=1 " + editor_};
  for (const std::string& editor : editors) {
    h_.SetEnv("TVREDIT", editor);
    for (const std::string& name : names) {
      ResetLastFreeFileName();
      std::remove(h_.Path("argv.out").c_str());
      Run("", EditItem(8) + name + "<Enter><Esc>");
      Argv expected;
      if (editor.ends_with(" -n")) expected.push_back("-n");
      expected.push_back(name);
      EXPECT_EQ(EditorRuns(), std::vector<Argv>{expected}) << editor << " / " << name;
    }
  }
  EXPECT_FALSE(h_.Exists("pwned"));
  EXPECT_FALSE(h_.Exists("y.txt"));
}

TEST_F(EditMenuTest, TheTypedNameIsOfferedAgainAndOnlyEnterEdits) {
  h_.SetEnv("TVREDIT", editor_);
  Run("", EditItem(8) + "<snap>first.txt<Enter>"
                        "<Enter><snap><End>2<Esc>"  // Esc keeps the name as it was
                        "<Enter><snap><Esc><Esc>");
  const CellGrid& empty = Snap(0);
  EXPECT_EQ(empty.at(3, 6).ch, 0xC9);
  EXPECT_EQ(empty.at(75, 8).ch, 0xBC);
  EXPECT_EQ(Text(empty, 75 - 10, 6, 10), "\xB5" "Filename\xC6");
  EXPECT_EQ(Text(empty, 5, 7, 69), std::string(69, ' '));
  EXPECT_EQ(Text(Snap(1), 5, 7, 10), "first.txt ");
  EXPECT_EQ(Text(Snap(2), 5, 7, 10), "first.txt ");
  EXPECT_EQ(EditorRuns(), std::vector<Argv>{{"first.txt"}});
}

TEST_F(EditMenuTest, FailuresAreReportedInTheShellBox) {
  h_.WriteFile("fails.sh", "#!/bin/sh\nexit 3\n");
  ::chmod(h_.Path("fails.sh").c_str(), 0755);
  struct Case {
    std::string editor;
    std::string name;
    std::string message;
    int suspends;
  };
  const Case cases[] = {
      {h_.Path("fails.sh"), "a.txt", "Dos-Exitcode returned : 3", 1},
      {h_.Path("missing/editor"), "a.txt", "Program to execute not found.", 1},
      {editor_, "X:\\NOWHERE.TXT", "Invalid Drive", 0},  // drive X is not mapped
  };
  for (const Case& c : cases) {
    h_.SetEnv("TVREDIT", c.editor);
    ResetLastFreeFileName();
    Run("", EditItem(8) + c.name + "<Enter><Esc>");
    EXPECT_TRUE(Showed(7, 16, c.message)) << c.message;
    EXPECT_EQ(h_.terminal().PausedMs(), 2000) << c.message;
    EXPECT_EQ(h_.terminal().Suspends(), c.suspends) << c.message;
  }
  EXPECT_TRUE(EditorRuns().empty());
}

}  // namespace
}  // namespace tvr
