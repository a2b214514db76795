// What the reader tells an observer about each line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config_reader.h"
#include "config/config_record.h"
#include "ui/line_source.h"
#include "support/demo_file.h"

namespace tvr {
namespace {

// One report, kept in strings of its own so that it can be looked at after the read has ended.
struct Seen {
  LineOutcome outcome;
  // The keyword in the spelling of the line; blanks between ";;" and the name are gone.
  std::string keyword;
  // The upper-case name of the setting the line fills, which can differ from the keyword:
  // ScreenLogLevel gives SCRLOGLEVEL.
  std::string setting;
  // Tells the drives of MinDrvSpace apart, counted from C as 1, so E is 3. The other settings
  // tested here report 0.
  int part;
  Repetition repetition;
  std::string note;
  bool lineCut;
};

class Recorder : public ReadObserver {
 public:
  void OnLine(const LineReport& r) override {
    // The braces fill Seen by position, so their order must follow its fields.
    seen.push_back({r.outcome, r.keyword, std::string(r.setting), r.part, r.repetition, r.note,
                    r.lineCut});
    numbers.push_back(r.lineNumber);
  }
  std::vector<Seen> seen;
  std::vector<long> numbers;
};

// The report on the last line of text, read after the lines before it.
Seen LastReport(const std::string& text) {
  // A fresh record for every call means that a full list or an earlier speed can come only from
  // the text of the case itself.
  ConfigRecord record;
  InitConfigRecord(record);
  LineSource source{text};
  Recorder recorder;
  // EXPECT and not ASSERT, because a failing ASSERT returns without a value and this function has
  // to return a Seen.
  EXPECT_TRUE(ReadConfiguration(record, source, {}, &recorder));
  // Without any report a value-initialized Seen comes back, as back() must not be called on an
  // empty vector.
  return recorder.seen.empty() ? Seen{} : recorder.seen.back();
}

using O = LineOutcome;

struct OutcomeCase {
  std::string text;  // the last line is the one looked at
  LineOutcome outcome;
  // Compared as a whole, so a changed wording in the reader has to be changed here too.
  std::string note;
};

// The notes give the value that was stored after narrowing. 70000 becomes 70000 - 65536 = 4464,
// which is in range and stays. 100000 becomes 100000 - 131072 = -31072, which is out of range and
// leaves the setting unset. The colour 300 becomes 300 - 256 = 44. Some rows sit on both sides of
// a limit: 60 characters for Sysop are taken, 61 are changed.
TEST(ReadObserver, TellsWhatBecameOfEachLine) {
  // Four lines fill the list, so the fifth ModemInit behind them is the first that finds no room.
  const std::string fullInit = "ModemInit 1\nModemInit 2\nModemInit 3\nModemInit 4\n";
  const OutcomeCase cases[] = {
      // Nothing to take.
      {"", O::kNoKeyword, ""},
      {"   ; a comment", O::kNoKeyword, ""},
      {";; ; a comment behind the mark", O::kNoKeyword, ""},
      // Skipped.
      {"Bogus 5", O::kUnknownKeyword, "unknown keyword"},
      {"AVeryLongKeywordThatNoTableHolds 1", O::kUnknownKeyword, "unknown keyword"},
      {"%task=1% Inbound C:\\IN1", O::kUnplaceable, "a task condition"},
      {"%TASK!=2% Inbound C:\\IN1", O::kUnplaceable, "a task condition"},
      {";;ModemInit ATZ", O::kUnplaceable, "a disabled line other than ;;Nodedata"},
      {"ComPort=2", O::kUnplaceable, "no keyword (a keyword ends at a blank, a tab or \";\")"},
      {"Baudrate 9600\nBaudrate %baud%", O::kIgnored,
       "\"%baud%\" is no number, the speed read before stays"},
      {"FosDebugline first", O::kIgnored, "\"first\" is neither empty nor LAST"},
      {"MinDrvSpace b: 100", O::kIgnored, "\"b:\" names no drive C to Z"},
      {"ModemInit", O::kIgnored, "no value"},
      {"ExternalMail", O::kIgnored, "no string"},
      {"AKA 100/7", O::kIgnored, "the address has zone 0"},
      {"Nodedata 100/7 - - -", O::kIgnored, "the address has zone 0"},
      {"LogLevel fx", O::kIgnored, "\"fx\" holds no log letter"},
      {"DefaultIEMSI NONE", O::kIgnored, "\"NONE\" holds no IEMSI option"},
      {fullInit + "ModemInit 5", O::kListFull, "the list is full (4 entries)"},
      // Taken as the line gives it.
      {"ComPort 3", O::kTaken, ""},
      {"ComReadSize $100", O::kTaken, ""},
      {"HydraBlockLen 4096       ; Max Hydrablocklength (default 2048)", O::kTaken, ""},
      {"PortLocked ; and a comment", O::kTaken, ""},
      {"Sysop " + std::string(60, 'x'), O::kTaken, ""},
      {"SliceDuringTransfer ; a comment", O::kTaken, ""},
      {"ScrLogLevel +-123", O::kTaken, ""},
      {"Environment os/2", O::kTaken, ""},
      // Taken, changed.
      {"Color 15 1", O::kChanged, "only 2 of 36 colour numbers: the rest 0"},
      {"Sysop " + std::string(61, 'x'), O::kChanged, "cut to 60 characters"},
      {"ComPort 17", O::kChanged, "17 is outside 0 to 16: 0"},
      {"ComPort x", O::kChanged, "\"x\" is no number: 0"},
      {"ComReadSize 70000", O::kChanged, "70000 does not fit in 16 bits: 4464"},
      {"ComReadSize 100000", O::kChanged,
       "100000 does not fit in 16 bits: -31072, which is outside 1 to 16384: unset"},
      {"ComReadSize 0", O::kChanged, "0 is outside 1 to 16384: unset"},
      {"UseFifo 2", O::kChanged, "2 is not 1, 4, 8 or 14: unset"},
      {"FaxLevel 300", O::kChanged, "300 is above 255: unset"},
      {"MaxHistory", O::kChanged, "no number: unset"},
      {"KnownReqSize 99999999999", O::kChanged, "\"99999999999\" is no number: unset"},
      {"FosDbglineChar ab", O::kChanged, "\"ab\" is not one character: none"},
      {"MinDrvSpace D: lots", O::kChanged, "\"lots\" is no number: 0"},
      {"Currency ,, . x", O::kChanged,
       "only the first character of \",,\" is the decimal delimiter; \"x\" is no number: 1"},
      {"Environment OS2", O::kChanged, "\"OS2\" names no environment: autodetect"},
      {"SliceDuringTransfer dynamic ; slices", O::kChanged,
       "\"dynamic ; slices\" is not dynamic: on without it"},
      {"VideoMode 50", O::kChanged, "\"50\" is neither 25 nor 43/50: unset"},
      {"LogLevel +-f", O::kChanged, "no log letters, dropped: \"f\""},
      {"ScrLogLevel +" + std::string(16, '1'), O::kChanged,
       "the characters that are no log letters cut to 15"},
      {"Color 15 x 300", O::kChanged,
       "only 3 of 36 colour numbers: the rest 0; \"x\" is no colour number: 0; "
       "300 does not fit a colour: 44"},
      {"ExternalMail ZyXEL", O::kChanged, "no errorlevel: 0"},
      {"ExternalMail ZyXEL many", O::kChanged, "errorlevel \"many\" is no number: 0"},
      {"FlagTrans V34 " + std::string(41, 'p'), O::kChanged, "the prefix cut to 40 characters"},
      {"AKA 2:244/1@" + std::string(31, 'd'), O::kChanged, "the domain cut to 30 characters"},
      {"Nodedata 2:244/1 PASSWORD9 - -", O::kChanged, "the password cut to 8 characters"},
      {"KeyF1 " + std::string(71, 't') + ",cmd", O::kChanged, "the title cut to 70 characters"},
  };
  for (const OutcomeCase& c : cases) {
    const Seen seen = LastReport(c.text);
    EXPECT_EQ(seen.outcome, c.outcome) << c.text;
    EXPECT_EQ(seen.note, c.note) << c.text;
  }
}

// Single values are replaced by a later line, while lists, log letters and a switch such as
// PortLocked add up. MinDrvSpace replaces too, and its part tells which drive a line is about. The
// drive letter is taken in lower case, with or without its colon.
TEST(ReadObserver, NamesTheSettingAndHowRepeatedLinesAct) {
  struct Case {
    std::string line;
    std::string keyword;
    std::string setting;
    int part;
    Repetition repetition;
  };
  const Case cases[] = {
      {"comport 3", "comport", "COMPORT", 0, Repetition::kLastWins},
      {"Sysop Ada", "Sysop", "SYSOP", 0, Repetition::kLastWins},
      {"MinDrvSpace c: 1", "MinDrvSpace", "MINDRVSPACE", 1, Repetition::kLastWins},
      {"MinDrvSpace e 1", "MinDrvSpace", "MINDRVSPACE", 3, Repetition::kLastWins},
      {"PortLocked", "PortLocked", "PORTLOCKED", 0, Repetition::kAddsUp},
      {"ModemInit ATZ", "ModemInit", "MODEMINIT", 0, Repetition::kAddsUp},
      {";;  Nodedata 1:2/3", ";;Nodedata", ";;NODEDATA", 0, Repetition::kAddsUp},
      {"LogLevel +", "LogLevel", "LOGLEVEL", 0, Repetition::kAddsUp},
      // Both spellings fill the one screen log set.
      {"ScreenLogLevel +", "ScreenLogLevel", "SCRLOGLEVEL", 0, Repetition::kAddsUp},
      {"ScrLogLevel +", "ScrLogLevel", "SCRLOGLEVEL", 0, Repetition::kAddsUp},
  };
  for (const Case& c : cases) {
    const Seen seen = LastReport(c.line);
    EXPECT_EQ(seen.keyword, c.keyword) << c.line;
    EXPECT_EQ(seen.setting, c.setting) << c.line;
    EXPECT_EQ(seen.part, c.part) << c.line;
    EXPECT_EQ(seen.repetition, c.repetition) << c.line;
  }
}

TEST(ReadObserver, EveryLineIsReportedInOrderAndALongLineIsMarked) {
  ConfigRecord record;
  InitConfigRecord(record);
  // The fourth line has 6 + 300 = 306 characters and is cut; the fifth has 6 + 249 = 255 and just
  // fits.
  const std::string text = "ComPort 1\r\n\r\n; note\r\nSysop " + std::string(300, 'x') +
                           "\r\nSysop " + std::string(249, 'y') + "\r\n";
  LineSource source{text};
  Recorder recorder;
  ASSERT_TRUE(ReadConfiguration(record, source, {}, &recorder));
  // The empty line and the comment count as well, and the CR LF at the end opens no sixth line.
  EXPECT_EQ(recorder.numbers, (std::vector<long>{1, 2, 3, 4, 5}));
  // ASSERT, because the lines below index up to seen[4].
  ASSERT_EQ(recorder.seen.size(), 5u);
  EXPECT_TRUE(recorder.seen[3].lineCut);
  // 255 characters exactly, the CR of the line end not counted, are whole.
  EXPECT_FALSE(recorder.seen[4].lineCut);
}

// Also when every list has filled up: unobserved, the reader passes over
// the lines of a full list without taking them apart.
TEST(ReadObserver, ListeningChangesNothingTheReaderDoes) {
  const std::string demo = testing::DemoFile("TOVRIN1.CFG");
  std::string text;
  for (int copy = 0; copy < 70; ++copy) text += demo;
  // Behind the copies come a number out of range and a text that is too long, which the reader
  // changes, and one more line for each of two lists.
  text += "ComPort 17\nSysop " + std::string(80, 'z') + "\nAKA 2:9/9\nNodedata 2:9/9 x\n";
  ConfigRecord plain;
  InitConfigRecord(plain);
  // Copied before the first read, so both reads start from equal records.
  ConfigRecord observed = plain;
  LineSource plainSource{text};
  ASSERT_TRUE(ReadConfiguration(plain, plainSource));
  // A source of its own over the same text, so that this read starts at the first line too.
  LineSource observedSource{text};
  Recorder recorder;
  ASSERT_TRUE(ReadConfiguration(observed, observedSource, {}, &recorder));
  // Compares the whole records, so a difference in any setting that their comparison covers shows
  // up.
  EXPECT_EQ(observed, plain);
}

}  // namespace
}  // namespace tvr
