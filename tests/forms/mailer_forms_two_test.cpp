// The Mailer menu's Request, HydraControl, Terminal, V7-Nodelist and
// OutCallTries forms as a user drives them: labels and current values against
// a known configuration, the edits of every editor kind each form has, their
// boxes, the directory checks, and what a save writes afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expected_file.h"
#include "support/scenario_test.h"
#include "support/screen_text.h"

namespace tvr {
namespace {

using namespace testing::colours;

using testing::ExpectedFile;
using testing::Padded;
using testing::RecordEdit;
using testing::Repeat;
using testing::ScenarioTest;
using testing::Text;
using testing::TitleOf;

constexpr std::uint8_t kBoxInside = 0x7F;

// Closes the form, leaves the menu bar and keeps the changes.
constexpr const char* kCloseAndSave = "<Esc><Esc>Y";
constexpr std::string_view kCreatePrompt = "Can't locate Path!  Create? ";

// Opens item n (from 1) of the Mailer menu.
std::string OpenMailer(int n) { return "<Right><Right>" + Repeat("<Down>", n - 1) + "<Enter>"; }
const std::string kOpenRequest = OpenMailer(4);
const std::string kOpenHydra = OpenMailer(5);
const std::string kOpenTerminal = OpenMailer(7);
const std::string kOpenV7 = OpenMailer(8);
const std::string kOpenOutCallTries = OpenMailer(9);

// Keys that choose item n (from 1) of a form that has just opened.
std::string Choose(int n) { return Repeat("<Down>", n - 1) + "<Enter>"; }

// A label and the value beside it, as a form shows them on its rows.
struct ShownRow {
  std::string label;
  std::string value;
};

// An edit made from a form that has just opened, and what it does to the record.
struct EditCase {
  std::string keys;
  RecordEdit edit;
};

class MailerFormsTwoTest : public ScenarioTest {
 protected:
  // The rows of the snapshot from firstRow, labels at labelX, values at valueX.
  void ExpectRows(const CellGrid& g, int labelX, int valueX, int firstRow,
                  const std::vector<ShownRow>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const int y = firstRow + static_cast<int>(i);
      EXPECT_EQ(Text(g, labelX, y, static_cast<int>(rows[i].label.size())), rows[i].label) << y;
      EXPECT_EQ(Text(g, valueX, y, static_cast<int>(rows[i].value.size())), rows[i].value) << y;
    }
  }
  // Runs every case from the opened form through a save and compares the file.
  void RunEdits(const std::string& config, const std::string& open,
                const std::vector<EditCase>& cases) {
    for (const EditCase& c : cases) {
      Run(config, open + c.keys + kCloseAndSave);
      EXPECT_EQ(File(), ExpectedFile(config, c.edit)) << c.keys;
    }
  }
};

// --- Request -------------------------------------------------------------------------

const std::string kRequestConfig =
    "RequestCfg C:\\TVR\\REQ.CFG\r\nMaxSearchTime 0\r\nUnknownReqTime 30\r\nKnownReqTime 0\r\n"
    "UnknownReqSize 123456789\r\nProtectReqSize 0\r\nFirstMatch\r\nReqProcessor "
    "c:\\bin\\proc.exe\r\n";

TEST_F(MailerFormsTwoTest, RequestFormShowsItsFields) {
  Run(kRequestConfig, kOpenRequest + "<snap><Esc><Esc>");
  const CellGrid& g = Snap();
  EXPECT_EQ(TitleOf(g, 74, 4, "Request"), "Request");
  // Times and the unknown size are blank at 0 or less, the other numbers only when unset.
  ExpectRows(g, 6, 22, 5,
             {
                 {"RequestCfg     ", Padded("C:\\TVR\\REQ.CFG", 51)},
                 {"RequestFooter  ", Padded("", 51)},
                 {"NoRequestBanner", Padded("", 51)},
                 {"FailedReqFooter", Padded("", 51)},
                 {"MaxSearchTime  ", "    "},
                 {"UnKnownReqTime ", "30  "},
                 {"UnKnownReqSize ", "123456789 "},
                 {"KnownReqTime   ", "0   "},
                 {"KnownReqSize   ", "          "},
                 {"ProtectReqTime ", "    "},
                 {"ProtectReqSize ", "0         "},
                 {"FirstMatch     ", "Yes "},
                 {"NoRequestOnUs  ", "No  "},
                 {"ReqProcessor   ", Padded("c:\\bin\\proc.exe", 51)},
             });
  EXPECT_EQ(g.at(6, 5).attr, kBlackOnGreen);
  EXPECT_EQ(g.at(6, 6).attr, kBlackOnGrey);
  EXPECT_EQ(g.at(22, 5).attr, kBlueOnGrey);
  EXPECT_EQ(g.at(72, 18).attr, kBlueOnGrey);
  EXPECT_EQ(Text(g, 1, 24, 42), "Your request-controlfile. (Path and Name) ");
}

TEST_F(MailerFormsTwoTest, RequestFormEditsItsFields) {
  RunEdits(
      kRequestConfig, kOpenRequest,
      {
          {Choose(1) + "<C-Y>tvr.req<Enter>", [](ConfigRecord& r) { r.RequestCfg = "TVR.REQ"; }},
          {Choose(5) + "<C-Y><Enter>", [](ConfigRecord& r) { r.MaxSearchTime = -1; }},
          {Choose(6) + "<C-Y>1000<Enter>", [](ConfigRecord& r) { r.UnknownReqTime = 100; }},
          {Choose(7) + "<C-Y>9999999999<Enter>",
           [](ConfigRecord& r) { r.UnknownReqSize = 999999999; }},
          {Choose(9) + "<C-Y>4096<Enter>", [](ConfigRecord& r) { r.KnownReqSize = 4096; }},
          {Choose(12), [](ConfigRecord& r) { r.FirstMatch = false; }},
          {Choose(13), [](ConfigRecord& r) { r.NoRequestOnUs = true; }},
          // The processor keeps its case.
          {Choose(14) + "<C-Y>d:\\Req\\Proc.exe /q<Enter>",
           [](ConfigRecord& r) { r.ReqProcessor = "d:\\Req\\Proc.exe /q"; }},
      });
}

TEST_F(MailerFormsTwoTest, RequestFilesAreCheckedForTheirDirectoryExceptTheFailedFooter) {
  struct Case {
    int item;
    std::string dir;
    bool checked;
    RecordEdit edit;
  };
  const Case cases[] = {
      {1, "D1", true, [](ConfigRecord& r) { r.RequestCfg = "D1\\X.TXT"; }},
      {2, "D2", true, [](ConfigRecord& r) { r.RequestFooter = "D2\\X.TXT"; }},
      {3, "D3", true, [](ConfigRecord& r) { r.NoRequestBanner = "D3\\X.TXT"; }},
      {4, "D4", false, [](ConfigRecord& r) { r.FailedReqFooter = "D4\\X.TXT"; }},
  };
  for (const Case& c : cases) {
    Run(kRequestConfig, kOpenRequest + Choose(c.item) + "<C-Y>" + c.dir + "\\x.txt<Enter><snap>" +
                            (c.checked ? "Y" : "") + kCloseAndSave);
    const bool prompted =
        Text(Snap(), 1, 24, static_cast<int>(kCreatePrompt.size())) == kCreatePrompt;
    EXPECT_EQ(prompted, c.checked) << c.item;
    EXPECT_EQ(h_.Exists(c.dir), c.checked) << c.item;
    EXPECT_EQ(File(), ExpectedFile(kRequestConfig, c.edit)) << c.item;
  }
}

// --- HydraControl ------------------------------------------------------------------------

const std::string kHydraConfig =
    "HydraBlockLen 2048\r\nHydraTxWin -1\r\nHydraNoBell\r\nHydraCTLCHRS\r\nHydraCRC32\r\n";

TEST_F(MailerFormsTwoTest, HydraFormShowsItsFieldsAndTheAdvancedOptions) {
  Run(kHydraConfig, kOpenHydra + "<snap>" + Choose(5) + "<snap><Esc><snap><Esc><Esc>");
  const CellGrid& g = Snap(0);
  EXPECT_EQ(TitleOf(g, 38, 2, "HydraControl"), "HydraControl");
  ExpectRows(g, 13, 33, 3,
             {
                 {"HydraBlockLen      ", "2048"},
                 {"HydraTxWin         ", "    "},
                 {"HydraRxWin         ", "0   "},
                 {"HydraNoBell        ", "Yes "},
                 {"Advanced Options...", "    "},
             });
  EXPECT_EQ(g.at(33, 3).attr, kBlueOnGrey);
  EXPECT_EQ(Text(g, 1, 24, 35), "Max Hydrablocklength. 0 for Default");

  const CellGrid& box = Snap(1);
  EXPECT_EQ(TitleOf(box, 33, 6, "HydraDebug"), "HydraDebug");
  ExpectRows(box, 16, 29, 7,
             {
                 {"HydraTELENET", "No "},
                 {"HydraCTLCHRS", "Yes"},
                 {"HydraXONXOFF", "No "},
                 {"HydraHIGHCTL", "No "},
                 {"HydraHIGHBIT", "No "},
                 {"HydraCANBRK ", "No "},
                 {"HydraCANASC ", "No "},
                 {"HydraCANUUE ", "No "},
                 {"HydraCRC32  ", "Yes"},
                 {"HydraDEVICE ", "No "},
             });
  EXPECT_EQ(Text(box, 1, 24, 27), "Escape Telenet (CR-'@'-CR) ");
  // Esc returns to the item that opened the box.
  EXPECT_EQ(Snap(2).at(13, 7).attr, kBlackOnGreen);
}

TEST_F(MailerFormsTwoTest, HydraFormEditsItsFields) {
  RunEdits(kHydraConfig, kOpenHydra,
           {
               // An erased Hydra number asks for the protocol's default: 0, not unset.
               {Choose(1) + "<C-Y><Enter>", [](ConfigRecord& r) { r.HydraBlockLen = 0; }},
               {Choose(2) + "<C-Y>16384<Enter>", [](ConfigRecord& r) { r.HydraTxWin = 1638; }},
               {Choose(3) + "<C-Y>512<Enter>", [](ConfigRecord& r) { r.HydraRxWin = 512; }},
               {Choose(4), [](ConfigRecord& r) { r.HydraNoBell = false; }},
               {Choose(5) + "<Enter><Down><Enter>" + Repeat("<Down>", 8) + "<Enter><Esc>",
                [](ConfigRecord& r) {
                  r.HydraTELENET = true;
                  r.HydraCTLCHRS = false;
                  r.HydraDEVICE = true;
                }},
           });
}

// --- Terminal ------------------------------------------------------------------------------

const std::string kTerminalConfig =
    "PhoneBook TVR.PBK\r\nExtDnProtocol Hs.exe -p$P\r\nTerminalInit ATZ\r\nTerminalInit AT&F\r\n"
    "DefaultIEMSI MAIL,HOT,FSED\r\nTerminalCap CAPTURE.TXT\r\n";

TEST_F(MailerFormsTwoTest, TerminalFormShowsItsFields) {
  Run(kTerminalConfig, kOpenTerminal + "<snap><Esc><Esc>");
  const CellGrid& g = Snap();
  EXPECT_EQ(TitleOf(g, 75, 3, "Terminal"), "Terminal");
  ExpectRows(g, 4, 18, 4,
             {
                 {"PhoneBook    ", Padded("TVR.PBK", 56)},
                 {"DownloadPath ", Padded("", 56)},
                 {"ExtDnProtocol", Padded("Hs.exe -p$P", 56)},
                 {"ExtUpProtocol", Padded("", 56)},
                 {"TerminalInit ", Padded("ATZ", 56)},
                 {"DefaultIEMSI ", Padded("MAIL HOT FSED ", 40)},
                 {"ExtTerminal  ", Padded("", 56)},
                 {"TerminalCap  ", Padded("CAPTURE.TXT", 56)},
             });
  EXPECT_EQ(g.at(73, 4).attr, kBlueOnGrey);
  EXPECT_EQ(Text(g, 1, 24, 44), "Path and Filename to PhoneBook Controlfile. ");
}

TEST_F(MailerFormsTwoTest, TerminalInitLinesAreEditedOneAfterTheOther) {
  Run(kTerminalConfig,
      kOpenTerminal + Choose(5) + "<snap><End>1<Enter><snap><End>9<F1><snap><Esc>" + kCloseAndSave);
  const CellGrid& box = Snap(0);
  EXPECT_EQ(TitleOf(box, 62, 8, "TerminalInit"), "TerminalInit");
  EXPECT_EQ(Text(box, 6, 9, 55), Padded("ATZ", 55));
  EXPECT_EQ(Text(box, 6, 10, 55), Padded("AT&F", 55));
  for (int y = 9; y <= 12; ++y) {
    EXPECT_EQ(box.at(6, y).attr, kWhiteOnBlue) << y;
    EXPECT_EQ(box.at(60, y).attr, kWhiteOnBlue) << y;
    EXPECT_EQ(box.at(61, y).attr, kBoxInside) << y;
  }
  // Enter stored the first line and went on to the second.
  EXPECT_EQ(Text(Snap(1), 6, 9, 4), "ATZ1");
  // F1 edits the line again as it is stored.
  EXPECT_EQ(Text(Snap(2), 6, 10, 5), "AT&F ");
  EXPECT_EQ(File(),
            ExpectedFile(kTerminalConfig, [](ConfigRecord& r) { r.TerminalInit[0] = "ATZ1"; }));

  RunEdits(kTerminalConfig, kOpenTerminal + Choose(5),
           {
               // Enter on the fourth line leaves the box.
               {"<Enter><End>2<Enter><Enter>X<Enter>",
                [](ConfigRecord& r) {
                  r.TerminalInit[1] = "AT&F2";
                  r.TerminalInit[3] = "X";
                }},
               // Up and Down store and move, staying at the ends; Esc stores nothing.
               {"<Up><End>1<Down><End>2<Down><Down><Down>Y<Down>Z<Esc>",
                [](ConfigRecord& r) {
                  r.TerminalInit[0] = "ATZ1";
                  r.TerminalInit[1] = "AT&F2";
                  r.TerminalInit[3] = "Y";
                }},
               {"<PgDn>W<PgUp><C-Y>ATX<Esc>", [](ConfigRecord& r) { r.TerminalInit[3] = "W"; }},
           });
}

TEST_F(MailerFormsTwoTest, IemsiOptionsBoxFlipsTheOptions) {
  Run(kTerminalConfig,
      kOpenTerminal + Choose(6) + "<snap><Enter><Down><Enter><snap><Esc><snap>" + kCloseAndSave);
  const CellGrid& box = Snap(0);
  EXPECT_EQ(TitleOf(box, 69, 4, "DefaultIEMSI"), "DefaultIEMSI");
  const char* labels[] = {"Show bulletins, announcements, etc.",
                          "Check for new mail.",
                          "Check for new files.",
                          "Hot-Keys.",
                          "Screen clearing.",
                          "Do not disturb.",
                          "Page pausing, often refered to as 'More'.",
                          "Full-screen editor."};
  const bool set[] = {false, true, false, true, false, false, false, true};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(Text(box, 21, 5 + i, 42), Padded(labels[i], 42)) << i;
    EXPECT_EQ(box.at(63, 5 + i).ch, set[i] ? 0xFE : ' ') << i;
  }
  EXPECT_EQ(box.at(21, 5).attr, kBlackOnGreen);
  EXPECT_EQ(box.at(63, 6).attr, kBlueOnGrey);
  EXPECT_EQ(box.at(61, 5).attr, kBlackOnGreen);
  // NEWS switched on, MAIL off.
  EXPECT_EQ(Snap(1).at(63, 5).ch, 0xFE);
  EXPECT_EQ(Snap(1).at(63, 6).ch, ' ');
  // Back in the form on the item that opened the box, with the new summary.
  EXPECT_EQ(Text(Snap(2), 18, 9, 40), Padded("NEWS HOT FSED ", 40));
  EXPECT_EQ(Snap(2).at(4, 9).attr, kBlackOnGreen);
  EXPECT_EQ(File(), ExpectedFile(kTerminalConfig, [](ConfigRecord& r) {
              r.DefaultIEMSI[0] = true;
              r.DefaultIEMSI[1] = false;
            }));
}

