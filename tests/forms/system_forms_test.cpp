// The System menu's screens as a user drives them: each opened from the menu
// on a known configuration, its labels and values checked on screen, one
// field of each editor kind edited, and the saved file compared with what the
// writer makes of the edited settings.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/system_file_editor.h"
#include "support/expected_file.h"
#include "support/scenario_test.h"
#include "support/screen_text.h"

namespace tvr {
namespace {

using testing::ExpectedFile;
using testing::Repeat;
using testing::Row;
using testing::ScenarioTest;
using testing::Text;
using testing::TitleOf;

constexpr std::uint8_t kLabel = 0x70;        // Black on LightGray
constexpr std::uint8_t kHighlighted = 0x20;  // Black on Green
constexpr std::uint8_t kValue = 0x71;        // Blue on LightGray
constexpr std::uint8_t kLineBox = 0x1F;      // White on Blue

const std::string kTicker(70, 'T');  // longer than its 60 visible columns

const std::string kConfig =
    "Sysop Joe Sysop\r\n"
    "Site The Board\r\n"
    "MaxSpeed 33600\r\n"
    "Ticker " + kTicker + "\r\n"
    "TimeZone +60\r\n"
    "NetMail F:\\MAIL\\NETMAIL\r\n"
    "Include ONE.CFG\r\n"
    "PktViewer f:\\tools\\inspect.exe\r\n"
    "KeyF1 Mail,mail.bat\r\n"
    "KeyF2 ,cmd-only\r\n"
    "KeyF4 A very long menu title,and a long command\r\n"
    "KeySF1 shifted.exe\r\n"
    "MinDrvSpace D: 10000000\r\n"
    "KbdLock secret\r\n"
    "Environment Windows\r\n"
    "VideoMode 25\r\n";

// Keys that open item n of the System menu from the first screen.
std::string OpenItem(int n) { return "<Right>" + Repeat("<Down>", n - 1) + "<Enter>"; }

// Back in the menu: Esc asks whether to keep the changes, Y saves them.
constexpr const char* kSave = "<Esc>Y";

class SystemFormsTest : public ScenarioTest {
 protected:
  void SetUp() override { h_.WriteFile("TOVRIN1.CFG", kConfig); }

