// The Mailer menu's Call Control, Miscellaneous and Logging forms as a user
// drives them: labels and current values against a known configuration, one
// edit of every editor kind each form has, its sub-forms, and what a save
// writes afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/expected_file.h"
#include "support/scenario_test.h"
#include "support/screen_text.h"

namespace tvr {
namespace {

using namespace testing::colours;

using testing::ExpectedFile;
using testing::RecordEdit;
using testing::Repeat;
using testing::ScenarioTest;
using testing::Text;
using testing::TitleOf;

// Two Rights go along the menu bar to the Mailer pull-down, and the Downs pick its entry: none for
// Call Control, one for Miscellaneous, two for Logging. A change in that menu's order has to be
// followed here.
constexpr const char* kOpenCallControl = "<Right><Right><Enter>";
constexpr const char* kOpenMiscellaneous = "<Right><Right><Down><Enter>";
constexpr const char* kOpenLogging = "<Right><Right><Down><Down><Enter>";
// Closes the form, leaves the menu bar and keeps the changes.
constexpr const char* kCloseAndSave = "<Esc><Esc>Y";
// Leaving with this question on the bottom line is how the tests see that a visit counted as a
// change. The saved file cannot show it when the record came out the same.
constexpr std::string_view kSaveQuestion = "Changes have been made, press Y to make them permanent";

// Keys that choose item n (from 1) of a form that has just opened.
std::string Choose(int n) { return Repeat("<Down>", n - 1) + "<Enter>"; }

// The cells where expected would stand.
std::string TextAt(const CellGrid& g, int x, int y, std::string_view expected) {
  // The width comes from the expected text, so cells after it are not compared. Blanks that matter
  // have to be part of expected.
  return Text(g, x, y, static_cast<int>(expected.size()));
}

// An edit made from a form that has just opened, and what it does to the record.
struct EditCase {
  // RunEdits puts the opening keys before these and kCloseAndSave after them, so they must end
  // with the form itself in front. A case that enters a sub-form therefore closes it with its own
  // Esc.
  std::string keys;
  // Applied to the record that the expected file is made from. An empty lambda means that the
  // visit must leave the configuration's values as they were.
  RecordEdit edit;
};

class MailerFormsTest : public ScenarioTest {
 protected:
  // Runs every case from the opened form through a save and compares the file.
  void RunEdits(const std::string& config, const char* open, const std::vector<EditCase>& cases) {
    // Each case is a run of its own from the same configuration, so edits do not add up and the
    // order of the cases does not matter.
    for (const EditCase& c : cases) {
      Run(config, open + c.keys + kCloseAndSave);
      EXPECT_EQ(File(), ExpectedFile(config, c.edit)) << c.keys;
    }
  }
};

// --- Call Control ----------------------------------------------------------------

const std::string kCallConfig =
    "MaxRINGING 3\r\nWaitCarrier 0\r\nScottishmode 700\r\nMaxCallBaud 9600\r\n"
    "NoCallFlags HST H16\r\nTaskKey ab-c\r\nPWOverride\r\n";

TEST_F(MailerFormsTest, CallControlShowsItsFieldsOverTheMailerMenu) {
  // The first snapshot has the form open, the second comes after one Esc with the menu back in
  // front. Looking changes nothing, so the keys end without an answer to a save question.
  Run(kCallConfig, std::string(kOpenCallControl) + "<snap><Esc><snap><Esc>");
  const CellGrid& g = Snap();
  EXPECT_EQ(TitleOf(g, 75, 2, "CallControl"), "CallControl");
  // WaitCarrier is 0 in the configuration and still shows blank, just like MinCallBaud and
  // OnlyCallFlags, which the configuration does not name. The trailing blanks belong to the check:
  // "3 " also proves that no stale digit follows the 3.
  const char* rows[][2] = {
      {"MaxRINGING   ", "3 "},       {"WaitCarrier  ", "   "},     {"Scottishmode ", "700 "},
      {"MaxCallBaud  ", "9600  "},   {"MinCallBaud  ", "      "},  {"NoCallFlags  ", "HST H16 "},
      {"OnlyCallFlags", "        "}, {"TaskKey      ", "ab-c    "}, {"PWOverride   ", "Yes"},
  };
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(Text(g, 4, 3 + i, 13), rows[i][0]) << i;
    const std::string value = rows[i][1];
    EXPECT_EQ(Text(g, 18, 3 + i, static_cast<int>(value.size())), value) << i;
  }
  // The flags field is 56 columns wide: 7 characters of text and 49 blanks.
  EXPECT_EQ(Text(g, 18, 8, 56), "HST H16" + std::string(49, ' '));
  // The selection bar covers the label only. On the chosen row the label at column 4 is green
  // while the value at column 18 keeps its own colours.
  EXPECT_EQ(g.at(4, 3).attr, kBlackOnGreen);
  EXPECT_EQ(g.at(4, 4).attr, kBlackOnGrey);
  EXPECT_EQ(g.at(18, 3).attr, kBlueOnGrey);
  EXPECT_EQ(g.at(20, 11).attr, kBlueOnGrey);
  EXPECT_EQ(Text(g, 1, 24, 33), "Giveup on receivging <n> RINGINGs");
  // The Mailer pull-down stays drawn behind the form, and has its item back after it.
  EXPECT_EQ(g.at(30, 1).attr, kBlackOnGrey);
  EXPECT_NE(g.at(30, 1).ch, 0xB0);
  EXPECT_EQ(Text(Snap(1), 27, 2, 13), "Call Control ");
  EXPECT_EQ(Snap(1).at(27, 2).attr, kBlackOnGreen);
}

TEST_F(MailerFormsTest, CallControlEditsNumbersTextsAndTheSwitch) {
  // Ctrl-Y empties the editor, so 60 replaces the old value. After Enter the bar is still on the
  // edited item, which is why a single Down reaches the second one.
  Run(kCallConfig, std::string(kOpenCallControl) + "<Enter><C-Y><Enter><Down><Enter><C-Y>60<Enter><snap>" +
                       kCloseAndSave);
  EXPECT_EQ(Text(Snap(), 18, 3, 2), "  ");  // an erased number is not set
  EXPECT_EQ(Text(Snap(), 18, 4, 3), "60 ");
  // The cases cover a number above 65535, text appended after End, and a key of 18 typed
  // characters of which the first 16 are kept. PWOverride needs no further key, because the Enter
  // inside Choose already flips it from Yes to No.
  RunEdits(kCallConfig, kOpenCallControl,
           {
               {"<Enter><C-Y><Enter>", [](ConfigRecord& r) { r.MaxRINGING = -1; }},
               {Choose(2) + "<C-Y>60<Enter>", [](ConfigRecord& r) { r.WaitCarrier = 60; }},
               {Choose(4) + "<C-Y>115200<Enter>", [](ConfigRecord& r) { r.MaxCallBaud = 115200; }},
               {Choose(6) + "<End> ZYX<Enter>", [](ConfigRecord& r) { r.NoCallFlags = "HST H16 ZYX"; }},
               {Choose(8) + "<C-Y>0123456789abcdefXX<Enter>",
                [](ConfigRecord& r) { r.TaskKey = "0123456789abcdef"; }},
               {Choose(9), [](ConfigRecord& r) { r.PWOverride = false; }},
           });
}

TEST_F(MailerFormsTest, VisitingAWideTextKeepsItWhole) {
  // 70 characters are 14 more than the 56 columns of the field. The screen may show only the first
  // 56, with a blank after them, but accepting the editor unchanged must save the full text.
  const std::string flags(70, 'F');
  const std::string config = "NoCallFlags " + flags + "\r\n";
  Run(config, std::string(kOpenCallControl) + Choose(6) + "<Enter><snap>" + kCloseAndSave);
  EXPECT_EQ(Text(Snap(), 18, 8, 57), std::string(56, 'F') + " ");
  EXPECT_EQ(File(), ExpectedFile(config, [](ConfigRecord&) {}));
}

TEST_F(MailerFormsTest, EscInAnEditorStillCountsAsAChange) {
  // Esc drops the typed zz and puts ab-c back. The keys stop at the save question without
  // answering it, so only the screen is checked here.
  Run(kCallConfig, std::string(kOpenCallControl) + Choose(8) + "zz<Esc><snap><Esc><Esc><snap>");
  EXPECT_EQ(Text(Snap(0), 18, 10, 4), "ab-c");
  EXPECT_EQ(Text(Snap(1), 1, 24, static_cast<int>(kSaveQuestion.size())), kSaveQuestion);
}

// --- Miscellaneous -----------------------------------------------------------------

const std::string kMiscConfig =
    "ScreenBlank 30 BLANK\r\nMaxHistory 50\r\nNoSound\r\nRingTimer 6\r\nAlertSound 1500\r\n"
    "AliveTime 0\r\nCurrency , . 100 2\r\n";

TEST_F(MailerFormsTest, MiscellaneousShowsItsFields) {
  Run(kMiscConfig, std::string(kOpenMiscellaneous) + "<snap><Esc><Esc>");
  const CellGrid& g = Snap();
  EXPECT_EQ(TitleOf(g, 51, 2, "Miscellaneous"), "Miscellaneous");
  // The items whose names end in dots after a full word, such as Currency..., open something of
  // their own and show a blank value. ScreenBlank opens a sub-form too but sums it up: the timer
  // in three columns, then B, so 30 gives "30 B".
  const char* rows[][2] = {
      {"ScreenBlank   ", "30 B"}, {"NoNodelist    ", "No "},  {"MaxHistory    ", "50 "},
      {"NoSound       ", "Yes"},  {"SliceDuringTr.", "No "},  {"NoMailFlash   ", "No "},
      {"NoRemoteScreen", "No "},  {"SlowDisk      ", "No "},  {"NoRoute       ", "No "},
      {"ScaredMode    ", "No "},  {"NoTransferSize", "No "},  {"Don't use...  ", "    "},
      {"RingCounter...", "    "}, {"RingTimer     ", "6 "},   {"AlertSound    ", "1500"},
      {"AkaMatching   ", "No "},  {"Currency...   ", "    "}, {"AliveTime     ", "0  "},
      {"Scan...       ", "    "},
  };
  for (int i = 0; i < 19; ++i) {
    EXPECT_EQ(Text(g, 30, 3 + i, 14), rows[i][0]) << i;
    const std::string value = rows[i][1];
    EXPECT_EQ(Text(g, 46, 3 + i, static_cast<int>(value.size())), value) << i;
  }
  EXPECT_EQ(g.at(46, 6).attr, kBlueOnGrey);
  EXPECT_EQ(Text(g, 1, 24, 44), "Blank Screen timer in seconds (0 to disable)");
}

TEST_F(MailerFormsTest, SliceDuringTransferStepsThroughItsThreeStates) {
  // Choose(5) counts its four Downs from the first item, so the four Ups bring the bar back there.
  // Without them the second repetition would land on another item.
  const std::string step = Choose(5) + "<snap><Up><Up><Up><Up>";
  Run("", std::string(kOpenMiscellaneous) + step + step + step + kCloseAndSave);
  EXPECT_EQ(Text(Snap(0), 46, 7, 3), "Yes");
  EXPECT_EQ(Text(Snap(1), 46, 7, 3), "Dyn");
  EXPECT_EQ(Text(Snap(2), 46, 7, 3), "No ");
  // The third step wraps from Dyn to No, which the record holds as 0.
  EXPECT_EQ(File(), ExpectedFile("", [](ConfigRecord& r) { r.SliceDuringTransfer = 0; }));
}

TEST_F(MailerFormsTest, ScreenBlankSubFormShowsTheStoredTimer) {
  // Unset: blank in the form, -1 in the sub-form; the B follows a timer of 0 or more.
  Run("", std::string(kOpenMiscellaneous) + "<snap><Enter><snap><Down><Enter><Esc><snap>"
                                            "<Enter><Enter>0<Enter><Esc><snap>" + kCloseAndSave);
  EXPECT_EQ(Text(Snap(0), 46, 3, 4), "    ");
  EXPECT_EQ(TitleOf(Snap(1), 50, 3, "ScreenBlank"), "ScreenBlank");
  EXPECT_EQ(Text(Snap(1), 32, 4, 17), "ScreenBlanker -1 ");
  EXPECT_EQ(Text(Snap(1), 32, 5, 17), "BLANK         No ");
  // BLANK has been switched on by now, but the timer is still -1, so the form shows neither a
  // number nor the B. Only the 0 entered on the second visit brings out both.
  EXPECT_EQ(Text(Snap(2), 46, 3, 4), "    ");
  EXPECT_EQ(Text(Snap(3), 46, 3, 4), "0  B");
  EXPECT_EQ(Snap(3).at(30, 3).attr, kBlackOnGreen);  // back on the item that opened it
  EXPECT_EQ(File(), ExpectedFile("", [](ConfigRecord& r) {
              r.ScreenBlank = 0;
              r.ScreenBlankBlank = true;
            }));
}

TEST_F(MailerFormsTest, MiscellaneousEditsAndSubForms) {
  // An emptied RingTimer is stored as -1, the value for a number that is not set. The cases that
  // open a sub-form check that its edits end up in the same record as those of the form.
  RunEdits(kMiscConfig, kOpenMiscellaneous,
           {
               {Choose(2), [](ConfigRecord& r) { r.NoNodelist = true; }},
               // No range is enforced: 2 is kept although the help names 4.
               {Choose(3) + "<C-Y>2<Enter>", [](ConfigRecord& r) { r.MaxHistory = 2; }},
               {Choose(14) + "<C-Y><Enter>", [](ConfigRecord& r) { r.RingTimer = -1; }},
               {Choose(12) + "<Down><Enter><Down><Down><Enter><Esc>",
                [](ConfigRecord& r) {
                  // In the sub-form one Down reaches the second item, NoDirectZedZap, which is
                  // stored as NoDZA. Two more reach the fourth, NoRH1.
                  r.NoDZA = true;
                  r.NoRH1 = true;
                }},
               {Choose(19) + "<Enter><Down><Down><Enter>12<Enter><Esc>",
                [](ConfigRecord& r) {
                  // Enter flips the first item of the sub-form at once, then two Downs pass
                  // NoBusyScan and reach the number.
                  r.NoPersMailScan = true;
                  r.StartUpScanDelay = 12;
                }},
           });
}

TEST_F(MailerFormsTest, ProtocolAndScanSubFormsShowTheirItems) {
  // Closing the first sub-form leaves the bar on item 12, so Choose(8) counts from there: 12 plus
  // 7 Downs is item 19, Scan.
  Run("NoZAP\r\nStartUpScanDelay 5\r\n",
      std::string(kOpenMiscellaneous) + Choose(12) + "<snap><Esc>" + Choose(8) +
          "<snap><Esc><Esc><Esc>");
  EXPECT_EQ(TitleOf(Snap(0), 42, 7, "Don't use at all"), "Don't use at all");
  const char* protocols[] = {"NoHydra         No ", "NoDirectZedZap  No ", "NoZedZap        Yes",
                             "NoRH1           No "};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Text(Snap(0), 22, 8 + i, 19), protocols[i]) << i;
  EXPECT_EQ(Text(Snap(0), 1, 24, 32), "Don't use Hydra at all sessions.");
  EXPECT_EQ(TitleOf(Snap(1), 51, 14, "Scan"), "Scan");
  const char* scans[] = {"NoPersMailScan   No ", "NoBusyScan       No ", "StartUpScanDelay 5  "};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Text(Snap(1), 31, 15 + i, 20), scans[i]) << i;
}

