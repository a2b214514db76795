// The Modem menu's forms and lists as a user drives them: each opened from the
// menu on a known configuration, its labels and values checked on screen, one
// field of every editor kind changed, and the saved file compared with what
// the writer makes of the edited record.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/expected_file.h"
#include "support/scenario_test.h"
#include "support/screen_text.h"

namespace tvr {
namespace {

using testing::ExpectedFile;
using testing::Padded;
using testing::Repeat;
using testing::SameFile;
using testing::ScenarioTest;
using testing::Text;

// In these attribute bytes the high hex digit is the background and the low one the text colour,
// so 0x71 is blue (1) on light gray (7).
constexpr std::uint8_t kItemAttr = 0x70;       // Black on LightGray
constexpr std::uint8_t kHighlightAttr = 0x20;  // Black on Green
constexpr std::uint8_t kValueAttr = 0x71;      // Blue on LightGray
constexpr std::uint8_t kLineAttr = 0x1F;       // White on Blue

// The first Esc closes the form or list, the second leaves the menu, and Y answers the question
// asked when something counts as a change. The keys before it should leave the form or list itself
// in front, with no editor or box open, or the two Esc are spent too early.
constexpr const char* kSave = "<Esc><Esc>Y";

// Keys that open Modem menu item n from the first screen.
std::string OpenModemItem(int n) {
  // The menu opens with its first item selected, so item n needs n - 1 steps down: item 1 takes
  // none, item 6 takes five.
  return "<Right><Right><Right>" + Repeat("<Down>", n - 1) + "<Enter>";
}

class ModemFormsTest : public ScenarioTest {};

// --- Hard+Soft ----------------------------------------------------------------

TEST_F(ModemFormsTest, PortFormShowsAndEditsNumbersSwitchesStatesAndTheLineChar) {
  const std::string config =
      "ComPort 2\r\nBaudrate 38400\r\nFosDebugline last\r\nFosDbglineChar -\r\n"
      "CommandDelay 0\r\nNoFossil\r\n";
  // The cursor starts on ComPort (row 4). Two steps down reach PortLocked (row 6), two more
  // FosDebugLine (row 8) and one more the line char (row 9). The Up there is taken by the char
  // editor and does not move the cursor, which is why the next Enter opens the same field again
  // for the asterisk.
  Run(config, OpenModemItem(1) + "<snap>"
                  "<Enter><Del>3<Enter>"            // ComPort 3
                  "<Down><Down><Enter>"             // PortLocked on
                  "<Down><Down><Enter><snap>"       // FosDebugLine Last -> No
                  "<Down><Enter><Up><snap>"         // a cursor key clears the line char
                  "<Enter>*" + kSave);              // a printable key sets it
  const CellGrid& g = Snap(0);
  // The Modem pull-down stays visible behind the form, its item highlighted.
  EXPECT_EQ(g.at(35, 1).ch, 0xC9);
  EXPECT_EQ(g.at(35, 1).attr, kItemAttr);
  EXPECT_EQ(Text(g, 37, 2, 18), "Hard+Soft         ");
  EXPECT_EQ(g.at(37, 2).attr, kHighlightAttr);

  EXPECT_EQ(Text(g, 31, 4, 14), "ComPort       ");
  EXPECT_EQ(g.at(31, 4).attr, kHighlightAttr);
  EXPECT_EQ(Text(g, 31, 21, 14), "CostTimeOffset");
  EXPECT_EQ(g.at(31, 21).attr, kItemAttr);
  EXPECT_EQ(Text(g, 1, 24, 14), "ComPort to use");
  // The length of text is also the width compared, so trailing blanks in it check that the cells
  // behind a short value are empty.
  struct Shown {
    int row;
    const char* text;
  };
  for (const Shown s : {Shown{4, "2 "}, Shown{5, "38400 "}, Shown{6, "No "}, Shown{7, "  "},
                        Shown{8, "Last"}, Shown{9, "-"}, Shown{12, "Yes"}, Shown{14, "  "}}) {
    EXPECT_EQ(Text(g, 46, s.row, static_cast<int>(std::string(s.text).size())), s.text) << s.row;
    EXPECT_EQ(g.at(46, s.row).attr, kValueAttr) << s.row;
  }
  // Four columns are compared because the value before was "Last": a redraw that wrote just "No"
  // would leave "st" behind it.
  EXPECT_EQ(Text(Snap(1), 46, 8, 4), "No  ");
  EXPECT_EQ(Text(Snap(2), 46, 9, 1), " ");

  const std::string saved = File();
  // The comparison below gets its text from the writer itself, so this one looks for the literal
  // line. The line break in front makes it a whole line, not the end of another one such as a
  // disabled ComPort.
  EXPECT_NE(saved.find("\r\nComPort 3\r\n"), std::string::npos);
  // The lambda repeats on a record what the keys did on screen. FosDebugline 0 is the state shown
  // as "No".
  EXPECT_TRUE(SameFile(saved, ExpectedFile(config, [](ConfigRecord& r) {
              r.ComPort = 3;
              r.PortLocked = true;
              r.FosDebugline = 0;
              r.FosDbglineChar = '*';
            })));
}

// --- Commands/Settings and Reject ------------------------------------------------

TEST_F(ModemFormsTest, CommandFormEditsTextsAndTheFourLineBox) {
  // The two ModemInit lines fill the first two of the four lines in the box; the other two start
  // empty.
  const std::string config =
      "ModemReset ATZ|\r\nModemInit AT&F|\r\nModemInit ATX4|\r\nModemDial ATD\r\n";
  Run(config, OpenModemItem(2) + "<snap>"
                  "<Enter><End>ATM1|<Enter>"          // ModemReset
                  "<Down><Enter><snap>"               // the ModemInit box
                  "<Down><End>X<Enter>Z<Esc><snap>" + kSave);
  const CellGrid& g = Snap(0);
  // The escapes panel beneath the form.
  EXPECT_EQ(Text(g, 14, 18, 53), "` wait 1/20 Sec      ~ Wait 1 Sec            | Return");
  EXPECT_EQ(Text(g, 14, 19, 53), "- Removed   v Lower DTR   ^ Raise DTR    Use %% for %");
  EXPECT_EQ(Text(g, 14, 20, 53), Padded("\\ Ignore and send next char without translation", 53));
  EXPECT_EQ(g.at(12, 17).ch, 0xC9);
  EXPECT_EQ(Text(g, 5, 3, 11), "ModemReset ");
  EXPECT_EQ(Text(g, 5, 13, 11), "ModemOk    ");
  EXPECT_EQ(Text(g, 17, 3, 57), Padded("ATZ|", 57));
  EXPECT_EQ(Text(g, 17, 4, 57), Padded("AT&F|", 57));  // the first of the lines
  EXPECT_EQ(g.at(17, 4).attr, kValueAttr);
  EXPECT_EQ(Text(g, 17, 11, 57), Padded("ATD", 57));
  EXPECT_EQ(Text(g, 1, 24, 29), "Sent to modem at startup only");

  const CellGrid& box = Snap(1);
  // The corners are at rows 3 and 8, which leaves rows 4 to 7 for the four lines. Row 7 is checked
  // for its colour because an empty line must be drawn as an input line too.
  EXPECT_EQ(box.at(7, 3).ch, 0xC9);
  EXPECT_EQ(box.at(70, 8).ch, 0xBC);
  EXPECT_EQ(Text(box, 9, 4, 60), Padded("AT&F|", 60));
  EXPECT_EQ(Text(box, 9, 5, 60), Padded("ATX4|", 60));
  EXPECT_EQ(box.at(9, 7).attr, kLineAttr);
  // The box covered this row in the snapshot before, so this checks both the edit and that the
  // form is restored once the box has closed.
  EXPECT_EQ(Text(Snap(2), 17, 3, 57), Padded("ATZ|ATM1|", 57));

  EXPECT_TRUE(SameFile(File(), ExpectedFile(config, [](ConfigRecord& r) {
              r.ModemReset = "ATZ|ATM1|";
              r.ModemInit[1] = "ATX4|X";  // Esc on line 3 stored nothing there
            })));
}

TEST_F(ModemFormsTest, RejectFormEditsTheTwoLineBoxAndTheResponse) {
  const std::string config = "ModemReject ATH1H0|\r\nRejectResponse CAUSE=34BE\r\n";
  Run(config, OpenModemItem(6) + "<snap><Enter><snap>"
                  "<End>X<Enter>ATZ<Enter>"  // Enter on the last line closes the box
                  "<Down><Enter><End> 2<Enter>" + kSave);
  const CellGrid& g = Snap(0);
  EXPECT_EQ(Text(g, 14, 18, 20), "` wait 1/20 Sec     ");
  EXPECT_EQ(g.at(3, 2).ch, 0xC9);
  EXPECT_EQ(g.at(75, 5).ch, 0xBC);
  EXPECT_EQ(Text(g, 5, 3, 14), "ModemReject   ");
  EXPECT_EQ(Text(g, 5, 4, 14), "RejectResponse");
  EXPECT_EQ(Text(g, 20, 3, 50), Padded("ATH1H0|", 50));
  EXPECT_EQ(Text(g, 20, 4, 50), Padded("CAUSE=34BE", 50));
  EXPECT_EQ(g.at(20, 4).attr, kValueAttr);
  const CellGrid& box = Snap(1);
  EXPECT_EQ(box.at(7, 6).ch, 0xC9);
  EXPECT_EQ(box.at(70, 9).ch, 0xBC);
  EXPECT_EQ(Text(box, 9, 7, 7), "ATH1H0|");
  EXPECT_EQ(box.at(9, 8).attr, kLineAttr);

  EXPECT_TRUE(SameFile(File(), ExpectedFile(config, [](ConfigRecord& r) {
              r.ModemReject = {"ATH1H0|X", "ATZ"};
              r.RejectResponse = "CAUSE=34BE 2";
            })));
}

// Opening and closing is enough here: forms 2 and 6 ask about changes although no field was
// edited, while form 1 does not.
TEST_F(ModemFormsTest, CommandAndRejectFormsCountAsAChangeWhenTheyClose) {
  struct Case {
    int item;
    bool asks;
  };
  for (const Case c : {Case{1, false}, Case{2, true}, Case{6, true}}) {
    Run("ModemDial ATD\r\n", OpenModemItem(c.item) + "<Esc><Esc><snap>N");
    // Without a question the run is over at the second Esc and the snapshot key is never reached,
    // hence the count of 0. A wrong count must stop the test here, as the snapshot is read next.
    ASSERT_EQ(h_.terminal().Snapshots().size(), c.asks ? 1u : 0u) << c.item;
    if (c.asks) {
      EXPECT_EQ(Text(Snap(), 1, 24, 54), "Changes have been made, press Y to make them permanent");
    }
    // The N declines the save, so the file has to keep its old text even where the question was
    // asked.
    EXPECT_EQ(File(), "ModemDial ATD\r\n") << c.item;
  }
}

// --- Fax & Human Caller ---------------------------------------------------------

TEST_F(ModemFormsTest, FaxFormEditsPathsTextsNumbersAndTheSwitch) {
  const std::string config = "FaxResponse +FCON\r\nFaxLevel 4\r\nBBSLevel 0\r\nNoBBSnext\r\n";
  // From FaxInbound (row 4) three steps down reach FaxLevel (row 7), where Del removes the 4
  // before 7 is typed. Four more reach NoBBSNext (row 11), which Enter switches off, and the next
  // row is VoiceResponse.
  Run(config, OpenModemItem(3) + "<snap>"
                  "<Enter>c:\\nowhere\\fax<Enter><snap>"  // upper case, no directory check
                  "<Down><Down><Down><Enter><Del>7<Enter>"
                  "<Down><Down><Down><Down><Enter>"
                  "<Down><Enter>CONNECT VOICE<Enter>" + kSave);
  const CellGrid& g = Snap(0);
  EXPECT_EQ(Text(g, 26, 4, 13), "FaxInbound   ");
  EXPECT_EQ(Text(g, 26, 11, 13), "NoBBSNext.   ");
  EXPECT_EQ(Text(g, 26, 13, 13), "VoiceLevel   ");
  EXPECT_EQ(Text(g, 40, 6, 31), Padded("+FCON", 31));
  EXPECT_EQ(g.at(40, 6).attr, kValueAttr);
  EXPECT_EQ(Text(g, 40, 7, 3), "4  ");
  EXPECT_EQ(Text(g, 40, 9, 3), "   ");  // BBSLevel 0 shows blank
  EXPECT_EQ(Text(g, 40, 11, 3), "Yes");
  EXPECT_EQ(Text(g, 1, 24, 56), "Path where Tovrin's internal incoming Fax will be saved.");
  EXPECT_EQ(Text(Snap(1), 40, 4, 31), Padded("C:\\NOWHERE\\FAX", 31));
  // The help line is still in place after Enter, so no message about the path has replaced it.
  EXPECT_EQ(Text(Snap(1), 1, 24, 18), "Path where Tovrin'");

  EXPECT_TRUE(SameFile(File(), ExpectedFile(config, [](ConfigRecord& r) {
              r.FaxInbound = "C:\\NOWHERE\\FAX";
              r.FaxLevel = 7;
              r.NoBBSnext = false;
              r.VoiceResponse = "CONNECT VOICE";
            })));
}

// --- Dial Translations ------------------------------------------------------------

std::string DialLine(int n) { return "P" + std::to_string(n) + " R" + std::to_string(n); }

std::string FiftyDialLines() {
  std::string config;
  for (int i = 1; i <= 50; ++i) config += "Dial  " + DialLine(i) + "\r\n";
  return config;
}

TEST_F(ModemFormsTest, DialListPagesAndWrapsAtBothEnds) {
  struct Case {
    std::string keys;
    int top;
    int row;
  };
  // With 50 entries and 15 rows the last page starts at 50 - 15 + 1 = 36. PgDn moves the top by 15
  // and keeps the row, 1 to 16 to 31; a third step would give 46, so it stops at 36 with the
  // cursor on row 15. PgUp from there gives 36 - 15 = 21.
  const Case cases[] = {
      {"", 1, 1},
      {Repeat("<Down>", 15), 2, 15},
      {"<Up>", 36, 15},  // wraps to the last page
      {"<End>", 36, 15},
      {"<End><Down>", 1, 1},  // wraps to the first page
      {"<End><Up>", 36, 14},
      {"<PgDn>", 16, 1},
      {"<Down><Down><PgDn>", 16, 3},
      {"<PgDn><PgDn><PgDn>", 36, 15},
      {"<PgDn><PgUp>", 1, 1},
      {"<End><PgUp>", 21, 15},
      {"<PgDn><Home>", 1, 1},
  };
  const std::string config = FiftyDialLines();
  for (const Case& c : cases) {
    Run(config, OpenModemItem(4) + c.keys + "<snap><Esc><Esc>");
    const CellGrid& g = Snap();
    EXPECT_EQ(Text(g, 4, 5, 70), Padded(DialLine(c.top), 70)) << c.keys;
    EXPECT_EQ(Text(g, 4, 19, 70), Padded(DialLine(c.top + 14), 70)) << c.keys;
    for (int row = 1; row <= 15; ++row) {
      // All 15 rows are compared, so a highlight left behind on the old row fails as well as a
      // missing one.
      EXPECT_EQ(g.at(4, 4 + row).attr, row == c.row ? kHighlightAttr : kItemAttr)
          << c.keys << " row " << row;
    }
    EXPECT_EQ(File(), config) << "moving changes nothing";
  }
}

TEST_F(ModemFormsTest, DialListEditsALineInPlace) {
  const std::string config = "Dial  +49-89- /\r\nDial  +49- 0\r\n";
  // The text after the semicolon is typed into the entry and has to come back as part of it, both
  // in the list and in the saved line.
  Run(config, OpenModemItem(4) + "<snap><Down><Enter><End> ; national<Enter><snap>" + kSave);
  const CellGrid& g = Snap(0);
  EXPECT_EQ(g.at(2, 4).ch, 0xC9);
  EXPECT_EQ(g.at(75, 20).ch, 0xBC);
  EXPECT_EQ(Text(g, 4, 5, 70), Padded("+49-89- /", 70));
  EXPECT_EQ(g.at(4, 5).attr, kHighlightAttr);
  EXPECT_EQ(Text(g, 4, 7, 70), Padded("", 70));
  EXPECT_EQ(Text(Snap(1), 4, 6, 70), Padded("+49- 0 ; national", 70));
  EXPECT_TRUE(SameFile(
      File(), ExpectedFile(config, [](ConfigRecord& r) { r.Dial[1] = "+49- 0 ; national"; })));
}

// --- Flag Translations ------------------------------------------------------------

std::string FlagLabel(int n, const std::string& flag, const std::string& prefix,
                      const std::string& suffix) {
  // The number is right-aligned in two columns, with the flag at offset 3, the prefix at 14 and
  // the suffix at 40. As rows start at column 7 of the screen, these fall under the heads at
  // columns 10, 21 and 47.
  std::string label = (n < 10 ? " " : "") + std::to_string(n) + " " + flag;
  label = Padded(label, 14) + prefix;
  label = Padded(label, 40) + suffix;
  return Padded(label, 65);
}

constexpr const char* kTwoFlags = "FlagTrans HST ATB1D |\r\nFlagTrans ISDN AT&B2D |\r\n";

TEST_F(ModemFormsTest, FlagListShowsHeadsAndEntries) {
  Run(kTwoFlags, OpenModemItem(5) + "<snap><Esc><Esc>");
  const CellGrid& g = Snap();
  EXPECT_EQ(g.at(5, 2).ch, 0xC9);
  EXPECT_EQ(g.at(73, 19).ch, 0xBC);
  EXPECT_EQ(Text(g, 10, 3, 4), "Flag");
  EXPECT_EQ(Text(g, 21, 3, 10), "DialPrefix");
  EXPECT_EQ(Text(g, 47, 3, 10), "DialSuffix");
  EXPECT_EQ(Text(g, 7, 4, 65), FlagLabel(1, "HST", "ATB1D", "|"));
  EXPECT_EQ(g.at(7, 4).attr, kHighlightAttr);
  EXPECT_EQ(Text(g, 7, 5, 65), FlagLabel(2, "ISDN", "AT&B2D", "|"));
  // A free entry still shows its number, with the three parts blank.
  EXPECT_EQ(Text(g, 7, 18, 65), FlagLabel(15, "", "", ""));
  EXPECT_EQ(Text(g, 1, 24, 66),
            "NodelistFlag, e.g. HST; DialPrefix, e.g. ATB1D; Dialsuffix, e.g. |");
}

TEST_F(ModemFormsTest, FlagListEditsInsertsAndDeletes) {
  const std::string long40(40, 'L');
  struct Case {
    const char* name;
    std::string config;
    std::string keys;
    bool changed;
    // Applied to the record read from config to get the expected file. It may be null when changed
    // is false, since it is not used then.
    std::function<void(ConfigRecord&)> edit;
    // Beeps for refused keys alone; the one that comes with the save question is added in the
    // loop.
    int beeps;
  };
  const Case cases[] = {
      {"edit; the blank is refused in all three parts", kTwoFlags,
       "<Enter><End> X<Enter><End> 2<Enter><End> !<Enter>", true,
       [](ConfigRecord& r) { r.FlagTrans[0] = {"HSTX", "ATB1D2", "|!"}; }, 3},
      {"Esc in the flag editor changes nothing but counts as a change", kTwoFlags,
       "<Enter>Q<Esc>", true, [](ConfigRecord&) {}, 0},
      {"a flag editor left with a cursor key keeps the old flag", kTwoFlags,
       "<Enter>Q<Down><Down><Enter>R<PgUp>", true, [](ConfigRecord&) {}, 0},
      {"prefix and suffix are stored whatever ends their editors", kTwoFlags,
       "<Enter><Enter>Q<Down>W<Esc>", true,
       [](ConfigRecord& r) { r.FlagTrans[0].prefix = "QATB1D"; }, 0},
      {"a prefix of 40 is kept whole by a visit", "FlagTrans X " + long40 + " |\r\n",
       "<Enter><Enter><End><Enter><Enter>", true, [](ConfigRecord&) {}, 0},
      {"insert before the entry under the cursor", kTwoFlags,
       "<Down><Ins>V34<Enter>ATD<Enter>|<Enter>", true,
       [](ConfigRecord& r) {
         // The old entry 2 has to be copied down before its place is overwritten, or it would be
         // lost.
         r.FlagTrans[2] = r.FlagTrans[1];
         r.FlagTrans[1] = {"V34", "ATD", "|"};
       },
       0},
      {"an insertion left without a flag disappears", kTwoFlags, "<Down><Ins><Esc>", true,
       [](ConfigRecord&) {}, 0},
      {"delete closes the list up", kTwoFlags, "<Del>Y", true,
       [](ConfigRecord& r) {
         // Entry 2 moves up and its old place is emptied; without that ISDN would be expected
         // twice.
         r.FlagTrans[0] = r.FlagTrans[1];
         r.FlagTrans[1] = {};
       },
       0},
      {"delete answered N keeps the entry", kTwoFlags, "<Del>N", false, nullptr, 0},
  };
  for (const Case& c : cases) {
    Run(c.config, OpenModemItem(5) + c.keys + kSave);
    SCOPED_TRACE(c.name);
    // A case that counts as a change is saved, so it is compared with the writer's output even
    // where the edit does nothing. Otherwise no save takes place and the file must still be the
    // config itself.
    EXPECT_TRUE(SameFile(File(), c.changed ? ExpectedFile(c.config, c.edit) : c.config));
    EXPECT_EQ(h_.terminal().Beeps(), c.beeps + (c.changed ? 1 : 0)) << c.name;  // + the question
  }
}

std::string Flags(int count) {
  std::string config;
  for (int i = 1; i <= count; ++i) config += "FlagTrans F" + std::to_string(i) + " ATD |\r\n";
  return config;
}

TEST_F(ModemFormsTest, FlagListIsLimitedToFiftyEntries) {
  // With 49 entries one more goes in; then the table is full.
  const std::string config = Flags(49);
  // The first Ins takes the last free place, and its three Enter keys end the flag, prefix and
  // suffix editors, the last two left empty. The second Ins finds 50 entries and brings up the
  // message, which the x closes before the save.
  Run(config, OpenModemItem(5) + "<Ins>NEW<Enter><Enter><Enter><Ins><snap>x" + kSave);
  const CellGrid& g = Snap();
  EXPECT_EQ(g.at(8, 5).ch, 0xC9);
  EXPECT_EQ(g.at(57, 9).ch, 0xBC);
  EXPECT_EQ(Text(g, 10, 6, 45), "Sorry, but Tovrin is limited to 50 entries...");
  EXPECT_EQ(Text(g, 21, 8, 24), " Press almost any key...");
  EXPECT_TRUE(SameFile(File(), ExpectedFile(config, [](ConfigRecord& r) {
              // The loop runs downwards so that each entry is copied before it is overwritten: F49
              // goes from index 48 to 49 first. Running upwards would spread F1 over the whole
              // table.
              for (int i = 49; i > 0; --i) r.FlagTrans[static_cast<std::size_t>(i)] =
                                               r.FlagTrans[static_cast<std::size_t>(i - 1)];
              // The cursor was on the first entry, so NEW goes in front of F1. A flag alone is
              // enough for the entry to be kept.
              r.FlagTrans[0] = {"NEW", "", ""};
            })));
}

TEST_F(ModemFormsTest, FlagListWrapsLikeTheDialList) {
  // Up from entry 1 wraps to the page of entries 36 to 50 with the cursor on its last row, and
  // Down from there returns to entry 1. Moving is no change, so two Esc end the run without a
  // question.
  Run(Flags(50), OpenModemItem(5) + "<Up><snap><Down><snap><Esc><Esc>");
  EXPECT_EQ(Text(Snap(0), 7, 4, 65), FlagLabel(36, "F36", "ATD", "|"));
  EXPECT_EQ(Text(Snap(0), 7, 18, 65), FlagLabel(50, "F50", "ATD", "|"));
  EXPECT_EQ(Snap(0).at(7, 18).attr, kHighlightAttr);
  EXPECT_EQ(Text(Snap(1), 7, 4, 65), FlagLabel(1, "F1", "ATD", "|"));
  EXPECT_EQ(Snap(1).at(7, 4).attr, kHighlightAttr);
}

}  // namespace
}  // namespace tvr