  // A box's title stands in its top border, ending two columns before the
  // top-right corner at x2.
  static bool HasTitle(const CellGrid& g, int x2, int y1, const std::string& title) {
    return TitleOf(g, x2, y1, title) == title;
  }
  static bool ScreenHolds(const CellGrid& g, const std::string& text) {
    for (int y = 0; y < kScreenRows; ++y) {
      if (Row(g, y).find(text) != std::string::npos) return true;
    }
    return false;
  }
  // Runs the keys, which must end the program with a save.
  void RunAndSave(const std::string& keys) {
    const auto run = h_.Run({}, keys);
    EXPECT_FALSE(run.inputEnded) << keys;
    EXPECT_EQ(run.exit.code, 0);
  }
};

TEST_F(SystemFormsTest, SiteInfoShowsAndEditsTheSiteInformation) {
  RunAndSave(OpenItem(2) + "<snap>"
             "<Enter><C-Y>Ann Other<Enter>"           // Sysop: a text
             "<Down><Down><Down><Enter><C-Y>28800<Enter>"  // MaxSpeed: a number
             "<Down><Down><Down><Enter><Enter>"       // Ticker visited: all 70 kept
             "<Esc><snap>" + kSave);
  const CellGrid& form = Snap(0);
  EXPECT_TRUE(HasTitle(form, 78, 4, "EMSI - SiteInfo"));
  const char* labels[] = {"Sysop      ", "Site       ", "Location   ",
                          "MaxSpeed   ", "Flags      ", "Phone      ",
                          "Ticker     ", "TimeZone   ", "InfoText..."};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(Text(form, 5, 5 + i, 11), labels[i]) << i;
  EXPECT_EQ(form.at(5, 5).attr, kHighlighted);
  EXPECT_EQ(form.at(5, 6).attr, kLabel);
  EXPECT_EQ(Text(form, 17, 5, 61), "Joe Sysop" + std::string(52, ' '));
  EXPECT_EQ(form.at(17, 5).attr, kValue);
  EXPECT_EQ(Text(form, 17, 7, 61), std::string(61, ' '));  // Location unset
  EXPECT_EQ(Text(form, 17, 8, 7), "33600  ");
  EXPECT_EQ(Text(form, 17, 11, 61), std::string(60, 'T') + " ");
  EXPECT_EQ(Text(form, 17, 12, 6), "+60   ");
  EXPECT_EQ(Text(form, 1, 24, 10), "Sysop Name");
  // The System pull-down stays in view behind the form, SiteInfo highlighted.
  EXPECT_EQ(Text(form, 17, 2, 12), "Address     ");
  EXPECT_EQ(form.at(17, 3).attr, kHighlighted);
  // Back in the menu after Esc, on the same item.
  EXPECT_EQ(Text(Snap(1), 17, 3, 12), "SiteInfo    ");
  EXPECT_EQ(Snap(1).at(17, 3).attr, kHighlighted);

  EXPECT_EQ(File(), ExpectedFile(kConfig, [](ConfigRecord& r) {
              r.Sysop = "Ann Other";
              r.MaxSpeed = 28800;
            }));
}

TEST_F(SystemFormsTest, InfoTextsEditFileNameAndPatternsApart) {
  const std::string longPatterns = "1:* 2:* " + std::string(80, '3');
  struct Case {
    std::string line;  // the setting in the file before
    std::string keys;  // in the sub-form
    std::function<void(ConfigRecord&)> edit;
  };
  const std::vector<Case> cases = {
      // New file name (upper case, its directory checked: answered N), a pattern added.
      {"KnownInfoText INFO\\KNOWN.TXT 2:*",
       "<Down><Enter><C-Y>info\\new.txt<Enter>N<snap><End> 1:*<Enter>",
       [](ConfigRecord& r) { r.KnownInfoText = "INFO\\NEW.TXT 2:* 1:*"; }},
      // Erasing the file name empties the setting, patterns and all.
      {"UnknownInfoText U.TXT 1:*", "<Enter><C-Y><Enter>",
       [](ConfigRecord& r) { r.UnknownInfoText = ""; }},
      // A file without patterns is stored with one blank behind it.
      {"", "<Enter>u.txt<Enter><Enter>", [](ConfigRecord& r) { r.UnknownInfoText = "U.TXT "; }},
      // The file name refuses a blank: the mailer would take its tail for a pattern.
      {"", "<Enter>my info.txt<Enter>2:*<Enter>",
       [](ConfigRecord& r) { r.UnknownInfoText = "MYINFO.TXT 2:*"; }},
      // Patterns longer than the editor's 49 columns survive a visit.
      {"ProtectInfoText P.TXT " + longPatterns, "<Down><Down><Enter><Enter><Enter>", {}},
      // Esc on the file name leaves the setting as it was.
      {"KnownInfoText K.TXT 2:*", "<Down><Enter><C-Y><Esc>", {}},
  };
  for (const Case& c : cases) {
    const std::string config = kConfig + c.line + "\r\n";
    h_.WriteFile("TOVRIN1.CFG", config);
    RunAndSave(OpenItem(2) + "<Up><Enter>" + c.keys + "<Esc><Esc>" + kSave);
    EXPECT_EQ(File(), ExpectedFile(config, [&c](ConfigRecord& r) {
                if (c.edit) c.edit(r);
              })) << c.line;
    if (!h_.terminal().Snapshots().empty()) {
      // While the patterns are edited the caption stands before them.
      const CellGrid& g = Snap(0);
      EXPECT_EQ(Text(g, 19, 13, 7), "AKAs : ");
      EXPECT_EQ(g.at(19, 13).attr, kLabel);
      EXPECT_EQ(Text(g, 26, 13, 3), "2:*");
    }
  }
}

TEST_F(SystemFormsTest, InfoTextSubFormLayoutAndTheEditKey) {
  // The external editor is a script that records the file it was given.
  h_.WriteFile("editor.sh", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> " + h_.Path("edited") + "\n");
  ::chmod(h_.Path("editor.sh").c_str(), 0755);
  h_.SetEnv("TVREDIT", h_.Path("editor.sh"));
  h_.SetEnv("TVRDRIVES", "F=" + h_.Path("f"));
  h_.WriteFile("TOVRIN1.CFG", kConfig + "KnownInfoText F:\\INFO.KNW 1:*\r\n");
  // E on the empty UnknownInfoText does nothing; on KnownInfoText it edits the file only.
  h_.Run({}, OpenItem(2) + "<Up><Enter><snap>e<Down>E<Esc><snap><Esc><Esc>");
  ASSERT_EQ(h_.terminal().Snapshots().size(), 2u);
  const CellGrid& g = Snap(0);
  EXPECT_TRUE(HasTitle(g, 76, 11, "InfoText. (Press 'E' to edit text)"));
  EXPECT_EQ(Text(g, 3, 12, 15), "UnknownInfoText");
  EXPECT_EQ(g.at(3, 12).attr, kHighlighted);
  EXPECT_EQ(Text(g, 3, 14, 15), "ProtectInfoText");
  EXPECT_EQ(Text(g, 19, 13, 56), "F:\\INFO.KNW 1:*" + std::string(41, ' '));
  EXPECT_EQ(g.at(19, 13).attr, kValue);
  EXPECT_EQ(Text(g, 1, 24, 52), "File to send to UNKNOWN incoming callers as netmail.");
  EXPECT_EQ(h_.ReadFile("edited"), h_.Path("f/INFO.KNW") + "\n");
  // Esc closes the sub-form; the site form's cursor stays on InfoText...
  EXPECT_EQ(Snap(1).at(5, 13).attr, kHighlighted);
  EXPECT_EQ(File(), kConfig + "KnownInfoText F:\\INFO.KNW 1:*\r\n") << "E changes nothing";
}

TEST_F(SystemFormsTest, PathsOneChecksDirectoriesAndEditsIncludes) {
  RunAndSave(OpenItem(3) + "<snap>"
             "<Enter><C-Y>net\\mail<Enter>Y"                     // NetMail: a directory
             + Repeat("<Down>", 7) + "<Enter>cost\\cost.dat<Enter>Y"  // CostDatFile: a file
             + "<Down><Down><Down><Enter><snap><Down>two.cfg<Enter><Esc>"  // Include...
             + "<Esc>" + kSave);
  const CellGrid& form = Snap(0);
  EXPECT_TRUE(HasTitle(form, 76, 3, "Pathes & Filenames I"));
  EXPECT_EQ(Text(form, 4, 4, 14), "NetMail       ");
  EXPECT_EQ(Text(form, 4, 14, 14), "Include...    ");
  EXPECT_EQ(Text(form, 19, 4, 56), "F:\\MAIL\\NETMAIL" + std::string(41, ' '));
  EXPECT_EQ(form.at(19, 4).attr, kValue);
  EXPECT_EQ(Text(form, 1, 24, 47), "Your System Netmailfolder, e.g. F:\\MAIL\\NETMAIL");
  const CellGrid& includes = Snap(1);
  EXPECT_TRUE(HasTitle(includes, 62, 13, "Include Files"));
  EXPECT_EQ(Text(includes, 6, 14, 55), "ONE.CFG" + std::string(48, ' '));
  EXPECT_EQ(includes.at(6, 14).attr, kLineBox);
  EXPECT_EQ(includes.at(60, 18).attr, kLineBox);

  EXPECT_TRUE(h_.Exists("NET/MAIL"));
  EXPECT_TRUE(h_.Exists("COST"));
  EXPECT_FALSE(h_.Exists("COST/COST.DAT")) << "a file name's check covers only its directory";
  EXPECT_EQ(File(), ExpectedFile(kConfig, [](ConfigRecord& r) {
              r.NetMail = "NET\\MAIL";
              r.CostDatFile = "COST\\COST.DAT";
              r.Include[1] = "TWO.CFG";
            }));
}

TEST_F(SystemFormsTest, PathsTwoKeepsTheViewersCaseAndUpperCasesTheRest) {
  RunAndSave(OpenItem(4) + "<snap>"
             "<Enter><C-Y>Tools\\View.exe<Enter>N"  // PktViewer as typed (check answered N)
             "<Down><Enter>route.$t<Enter>"         // RouteInfo in upper case
             "<Esc>" + kSave);
  const CellGrid& form = Snap(0);
  EXPECT_TRUE(HasTitle(form, 75, 3, "Pathes & Filenames II"));
  EXPECT_EQ(Text(form, 4, 4, 13), "PktViewer    ");
  EXPECT_EQ(Text(form, 4, 16, 13), "BBSKick      ");
  EXPECT_EQ(Text(form, 18, 4, 56), "f:\\tools\\inspect.exe" + std::string(36, ' '));
  EXPECT_EQ(form.at(18, 4).attr, kValue);
  EXPECT_FALSE(h_.Exists("Tools"));
  EXPECT_EQ(File(), ExpectedFile(kConfig, [](ConfigRecord& r) {
              r.PktViewer = "Tools\\View.exe";
              r.RouteInfo = "ROUTE.$T";
            }));
}

TEST_F(SystemFormsTest, AViewerWithASwitchIsNoDirectoryToCreate) {
  // No answer is typed: a "Can't locate Path!" question would take the next key.
  RunAndSave(OpenItem(4) + "<Enter><C-Y>View.exe /a<Enter><snap><Esc>" + kSave);
  EXPECT_EQ(Text(Snap(0), 1, 24, 18), "Path and Filename ");
  EXPECT_FALSE(h_.Exists("View.exe "));
  EXPECT_EQ(File(), ExpectedFile(kConfig, [](ConfigRecord& r) { r.PktViewer = "View.exe /a"; }));
}

TEST_F(SystemFormsTest, ChoiceBoxesHighlightTheStoredValueAndStoreTheChosenOne) {
  struct Box {
    int item;
    int x2, y1;  // the box's right column and top row
    const char* title;
    int x;  // column of the choices, from the row below the top
    std::string firstLabel;  // padded to the box's label width
    int count;
    std::string lastLabel;
  };
  const Box environment{7, 49, 8, "Environment", 31, "None             ", 8, "PC-MOS           "};
  const Box video{11, 52, 13, "VideoMode", 32, "No Reset at startup", 3, "VideoMode 43/50    "};
  struct Case {
    const Box& box;
    int highlighted;  // the choice highlighted on entry (the stored value's)
    const char* keys;
    std::function<void(ConfigRecord&)> edit;
  };
  const std::vector<Case> cases = {
      {environment, 4, "<Down><Enter>", [](ConfigRecord& r) { r.Environment = 5; }},  // DesqView
      {environment, 4, "<Home><Enter>", [](ConfigRecord& r) { r.Environment = 1; }},  // None
      {video, 2, "<Down><Enter>", [](ConfigRecord& r) { r.VideoMode = 2; }},
      {video, 2, "<Up><Enter>", [](ConfigRecord& r) { r.VideoMode = 0; }},
  };
  for (const Case& c : cases) {
    h_.WriteFile("TOVRIN1.CFG", kConfig);
    RunAndSave(OpenItem(c.box.item) + "<snap>" + c.keys + kSave);
    const CellGrid& g = Snap(0);
    const Box& b = c.box;
    const int firstRow = b.y1 + 1;
    const int lastRow = firstRow + b.count - 1;
    EXPECT_TRUE(HasTitle(g, b.x2, b.y1, b.title)) << b.title;
    EXPECT_EQ(Text(g, b.x, firstRow, static_cast<int>(b.firstLabel.size())), b.firstLabel);
    EXPECT_EQ(Text(g, b.x, lastRow, static_cast<int>(b.lastLabel.size())), b.lastLabel);
    EXPECT_EQ(g.at(b.x, firstRow + c.highlighted - 1).attr, kHighlighted) << b.title;
    EXPECT_EQ(g.at(b.x, firstRow + (c.highlighted == 1 ? 1 : 0)).attr, kLabel);
    EXPECT_EQ(File(), ExpectedFile(kConfig, c.edit)) << b.title << c.keys;
  }
}

TEST_F(SystemFormsTest, WhichWaysOutCountAsAChange) {
  struct Case {
    const char* what;
    std::string keys;  // from the first screen back to the menu
    bool changed;
  };
  const std::vector<Case> cases = {
      {"an editor left with Esc", OpenItem(2) + "<Enter>x<Esc><Esc>", true},
      {"Esc in the Environment box", OpenItem(7) + "<Down><Esc>", false},
      {"Esc in the VideoMode box", OpenItem(11) + "<Esc>", false},
      {"leaving the function-key list", OpenItem(8) + "<Esc>", true},
      {"a drive key left with Esc", OpenItem(9) + "c<Esc><Esc>", true},
      {"other keys in the drive grid", OpenItem(9) + "ab1<F1><Up><Esc>", false},
      {"the keyboard lock left with Esc", OpenItem(10) + "<Esc>", true},
  };
  for (const Case& c : cases) {
    h_.WriteFile("TOVRIN1.CFG", kConfig);
    h_.Run({}, c.keys + "<Esc><snap>N");
    const bool asked = !h_.terminal().Snapshots().empty() &&
                       Text(Snap(0), 1, 24, 22) == "Changes have been made";
    EXPECT_EQ(asked, c.changed) << c.what;
    EXPECT_EQ(File(), kConfig) << c.what;
  }
}

TEST_F(SystemFormsTest, ColorBoxListsItsEntriesAndStaysOpen) {
  // Enter opens the colour manager; after it the box is still open.
  h_.Run({}, OpenItem(6) + "<snap><Enter><Esc><snap><Esc><Esc>");
  const CellGrid& g = Snap(0);
  EXPECT_TRUE(HasTitle(g, 30, 3, "Color"));
  const char* labels[] = {"Colormanager           ", "Use internal colors    ",
                          "Use Monochromdefault   ", "Use Gray on Black      ",
                          "Use FrontDoor Look&Feel"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Text(g, 6, 4 + i, 23), labels[i]) << i;
  EXPECT_EQ(g.at(6, 4).attr, kHighlighted);
  EXPECT_EQ(Text(g, 1, 24, 33), "Change the current Color settings");
  for (int y = 0; y < 24; ++y) EXPECT_EQ(Row(Snap(1), y), Row(g, y)) << y;
}

TEST_F(SystemFormsTest, FunctionKeysListAndKeyForms) {
  RunAndSave(OpenItem(8) + "<snap>"
             "<Enter><snap><Enter><End>,2<Enter>"      // F1 title: the comma is refused
             "<Down><Enter><C-Y>run.bat<Enter><Esc>"  // F1 command
             "<snap>" + Repeat("<Down>", 14) + "<Enter><snap>sh3.exe<Enter>"  // ShF3
             "<Esc>" + kSave);
  const CellGrid& list = Snap(0);
  EXPECT_TRUE(HasTitle(list, 71, 3, "FunctionKeys"));
  EXPECT_EQ(Text(list, 7, 4, 3), "F1 ");
  EXPECT_EQ(Text(list, 7, 15, 3), "F12");
  EXPECT_EQ(Text(list, 38, 4, 5), "ShF1 ");
  EXPECT_EQ(Text(list, 38, 15, 5), "ShF12");
  EXPECT_EQ(list.at(7, 4).attr, kHighlighted);
  EXPECT_EQ(Text(list, 11, 4, 25), "Mail,mail.bat            ");
  EXPECT_EQ(list.at(11, 4).attr, kValue);
  EXPECT_EQ(Text(list, 11, 5, 25), ",cmd-only                ");  // title empty
  EXPECT_EQ(Text(list, 11, 6, 25), std::string(25, ' '));       // both empty
  EXPECT_EQ(Text(list, 11, 7, 26), "A very long menu title,an ");  // cut to 25
  EXPECT_EQ(Text(list, 44, 4, 25), "shifted.exe              ");
  EXPECT_EQ(Text(list, 1, 24, 33), "Select the key you want to change");

  const CellGrid& keyForm = Snap(1);
  EXPECT_TRUE(HasTitle(keyForm, 76, 6, "F1"));
  EXPECT_EQ(Text(keyForm, 5, 7, 6), "Title ");
  EXPECT_EQ(Text(keyForm, 5, 8, 6), "Action");
  EXPECT_EQ(Text(keyForm, 12, 7, 63), "Mail" + std::string(59, ' '));
  EXPECT_EQ(Text(keyForm, 12, 8, 8), "mail.bat");
  EXPECT_EQ(keyForm.at(12, 8).attr, kValue);
  // Back in the list on F1, with the new setting.
  EXPECT_EQ(Snap(2).at(7, 4).attr, kHighlighted);
  EXPECT_EQ(Text(Snap(2), 11, 4, 14), "Mail2,run.bat ");
  EXPECT_TRUE(HasTitle(Snap(3), 76, 6, "Action for ShF3"));
  EXPECT_EQ(h_.terminal().Beeps(), 2) << "the refused comma, and the save question";

  EXPECT_EQ(File(), ExpectedFile(kConfig, [](ConfigRecord& r) {
              r.KeyF[0] = KeyFSlot{"Mail2", "run.bat"};
              r.KeySF[2] = "sh3.exe";
            }));
}

TEST_F(SystemFormsTest, DriveSpaceGridEditsCountsByDriveLetter) {
  RunAndSave(OpenItem(9) + "<snap>"
             "d<C-Y>5000<Enter>"  // lower case letters edit the drive too
             "Z77<Enter>"
             "<snap><Esc>" + kSave);
  const CellGrid& g = Snap(0);
  EXPECT_TRUE(HasTitle(g, 36, 4, "MinDrvSpace"));
  EXPECT_EQ(Text(g, 10, 5, 3), "C: ");
  EXPECT_EQ(Text(g, 10, 16, 3), "N: ");
  EXPECT_EQ(Text(g, 23, 5, 3), "O: ");
  EXPECT_EQ(Text(g, 23, 16, 3), "Z: ");
  EXPECT_EQ(g.at(10, 5).attr, kLabel);
  EXPECT_EQ(Text(g, 13, 5, 9), "0        ");
  EXPECT_EQ(Text(g, 13, 6, 9), "10000000 ");
  EXPECT_EQ(g.at(13, 6).attr, kValue);
  EXPECT_EQ(Text(Snap(1), 13, 6, 9), "5000     ");
  EXPECT_EQ(Text(Snap(1), 26, 16, 9), "77       ");

  EXPECT_EQ(File(), ExpectedFile(kConfig, [](ConfigRecord& r) {
              r.MinDrvSpace['D' - 'C'].bytes = 5000;
              r.MinDrvSpace['Z' - 'C'].bytes = 77;
            }));
}

TEST_F(SystemFormsTest, KeyboardLockNeverShowsThePassword) {
  RunAndSave(OpenItem(10) + "<snap><End>99<snap><Enter>" + kSave);
  for (std::size_t i = 0; i < 2; ++i) {
    const CellGrid& g = Snap(i);
    EXPECT_TRUE(HasTitle(g, 59, 12, "KeyboardLock"));
    EXPECT_EQ(Text(g, 19, 13, 8), "Password");
    EXPECT_FALSE(ScreenHolds(g, "secret")) << i;
  }
  EXPECT_EQ(Text(Snap(0), 28, 13, 7), "****** ");
  EXPECT_EQ(Text(Snap(1), 28, 13, 9), "******** ");
  EXPECT_EQ(File(), ExpectedFile(kConfig, [](ConfigRecord& r) { r.KbdLock = "secret99"; }));
}

}  // namespace
}  // namespace tvr