TEST_F(MailerFormsTest, RingCounterIsEditedAtOnceWithItsHelpOnF1) {
  const std::string config = "RingCounter 3\r\n";
  // Choosing the item opens its editor straight away. The x only closes the help and must not get
  // into the text, which the third snapshot shows as "3 6 /0102 ". End and " 3" then complete the
  // saved value.
  Run(config, std::string(kOpenMiscellaneous) + Choose(13) + "<snap><End> 6 /0102<F1><snap>x<snap>"
                                                               "<End> 3<Enter>" + kCloseAndSave);
  EXPECT_EQ(TitleOf(Snap(0), 72, 12, "RingCounter"), "RingCounter");
  EXPECT_EQ(Text(Snap(0), 11, 13, 3), "3  ");
  EXPECT_EQ(Snap(0).at(11, 13).attr, kWhiteOnBlue);
  EXPECT_EQ(TitleOf(Snap(1), 75, 7, "Help : RingCounter"), "Help : RingCounter");
  // Each entry is a screen row, kept as text and converted in the loop below, and the line
  // expected at column 4 of that row.
  const char* help[][2] = {
      {"8", "Number of RINGs to receive before answer the phone."},
      {"10", "Syntax: <default> [value1] [string1] [value2] [string2] [..."},
      {"11", "Sample:    1        6       /0102       3      0441"},
      {"13", "Where <default> is used if no other string is in the RING-Message."},
      {"15", "If the modem gives \"RING UNKNOWN/EAZ0/0102\" Tvr waits for the 6th ring"},
      {"16", "before answer and waits for 3 rings if the modem gives \"RING 0441...\""},
      {"17", "This is great if you use cfos and cfostalk. The /0102 indicates a"},
      {"18", "voicecaller, so you have time to pickup the phone manualy."},
  };
  for (const auto& line : help) {
    EXPECT_EQ(TextAt(Snap(1), 4, std::stoi(line[0]), line[1]), line[1]);
  }
  // After the help the editor goes on with the text as it stood.
  EXPECT_EQ(Text(Snap(2), 11, 13, 10), "3 6 /0102 ");
  EXPECT_EQ(File(), ExpectedFile(config, [](ConfigRecord& r) { r.RingCounter = "3 6 /0102 3"; }));

  // Esc keeps the text, but the visit counts as a change.
  Run(config, std::string(kOpenMiscellaneous) + Choose(13) + "9<Esc><Esc><Esc><snap>Y");
  EXPECT_EQ(Text(Snap(), 1, 24, static_cast<int>(kSaveQuestion.size())), kSaveQuestion);
  EXPECT_EQ(File(), ExpectedFile(config, [](ConfigRecord&) {}));
}

