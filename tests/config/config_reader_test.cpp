/*
 * Feeds short configuration texts to ReadConfiguration and compares the resulting record with what
 * is expected. Most tests are tables: a case holds a text, a function that picks one value out of
 * the record, and the value it must have. Each case starts from a freshly initialised record, so
 * cases do not influence one another and may be reordered. Later tests cover the lists with their
 * slots, the line count, a failing input, and large or random texts, where only limits that hold
 * for whatever bytes arrive are checked.
 */
#include "config/config_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "config/config_record.h"
#include "ui/line_source.h"

namespace tvr {
namespace {

// Reads a text into a new record and expects the reader to succeed. The record is returned by
// value, so a test can pick a field straight from the call.
ConfigRecord Read(std::string_view text) {
  ConfigRecord record;
  InitConfigRecord(record);
  LineSource source{text};
  EXPECT_TRUE(ReadConfiguration(record, source));
  return record;
}

// The record before a line is read: the yardstick for texts that must change nothing, and the
// starting point where a test calls the reader itself.
ConfigRecord Fresh() {
  ConfigRecord record;
  InitConfigRecord(record);
  return record;
}

// Whole records are compared, so a change to whichever field is caught. A keyword must be followed
// by a blank, a tab, a semicolon or the end of the line, which is why ComPort=2 and PortLockedX
// are not recognised.
TEST(ConfigReader, LinesWithoutAKnownKeywordChangeNothing) {
  EXPECT_EQ(Read(""), Fresh());
  EXPECT_EQ(Read("\r\n   \n\t\n"), Fresh());
  EXPECT_EQ(Read("; PortLocked\n"
                 ";PortLocked\n"
                 ";;PortLocked\n"
                 ";; Baudrate 9600\n"
                 ";;\n"
                 "ComPort=2\n"
                 "%task=1% ComPort 2\n"
                 "PortLockedX\n"
                 "Unknown 5\n"),
            Fresh());
}

struct NumberCase {
  std::string file;
  // A plain function pointer, so the picking lambdas must capture nothing.
  long (*field)(const ConfigRecord&);
  long expected;
};

TEST(ConfigReader, NumbersAndTheirChecks) {
  // The return type is spelled out because the lambda has to convert to a pointer to a function
  // returning long; with a deduced type, a field of another type would not fit NumberCase.
  const auto comPort = [](const ConfigRecord& r) -> long { return r.ComPort; };
  const auto readSize = [](const ConfigRecord& r) -> long { return r.ComReadSize; };
  const auto writeSize = [](const ConfigRecord& r) -> long { return r.ComWriteSize; };
  const auto useFifo = [](const ConfigRecord& r) -> long { return r.UseFifo; };
  const auto faxLevel = [](const ConfigRecord& r) -> long { return r.FaxLevel; };
  const auto voiceLevel = [](const ConfigRecord& r) -> long { return r.VoiceLevel; };
  const auto baudrate = [](const ConfigRecord& r) -> long { return r.Baudrate; };
  const auto waitCarrier = [](const ConfigRecord& r) -> long { return r.WaitCarrier; };
  const auto maxSpeed = [](const ConfigRecord& r) -> long { return r.MaxSpeed; };
  const auto hydraBlockLen = [](const ConfigRecord& r) -> long { return r.HydraBlockLen; };
  const auto commandDelay = [](const ConfigRecord& r) -> long { return r.CommandDelay; };
  const auto environment = [](const ConfigRecord& r) -> long { return r.Environment; };
  const auto slice = [](const ConfigRecord& r) -> long { return r.SliceDuringTransfer; };
  const auto videoMode = [](const ConfigRecord& r) -> long { return r.VideoMode; };
  const auto fosDebugline = [](const ConfigRecord& r) -> long { return r.FosDebugline; };
  const auto fosDbglineChar = [](const ConfigRecord& r) -> long { return r.FosDbglineChar; };
  const auto screenBlank = [](const ConfigRecord& r) -> long { return r.ScreenBlank; };
  const auto reqSize = [](const ConfigRecord& r) -> long { return r.KnownReqSize; };

  // What a bad value leaves behind differs by keyword: ComPort falls to 0, most others here to -1,
  // while Baudrate keeps the speed read before. Sixteen-bit values are cut before the range check:
  // 65539 - 65536 = 3 is a valid port, and $FFFF read as a signed number is -1, the same as unset.
  // FaxLevel has only an upper limit, so -3 stays. 3000000000 exceeds the largest signed 32-bit
  // number and gives -1. FosDbglineChar wants exactly one character, so even a trailing blank
  // makes it 0.
  const NumberCase cases[] = {
      {"comport 3", comPort, 3},
      {"COMPORT   3", comPort, 3},
      {"ComPort 1 ; port", comPort, 1},
      {"ComPort 17", comPort, 0},
      {"ComPort -1", comPort, 0},
      {"ComPort", comPort, 0},
      {"ComPort 65539", comPort, 3},  // low 16 bits first, then the range
      {"ComReadSize 0", readSize, -1},
      {"ComReadSize abc", readSize, -1},
      {"ComReadSize $100", readSize, 256},
      {"ComReadSize 70000", readSize, 4464},
      {"ComReadSize 16384", readSize, 16384},
      {"ComWriteSize 16385", writeSize, -1},
      {"UseFifo 2", useFifo, -1},
      {"UseFifo 14", useFifo, 14},
      {"UseFifo", useFifo, -1},
      {"FaxLevel 300", faxLevel, -1},
      {"FaxLevel -3", faxLevel, -3},
      {"FaxLevel 255", faxLevel, 255},
      {"VoiceLevel x", voiceLevel, -1},
      {"Baudrate 19200\nBaudrate %baud%", baudrate, 19200},
      {"Baudrate 19200\nBaudrate 38400", baudrate, 38400},
      {"Baudrate fast", baudrate, -1},
      {"WaitCarrier 30\nWaitCarrier x", waitCarrier, -1},
      {"WaitCarrier 30\nWaitCarrier", waitCarrier, -1},
      {"WaitCarrier 70000", waitCarrier, 4464},
      {"WaitCarrier $FFFF", waitCarrier, -1},
      {"MaxSpeed 115200", maxSpeed, 115200},
      {"KnownReqSize 3000000000", reqSize, -1},
      {"HydraBlockLen 4096 ; blocks", hydraBlockLen, 4096},
      {"HydraBlockLen 3;x", hydraBlockLen, -1},  // the word is "3;x"
      {"CommandDelay\t\t5", commandDelay, 5},
      {"Environment os/2", environment, 3},
      {"Environment OS2", environment, 2},
      {"Environment none", environment, 1},
      {"Environment PC-MOS", environment, 8},
      {"Environment Windows\nEnvironment junk", environment, 2},
      {"SliceDuringTransfer", slice, 1},
      {"SliceDuringTransfer dynamic", slice, 2},
      {"SliceDuringTransfer yes", slice, 1},
      {"VideoMode 25", videoMode, 1},
      {"VideoMode 43/50", videoMode, 2},
      {"VideoMode 80", videoMode, 0},
      {"FosDebugline", fosDebugline, 1},
      {"FosDebugline last", fosDebugline, 2},
      {"FosDebugline last\nFosDebugline 8", fosDebugline, 2},
      {"FosDebugline 8", fosDebugline, 0},
      {"FosDbglineChar -", fosDbglineChar, '-'},
      {"FosDbglineChar - ", fosDbglineChar, 0},
      {"FosDbglineChar -=", fosDbglineChar, 0},
      {"FosDbglineChar =\nFosDbglineChar", fosDbglineChar, 0},
      {"ScreenBlank 30", screenBlank, 30},
      {"ScreenBlank 30\nScreenBlank off", screenBlank, -1},
  };
  for (const NumberCase& c : cases) {
    // Names the text of the failing case, since the comparison below shows two bare numbers.
    SCOPED_TRACE("file: '" + c.file + "'");
    EXPECT_EQ(c.field(Read(c.file)), c.expected);
  }
}

struct SwitchCase {
  std::string file;
  bool (*field)(const ConfigRecord&);
  bool expected;
};

// The presence of the keyword is what counts: a word such as "no" behind it does not switch it
// off. ScreenBlankBlank stays on when a later ScreenBlank line lacks the word BLANK, but a time of
// 0 keeps BLANK from taking effect.
TEST(ConfigReader, SwitchesAreOnWhenTheKeywordStandsAlone) {
  const auto portLocked = [](const ConfigRecord& r) { return r.PortLocked; };
  const auto crc32 = [](const ConfigRecord& r) { return r.HydraCRC32; };
  const auto blank = [](const ConfigRecord& r) { return r.ScreenBlankBlank; };
  const SwitchCase cases[] = {
      {"PortLocked", portLocked, true},
      {"portlocked no", portLocked, true},  // the value is ignored
      {"PortLocked;comment", portLocked, true},
      {"   PortLocked", portLocked, true},
      {"; PortLocked", portLocked, false},
      {";;PortLocked", portLocked, false},
      {"PortLocked=1", portLocked, false},
      {"\tHydraCRC32\t", crc32, true},
      {"ScreenBlank 10 blank", blank, true},
      {"ScreenBlank 10 BLANK\nScreenBlank 10", blank, true},
      {"ScreenBlank 0 BLANK", blank, false},
      {"ScreenBlank 10", blank, false},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE("file: '" + c.file + "'");
    EXPECT_EQ(c.field(Read(c.file)), c.expected);
  }
}

struct TextCase {
  std::string file;
  std::string (*field)(const ConfigRecord&);
  std::string expected;
};

// Unlike numbers, texts keep a semicolon and trailing blanks as part of the value; only the blanks
// before the value go. Too long a text is cut without an error, here to 70, 120 or 5 characters
// depending on the field.
TEST(ConfigReader, TextsTakeTheWholeValueCutToTheirLength) {
  const auto eventFile = [](const ConfigRecord& r) { return r.EventFile.str(); };
  const auto modemReset = [](const ConfigRecord& r) { return r.ModemReset.str(); };
  const auto ringCounter = [](const ConfigRecord& r) { return r.RingCounter.str(); };
  const auto timeZone = [](const ConfigRecord& r) { return r.TimeZone.str(); };
  const auto sysop = [](const ConfigRecord& r) { return r.Sysop.str(); };
  const auto keySF3 = [](const ConfigRecord& r) { return r.KeySF[2].str(); };
  // Joins title and command with a bar so that one string checks both; an empty title shows as a
  // leading bar.
  const auto keyF2 = [](const ConfigRecord& r) { return r.KeyF[1].title.str() + "|" + r.KeyF[1].command.str(); };
  const auto keyF12 = [](const ConfigRecord& r) { return r.KeyF[11].title.str() + "|" + r.KeyF[11].command.str(); };
  const auto logLevel = [](const ConfigRecord& r) { return r.LogLevel.Letters(); };
  const std::string x100(100, 'x');
  // A KeyF value is split at its first comma: "a,b,c" gives the title "a" and the command "b,c".
  // Without a comma the whole value is the command. A second line for the same key replaces both
  // parts, so the old title does not survive "KeyF2 other".
  const TextCase cases[] = {
      {"EventFile C:\\TVR\\TOVRIN1.EVT", eventFile, "C:\\TVR\\TOVRIN1.EVT"},
      {"EventFile X.EVT\nEventFile", eventFile, ""},
      {"EventFile A\neventfile B", eventFile, "B"},
      {"ModemReset ATZ ; reset ", modemReset, "ATZ ; reset "},  // comment and blanks kept
      {"ModemReset " + x100, modemReset, std::string(70, 'x')},
      {"RingCounter " + x100 + x100, ringCounter, std::string(120, 'x')},
      {"TimeZone +60xyz", timeZone, "+60xy"},
      {"Sysop  Joe Doe", sysop, "Joe Doe"},
      {"KeySF3 c:\\bin\\x.exe", keySF3, "c:\\bin\\x.exe"},
      {"KeyF2 Mail check,c:\\bin\\check.exe -x", keyF2, "Mail check|c:\\bin\\check.exe -x"},
      {"KeyF2 only a command", keyF2, "|only a command"},
      {"KeyF2 a,b,c", keyF2, "a|b,c"},
      {"KeyF2 Title,cmd\nKeyF2 other", keyF2, "|other"},
      {"KEYF12 ," + x100, keyF12, "|" + std::string(70, 'x')},
      // A line is read up to 255 characters: the "+" at column 300 is lost,
      // the "-" at column 249 is kept, and the next line is read as usual.
      {"LogLevel" + std::string(240, ' ') + "-" + std::string(50, ' ') + "+\nLogLevel F", logLevel,
       "-F"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE("file: '" + c.file + "'");
    EXPECT_EQ(c.field(Read(c.file)), c.expected);
  }
}

TEST(ConfigReader, LogLettersAddUp) {
  // Log lines add to the set instead of replacing it, and ScrLogLevel and ScreenLogLevel fill the
  // same field. Small f is not the letter F and adds nothing to LogLevel.
  const ConfigRecord r = Read(
      "LogLevel +-?\nLogLevel F\nLogLevel f\n"
      "ScrLogLevel +-123\nScreenLogLevel A 45\n"
      "SpcLogLevel =$ ;x\n");
  EXPECT_EQ(r.LogLevel.Letters(), "+-?F");
  EXPECT_EQ(r.ScrLogLevel.Letters(), "+-A");
  // For this field, characters that are no log letters are collected over the lines: "123" from
  // the first, then " 45" once the A is taken out of "A 45".
  EXPECT_EQ(r.ScrLogLevel.others.str(), "123 45");
  // The file has "=$", but Letters gives the set's own fixed order, not the order of reading.
  EXPECT_EQ(r.SpcLoglevel.Letters(), "$=");

  EXPECT_FALSE(Read("LogLevel f").LogLevel.Any());
  // The rest is limited to 15 characters: ten digits from the first line leave room for five of
  // the eight letters.
  EXPECT_EQ(Read("ScrLogLevel 1234567890\nScrLogLevel abcdefgh").ScrLogLevel.others.str(),
            "1234567890abcde");
}

TEST(ConfigReader, DriveSpaceCurrencyColoursAndIemsi) {
  // Slot 0 belongs to drive C, so D is slot 1. The colon and the case of the letter make no
  // difference.
  EXPECT_EQ(Read("MinDrvSpace d: 5000000").MinDrvSpace[1], (DriveSpaceSlot{'D', 5000000}));
  EXPECT_EQ(Read("MinDrvSpace D 5000000").MinDrvSpace[1], (DriveSpaceSlot{'D', 5000000}));
  // Drives below C have no slot, so the line is passed over and the record stays as initialised.
  EXPECT_EQ(Read("MinDrvSpace b: 100"), Fresh());
  EXPECT_EQ(Read("MinDrvSpace"), Fresh());
  // Z is the last slot, 'Z' - 'C' = 23. A count that is no number becomes 0 instead of keeping the
  // start value -1, and either way the slot counts as unused.
  const ConfigRecord badCount = Read("MinDrvSpace Z: lots");
  EXPECT_EQ(badCount.MinDrvSpace[23], (DriveSpaceSlot{'Z', 0}));
  EXPECT_FALSE(IsSlotUsed(badCount.MinDrvSpace[23]));

  EXPECT_EQ(Read("Currency , . 100 2").Currency, (CurrencyInfo{',', '.', 100, 2}));
  // Only the first character of each of the two separator words is taken. A bad third word becomes
  // 1 and a missing fourth one 0.
  EXPECT_EQ(Read("Currency ,, .. x").Currency, (CurrencyInfo{',', '.', 1, 0}));
  // Even a bare keyword changes the record: the last number goes from its start value -1 to 0.
  EXPECT_EQ(Read("Currency").Currency, (CurrencyInfo{' ', ' ', 1, 0}));

  // The numbers are taken in pairs, foreground then background, so ten of them fill items 0 to 4
  // and the items beyond are 0.
  const ConfigRecord ten = Read("Color 1 2 3 4 5 6 7 8 9 10");
  EXPECT_EQ(ten.colourState, kColorTableInUse);
  EXPECT_EQ(ten.Color[0], (ColorItem{1, 2}));
  EXPECT_EQ(ten.Color[4], (ColorItem{9, 10}));
  for (std::size_t i = 5; i < kColorItems; ++i) EXPECT_EQ(ten.Color[i], (ColorItem{0, 0}));
  // A word that is no number counts as 0 but still takes its place, so 300 lands in the foreground
  // of item 1, cut to its low 8 bits: 300 - 256 = 44.
  const ConfigRecord odd = Read("Color 143 x 300");
  EXPECT_EQ(odd.Color[0], (ColorItem{143, 0}));
  EXPECT_EQ(odd.Color[1].foreground, 300 & 0xFF);
  // The keyword alone is enough to put the colour table in use, even with no numbers behind it.
  EXPECT_EQ(Read("Color").colourState, kColorTableInUse);

  const ConfigRecord iemsi = Read("DefaultIEMSI mail,hush\nDefaultIEMSI NEWSFILE");
  // The whole array is compared, so a switch that comes on without being asked for fails the test
  // too.
  const std::array<bool, 8> expected = {true, true, true, false, false, true, false, false};
  EXPECT_EQ(iemsi.DefaultIEMSI, expected);
}

TEST(ConfigReader, ListSlotsTakeWhatALineGives) {
  // Nodedata is the one keyword that is still read behind two semicolons: the entry fills a slot
  // as usual but is marked inactive, so it is not lost as a comment would be.
  const ConfigRecord disabled = Read(";;Nodedata 1:2/3 - - -");
  const NodedataSlot inactive{false, {1, 2, 3, 0}, "-", "-", "-"};
  EXPECT_EQ(disabled.Nodedata[0], inactive);
  EXPECT_EQ(Read(";;  Nodedata 1:2/3 - - -").Nodedata[0], inactive);
  EXPECT_EQ(Read("NODEDATA 2:2/2.1 pw 49-30-1 CM,XA").Nodedata[0],
            (NodedataSlot{true, {2, 2, 2, 1}, "pw", "49-30-1", "CM,XA"}));
  // The password holds eight characters; "password99" loses its two digits.
  EXPECT_EQ(Read("Nodedata 2:2/2 password99").Nodedata[0].password.str(), "password");

  // A line that would leave its slot unused fills nothing: the next line
  // takes that slot.
  const ConfigRecord gaps = Read(
      "Nodedata 0:1/1 pw\nNodedata 1:1/1 x\n"
      "ModemInit\nModemInit ATZ\n"
      "AKA 100/3@othernet\nAKA 2:100/3\n"
      "ExternalMail\nExternalMail FAX\n"
      "FlagTrans\nFlagTrans V34 ATB1\n");
  EXPECT_EQ(gaps.Nodedata[0].address, (NetAddress{1, 1, 1, 0}));
  EXPECT_EQ(gaps.Nodedata[0].password.str(), "x");
  // The line with zone 0 must not have used up a slot, so after two lines only the first slot is
  // taken.
  EXPECT_FALSE(IsSlotUsed(gaps.Nodedata[1]));
  EXPECT_EQ(gaps.ModemInit[0].str(), "ATZ");
  EXPECT_EQ(gaps.AKA[0], (AkaSlot{{2, 100, 3, 0}, ""}));
  EXPECT_EQ(gaps.ExternalMail[0], (ExternalMailSlot{"FAX", 0}));
  EXPECT_EQ(gaps.FlagTrans[0], (FlagTransSlot{"V34", "ATB1", ""}));

  // The number is read from the second word and the words after it are ignored; without a second
  // word, as above, it is 0.
  EXPECT_EQ(Read("ExternalMail FAXCONNECT 10 more").ExternalMail[0],
            (ExternalMailSlot{"FAXCONNECT", 10}));
  // The flag is cut from twelve to ten characters, while the two words behind it go into their own
  // fields unharmed.
  EXPECT_EQ(Read("FlagTrans ABCDEFGHIJKL ATDT0 ,,").FlagTrans[0],
            (FlagTransSlot{"ABCDEFGHIJ", "ATDT0", ",,"}));
}

// Blanks inside the address and before the @ are dropped as well, so "2: 100/ 3" reads like
// 2:100/3. An @ with nothing behind it gives an empty domain, and a domain is cut to 30
// characters.
TEST(ConfigReader, AkaAddressesLoseTheirCommentAndTrailingBlanks) {
  struct Case {
    std::string file;
    // The whole slot is compared: in the case without a zone, the domain must stay empty too.
    AkaSlot slot;
  } const cases[] = {
      {"AKA 2:100/3.4@othernet", {{2, 100, 3, 4}, "othernet"}},
      {"AKA 2:100/3 ; main", {{2, 100, 3, 0}, ""}},
      {"AKA 2:100/3 ", {{2, 100, 3, 0}, ""}},
      {"AKA\t2:100/3\t;x", {{2, 100, 3, 0}, ""}},
      {"AKA 2:100/3@othernet ; x", {{2, 100, 3, 0}, "othernet"}},
      {"AKA 2:100/3 @othernet", {{2, 100, 3, 0}, "othernet"}},
      {"AKA 2: 100/ 3", {{2, 100, 3, 0}, ""}},
      {"AKA 2:100/3@", {{2, 100, 3, 0}, ""}},
      {"aka 2:100/3@" + std::string(40, 'd'), {{2, 100, 3, 0}, BoundedString<30>(std::string(30, 'd'))}},
      {"AKA 100/3@othernet", {}},  // no zone: the slot stays free
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("file: '" + c.file + "'");
    EXPECT_EQ(Read(c.file).AKA[0], c.slot);
  }
}

// Keys of the used slots of a list, in slot order.
template <class List, class Key>
std::vector<std::string> UsedKeys(const List& list, Key key) {
  std::vector<std::string> keys;
  for (const auto& slot : list) {
    // Unused slots are skipped without a trace, so a hole in a list does not show in the result;
    // only the order and the number of used slots do.
    if (IsSlotUsed(slot)) keys.push_back(key(slot));
  }
  return keys;
}

std::string TextKey(const Text70& text) { return text.str(); }

// Relies on FormatAddress leaving out a point of 0, so that the key equals the address as written
// in the file, for example 2:100/5.
template <class Slot>
std::string AddressKey(const Slot& slot) {
  return FormatAddress(slot.address);
}

struct ListCase {
  std::string keyword;
  // Must equal the number of slots the record has for this list, since the test writes exactly one
  // line more than that.
  int capacity;
  std::vector<std::string> (*used)(const ConfigRecord&);
};

TEST(ConfigReader, ListsFillInFileOrderUpToTheirSlots) {
  const ListCase cases[] = {
      {"ModemInit", 4, [](const ConfigRecord& r) { return UsedKeys(r.ModemInit, TextKey); }},
      {"TerminalInit", 4, [](const ConfigRecord& r) { return UsedKeys(r.TerminalInit, TextKey); }},
      {"ModemDeInit", 4, [](const ConfigRecord& r) { return UsedKeys(r.ModemDeInit, TextKey); }},
      {"ModemInfo", 4, [](const ConfigRecord& r) { return UsedKeys(r.ModemInfo, TextKey); }},
      {"ModemIgnore", 4, [](const ConfigRecord& r) { return UsedKeys(r.ModemIgnore, TextKey); }},
      {"ModemReject", 2, [](const ConfigRecord& r) { return UsedKeys(r.ModemReject, TextKey); }},
      {"Domain", 40, [](const ConfigRecord& r) { return UsedKeys(r.Domain, TextKey); }},
      {"Dial", 50, [](const ConfigRecord& r) { return UsedKeys(r.Dial, TextKey); }},
      {"Include", 5, [](const ConfigRecord& r) { return UsedKeys(r.Include, TextKey); }},
      {"ExternalMail", 10,
       [](const ConfigRecord& r) {
         return UsedKeys(r.ExternalMail, [](const ExternalMailSlot& s) { return s.text.str(); });
       }},
      {"FlagTrans", 50,
       [](const ConfigRecord& r) {
         return UsedKeys(r.FlagTrans, [](const FlagTransSlot& s) { return s.flag.str(); });
       }},
      {"AKA", 256, [](const ConfigRecord& r) { return UsedKeys(r.AKA, AddressKey<AkaSlot>); }},
      {"Nodedata", 100, [](const ConfigRecord& r) { return UsedKeys(r.Nodedata, AddressKey<NodedataSlot>); }},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.keyword);
    // These two lists count a slot as used only when its address has a zone, so a key like V1
    // would leave them empty.
    const bool addresses = c.keyword == "AKA" || c.keyword == "Nodedata";
    std::string file;
    std::vector<std::string> expected;
    // One line more than the list holds. For ModemReject with two slots the file has V1, V2 and
    // V3, and only V1 and V2 are expected: a full list drops the later line and does not overwrite
    // an earlier one.
    for (int i = 1; i <= c.capacity + 1; ++i) {
      const std::string key = addresses ? "2:100/" + std::to_string(i) : "V" + std::to_string(i);
      file += c.keyword + " " + key + "\n";
      if (i <= c.capacity) expected.push_back(key);
    }
    EXPECT_EQ(c.used(Read(file)), expected);
  }
}

TEST(ConfigReader, CountsLinesAndReportsInputErrors) {
  ConfigRecord record = Fresh();
  std::vector<long> seen;
  // The last line has no line end and must still be read and counted.
  LineSource source{std::string_view("ComPort 1\r\n\r\n; x\nComPort 2")};
  // The callback gets the number of each line, starting at 1; blank lines and comments are counted
  // like settings.
  EXPECT_TRUE(ReadConfiguration(record, source, [&seen](long n) { seen.push_back(n); }));
  EXPECT_EQ(seen, (std::vector<long>{1, 2, 3, 4}));
  EXPECT_EQ(record.ComPort, 2);

  // Provides an input that opens but cannot be read: on Linux, fopen accepts a directory for
  // reading and the first read from it fails.
  std::FILE* directory = std::fopen(std::filesystem::temp_directory_path().c_str(), "r");
  // Stops here if the directory did not open, so that neither the source nor fclose is given a
  // null pointer.
  ASSERT_NE(directory, nullptr);
  LineSource broken{directory};
  EXPECT_FALSE(ReadConfiguration(record, broken));
  std::fclose(directory);
}

TEST(ConfigReader, LargeAndBrokenFilesAreReadWithoutHarm) {
  // 10,000 lines: the last Baudrate wins, lists keep their first lines.
  std::string large;
  for (int i = 1; i <= 10000; ++i) {
    // The remainder picks the kind of line. 10000 is divisible by 4, so the very last line is a
    // Baudrate line and its value must win.
    switch (i % 4) {
      case 0: large += "Baudrate " + std::to_string(i) + "\r\n"; break;
      case 1: large += "ModemInit ATZ" + std::to_string(i) + "\r\n"; break;
      case 2: large += "; comment " + std::to_string(i) + "\r\n"; break;
      default: large += "%task=" + std::to_string(i) + "% Unknown\r\n"; break;
    }
  }
  ConfigRecord record = Fresh();
  long lines = 0;
  LineSource largeSource{std::string_view(large)};
  // The callback stores the number it is given and does not count calls, so the line count ends up
  // as the number of the last line.
  EXPECT_TRUE(ReadConfiguration(record, largeSource, [&lines](long n) { lines = n; }));
  EXPECT_EQ(lines, 10000);
  EXPECT_EQ(record.Baudrate, 10000);
  EXPECT_EQ(record.ModemInit[0].str(), "ATZ1");
  // ModemInit lines come at 1, 5, 9 and 13, and these fill the four slots; the thousands that
  // follow find the list full.
  EXPECT_EQ(record.ModemInit[3].str(), "ATZ13");

  // Random bytes, and known keywords followed by random bytes.
  std::mt19937 random(1234);
  // The generator above has a fixed seed, so a failure can be repeated with the same library.
  std::uniform_int_distribution<int> byte(0, 255);
  const char* const keywords[] = {"ComPort ", "UseFifo ", "ComReadSize ", "FaxLevel ", "AKA ",
                                  "Nodedata ", ";;Nodedata ", "Color ", "KeyF1 ", "MinDrvSpace ",
                                  "ScrLogLevel ", "Currency ", "FlagTrans ", "ScreenBlank "};
  std::string garbage;
  // Raw bytes include line ends and zero bytes, so the lines they form have random lengths.
  for (int i = 0; i < 200000; ++i) garbage += static_cast<char>(byte(random));
  for (int i = 0; i < 20000; ++i) {
    garbage += keywords[static_cast<std::size_t>(i) % std::size(keywords)];
    // Values are 0 to 255 bytes long; each seventh one gets 300 more, which puts the line beyond
    // the 255 characters that are kept.
    const int length = byte(random) + (i % 7 == 0 ? 300 : 0);
    for (int j = 0; j < length; ++j) {
      const char c = static_cast<char>(byte(random));
      // A line feed would cut the value short and start a new line without a keyword, so it is
      // left out.
      if (c != '\n') garbage += c;
    }
    garbage += i % 2 ? "\r\n" : "\n";
  }
  long expectedLines = 0;
  // The comparison yields 0 or 1, so this adds up the line feeds, which the reader's own count is
  // measured against.
  for (char c : garbage) expectedLines += c == '\n';

  // Starts over, so that nothing from the large file can satisfy the checks below.
  record = Fresh();
  lines = 0;
  LineSource garbageSource{std::string_view(garbage)};
  EXPECT_TRUE(ReadConfiguration(record, garbageSource, [&lines](long n) { lines = n; }));
  EXPECT_EQ(lines, expectedLines + (garbage.back() == '\n' ? 0 : 1));
  // The start value -1 is not accepted here: a ComPort line sets a port from 1 to 16 or 0,
  // whatever follows the keyword.
  EXPECT_TRUE(record.ComPort >= 0 && record.ComPort <= 16) << record.ComPort;
  EXPECT_TRUE(record.UseFifo == -1 || record.UseFifo == 1 || record.UseFifo == 4 ||
              record.UseFifo == 8 || record.UseFifo == 14);
  EXPECT_TRUE(record.ComReadSize == -1 || (record.ComReadSize >= 1 && record.ComReadSize <= 16384));
  // Only the upper limit is checked, because negative levels are kept as they are read.
  EXPECT_LE(record.FaxLevel, 255);
  EXPECT_EQ(record.colourState, kColorTableInUse);
  for (const AkaSlot& slot : record.AKA) {
    if (!IsSlotUsed(slot)) {
      // An address that was turned down must not leave its domain behind in the free slot.
      EXPECT_TRUE(slot.domain.empty());
    }
  }
}

}  // namespace
}  // namespace tvr
