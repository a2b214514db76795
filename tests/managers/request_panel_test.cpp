// The directory panel of the request editor as a user drives it: moving
// between directories, marking, the four orders, copying into the table
// with and without subdirectories, and the FILES.RA list.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include "request_scenario.h"
#include "support/scoped_env.h"

namespace tvr {
namespace {

using testing::CrLf;
using testing::IntoType;
using testing::kRequestHeader;
using testing::kRequestTrailer;
using testing::Padded;
using testing::Repeat;
using testing::RequestScenario;
using testing::Shows;
using testing::Text;

constexpr std::uint8_t kHighlight = 0x20;
constexpr std::uint8_t kMarked = 0x74;
// The green background of the cursor with the red text of a marked entry, so both states can be
// seen on one row.
constexpr std::uint8_t kMarkedHighlight = 0x24;

// From the unknown entry list into the panel and on into C:\FILES.
const std::string kIntoFiles = IntoType(4) + "<Tab><Enter>";
// Out of the panel and the editor, saving.
const std::string kSaveAndLeave = "<Esc><Esc><Esc><Esc>Y";

class RequestPanelTest : public RequestScenario {
 protected:
  // Both configuration files exist and are empty, so an editor closed without a change leaves an
  // empty request file. The tests that expect "" rely on that.
  void SetUp() override {
    h_.WriteFile("REQUEST.CFG", "");
    h_.WriteFile("REQCDROM.CFG", "");
    // Each directory stands after its parent, because mkdir does not create missing levels. MY DIR
    // has a blank in its name for the test of refused paths.
    for (const char* dir : {"FILES", "FILES/SUB", "FILES/SUB/X", "FILES/SUB/X/Y", "FILES/MY DIR"}) {
      ::mkdir(h_.Path(dir).c_str(), 0755);
    }
    // The two files are set against each other: big.zip is newer but smaller than readme.txt, so
    // ordering by time and by size gives opposite results.
    h_.WriteFile("FILES/big.zip", std::string(100, 'b'));
    h_.WriteFile("FILES/readme.txt", std::string(500, 'r'));
    // readme.txt is the older file.
    const utimbuf old{946684800, 946684800};  // 1 January 2000, 00:00 UTC
    ::utime(h_.Path("FILES/readme.txt").c_str(), &old);
  }