TEST_F(MailerFormsTest, CurrencySubFormTakesSingleKeys) {
  // A delimiter takes one key and is done without Enter, and so are the digits, where Left and x
  // are passed over before the 2. The divisor is an ordinary number editor and needs Enter. Each
  // Down relies on the bar staying on the item just edited.
  Run("", std::string(kOpenMiscellaneous) + Choose(17) + "<snap><Enter><F1><Up>,<snap>" +
              "<Down><Enter>.<Down><Enter><C-Y>100<Enter><Down><Enter><snap><Left>x2<snap>" +
              "<Esc>" + kCloseAndSave);
  EXPECT_EQ(TitleOf(Snap(0), 44, 13, "Currency"), "Currency");
  // With no Currency line the divisor shows as 1 and the digits as 0. The value stands in the last
  // of the 18 columns, 23 + 17 = 40, where the later checks read it.
  const char* rows[] = {"Decimal-Delim.    ", "Thousand-Delim.   ", "Divisor          1",
                        "Decimaldigits    0"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Text(Snap(0), 23, 14 + i, 18), rows[i]) << i;
  // Function and cursor keys do nothing in a delimiter; the next printable key is taken.
  EXPECT_EQ(Text(Snap(1), 40, 14, 1), ",");
  EXPECT_EQ(Snap(1).at(23, 14).attr, kBlackOnGreen);
  // The digits: "  " in the edit colours while unset, then one digit key at once.
  EXPECT_EQ(Text(Snap(2), 40, 17, 2), "  ");
  EXPECT_EQ(Snap(2).at(41, 17).attr, kWhiteOnBlue);
  EXPECT_EQ(Text(Snap(3), 40, 17, 2), "2 ");
  EXPECT_EQ(File(), ExpectedFile("", [](ConfigRecord& r) {
              r.Currency = {.decimalDelimiter = ',', .thousandsDelimiter = '.', .divisor = 100,
                            .decimalDigits = 2};
            }));
  // An emptied or zero divisor is stored as 1.
  for (const char* divisor : {"<C-Y>", "<C-Y>0", "<C-Y>-5"}) {
    // This configuration has a divisor of 100, so an entry that was simply ignored would show up
    // as 100 in the file. A negative entry becomes 1 as well, and the other currency fields have
    // to stay.
    Run(kMiscConfig, std::string(kOpenMiscellaneous) + Choose(17) + Choose(3) + divisor +
                         "<Enter><Esc>" + kCloseAndSave);
    EXPECT_EQ(File(), ExpectedFile(kMiscConfig, [](ConfigRecord& r) { r.Currency.divisor = 1; }))
        << divisor;
  }
}