TEST_F(MailerFormsTwoTest, OnlyTheIemsiBoxCanBeVisitedWithoutAChange) {
  // No change asks no question on leaving, so the file stays as it was.
  Run(kTerminalConfig, kOpenTerminal + Choose(6) + "<Esc><Esc><Esc>Y");
  EXPECT_EQ(File(), kTerminalConfig);
  // A flip and its undoing count as a change, and so does Esc in any other field.
  const std::string rewritten = ExpectedFile(kTerminalConfig, [](ConfigRecord&) {});
  for (int item : {1, 2, 3, 4, 7, 8}) {
    Run(kTerminalConfig, kOpenTerminal + Choose(item) + "<Esc><Esc><Esc>Y");
    EXPECT_EQ(File(), rewritten) << item;
  }
  Run(kTerminalConfig, kOpenTerminal + Choose(5) + "<Esc><Esc><Esc>Y");
  EXPECT_EQ(File(), rewritten);
  Run(kTerminalConfig, kOpenTerminal + Choose(6) + "<Enter><Enter><Esc><Esc><Esc>Y");
  EXPECT_EQ(File(), rewritten);
}

TEST_F(MailerFormsTwoTest, TerminalPathsAreCheckedAndTextsKeepTheirCase) {
  // The download path is a directory itself; the phone book and the capture
  // file lie in one.
  struct Case {
    int item;
    std::string typed;
    std::string made;
    RecordEdit edit;
  };
  const Case cases[] = {
      {1, "book\\tvr.pbk", "BOOK", [](ConfigRecord& r) { r.PhoneBook = "BOOK\\TVR.PBK"; }},
      {2, "in\\down", "IN/DOWN", [](ConfigRecord& r) { r.DownloadPath = "IN\\DOWN"; }},
      {8, "cap\\t.cap", "CAP", [](ConfigRecord& r) { r.TerminalCap = "CAP\\T.CAP"; }},
  };
  for (const Case& c : cases) {
    Run(kTerminalConfig,
        kOpenTerminal + Choose(c.item) + "<C-Y>" + c.typed + "<Enter><snap>Y" + kCloseAndSave);
    EXPECT_EQ(Text(Snap(), 1, 24, static_cast<int>(kCreatePrompt.size())), kCreatePrompt) << c.item;
    EXPECT_TRUE(h_.Exists(c.made)) << c.item;
    EXPECT_EQ(File(), ExpectedFile(kTerminalConfig, c.edit)) << c.item;
  }
  RunEdits(kTerminalConfig, kOpenTerminal,
           {
               {Choose(3) + "<End> -u$D<Enter>",
                [](ConfigRecord& r) { r.ExtDnProtocol = "Hs.exe -p$P -u$D"; }},
               {Choose(4) + "Up.exe<Enter>", [](ConfigRecord& r) { r.ExtUpProtocol = "Up.exe"; }},
               {Choose(7) + "Term.exe<Enter>", [](ConfigRecord& r) { r.ExtTerminal = "Term.exe"; }},
           });
}

