// What single settings turn into: each case changes a fresh record and states
// exactly which lines of the written file change. The fresh file is the
// reference, so a case also fails when a setting moves, vanishes or leaves a
// sample behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/writer_output.h"
#include "config/writer_test_support.h"

namespace tvr {
namespace {

using Lines = std::vector<std::string>;

// The one run of lines in which two files differ: what the first has there
// and what the second has instead.
struct Change {
  Lines removed;
  Lines added;
};

// Takes off the equal lines at the start, then those at the end, and returns what is left in the
// middle. From A B C to A X C the prefix is 1 and the suffix is 1, which leaves B removed and X
// added. Two changes that lie apart come back as one run, with the unchanged lines between them in
// both lists. Equal files give two empty lists.
Change ChangedLines(const Lines& before, const Lines& after) {
  std::size_t prefix = 0;
  while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) {
    ++prefix;
  }
  std::size_t suffix = 0;
  // The suffix may not reach back into the prefix. From "a" to "a a" the prefix is 1 and no line
  // of the first file is left, so the suffix stays 0 and one "a" counts as added. Without this
  // limit the suffix would be 1, and the range built from the first file would end before it
  // begins.
  while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
    ++suffix;
  }
  return {Lines(before.begin() + prefix, before.end() - suffix),
          Lines(after.begin() + prefix, after.end() - suffix)};
}

// The brackets make blanks at the end of a line visible, as in the sample ";FosDbglineChar ".
std::string Show(const Lines& lines) {
  std::string s;
  for (const std::string& line : lines) s += "  [" + line + "]\n";
  return s.empty() ? "  (none)\n" : s;
}

struct LineCase {
  const char* name;
  // Picks the mode of the written file. The samples differ between the modes, so the expected
  // lines hold for this mode only.
  bool withComments;
  // A plain function pointer: the lambdas in the tables convert to it only as long as they capture
  // nothing.
  void (*change)(ConfigRecord&);
  // Both lists give the lines in file order and without their line ends. Two empty lists state
  // that the change must leave the file as it was.
  Lines removed;
  Lines added;
};

// Writes the same record before and after the change, so the setting is the only thing that can
// make the files differ. The record is built anew for each case, which keeps the cases independent
// of their order in the table.
void CheckCases(const std::vector<LineCase>& cases) {
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    ConfigRecord record = writer_test::FreshRecord(c.withComments);
    const Lines before = writer_test::SplitLines(writer_test::Write(record));
    c.change(record);
    const Lines after = writer_test::SplitLines(writer_test::Write(record));
    const Change change = ChangedLines(before, after);
    // EXPECT lets the remaining cases run after one has failed.
    EXPECT_TRUE(change.removed == c.removed && change.added == c.added)
        << "removed:\n" << Show(change.removed) << "added:\n" << Show(change.added);
  }
}