  // The entries shown in the panel's first column, trimmed.
  static std::vector<std::string> Column(const CellGrid& g, int rows) {
    std::vector<std::string> names;
    // The first column starts at 41 and is 12 wide: eight for the name, one blank and three for
    // the extension. "big.zip" therefore reads as "big", six blanks and "zip".
    for (int y = 1; y <= rows; ++y) names.push_back(testing::Trimmed(Text(g, 41, y, 12)));
    return names;
  }
};

TEST_F(RequestPanelTest, BrowsingDirectories) {
  // Tab moves the keys to the panel and Enter goes into FILES. Two Downs pass MY DIR and reach
  // SUB; after entering it the cursor is on "..", so one more Enter goes back up.
  RunEditor(IntoType(4) + "<Tab><snap><Enter><snap><Down><Down><Enter><snap><Enter><snap>"
            "<Esc><snap><Esc><Esc><Esc>");
  const CellGrid& root = Snap(0);
  EXPECT_TRUE(Shows(root, 58, 0, "\xB5" "C:\\\xC6"));
  EXPECT_EQ(Text(root, 41, 1, 12), "FILES       ") << "no \"..\" in the root of a drive";
  EXPECT_EQ(root.at(41, 1).attr, kHighlight);
  EXPECT_TRUE(Shows(root, 41, 22, "FILES        \x10SUB-DIR\x11 "));

  const CellGrid& files = Snap(1);
  EXPECT_TRUE(Shows(files, 55, 0, "\xB5" "C:\\FILES\xC6"));
  // The sixth row is read as well, and its empty text shows that the list ends after the five
  // entries.
  EXPECT_EQ(Column(files, 6), (std::vector<std::string>{"..", "MY DIR", "SUB", "big      zip",
                                                        "readme   txt", ""}));
  EXPECT_TRUE(Shows(files, 41, 22, "..           \x10UP--DIR\x11 "));
  // Character 179 is the line between two columns and 193 the place where such a line meets the
  // bottom border.
  EXPECT_EQ(files.at(53, 5).ch, 179);
  EXPECT_EQ(files.at(66, 21).ch, 193);

  EXPECT_TRUE(Shows(Snap(2), 53, 0, "\xB5" "C:\\FILES\\SUB\xC6"));
  EXPECT_EQ(Column(Snap(2), 2), (std::vector<std::string>{"..", "X"}));
  EXPECT_TRUE(Shows(Snap(3), 55, 0, "\xB5" "C:\\FILES\xC6")) << "\"..\" leads back";
  // Esc gives the keys back to the entry list; the panel shows no cursor.
  EXPECT_EQ(Snap(4).at(1, 1).attr, kHighlight);
  EXPECT_NE(Snap(4).at(41, 1).attr, kHighlight);
}

TEST_F(RequestPanelTest, FourOrdersKeepDirectoriesAhead) {
  // The three Downs are pressed in size order, where readme.txt is fourth, so the information line
  // of the second snap describes that file.
  RunEditor(kIntoFiles + "<C-F5><snap><C-F6><Down><Down><Down><snap><C-F4><snap><C-F3><snap>"
            "<Esc><Esc><Esc><Esc>");
  const std::vector<std::string> head = {"..", "MY DIR", "SUB"};
  const auto with = [&](const char* a, const char* b) {
    std::vector<std::string> v = head;
    v.push_back(a);
    v.push_back(b);
    return v;
  };
  EXPECT_EQ(Column(Snap(0), 5), with("big      zip", "readme   txt")) << "time, newest first";
  EXPECT_EQ(Column(Snap(1), 5), with("readme   txt", "big      zip")) << "size, largest first";
  // Here txt comes before zip, which gives the reverse of the order by name checked next.
  EXPECT_EQ(Column(Snap(2), 5), with("readme   txt", "big      zip")) << "extension";
  EXPECT_EQ(Column(Snap(3), 5), with("big      zip", "readme   txt")) << "name";
  EXPECT_TRUE(Shows(Snap(1), 41, 22, "readme.txt         500 01.01.00  "));
}

TEST_F(RequestPanelTest, MarkedFilesAreCopiedInUpperCase) {
  // Three Downs reach big.zip on row 4. Ins marks it and moves on to readme.txt, and the second
  // Ins marks that one and stays, as it is the last entry. Enter then presses OK, which has the
  // focus when the box opens.
  RunEditor(kIntoFiles + "<Down><Down><Down><Ins><snap><Ins><F5><snap><Enter><snap>" + kSaveAndLeave);
  EXPECT_EQ(Snap(0).at(41, 4).attr, kMarked);
  EXPECT_EQ(Snap(0).at(41, 5).attr, kHighlight) << "Ins moves the cursor on";
  const CellGrid& dialog = Snap(1);
  EXPECT_EQ(dialog.at(41, 5).attr, kMarkedHighlight);
  EXPECT_EQ(testing::TitleOf(dialog, 71, 6, "Copy"), "Copy");
  EXPECT_TRUE(Shows(dialog, 6, 7, "Copy 2 files to"));
  EXPECT_TRUE(Shows(dialog, 6, 8, "RequestConfig - (U) UNKNOWN"));
  EXPECT_EQ(dialog.at(6, 8).attr, 0x71);
  // Subdirectories are off because only files were chosen, while Indexed starts switched on. That
  // is why the saved entries lie inside an index block.
  EXPECT_TRUE(Shows(dialog, 6, 10, "[ ] Include Subdirectories        Indexed    [X] "));
  EXPECT_TRUE(Shows(dialog, 40, 8, "Password :"));
  EXPECT_TRUE(Shows(dialog, 40, 9, "Magic    : "));
  EXPECT_TRUE(Shows(dialog, 35, 11, "[ OK ]"));
  EXPECT_EQ(dialog.at(35, 11).attr, 32);
  EXPECT_EQ(dialog.at(6, 10).attr, 112);
  // The marks are gone once copied.
  EXPECT_NE(Snap(2).at(41, 4).attr, kMarked);
  EXPECT_EQ(Request(), kRequestHeader +
                           CrLf({";", ":Unknown", ";", ";", ":BeginIDX", ";", "C:\\FILES\\BIG.ZIP",
                                 "C:\\FILES\\README.TXT", ";", ":EndIDX", ";"}) +
                           kRequestTrailer);
}

TEST_F(RequestPanelTest, ATreeWithAMagicNameGivesOneMagicEntryPerDirectoryOnce) {
  // Focus from OK back to Magic, the name, then OK; the same copy again
  // without the magic name adds nothing.
  RunEditor(kIntoFiles + "<Down><Down><F5><snap><S-Tab><S-Tab><Enter>files<Enter><snap>"
            "<Down><Down><Enter><F5><Enter><Esc><snap>" + "<Esc><Esc><Esc>Y");
  // With nothing marked, F5 takes the entry under the cursor and shows its name instead of a
  // count.
  EXPECT_TRUE(Shows(Snap(0), 6, 7, "Copy \"SUB\" to"));
  EXPECT_TRUE(Shows(Snap(0), 6, 10, "[X] Include Subdirectories        Indexed    [X] "));
  EXPECT_TRUE(Shows(Snap(1), 51, 9, "FILES       "));
  EXPECT_EQ(Snap(1).at(51, 9).attr, 32);
  // The box starts at column 51, so column 52 is where the X would be. It is cleared as soon as
  // the magic name is entered.
  EXPECT_EQ(Snap(1).at(52, 10).ch, ' ') << "a magic is never indexed";
  for (int y = 1; y <= 3; ++y) EXPECT_TRUE(Shows(Snap(2), 1, y, "@C:\\FILES\\SUB")) << y;
  // The second copy would have filled rows 4 to 6 if its entries were new. A path already in the
  // list under the same type counts as present, even when the new one has no magic name.
  EXPECT_TRUE(Shows(Snap(2), 1, 4, Padded("", 38)));
  // A path comes before the paths it is a prefix of.
  EXPECT_EQ(Request(), kRequestHeader +
                           CrLf({";", ":Unknown", ";", "@FILES        C:\\FILES\\SUB",
                                 "@FILES        C:\\FILES\\SUB\\X", "@FILES        C:\\FILES\\SUB\\X\\Y"}) +
                           kRequestTrailer);
}

TEST_F(RequestPanelTest, APathWithABlankIsRefusedWithAMessage) {
  RunEditor(kIntoFiles + "<Down><F5><Enter><snap>x<Esc><snap><Esc><Esc><Esc>");
  EXPECT_TRUE(Shows(Snap(0), 5, 10, "Not copied: the request file takes a path as one word"));
  EXPECT_TRUE(Shows(Snap(0), 5, 12, "C:\\FILES\\MY DIR"));
  EXPECT_TRUE(Shows(Snap(1), 1, 1, Padded("", 38)));
  // A refused copy does not count as a change, so the three Escs leave the editor without a
  // question.
  EXPECT_EQ(Request(), "") << "nothing changed, nothing asked";
}

TEST_F(RequestPanelTest, FilesRaAreasFromTheDriveBox) {
  // One record written byte by byte: the first two bytes, low one first, give 258, which the
  // information line shows after the area number 1. Byte 4 is the length of the name at 5, and
  // byte 46 the length of the path at 47.
  std::string record(168, '\0');
  record[0] = 2;
  record[1] = 1;
  record[4] = 5;
  record.replace(5, 5, "Games");
  record[46] = 10;
  record.replace(47, 10, "c:\\games\\x");
  h_.WriteFile("FILES.RA", record + std::string(168, '\0'));
  // The variable must point to the directory with FILES.RA before the editor runs, since the drive
  // box offers "ra" through it.
  testing::ScopedEnv ra("RA", h_.dir());
  // The box opens on drive C and Right moves to "ra". IntoType(2) was used to get to the list, so
  // the copy goes to PROTECT.
  RunEditor(IntoType(2) + "<Tab><F2><snap><Right><Enter><snap><F5><snap><Enter>" + kSaveAndLeave);
  const CellGrid& drives = Snap(0);
  EXPECT_EQ(testing::TitleOf(drives, 45, 8, "Drive"), "Drive");
  EXPECT_TRUE(Shows(drives, 37, 9, " C  ra "));
  EXPECT_EQ(drives.at(37, 9).attr, kHighlight);
  const CellGrid& bbs = Snap(1);
  EXPECT_TRUE(Shows(bbs, 56, 0, "\xB5* RA *\xC6"));
  // The panel shows the path in the case stored in the record; it is raised to upper case only
  // when copied, as the saved text shows.
  EXPECT_TRUE(Shows(bbs, 41, 1, Padded("c:\\games\\x", 38)));
  EXPECT_TRUE(Shows(bbs, 41, 2, Padded("", 38))) << "an empty record is passed over";
  EXPECT_NE(bbs.at(66, 21).ch, 193) << "one column in BBS mode";
  EXPECT_TRUE(Shows(bbs, 41, 22, "Games                    1   258"));
  EXPECT_TRUE(Shows(Snap(2), 6, 8, "RequestConfig - (P) PROTECT"));
  EXPECT_EQ(Request(), kRequestHeader +
                           CrLf({";", ":Protected", ";", ";", ":BeginIDX", ";", "C:\\GAMES\\X", ";",
                                 ":EndIDX", ";"}) +
                           kRequestTrailer);
}

TEST_F(RequestPanelTest, HostNamesAreEnteredAndCopiedWhole) {
  ::mkdir(h_.Path("NAMES").c_str(), 0755);
  ::mkdir(h_.Path("NAMES/Backup.Of.2024").c_str(), 0755);
  h_.WriteFile("NAMES/Backup.Of.2024/archive.tar.gz", "");
  // NAMES follows FILES in the root.
  RunEditor(IntoType(4) + "<Tab><Down><Enter><Down><snap><Enter><snap><Down><F5><snap><Enter><snap>" +
            kSaveAndLeave);
  // The column takes what follows the first dot and cuts it to three characters, so "Of.2024"
  // becomes "Of.". Entering the directory still works because the whole name is kept beside the
  // cut one.
  EXPECT_TRUE(Shows(Snap(0), 41, 2, "Backup   Of."));
  EXPECT_TRUE(Shows(Snap(1), 48, 0, "\xB5" "C:\\NAMES\\Backup.Of.2024\xC6"));
  EXPECT_TRUE(Shows(Snap(1), 41, 2, "archive  tar"));
  EXPECT_TRUE(Shows(Snap(2), 6, 7, "Copy \"archive.tar\" to"));
  // The entry list shows the copy at once, while the panel keeps the keys.
  EXPECT_TRUE(Shows(Snap(3), 1, 1, " C:\\NAMES\\BACKUP.OF.2024\\ARCHIVE.TAR.G"));
  EXPECT_EQ(Snap(3).at(41, 2).attr, kHighlight);
  EXPECT_EQ(Request(), kRequestHeader +
                           CrLf({";", ":Unknown", ";", ";", ":BeginIDX", ";",
                                 "C:\\NAMES\\BACKUP.OF.2024\\ARCHIVE.TAR.GZ", ";", ":EndIDX", ";"}) +
                           kRequestTrailer);
}

TEST_F(RequestPanelTest, ACopyIntoAFullTableSaysSo) {
  std::string file;
  // These 499 entries leave one free place, while SUB holds three directories to copy.
  for (int i = 0; i < 499; ++i) file += "C:\\D" + std::to_string(i) + "\\\r\n";
  h_.WriteFile("REQUEST.CFG", file);
  RunEditor(kIntoFiles + "<Down><Down><F5><Enter><snap>x" + kSaveAndLeave);
  EXPECT_TRUE(Shows(Snap(0), 20, 10, "The table is full: it holds 500 entries."));
  const std::string saved = Request();
  // The line breaks on both sides make this a match for a whole line. The walk gives SUB\X\Y
  // first, so that one takes the last place and its two parents find the table full.
  EXPECT_NE(saved.find("\r\nC:\\FILES\\SUB\\X\\Y\r\n"), std::string::npos) << "the deepest first";
  // The line break at the end matters: without it the search would also find the longer path that
  // was saved.
  EXPECT_EQ(saved.find("C:\\FILES\\SUB\r\n"), std::string::npos);
  EXPECT_EQ(saved.find("C:\\FILES\\SUB\\X\r\n"), std::string::npos);
}

TEST_F(RequestPanelTest, PagingThroughALongDirectory) {
  ::mkdir(h_.Path("MANY").c_str(), 0755);
  for (int i = 0; i < 130; ++i) {
    // Three digits keep the names in number order. With ".." in first place, the entry at position
    // p is the file numbered p - 2.
    h_.WriteFile("MANY/f" + std::string(i < 10 ? "00" : i < 100 ? "0" : "") + std::to_string(i), "");
  }
  // MANY follows FILES in the root.
  RunEditor(IntoType(4) + "<Tab><Down><Enter><End><snap><Home><PgDn><snap><PgDn><snap><PgUp><snap>"
            "<Home><Right><Right><Right><snap><Esc><Esc><Esc><Esc>");
  // 131 entries with "..": End shows the last 60, the cursor on the last.
  EXPECT_TRUE(Shows(Snap(0), 41, 1, "f070"));
  // The page has three columns of 20 rows, 13 characters apart, so column 67 on row 20 is its last
  // place. The top is entry 131 - 59 = 72, which is f070.
  EXPECT_EQ(Snap(0).at(67, 20).attr, kHighlight);
  EXPECT_TRUE(Shows(Snap(1), 41, 1, "f058")) << "PgDn: top + 59";
  // A second step of 59 would put the top at 119 and leave most of the page empty, so it stops at
  // 72, where the last 60 entries fill it.
  EXPECT_TRUE(Shows(Snap(2), 41, 1, "f070")) << "then the last page";
  // From 72 the page goes back by 59 to entry 13, which is f011.
  EXPECT_TRUE(Shows(Snap(3), 41, 1, "f011"));
  // Right at the right edge moves the page by a column.
  EXPECT_TRUE(Shows(Snap(4), 41, 1, "f019"));
  // Two Rights bring the cursor to the third column. The next one moves the top by 20 to entry 21,
  // which is f019, and the cursor keeps its place on the screen.
  EXPECT_EQ(Snap(4).at(67, 1).attr, kHighlight);
}

}  // namespace
}  // namespace tvr
