// The request configuration editor as a user drives it: opening, the file,
// type and entry screens, the Edit box, deleting, and leaving with and
// without saving.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/session_lock.h"
#include "request_scenario.h"

namespace tvr {
namespace {

using testing::CrLf;
using testing::IntoType;
using testing::kRequestHeader;
using testing::kRequestTrailer;
using testing::Repeat;
using testing::RequestScenario;
using testing::Text;

// The high four bits of an attribute are the background and the low four the foreground: 0x74 is
// red (4) on light gray (7).
constexpr std::uint8_t kFrame = 0x7F;        // White on LightGray
constexpr std::uint8_t kTitle = 0x30;        // Black on Cyan
constexpr std::uint8_t kItem = 0x70;         // Black on LightGray
constexpr std::uint8_t kHighlight = 0x20;    // Black on Green
constexpr std::uint8_t kKeyName = 0x74;      // Red on LightGray

// This text has no header and no section lines, so a save would change it. A test that finds it
// unaltered afterwards therefore knows that nothing was written.
const std::string kTwoEntries = CrLf({
    "C:\\PUB\\ !Secret",
    "@FILES C:\\A\\ C:\\B\\ !pw",
});

// The key strings mix plain characters with names in angle brackets; each snap keeps the screen at
// that moment, and Snap(n) returns them counted from 0.
class RequestEditorTest : public RequestScenario {};

TEST_F(RequestEditorTest, OpeningOnMissingFilesCreatesThemAndLeavingAsks) {
  RunEditor("<snap><Esc><snap>N");
  const CellGrid& g = Snap(0);
  // The two flat boxes, the file choice's title and items, the key line.
  EXPECT_EQ(g.at(0, 0).ch, 0xC9);
  EXPECT_EQ(g.at(39, 23).ch, 0xBC);
  EXPECT_EQ(g.at(40, 0).ch, 0xC9);
  EXPECT_EQ(Text(g, 1, 0, 12), std::string(12, '\xCD'));
  EXPECT_EQ(Text(g, 13, 0, 15), "\xB5RequestConfig\xC6");
  EXPECT_EQ(g.at(13, 0).attr, kFrame);
  EXPECT_EQ(g.at(14, 0).attr, kTitle);
  EXPECT_EQ(Text(g, 1, 1, 12), "REQUEST  CFG");
  EXPECT_EQ(g.at(1, 1).attr, kHighlight);
  EXPECT_EQ(Text(g, 1, 2, 12), "REQCDROM CFG");
  EXPECT_EQ(g.at(1, 2).attr, kItem);
  EXPECT_EQ(Text(g, 1, 21, 38), std::string(38, '\xC4'));
  EXPECT_EQ(Text(g, 1, 22, 38), testing::Padded("C:\\REQUEST.CFG", 38));
  EXPECT_EQ(Text(g, 1, 24, 61), "F1-Help F2-Drive F4-Edit F5-Copy F6-Rename F7-MkDir F8-Delete");
  // Column 1 is the F of "F1" and column 3 the dash after it, so these two lines check that the
  // color changes right after the key name.
  EXPECT_EQ(g.at(1, 24).attr, kKeyName);
  EXPECT_EQ(g.at(3, 24).attr, kItem);
  // The panel on the current directory, the root of drive C.
  EXPECT_EQ(Text(g, 58, 0, 5), "\xB5" "C:\\\xC6");

  const CellGrid& ask = Snap(1);
  EXPECT_EQ(testing::TitleOf(ask, 40, 7, "Save/Compile"), "Save/Compile");
  EXPECT_EQ(Text(ask, 10, 8, 29), "Press Y to save RequestConfig");
  EXPECT_EQ(Text(ask, 10, 9, 27), "Press C to save and Compile");
  EXPECT_EQ(Text(ask, 10, 10, 26), "Press N to discard changes");
  // Column 16 is the letter C in "Press C", the key to press.
  EXPECT_EQ(ask.at(16, 9).attr, kKeyName);
  EXPECT_EQ(h_.terminal().Beeps(), 1);

  // Both files were created on opening, and answering N leaves them empty instead of giving them a
  // header.
  EXPECT_EQ(Request(), "");
  EXPECT_EQ(CdRom(), "");
  EXPECT_FALSE(ScratchLeft());
}

TEST_F(RequestEditorTest, TypesAndEntriesWithTheirHelp) {
  h_.WriteFile("REQUEST.CFG", kTwoEntries);
  h_.WriteFile("REQCDROM.CFG", "");
  // Enter takes REQUEST.CFG, three Downs go from TRASH to UNKNOWN, and the second Enter opens that
  // list. The three Escs leave the list, the types and the editor, with no answer needed because
  // nothing changed.
  RunEditor("<Enter><snap>" + Repeat("<Down>", 3) + "<Enter><snap><Down><snap><Esc><Esc><Esc>");
  const CellGrid& types = Snap(0);
  const char* labels[] = {"TRASH    (#)", "PROTECT  (P)", "KNOWN    (K)", "UNKNOWN  (U)"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Text(types, 1, 1 + i, 12), labels[i]);
  EXPECT_EQ(Text(types, 1, 22, 22), "Never send these files");
  // The literal is split after \xB5 because a hex escape takes in every hex digit that follows,
  // and the C of "C:" would be read as one.
  EXPECT_EQ(Text(types, 12, 0, 16), "\xB5" "C:\\REQUEST.CFG\xC6");

  const CellGrid& list = Snap(1);
  EXPECT_EQ(Text(list, 7, 0, 26), "\xB5" "C:\\REQUEST.CFG - UNKNOWN\xC6");
  EXPECT_EQ(Text(list, 1, 1, 38), testing::Padded("@C:\\A\\ C:\\B\\", 38));
  EXPECT_EQ(Text(list, 1, 2, 38), testing::Padded(" C:\\PUB\\", 38));
  EXPECT_EQ(Text(list, 1, 3, 38), std::string(38, ' '));
  // The stars give the length of the password and not its text: two for "pw" here, six for
  // "Secret" in the next snap.
  EXPECT_EQ(Text(list, 1, 22, 38), testing::Padded("(U) FILES        !**", 38));
  EXPECT_EQ(Text(Snap(2), 1, 22, 38), testing::Padded("(U)              !******", 38));
  EXPECT_EQ(Request(), kTwoEntries) << "nothing changed, nothing written";
  EXPECT_FALSE(ScratchLeft());
}

// Typing a path and a password shows three rules at once: letters are raised to upper case, a
// blank is refused in the password, and the new entry is sorted into place. Two Downs lead from
// Path over Magic to Password.
TEST_F(RequestEditorTest, NewEntryTypedInLowerCaseIsSavedInUpperCase) {
  h_.WriteFile("REQCDROM.CFG", "");
  h_.WriteFile("REQUEST.CFG", "C:\\OLD\\\r\n");
  // Ins in the unknown list, Path, Magic and Password typed in lower case.
  RunEditor(IntoType(4) + "<Ins><snap><Enter>c:\\new\\<Enter><Down><Down><Enter>se cret<Enter>"
            "<snap><Esc><snap><Esc><Esc><Esc>Y");
  const CellGrid& box = Snap(0);
  EXPECT_EQ(testing::TitleOf(box, 71, 6, "Edit"), "Edit");
  const char* labels[] = {"Path    ", "Magic   ", "Password", "Indexed "};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Text(box, 6, 7 + i, 8), labels[i]);
  EXPECT_EQ(Text(box, 15, 10, 3), "No ");
  EXPECT_EQ(box.at(15, 10).attr, 0x71);
  // Seven characters were typed for "se cret" and six stars appear in the eight-character field.
  EXPECT_EQ(Text(Snap(1), 15, 9, 8), "******  ") << "the blank was refused";
  EXPECT_EQ(Text(Snap(2), 1, 2, 38), testing::Padded(" C:\\OLD\\", 38));
  EXPECT_EQ(Text(Snap(2), 1, 1, 38), testing::Padded(" C:\\NEW\\", 38));
  EXPECT_EQ(Request(), kRequestHeader +
                           CrLf({";", ":Unknown", ";", "C:\\NEW\\" + std::string(43, ' ') + " !SECRET",
                                 "C:\\OLD\\"}) +
                           kRequestTrailer);
  EXPECT_EQ(CdRom(), "") << "an empty CD-ROM table is not written";
  EXPECT_FALSE(ScratchLeft());
}

TEST_F(RequestEditorTest, EscAndEmptyPathsAddNothing) {
  h_.WriteFile("REQCDROM.CFG", "");
  h_.WriteFile("REQUEST.CFG", kTwoEntries);
  // A new entry left at once, one whose path was typed and erased, and a
  // trash entry left empty; nothing changed, so leaving asks nothing.
  RunEditor(IntoType(4) + "<Ins><Esc><F7><Enter>x<BS><Enter><Esc><snap><Esc>"
            "<Home><Enter><Enter><Esc><snap><Esc><Esc><Esc>");
  // Row 3 is the first free row after the two loaded entries; text there would mean that one of
  // the abandoned entries was kept.
  EXPECT_EQ(Text(Snap(0), 1, 3, 38), std::string(38, ' '));
  EXPECT_EQ(Text(Snap(1), 1, 1, 38), std::string(38, ' '));
  EXPECT_EQ(Request(), kTwoEntries);
  // The question on leaving beeps, so a count of zero shows that it was not asked.
  EXPECT_EQ(h_.terminal().Beeps(), 0);
}

TEST_F(RequestEditorTest, DeleteAsksAndClearsTheEntry) {
  h_.WriteFile("REQCDROM.CFG", "");
  h_.WriteFile("REQUEST.CFG", kTwoEntries);
  RunEditor(IntoType(4) + "<Down><Del><snap>n<Del>Y<snap><Esc><Esc><Esc>Y");
  EXPECT_EQ(Text(Snap(0), 7, 6, 36), "Press Y to really delete this entry.");
  EXPECT_EQ(Text(Snap(0), 1, 1, 38), testing::Padded("@C:\\A\\ C:\\B\\", 38)) << "list stays";
  EXPECT_EQ(Text(Snap(1), 1, 2, 38), std::string(38, ' '));
  // After the 14 characters taken by the magic name, the paths are filled up to 50 as well: 11
  // characters and 39 blanks. The password stays "pw" because it was loaded from the file and not
  // typed.
  EXPECT_EQ(Request(), kRequestHeader + CrLf({";", ":Unknown", ";",
                                              "@FILES        C:\\A\\ C:\\B\\" + std::string(39, ' ') +
                                                  " !pw"}) +
                           kRequestTrailer);
}

TEST_F(RequestEditorTest, AMagicEntryIsNeverIndexed) {
  h_.WriteFile("REQCDROM.CFG", "");
  h_.WriteFile("REQUEST.CFG", ":Known\r\n:BeginIDX\r\nC:\\K\\\r\n:EndIDX\r\n");
  // Indexed toggles off for the path; giving it a magic name keeps it off.
  RunEditor(IntoType(3) + "<Enter><Down><Down><Down><Enter><snap><Enter><snap>"
            "<Up><Up><Enter>kmag<Enter><Down><Down><Enter><snap><Esc><snap><Esc><Esc><Esc>Y");
  EXPECT_EQ(Text(Snap(0), 15, 10, 3), "No ");
  // Indexed is switched on again before the magic name is typed, so the "No" in the next snap
  // comes from the name and not from the earlier toggle. The Enter pressed on Indexed after that
  // has no effect.
  EXPECT_EQ(Text(Snap(1), 15, 10, 3), "Yes");
  EXPECT_EQ(Text(Snap(2), 15, 8, 12), "KMAG        ");
  EXPECT_EQ(Text(Snap(2), 15, 10, 3), "No ");
  EXPECT_EQ(Text(Snap(3), 1, 22, 38), testing::Padded("(K) KMAG", 38));
  EXPECT_EQ(Request(), kRequestHeader + CrLf({";", ":Known", ";", "@KMAG         C:\\K\\"}) +
                           kRequestTrailer);
}

TEST_F(RequestEditorTest, ListKeysScrollAlsoInAFullTable) {
  std::string file;
  // The numbers have three digits so that text order and number order agree, and the rows expected
  // below can be counted.
  for (int i = 1; i <= 500; ++i) file += "C:\\D" + std::string(i < 10 ? "00" : i < 100 ? "0" : "") + std::to_string(i) + "\\\r\n";
  h_.WriteFile("REQUEST.CFG", file);
  h_.WriteFile("REQCDROM.CFG", "");
  // The window has 20 rows. Twenty Downs reach entry 21, so the top is 2; End puts the top at 481;
  // PgUp and PgDn move by 19 and keep one row in view, from 481 to 462 and from 1 to 20.
  RunEditor(IntoType(4) + Repeat("<Down>", 20) + "<snap><End><snap><PgUp><snap><Home><snap>"
            "<PgDn><snap><Ins><snap>x<Esc><Esc><Esc>");
  const auto first = [](const CellGrid& g) { return testing::Trimmed(Text(g, 2, 1, 37)); };
  // Finds the cursor by its color alone. The result 0 means that no row is highlighted, which
  // cannot be mistaken for a row since they start at 1.
  const auto cursorRow = [](const CellGrid& g) {
    for (int y = 1; y <= 20; ++y) {
      if (g.at(1, y).attr == kHighlight) return y;
    }
    return 0;
  };
  EXPECT_EQ(first(Snap(0)), "C:\\D002\\");
  EXPECT_EQ(cursorRow(Snap(0)), 20);
  EXPECT_EQ(first(Snap(1)), "C:\\D481\\");
  EXPECT_EQ(testing::Trimmed(Text(Snap(1), 2, 20, 37)), "C:\\D500\\");
  EXPECT_EQ(first(Snap(2)), "C:\\D462\\");
  EXPECT_EQ(first(Snap(3)), "C:\\D001\\");
  EXPECT_EQ(cursorRow(Snap(3)), 1);
  EXPECT_EQ(first(Snap(4)), "C:\\D020\\");
  // The table is full: Ins shows the end of the list and says so instead of
  // opening the Edit box.
  EXPECT_EQ(first(Snap(5)), "C:\\D482\\");
  // With 482 at the top, entry 500 is on row 19 and the cursor stands on the row after it.
  EXPECT_EQ(cursorRow(Snap(5)), 20);
  EXPECT_NE(testing::TitleOf(Snap(5), 71, 6, "Edit"), "Edit");
  EXPECT_TRUE(testing::Shows(Snap(5), 20, 10, "The table is full: it holds 500 entries."));
}

TEST_F(RequestEditorTest, EntriesBeyondTheTableAreReportedOnOpening) {
  std::string file;
  for (int i = 1; i <= 503; ++i) file += "C:\\D" + std::to_string(i) + "\\\r\n";
  h_.WriteFile("REQUEST.CFG", file);
  h_.WriteFile("REQCDROM.CFG", "");
  RunEditor("<snap>x<snap><Esc>");
  EXPECT_TRUE(testing::Shows(Snap(0), 5, 10, "Filename : C:\\REQUEST.CFG"));
  EXPECT_TRUE(testing::Shows(Snap(0), 5, 11, "3 entries were not loaded: the table is full."));
  EXPECT_TRUE(testing::Shows(Snap(1), 13, 0, "\xB5RequestConfig\xC6"));
  // The three entries that were not loaded are still in the file, because leaving without a change
  // does not rewrite it.
  EXPECT_EQ(Request(), file) << "nothing saved without a change";
}

TEST_F(RequestEditorTest, AFileThatCannotBeReadKeepsTheEditorClosed) {
  ::mkdir(h_.Path("REQUEST.CFG").c_str(), 0755);
  RunEditor("<snap>x<snap>");
  EXPECT_EQ(Text(Snap(0), 5, 10, 20), "Unable to read File.");
  EXPECT_NE(Text(Snap(1), 13, 0, 15), "\xB5RequestConfig\xC6");
  // The editor gives up at the first file, before it creates the missing second one.
  EXPECT_FALSE(h_.Exists("REQCDROM.CFG"));
  EXPECT_FALSE(ScratchLeft());
}

TEST_F(RequestEditorTest, ASecondSessionDoesNotShareTheScratchFiles) {
  LockedFile other;
  // The lock has to be held before the editor starts, and under the same scratch name that the
  // editor uses, or there would be no conflict to report.
  ASSERT_EQ(LockedFile::Open(h_.Path("TVRSET.RQ~"), other), LockedFile::Status::Ok);
  h_.WriteFile("REQUEST.CFG", kTwoEntries);
  RunEditor("<snap>x");
  EXPECT_EQ(Text(Snap(0), 5, 11, 24), "Filename : C:\\TVRSET.RQ~");
  EXPECT_EQ(Text(Snap(0), 5, 12, 42), "Reason   : In use by another setup session");
  EXPECT_FALSE(h_.Exists("REQCDROM.CFG"));
  EXPECT_TRUE(h_.Exists("TVRSET.RQ~")) << "the other session's file stays";
  EXPECT_FALSE(h_.Exists("TVRSET.RC~"));
}

}  // namespace
}  // namespace tvr