// --- Logging ---------------------------------------------------------------------------

const std::string kLogConfig =
    "LogLevel +?E\r\nScrLogLevel +-123456789abcdef\r\nShortLog\r\nLogFile C:\\LOG\\TVR.LOG\r\n";

// The level cells of a set given by its letters.
std::string LevelCells(std::string_view letters) {
  std::string cells;
  // Walking kLogLetters rather than the argument puts the marks in the ruler's order, whatever
  // order the caller used. A character that is not in kLogLetters leaves no mark.
  for (const char letter : kLogLetters) {
    cells += letters.find(letter) != std::string_view::npos ? '\xFE' : '-';
    cells += ' ';
  }
  // Each letter takes two columns, the mark and a blank, so the 20 letters give 40 cells with a
  // blank at the end.
  return cells;
}

TEST_F(MailerFormsTest, LoggingShowsTheRulerAndTheLevelRows) {
  Run(kLogConfig, std::string(kOpenLogging) + "<snap><Esc><Esc>");
  const CellGrid& g = Snap();
  EXPECT_EQ(TitleOf(g, 73, 5, "Logging"), "Logging");
  // The ruler is 67 cells from column 5: 12 of line, a joint, 41 with the letters, a joint and 12
  // of line. Its first letter thus stands at 5 + 12 + 1 + 1 = 19, exactly over the first mark of
  // the level rows.
  const std::string ruler = std::string(12, '\xC4') + "\xB4 + - ? ! ~ # & $ = F R M D E V Y H Z X A \xC3" +
                            std::string(12, '\xC4');
  EXPECT_EQ(Text(g, 5, 6, 67), ruler);
  // The ScrLogLevel setting is split over two rows: + and - are level letters, and the remaining
  // 15 characters go to AddOnLogChars. Case counts, so the small a, d, e and f do not set the
  // levels A, D, E and F.
  const std::string rows[][2] = {
      {"LogLevel     ", LevelCells("+?E")},
      {"SpcLogLevel  ", LevelCells("")},
      {"ScrLogLevel  ", LevelCells("+-")},
      {"AddOnLogChars", "123456789abcdef"},
      {"ShortLog     ", "Yes"},
      {"LogFile      ", "C:\\LOG\\TVR.LOG "},
      {"SpcLogFile   ", std::string(53, ' ')},
      {"ErrLogFile   ", "   "},
  };
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(Text(g, 5, 7 + i, 13), rows[i][0]) << i;
    EXPECT_EQ(Text(g, 19, 7 + i, static_cast<int>(rows[i][1].size())), rows[i][1]) << i;
  }
  EXPECT_EQ(g.at(19, 7).attr, kBlueOnGrey);
  EXPECT_EQ(Text(g, 1, 24, 34), "What has to be written to logfile?");
}