// --- V7-Nodelist ------------------------------------------------------------------------

TEST_F(MailerFormsTwoTest, V7FormShowsItsSwitchesAndEditsTheFlagsInABox) {
  const std::string config = "Version7\r\nV7Flags CM XA\r\n";
  Run(config, kOpenV7 + "<snap>" + Choose(3) + "<snap><End> V34<Enter><snap><Esc><Esc>N");
  const CellGrid& g = Snap(0);
  EXPECT_EQ(TitleOf(g, 49, 2, "V7-Nodelist"), "V7-Nodelist");
  ExpectRows(g, 30, 45, 3,
             {
                 {"Version7      ", "Yes"},
                 {"OldStyle      ", "No "},
                 {"V7Flags...    ", "   "},
                 {"V7NodeFlags...", "   "},
             });
  EXPECT_EQ(Text(g, 1, 24, 58), "Use a V7 Index (only compiled with addons, e.g. FastList) ");
  const CellGrid& box = Snap(1);
  EXPECT_EQ(TitleOf(box, 75, 10, "V7Flags"), "V7Flags");
  EXPECT_EQ(Text(box, 4, 11, 70), Padded("CM XA", 70));
  EXPECT_EQ(box.at(4, 11).attr, kWhiteOnBlue);
  EXPECT_EQ(box.at(73, 11).attr, kWhiteOnBlue);
  EXPECT_EQ(box.at(74, 11).attr, kBoxInside);
  // The box is closed again and the cursor is back on the item.
  EXPECT_EQ(Snap(2).at(30, 5).attr, kBlackOnGreen);
  EXPECT_NE(Text(Snap(2), 4, 11, 5), "CM XA");

  RunEdits(config, kOpenV7,
           {
               {Choose(1), [](ConfigRecord& r) { r.Version7 = false; }},
               {Choose(2), [](ConfigRecord& r) { r.OldStyle = true; }},
               {Choose(3) + "<End> V34<Enter>", [](ConfigRecord& r) { r.V7Flags = "CM XA V34"; }},
               {Choose(3) + "<C-Y><Esc>", [](ConfigRecord&) {}},
               {Choose(4) + "HST<Enter>", [](ConfigRecord& r) { r.V7NodeFlags = "HST"; }},
           });
}

