// What a save would drop or change: the findings of a check, line by line.
#include "config/config_check.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "config/config_writer.h"
#include "ui/line_source.h"
#include "support/demo_file.h"

namespace tvr {

// Findings in failure messages as the command prints them.
void PrintTo(const CheckFinding& finding, std::ostream* out) {
  *out << finding.lineNumber << ": " << finding.message;
}

namespace {

// Runs a check from a freshly initialised record, so the findings depend on the text alone. The
// check must also return true, which is expected here for each caller. The filled record is copied
// out only when the caller passes a pointer, as the save test below does.
std::vector<CheckFinding> Check(const std::string& text, ConfigRecord* result = nullptr) {
  ConfigRecord record;
  InitConfigRecord(record);
  LineSource source{text};
  std::vector<CheckFinding> findings;
  EXPECT_TRUE(CheckConfiguration(record, source, findings));
  if (result != nullptr) *result = record;
  return findings;
}

std::string Demo() { return testing::DemoFile("TOVRIN1.CFG"); }

TEST(ConfigCheck, TheDemoConfiguration) {
  const std::vector<CheckFinding> expected = {
      {112, "HydraRxWin: a save writes this setting as unset"},
      {145, "%task=1%: a task condition; a save drops this line"},
      {146, "Baudrate: \"%baud%\" is no number, the speed read before stays; "
            "a save drops this line"},
      {147, "ComPort=2: no keyword (a keyword ends at a blank, a tab or \";\"); "
            "a save drops this line"},
  };
  // The whole list is compared, so an extra finding on some other line fails the test just as a
  // missing one does, and the order counts too.
  EXPECT_EQ(Check(Demo()), expected);
}

TEST(ConfigCheck, AHandEditedFileWithEveryKindOfFinding) {
  const std::string text =
      "; my own notes, which are no finding\r\n"       // 1
      "\r\n"                                           // 2
      "ComPort 2\r\n"                                  // 3
      "Sysop Ada Lakeside\r\n"                         // 4
      "Bogus 5\r\n"                                    // 5
      "%task=2% Inbound C:\\IN2\\\r\n"                 // 6
      ";;ModemInit ATZ|\r\n"                           // 7
      "Sysop " + std::string(65, 'S') + "\r\n"        // 8: cut, and given again
      "ComPort 0\r\n"                                  // 9: given again, below what is written
      "ComReadSize 70000\r\n"                          // 10
      "FaxLevel 300\r\n"                               // 11
      "WaitCarrier -5\r\n"                             // 12
      "ModemInit ATZ|\r\n"                             // 13
      "ModemInit AT&F|\r\n"                            // 14
      "ModemInit ATX4|\r\n"                            // 15
      "ModemInit ATM0|\r\n"                            // 16
      "ModemInit ATL0|\r\n"                            // 17: list full
      "AKA 2448/4000\r\n"                              // 18: zone 0
      "Nodedata 0:2448/4001 - - -\r\n"                 // 19: zone 0
      "PortLocked\r\n"                                 // 20
      "PortLocked\r\n"                                 // 21: a repeated switch keeps its meaning
      "MinDrvSpace C: 100\r\n"                         // 22
      "MinDrvSpace D: 200\r\n"                         // 23: another drive, no repetition
      "MinDrvSpace c 0\r\n"                            // 24: drive C again, and not written
      "Inbound " + std::string(260, 'I') + "\r\n"     // 25: longer than a line is read
      "EventFile\r\n";                                 // 26: an empty text is unset
  const std::vector<CheckFinding> expected = {
      {5, "Bogus: unknown keyword; a save drops this line"},
      {6, "%task=2%: a task condition; a save drops this line"},
      {7, ";;ModemInit: a disabled line other than ;;Nodedata; a save drops this line"},
      {8, "Sysop: cut to 60 characters"},
      {8, "Sysop: given again after line 4; a save keeps only this one"},
      {9, "ComPort: a save writes this setting as unset"},
      {9, "ComPort: given again after line 3; a save keeps only this one"},
      {10, "ComReadSize: 70000 does not fit in 16 bits: 4464"},
      {11, "FaxLevel: 300 is above 255: unset; a save writes this setting as unset"},
      {12, "WaitCarrier: a save writes this setting as unset"},
      {17, "ModemInit: the list is full (4 entries); a save drops this line"},
      {18, "AKA: the address has zone 0; a save drops this line"},
      {19, "Nodedata: the address has zone 0; a save drops this line"},
      {24, "MinDrvSpace: a save writes this setting as unset"},
      {24, "MinDrvSpace: given again after line 22; a save keeps only this one"},
      {25, "the line is longer than 255 characters; a save drops the rest"},
      {25, "Inbound: cut to 70 characters"},
      {26, "EventFile: a save writes this setting as unset"},
  };
  EXPECT_EQ(Check(text), expected);
}

TEST(ConfigCheck, ALineTheReaderPassesOverStaysTheLastOne) {
  // The Baudrate macro is dropped, but 9600 of line 1 is what a save keeps:
  // no repetition, and nothing written as unset.
  EXPECT_EQ(Check("Baudrate 9600\nBaudrate %baud%\n"),
            (std::vector<CheckFinding>{
                {2, "Baudrate: \"%baud%\" is no number, the speed read before stays; "
                    "a save drops this line"}}));
  // A later line that is no number unsets an earlier one.
  EXPECT_EQ(Check("MaxHistory 40\nMaxHistory many\n"),
            (std::vector<CheckFinding>{
                {2, "MaxHistory: \"many\" is no number: unset; a save writes this setting as unset"},
                {2, "MaxHistory: given again after line 1; a save keeps only this one"}}));
}

// Round trip: the demo file is read, written out and checked again, so the writer may not produce
// a line the check complains about.
TEST(ConfigCheck, WhatASaveWritesHasNoFinding) {
  ConfigRecord record;
  // Fills the record and makes sure the demo has findings to begin with; otherwise the empty lists
  // below would say nothing about the writer. ASSERT stops the test here, as the rest builds on
  // this record.
  ASSERT_FALSE(Check(Demo(), &record).empty());
  // Both forms of the output are checked, since the comment lines of a save must pass as well as
  // its settings.
  for (const bool comments : {true, false}) {
    record.writeComments = comments;
    // A new string for each pass keeps the text of the first pass out of the second.
    std::string written;
    WriteConfiguration(record, written);
    EXPECT_EQ(Check(written), std::vector<CheckFinding>{}) << "comments " << comments;
  }
}

}  // namespace
}  // namespace tvr