TEST_F(MailerFormsTest, LogLetterBoxFlipsLettersAndCountsAsAChange) {
  // The letters start as +?E. The first Down and Enter switch - on, the second pair switches ?
  // off, and the row is read again after the box closes, giving +-E.
  Run(kLogConfig, std::string(kOpenLogging) + "<Enter><snap><Down><Enter><Down><Enter>"
                                              "<Esc><snap>" + kCloseAndSave);
  const CellGrid& box = Snap(0);
  EXPECT_EQ(TitleOf(box, 57, 0, "LogLevel"), "LogLevel");
  EXPECT_EQ(Text(box, 30, 1, 26), "+ normal messages      Yes");
  EXPECT_EQ(Text(box, 30, 2, 26), "- none vital but nice  No ");
  EXPECT_EQ(Text(box, 30, 20, 26), "A FAXdebug             No ");
  EXPECT_EQ(box.at(30, 1).attr, kBlackOnGreen);
  EXPECT_EQ(Text(Snap(1), 19, 7, 40), LevelCells("+-E"));
  EXPECT_EQ(File(), ExpectedFile(kLogConfig, [](ConfigRecord& r) {
              // The flags are indexed in the order of the ruler: + is 0, - is 1, ? is 2.
              r.LogLevel.Add('-');
              r.LogLevel.on[2] = false;  // ?
            }));

  // Leaving the box without a flip still counts as a change.
  Run(kLogConfig, std::string(kOpenLogging) + "<Down><Down><Enter><snap><Esc><Esc><Esc><snap>");
  // The box takes its title from the row that opened it, here the third one after two Downs.
  EXPECT_EQ(TitleOf(Snap(0), 57, 0, "ScrLogLevel"), "ScrLogLevel");
  EXPECT_EQ(Text(Snap(1), 1, 24, static_cast<int>(kSaveQuestion.size())), kSaveQuestion);
}