TEST_F(MailerFormsTwoTest, V7FlagsKeepTheirHundredCharacters) {
  // Longer than the 70 columns of the box: a visit keeps all of it, and it
  // takes characters up to its full length.
  const std::string flags(90, 'F');
  const std::string config = "V7Flags " + flags + "\r\nV7NodeFlags " + flags + "\r\n";
  RunEdits(config, kOpenV7,
           {
               {Choose(3) + "<Enter>", [](ConfigRecord&) {}},
               {Choose(4) + "<End>" + std::string(15, 'N') + "<Enter>",
                [&](ConfigRecord& r) { r.V7NodeFlags = flags + std::string(10, 'N'); }},
           });
}

// --- OutCallTries --------------------------------------------------------------------

TEST_F(MailerFormsTwoTest, OutCallTriesFormShowsAndEditsItsNumbers) {
  const std::string config = "HandshakeFailureTries 0\r\nNoCarrierTries 12\r\n";
  Run(config, kOpenOutCallTries + "<snap><Esc><Esc>");
  const CellGrid& g = Snap();
  EXPECT_EQ(TitleOf(g, 45, 4, "OutCallTries"), "OutCallTries");
  ExpectRows(g, 19, 41, 5,
             {
                 {"HandshakeFailureTries", "0   "},
                 {"SessionFailureTries  ", "    "},
                 {"NoCarrierTries       ", "12  "},
             });
  EXPECT_EQ(g.at(41, 5).attr, kBlueOnGrey);
  EXPECT_EQ(Text(g, 1, 24, 63), "Max. tries if a handshakefailure occurs. (default=2, 0=ignore) ");
  RunEdits(config, kOpenOutCallTries,
           {
               {Choose(1) + "<C-Y><Enter>", [](ConfigRecord& r) { r.HandshakeFailureTries = -1; }},
               {Choose(2) + "<C-Y>3<Enter>", [](ConfigRecord& r) { r.SessionFailureTries = 3; }},
               {Choose(3) + "<C-Y>1234<Enter>", [](ConfigRecord& r) { r.NoCarrierTries = 123; }},
           });
}