// A number below its threshold leaves the sample, a line that starts with ";", in place; from the
// threshold on, the command replaces it. The threshold depends on the setting: 0 is enough for
// CommandDelay, CostTimeOffset and MinCallBaud, but not for UseFifo, MaxSearchTime, MaxCallBaud or
// HydraRxWin. Most samples show a fixed number, so CommandDelay -7 changes nothing, while the
// sample of UseFifo shows the value in the record and moves from -1 to 0. ComPort and Baudrate
// have no sample, so their commands are purely added.
TEST(ConfigWriterLines, NumbersAndTheirThresholds) {
  CheckCases({
      {"ComPort 0 is below its threshold and has no sample", false,
       [](ConfigRecord& r) { r.ComPort = 0; }, {}, {}},
      {"ComPort 3", false, [](ConfigRecord& r) { r.ComPort = 3; }, {}, {"ComPort 3"}},
      {"Baudrate 19200", false, [](ConfigRecord& r) { r.Baudrate = 19200; }, {},
       {"Baudrate 19200"}},
      {"UseFifo 8", false, [](ConfigRecord& r) { r.UseFifo = 8; }, {";UseFifo -1"},
       {"UseFifo 8"}},
      {"UseFifo 0: the sample carries the number", false,
       [](ConfigRecord& r) { r.UseFifo = 0; }, {";UseFifo -1"}, {";UseFifo 0"}},
      {"CommandDelay 0 reaches its threshold", false,
       [](ConfigRecord& r) { r.CommandDelay = 0; }, {";CommandDelay 5"}, {"CommandDelay 0"}},
      {"CommandDelay -7 stays a sample", false, [](ConfigRecord& r) { r.CommandDelay = -7; },
       {}, {}},
      {"FaxLevel -3 stays a sample", false, [](ConfigRecord& r) { r.FaxLevel = -3; }, {}, {}},
      {"FaxLevel 1", false, [](ConfigRecord& r) { r.FaxLevel = 1; }, {";FaxLevel 4"},
       {"FaxLevel 1"}},
      {"UnknownReqSize is 32 bits", false,
       [](ConfigRecord& r) { r.UnknownReqSize = 2147483647; }, {";UnknownReqSize     100000"},
       {"UnknownReqSize     2147483647"}},
      {"MaxSearchTime 0 stays a sample", false, [](ConfigRecord& r) { r.MaxSearchTime = 0; },
       {}, {}},
      {"CostTimeOffset 0", false, [](ConfigRecord& r) { r.CostTimeOffset = 0; },
       {";CostTimeOffset 40"}, {"CostTimeOffset 0"}},
      {"MaxCallBaud 0 stays a sample", false, [](ConfigRecord& r) { r.MaxCallBaud = 0; }, {},
       {}},
      {"MinCallBaud 0", false, [](ConfigRecord& r) { r.MinCallBaud = 0; },
       {";MinCallBaud 2400"}, {"MinCallBaud 0"}},
      {"HydraBlockLen keeps its comment", false, [](ConfigRecord& r) { r.HydraBlockLen = 4096; },
       {";HydraBlockLen 1024       ; Max Hydrablocklength (default 2048)"},
       {"HydraBlockLen 4096       ; Max Hydrablocklength (default 2048)"}},
      {"HydraRxWin 0 stays a sample", false, [](ConfigRecord& r) { r.HydraRxWin = 0; }, {}, {}},
      {"ScreenBlank 0 with BLANK", false,
       [](ConfigRecord& r) {
         // The number alone decides whether the line becomes a command. BLANK is only appended to
         // it, so the next case, which sets the flag and leaves the number at -1, still gets the
         // sample.
         r.ScreenBlank = 0;
         r.ScreenBlankBlank = true;
       },
       {";ScreenBlank 0"}, {"ScreenBlank 0 BLANK"}},
      {"ScreenBlank -1 with BLANK stays a sample", false,
       [](ConfigRecord& r) { r.ScreenBlankBlank = true; }, {}, {}},
      {"ScreenBlank 300", false, [](ConfigRecord& r) { r.ScreenBlank = 300; },
       {";ScreenBlank 0"}, {"ScreenBlank 300"}},
  });
}

// A value outside the choices, such as 9 for Environment or 3 for VideoMode, leaves the samples
// standing. FosDebugline has two samples and each value replaces its own, so the other one stays.
// SliceDuringTransfer and VideoMode have two as well, but there one command removes both.
TEST(ConfigWriterLines, SwitchesAndChoices) {
  CheckCases({
      {"PortLocked", false, [](ConfigRecord& r) { r.PortLocked = true; }, {";PortLocked"},
       {"PortLocked"}},
      {"a Hydra switch keeps its comment", false, [](ConfigRecord& r) { r.HydraNoBell = true; },
       {";HydraNoBell              ; Disable beep in chatmode"},
       {"HydraNoBell              ; Disable beep in chatmode"}},
      {"FosDebugline 1", false, [](ConfigRecord& r) { r.FosDebugline = 1; }, {";FosDebugline"},
       {"FosDebugline"}},
      {"FosDebugline 2", false, [](ConfigRecord& r) { r.FosDebugline = 2; },
       {";FosDebugline last"}, {"FosDebugline last"}},
      {"FosDbglineChar", false, [](ConfigRecord& r) { r.FosDbglineChar = '#'; },
       {";FosDbglineChar "}, {"FosDbglineChar #"}},
      {"Environment 1", false, [](ConfigRecord& r) { r.Environment = 1; },
       {";Environment OS/2"}, {"Environment None"}},
      {"Environment 8", false, [](ConfigRecord& r) { r.Environment = 8; },
       {";Environment OS/2"}, {"Environment PC-MOS"}},
      {"Environment 9 is no choice", false, [](ConfigRecord& r) { r.Environment = 9; }, {}, {}},
      {"SliceDuringTransfer 2 with comments drops both samples", true,
       [](ConfigRecord& r) { r.SliceDuringTransfer = 2; },
       {";SliceDuringTransfer", ";SliceDuringTransfer dynamic"},
       {"SliceDuringTransfer dynamic"}},
      {"VideoMode 2 with comments drops both samples", true,
       [](ConfigRecord& r) { r.VideoMode = 2; }, {";VideoMode 25", ";VideoMode 43/50"},
       {"VideoMode 43/50"}},
      {"VideoMode 3 is no choice", true, [](ConfigRecord& r) { r.VideoMode = 3; }, {}, {}},
      {"DefaultIEMSI in the fixed order", false,
       [](ConfigRecord& r) {
         // The place in the array decides the order of the names: 1 comes before 5, so MAIL is
         // written before HUSH although it is set second.
         r.DefaultIEMSI[5] = true;  // HUSH
         r.DefaultIEMSI[1] = true;  // MAIL
       },
       {";DefaultIEMSI NEWS,MAIL,FILE,HOT,CLR,MORE,FSED"}, {"DefaultIEMSI MAIL,HUSH"}},
  });
}