TEST_F(MailerFormsTest, LoggingEditsTextsSwitchAndFileNames) {
  // AddOnLogChars edits only the others of ScrLogLevel, so its + and - must survive the change to
  // %%. In the letter box of SpcLogLevel two Downs reach the third letter, ?.
  RunEdits(kLogConfig, kOpenLogging,
           {
               // All 15 extra characters survive a visit through the 10-column field.
               {Choose(4) + "<Enter>", [](ConfigRecord&) {}},
               {Choose(4) + "<C-Y>%%<Enter>", [](ConfigRecord& r) { r.ScrLogLevel.others = "%%"; }},
               {Choose(5), [](ConfigRecord& r) { r.ShortLog = false; }},
               {Choose(2) + "<Down><Down><Enter><Esc>", [](ConfigRecord& r) { r.SpcLoglevel.Add('?'); }},
           });
  // A log file name is typed in upper case and its directory is offered to be made.
  Run(kLogConfig, std::string(kOpenLogging) + Choose(7) + "logs\\spc.log<Enter><snap>Y" +
                      kCloseAndSave);
  // The first Y answers this prompt and the one in kCloseAndSave the save question. The directory
  // is made when the name is accepted, before the configuration is saved.
  EXPECT_EQ(Text(Snap(), 1, 24, 28), "Can't locate Path!  Create? ");
  EXPECT_TRUE(h_.Exists("LOGS"));
  EXPECT_EQ(File(),
            ExpectedFile(kLogConfig, [](ConfigRecord& r) { r.SpcLogFile = "LOGS\\SPC.LOG"; }));
}

}  // namespace
}  // namespace tvr