// --- Every text of these forms ---------------------------------------------------------

TEST_F(MailerFormsTwoTest, VisitingAFieldNeverCutsItsValue) {
  // Every text at its full 70 characters, wider than any of the fields; plain
  // names, so that no directory is asked for.
  const std::string full(70, 'A');
  const std::string config =
      "RequestCfg " + full + "\r\nRequestFooter " + full + "\r\nNoRequestBanner " + full +
      "\r\nFailedReqFooter " + full + "\r\nReqProcessor " + full + "\r\nPhoneBook " + full +
      "\r\nExtDnProtocol " + full + "\r\nExtUpProtocol " + full + "\r\nTerminalInit " + full +
      "\r\nExtTerminal " + full + "\r\nTerminalCap " + full + "\r\n";
  std::vector<EditCase> request;
  for (int item : {1, 2, 3, 4, 14})
    request.push_back({Choose(item) + "<Enter>", [](ConfigRecord&) {}});
  RunEdits(config, kOpenRequest, request);
  std::vector<EditCase> terminal;
  for (int item : {1, 3, 4, 7, 8})
    terminal.push_back({Choose(item) + "<Enter>", [](ConfigRecord&) {}});
  terminal.push_back({Choose(5) + Repeat("<Enter>", 4), [](ConfigRecord&) {}});
  RunEdits(config, kOpenTerminal, terminal);
}

}  // namespace
}  // namespace tvr