// One filled slot is enough to remove the samples of its list, whichever slot it is. Texts go out
// as they stand in the record: the comment behind RequestFooter is part of the value, unlike the
// one behind HydraBlockLen, which the writer adds to a bare number.
TEST(ConfigWriterLines, TextsAndLists) {
  CheckCases({
      {"ModemReset with comments is followed by an empty comment line", true,
       [](ConfigRecord& r) { r.ModemReset = "ATZ"; },
       {";ModemReset ATZ|", ";ModemReset AT&F|"}, {"ModemReset ATZ", ";"}},
      {"ModemInit slots 1, 2 and 4", false,
       [](ConfigRecord& r) {
         // Slot 2 stays empty and leaves no gap: three commands follow one another in place of the
         // five samples.
         r.ModemInit[0] = "ATZ|";
         r.ModemInit[1] = "ATM0|";
         r.ModemInit[3] = "ATX4|";
       },
       {";ModemInit ATZ|", ";ModemInit AT#B1+FCLASS=0|", ";ModemInit ATZX7M1|",
        ";ModemInit AT Z| AT X7| AT M1|", ";ModemInit ATZ|ATX7|ATM1|"},
       {"ModemInit ATZ|", "ModemInit ATM0|", "ModemInit ATX4|"}},
      {"ModemInfo with comments keeps the cFos example", true,
       [](ConfigRecord& r) { r.ModemInfo[2] = "ATI4|"; }, {";ModemInfo ATI6|"},
       {"ModemInfo ATI4|"}},
      {"ExternalMail in a later slot", false,
       [](ConfigRecord& r) { r.ExternalMail[3] = {"RING2", 7}; },
       {";ExternalMail ZyXEL 8", ";ExternalMail Hello 30"}, {"ExternalMail RING2 7"}},
      {"an AKA slot with zone 0 is not written", false,
       [](ConfigRecord& r) { r.AKA[0] = {{0, 100, 3, 0}, "othernet"}; }, {}, {}},
      {"AKA with and without domain", false,
       [](ConfigRecord& r) {
         // The domain follows the address after "@" and falls away with its sign when empty; the
         // point shows only when it is not 0. Without comments AKA has no samples, so nothing is
         // removed.
         r.AKA[0] = {{2, 100, 3, 0}, "othernet"};
         r.AKA[2] = {{2, 100, 3, 5}, ""};
       },
       {}, {"AKA 2:100/3@othernet", "AKA 2:100/3.5"}},
      {"AKA with comments drops the seven samples", true,
       [](ConfigRecord& r) { r.AKA[7] = {{65535, 1, 2, 0}, ""}; },
       {";AKA      2:2490/1020@fidonet", ";AKA      2:2490/1021@fidonet",
        ";AKA      2:2490/1022@fidonet", ";AKA      2:2490/1023@fidonet",
        ";AKA      2:2490/1024@fidonet", ";AKA      2:2490/0@fidonet",
        ";AKA      21:100/5@gernet"},
       {"AKA 65535:1/2"}},
      {"FlagTrans with comments drops both samples", true,
       [](ConfigRecord& r) { r.FlagTrans[1] = {"V34", "ATD", "|"}; },
       {";FlagTrans  HST    ATB1D  |", ";FlagTrans  ISDN   AT&B2D |"}, {"FlagTrans  V34 ATD |"}},
      {"Dial", false, [](ConfigRecord& r) { r.Dial[49] = "49- 0"; }, {}, {"Dial  49- 0"}},
      {"V7Flags with comments and OldStyle on", true,
       [](ConfigRecord& r) {
         // OldStyle chooses which ruler stays above the flags: the 8-bit one when it is on, the
         // one up to 255 when it is off, as the last V7Flags case shows. The samples and the note
         // about OldStyle go in both cases, and an empty comment line comes before the ruler that
         // stays.
         r.V7Flags = "V32 HST";
         r.OldStyle = true;
       },
       // OldStyle and V7Flags are one run apart, so the block between counts too.
       {";OldStyle", ";", ";", std::string(kSeparatorLine),
        "; V7 Modem Flags. (See nodelistcompiler for more information)",
        "; The names of the modemflags in the order of their bits.",
        std::string(kSeparatorLine), ";            1    2   3   4   5   6    7   8   9  ...  255",
        ";V7Flags   ISDNC V34 VFC H16 H14 ZYX V32B V32 HST", ";", ";",
        "; With OldStyle enabled use this.",
        ";            1    2   4   8   16  32  64  128  [8-bit]",
        ";V7Flags   ISDNC V34 VFC H16 H14 ZYX V32B V32"},
       {"OldStyle", ";", ";", std::string(kSeparatorLine),
        "; V7 Modem Flags. (See nodelistcompiler for more information)",
        "; The names of the modemflags in the order of their bits.",
        std::string(kSeparatorLine), ";",
        ";            1    2   4   8   16  32  64  128  [8-bit]", "V7Flags V32 HST"}},
      {"V7Flags without comments has no ruler", false,
       [](ConfigRecord& r) { r.V7Flags = "V32 HST"; }, {}, {"V7Flags V32 HST"}},
      {"V7Flags with comments and OldStyle off", true,
       [](ConfigRecord& r) { r.V7Flags = "V32 HST"; },
       {";            1    2   3   4   5   6    7   8   9  ...  255",
        ";V7Flags   ISDNC V34 VFC H16 H14 ZYX V32B V32 HST", ";", ";",
        "; With OldStyle enabled use this.",
        ";            1    2   4   8   16  32  64  128  [8-bit]",
        ";V7Flags   ISDNC V34 VFC H16 H14 ZYX V32B V32"},
       {";", ";            1    2   3   4   5   6    7   8   9  ...  255", "V7Flags V32 HST"}},
      {"RequestFooter keeps its comment", false,
       [](ConfigRecord& r) { r.RequestFooter = "C:\\REQ.FOT ; footer"; },
       {";RequestFooter   f:\\mailer\\reqok.fot   ; Will be added to the responsemail."},
       {"RequestFooter   C:\\REQ.FOT ; footer"}},
      {"ReqProcessor without comments", false, [](ConfigRecord& r) { r.ReqProcessor = "X.EXE"; },
       {}, {"ReqProcessor  X.EXE"}},
      {"LogFile with comments drops both samples", true,
       [](ConfigRecord& r) { r.LogFile = "C:\\LOG"; },
       {";LogFile        f:\\log\\tvr$T.log", ";LogFile        f:\\log\\tvr*MM$T.log"},
       {"LogFile        C:\\LOG"}},
      {"KnownInfoText with comments drops its note", true,
       [](ConfigRecord& r) { r.KnownInfoText = "C:\\INFO 2:*"; },
       {"; Send only to known systems in zone 1 and in net 2:2490",
        ";KnownInfoText     f:\\mailer\\info.knw 1:* 2:2490/*"},
       {"KnownInfoText     C:\\INFO 2:*"}},
      {"Include with comments drops all samples", true,
       [](ConfigRecord& r) { r.Include[4] = "C:\\ALL.CFG"; },
       {";Include F:\\MAILER\\TVRALL.CFG", ";Include F:\\MAILER\\TVRSITE.CFG",
        ";Include F:\\MAILER\\TVR$T.CFG"},
       {"Include C:\\ALL.CFG"}},
  });
}

TEST(ConfigWriterLines, DriveSpaceCurrencyAndLogLetters) {
  // The samples of a fresh file in their own order, which is not that of the letters. They go
  // together as soon as one drive has more than 0 bytes.
  const Lines driveSamples = {";MinDrvSpace F: 50000000", ";MinDrvSpace D: 10000000",
                              ";MinDrvSpace C: 5000000", ";MinDrvSpace I: 50000000",
                              ";MinDrvSpace Z: 50000000"};
  CheckCases({
      {"only drives above 0 are written", false,
       [](ConfigRecord& r) {
         // F is set but holds 0, so it gets no command, and its sample goes with the others
         // because D has one.
         DriveSpaceFor(r, 'D')->bytes = 10000000;
         DriveSpaceFor(r, 'F')->bytes = 0;
       },
       driveSamples, {"MinDrvSpace D: 10000000"}},
      {"drives in letter order", false,
       [](ConfigRecord& r) {
         // Set in the order Z, C and written in the order C, Z.
         DriveSpaceFor(r, 'Z')->bytes = 1;
         DriveSpaceFor(r, 'C')->bytes = 2;
       },
       driveSamples, {"MinDrvSpace C: 2", "MinDrvSpace Z: 1"}},
      {"no drive above 0", false, [](ConfigRecord& r) { DriveSpaceFor(r, 'E')->bytes = 0; }, {},
       {}},
      {"Currency", false, [](ConfigRecord& r) { r.Currency = {',', '.', 100, 2}; },
       {";Currency , . 100 2"}, {"Currency , . 100 2"}},
      {"Currency with digits -1", false, [](ConfigRecord& r) { r.Currency = {',', '.', 100, -1}; },
       {}, {}},
      {"Currency with divisor 0", false, [](ConfigRecord& r) { r.Currency = {',', '.', 0, 2}; },
       {}, {}},
      {"Currency with a blank delimiter", false,
       [](ConfigRecord& r) { r.Currency = {',', ' ', 100, 2}; }, {}, {}},
      {"LogLevel letters in the fixed order", false,
       [](ConfigRecord& r) {
         // Added as E, +, ? but written as +?E, which is the order the letters have in the sample.
         r.LogLevel.Add('E');
         r.LogLevel.Add('+');
         r.LogLevel.Add('?');
       },
       {";LogLevel    +-?!~#&E"}, {"LogLevel    +?E"}},
      {"ScrLogLevel with other characters only", false,
       [](ConfigRecord& r) { r.ScrLogLevel.others = "9"; }, {";ScrLogLevel +-?!~#&"},
       {"ScrLogLevel 9"}},
      {"ScrLogLevel letters then other characters", false,
       [](ConfigRecord& r) {
         // Log letters come first in their fixed order, then the other characters as they were
         // stored, which gives +-123. Other characters alone are enough to turn the sample into a
         // command.
         r.ScrLogLevel.Add('-');
         r.ScrLogLevel.Add('+');
         r.ScrLogLevel.others = "123";
       },
       {";ScrLogLevel +-?!~#&"}, {"ScrLogLevel +-123"}},
      {"SpcLoglevel", false, [](ConfigRecord& r) { r.SpcLoglevel.Add('A'); },
       {";SpcLoglevel +-!?"}, {"SpcLoglevel A"}},
  });
}

// The key arrays count from 0 and the keywords from 1, so KeyF[4] is written as KeyF5 and KeySF[9]
// as KeySF10. A KeyF line keeps its comma even when one side is empty; only the comma tells a lone
// title, "Menu,", from a lone command, ",C:\X.EXE".
TEST(ConfigWriterLines, ColoursNodeDataAndKeys) {
  // Eighteen pairs, 36 numbers in all, set apart by two blanks. The real command puts one blank
  // between all its numbers.
  const std::string colorSample =
      ";Color 02 00  04 07  01 00  07 00  14 00  01 00  03 00  14 00  01 00  03 00  14 00  "
      "04 07  01 07  04 07  04 07  01 07  04 07  14 01";
  std::string redOnGrey = "Color 04 07";
  // The two numbers above and 34 zeros make the 36 that a full line needs. Numbers are padded to
  // two digits, while 143 keeps its three.
  for (int i = 0; i < 34; ++i) redOnGrey += " 00";
  std::string blinking = "Color 143 00";
  for (int i = 0; i < 34; ++i) blinking += " 00";
  CheckCases({
      {"Color in use", false,
       [](ConfigRecord& r) {
         // The colours count only together with this state. The cases that set Color[0] alone, or
         // with state 0, leave the sample in place.
         r.colourState = kColorTableInUse;
         r.Color[0] = {4, 7};
       },
       {colorSample}, {redOnGrey}},
      {"Color with a blinking foreground", false,
       [](ConfigRecord& r) {
         r.colourState = kColorTableInUse;
         r.Color[0] = {143, 0};
       },
       {colorSample}, {blinking}},
      {"Color values with the built-in colours", false,
       [](ConfigRecord& r) { r.Color[0] = {4, 7}; }, {}, {}},
      {"Color state 0 counts as not in use", false,
       [](ConfigRecord& r) {
         r.colourState = 0;
         r.Color[0] = {4, 7};
       },
       {}, {}},
      {"inactive node data with empty parts", false,
       [](ConfigRecord& r) {
         // An inactive entry is written with ";;" in front, which sets it apart from a sample with
         // a single ";". Empty parts become "-", so that password, phone and flags keep their
         // positions.
         r.Nodedata[5].active = false;
         r.Nodedata[5].address = {2, 100, 3, 0};
         r.Nodedata[5].phone = "1-234-5678";
       },
       {";NodeData 2:2490/1001 password 49-911-1234567 CM,V34"},
       {";;Nodedata 2:100/3 - 1-234-5678 -"}},
      {"node data slots in slot order, zone 0 skipped", false,
       [](ConfigRecord& r) {
         // Filled in the order 9, 3, 1 and written in slot order, so 3:4/5 from slot 1 comes
         // first. Slot 3 has zone 0 and is left out together with its password. No slot sets
         // active here, and the lines still come without ";;", so fresh slots count as active.
         r.Nodedata[9].address = {1, 2, 3, 4};
         r.Nodedata[9].password = "PW";
         r.Nodedata[9].flags = "CM";
         r.Nodedata[3].address = {0, 5, 5, 0};
         r.Nodedata[3].password = "LOST";
         r.Nodedata[1].address = {3, 4, 5, 0};
       },
       {";NodeData 2:2490/1001 password 49-911-1234567 CM,V34"},
       {"Nodedata 3:4/5 - - -", "Nodedata 1:2/3.4 PW - CM"}},
      {"KeyF5 with a command only", false,
       [](ConfigRecord& r) { r.KeyF[4].command = "C:\\X.EXE"; },
       {";KeyF5  MenuTitle 5,Execute 5"}, {"KeyF5  ,C:\\X.EXE"}},
      {"KeyF12 with title and command", false,
       [](ConfigRecord& r) { r.KeyF[11] = {"Toss", "*60"}; },
       {";KeyF12  MenuTitle 12,Execute 12"}, {"KeyF12  Toss,*60"}},
      {"KeyF3 with a title only", false, [](ConfigRecord& r) { r.KeyF[2].title = "Menu"; },
       {";KeyF3  MenuTitle 3,Execute 3"}, {"KeyF3  Menu,"}},
      {"KeySF10", false, [](ConfigRecord& r) { r.KeySF[9] = "*77"; }, {";KeySF10  *102"},
       {"KeySF10  *77"}},
  });
}

TEST(ConfigWriterLines, EveryLineEndsInCrLfInBothModes) {
  for (bool withComments : {true, false}) {
    const std::string file = writer_test::Write(writer_test::FreshRecord(withComments));
    // Stops here on a shorter file, since size() - 2 would wrap around and substr would throw.
    ASSERT_GE(file.size(), 2u);
    EXPECT_EQ(file.substr(file.size() - 2), "\r\n");
    // Looks from both sides: an LF needs a CR before it and a CR needs an LF behind it, so neither
    // can stand alone anywhere in the file.
    for (std::size_t i = 0; i < file.size(); ++i) {
      if (file[i] == '\n') {
        EXPECT_TRUE(i > 0 && file[i - 1] == '\r') << "bare LF at byte " << i;
      }
      if (file[i] == '\r') {
        EXPECT_TRUE(i + 1 < file.size() && file[i + 1] == '\n') << "bare CR at byte " << i;
      }
    }
  }
}

TEST(ConfigWriterLines, CommandsOnlyEndWithTheIncludeSample) {
  const Lines lines = writer_test::SplitLines(writer_test::Write(writer_test::FreshRecord(false)));
  ASSERT_FALSE(lines.empty());
  // With comments two more Include samples follow this one; without them it is the last line. That
  // back() is the sample itself also shows that SplitLines adds no empty entry after the final CR
  // LF.
  EXPECT_EQ(lines.back(), ";Include F:\\MAILER\\TVRALL.CFG");
  const Lines withComments =
      writer_test::SplitLines(writer_test::Write(writer_test::FreshRecord(true)));
  // Guards the index below, which counts back from the end.
  ASSERT_GE(withComments.size(), 3u);
  // The end mark is the last line but one, so exactly one more line has to follow it.
  EXPECT_EQ(withComments[withComments.size() - 2], ";EOF");
}

}  // namespace
}  // namespace tvr
