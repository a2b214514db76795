// The phone book manager as a user drives it from the Managers menu: the
// form and its borders, every field editor, paging, insert, copy, delete,
// inactive, sort, the capability box, the save question and what a save
// writes, a save that fails, and the files it meets on opening.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "managers/phone_book_scenario.h"
#include "support/failing_save.h"
#include "platform/file_replace.h"

namespace tvr {
namespace {

using testing::kBlackOnGreen;
using testing::kBlackOnGrey;
using testing::kBlueOnGrey;
using testing::kLeave;
using testing::kNameRow;
using testing::kOpenPhoneBook;
using testing::kPhoneBookHeader;
using testing::kRedOnGrey;
using testing::kSave;
using testing::kWhiteOnBlue;
using testing::kWhiteOnGrey;
using testing::PhoneBookTest;
using testing::Repeat;
using testing::SystemLines;
using testing::Systems;
using testing::Text;
using testing::TitleOf;
using testing::Trimmed;
using testing::WrittenSystems;

constexpr const char* kLegend = "DELete INSert F2-Inactive F3-Sort F5-Browse F10-Copy ESC-Quit ";
constexpr int kPasswordRow = 6;
constexpr int kCapabilityRow = 10;

std::string Row24(const CellGrid& g) { return Text(g, 1, 24, 62); }

constexpr const char* kAlphaBeta =
    "BBS-System Alpha BBS\r\n Sysop Joe Doe\r\n Password secret\r\n Phone 49-30-1234\r\n"
    " Prefix ATX1\r\n Suffix |\r\n Capability news,mail\r\n"
    ";;BBS-System Beta\r\n;; Phone 1-2-3\r\n";

TEST_F(PhoneBookTest, ShowsTheFirstSystemWithItsBordersAndTheLegend) {
  const std::string book = kAlphaBeta;
  Open(book, "<snap><Down><snap><Right><snap>" + std::string(kLeave));
  const CellGrid& g = Snap(0);
  EXPECT_EQ(TitleOf(g, 75, 3, "PhoneBook : PHONE.CFG"), "PhoneBook : PHONE.CFG");
  EXPECT_EQ(g.at(3, 3).ch, 0xB5);
  EXPECT_EQ(g.at(3, 3).attr, kWhiteOnGrey);
  EXPECT_EQ(Text(g, 4, 3, 10), "  ACTIVE  ");
  EXPECT_EQ(g.at(4, 3).attr, kBlackOnGrey);
  EXPECT_EQ(g.at(14, 3).ch, 0xC6);
  EXPECT_EQ(g.at(14, 3).attr, kWhiteOnGrey);

  const char* labels[] = {"BBS-System", "Sysop     ", "Password  ", "Phone     ",
                          "Prefix    ", "Suffix    ", "Capability"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(Text(g, 3, 4 + i, 10), labels[i]);
    EXPECT_EQ(g.at(3, 4 + i).attr, i == 0 ? kBlackOnGreen : kBlackOnGrey) << labels[i];
  }
  EXPECT_EQ(Value(g, 4), "Alpha BBS");
  EXPECT_EQ(Value(g, 5), "Joe Doe");
  EXPECT_EQ(Value(g, 6), "******");
  EXPECT_EQ(Value(g, 7), "49-30-1234");
  EXPECT_EQ(Value(g, 8), "ATX1");
  EXPECT_EQ(Value(g, 9), "|");
  EXPECT_EQ(Text(g, 14, kCapabilityRow, 40), testing::Padded("NEWS MAIL ", 40));
  EXPECT_EQ(g.at(14, 4).attr, kBlueOnGrey);
  EXPECT_EQ(g.at(74, 4).attr, kBlueOnGrey);  // 61 cells
  EXPECT_EQ(g.at(34, 6).attr, kBlueOnGrey);  // 21 cells for the password
  EXPECT_EQ(g.at(35, 6).attr, kWhiteOnGrey);

  // " 1/2 " ends in column 73 on a border drawn anew from column 55.
  EXPECT_EQ(Text(g, 69, 11, 5), " 1/2 ");
  EXPECT_EQ(g.at(69, 11).attr, kBlackOnGrey);
  for (int x : {55, 68, 74}) {
    EXPECT_EQ(g.at(x, 11).ch, 0xCD) << x;
    EXPECT_EQ(g.at(x, 11).attr, kWhiteOnGrey) << x;
  }

  EXPECT_EQ(Row24(g), kLegend);
  EXPECT_EQ(g.at(1, 24).attr, kRedOnGrey);
  EXPECT_EQ(g.at(4, 24).attr, kBlackOnGrey);
  EXPECT_EQ(g.at(54, 24).attr, kRedOnGrey);  // F10

  // Moving in the form leaves the legend where it is.
  EXPECT_EQ(Snap(1).at(3, 5).attr, kBlackOnGreen);
  EXPECT_EQ(Row24(Snap(1)), Row24(g));

  // The next system: inactive, its counter, the field highlighted before.
  const CellGrid& next = Snap(2);
  EXPECT_EQ(Text(next, 4, 3, 10), " INACTIVE ");
  EXPECT_EQ(Value(next, 4), "Beta");
  EXPECT_EQ(Value(next, 5), "");
  EXPECT_EQ(Value(next, 7), "1-2-3");
  EXPECT_EQ(Text(next, 69, 11, 5), " 2/2 ");
  EXPECT_EQ(next.at(3, 5).attr, kBlackOnGreen);

  // Looking changes nothing: no question, no beep, the file as it was.
  EXPECT_EQ(Book(), book);
  EXPECT_EQ(h_.terminal().Beeps(), 0);
}

TEST_F(PhoneBookTest, EveryFieldIsEditedInPlaceAndSaved) {
  const std::string book = "BBS-System Alpha\r\n Phone 1\r\n";
  struct Case {
    std::string keys;
    std::string written;  // the system as saved
  };
  const Case cases[] = {
      {"<Enter><C-Y>Gamma Board<Enter>", SystemLines("Gamma Board", {" Phone      1"})},
      {"<Down><Enter>Jane<Enter>", SystemLines("Alpha", {" Sysop      Jane", " Phone      1"})},
      {"<Down><Down><Enter>pw<Enter>", SystemLines("Alpha", {" Password   pw", " Phone      1"})},
      {"<Down><Down><Down><Enter><C-Y>49-89-1<Enter>",
       SystemLines("Alpha", {" Phone      49-89-1"})},
      {"<Down><Down><Down><Down><Enter>ATZ<Enter>",
       SystemLines("Alpha", {" Phone      1", " Prefix     ATZ"})},
      {"<Up><Up><Enter>~<Enter>", SystemLines("Alpha", {" Phone      1", " Suffix     ~"})},
      // Up and Down leave an editor storing the text as Enter does.
      {"<Down><Enter>Op<Down>", SystemLines("Alpha", {" Sysop      Op", " Phone      1"})},
      // Blanks at either end would not read back: they are dropped.
      {"<Down><Enter>  Op Two  <Enter>",
       SystemLines("Alpha", {" Sysop      Op Two", " Phone      1"})},
      // Emptying the phone number leaves its line out.
      {"<Down><Down><Down><Enter><C-Y><Enter>", SystemLines("Alpha")},
  };
  for (const Case& c : cases) {
    Open(book, c.keys + kSave);
    EXPECT_EQ(Book(), std::string(kPhoneBookHeader) + c.written) << c.keys;
    EXPECT_EQ(h_.terminal().Beeps(), 1) << c.keys;  // the save question
  }
}

TEST_F(PhoneBookTest, TheTextFieldsRefuseTheSemicolonTheReaderCutsAt) {
  const std::string book = "BBS-System Alpha\r\n";
  struct Case {
    std::string keys;
    std::string written;
  };
  const Case cases[] = {
      {"<Enter><C-Y>a;b<Enter>", SystemLines("ab")},
      {"<Down><Enter>a;b<Enter>", SystemLines("Alpha", {" Sysop      ab"})},
      {"<Down><Down><Enter>a;b<Enter>", SystemLines("Alpha", {" Password   ab"})},
      {Repeat("<Down>", 3) + "<Enter>a;b<Enter>", SystemLines("Alpha", {" Phone      ab"})},
      {Repeat("<Down>", 4) + "<Enter>a;b<Enter>", SystemLines("Alpha", {" Prefix     ab"})},
      {Repeat("<Down>", 5) + "<Enter>a;b<Enter>", SystemLines("Alpha", {" Suffix     ab"})},
  };
  for (const Case& c : cases) {
    Open(book, c.keys + kSave);
    EXPECT_EQ(Book(), std::string(kPhoneBookHeader) + c.written) << c.keys;
    EXPECT_EQ(h_.terminal().Beeps(), 2) << c.keys;  // the refused key and the question
  }
}

TEST_F(PhoneBookTest, ThePasswordIsMaskedWhileEditedAndAfterwards) {
  Open("BBS-System Alpha\r\n", "<Down><Down><Enter>ab<snap><Enter><snap>" + std::string(kSave));
  EXPECT_EQ(Text(Snap(0), 14, kPasswordRow, 3), "** ");
  EXPECT_EQ(Snap(0).at(14, kPasswordRow).attr, kWhiteOnBlue);
  EXPECT_EQ(Text(Snap(1), 14, kPasswordRow, 3), "** ");
  EXPECT_EQ(Snap(1).at(14, kPasswordRow).attr, kBlueOnGrey);
  EXPECT_EQ(Book(), std::string(kPhoneBookHeader) + SystemLines("Alpha", {" Password   ab"}));
}

TEST_F(PhoneBookTest, EscInAnEditorKeepsTheValueButCountsAsAChange) {
  const std::string book = "BBS-System Alpha\r\n";
  // The question ignores Esc and other keys; N leaves the file alone.
  Open(book, "<Enter><C-Y>Other<Esc><snap><Esc><snap><Esc>x<Enter>N<snap><Esc>");
  EXPECT_EQ(Value(Snap(0), kNameRow), "Alpha");
  const CellGrid& question = Snap(1);
  const std::string asked = "Press Y to save PhoneBook                                    ";
  EXPECT_EQ(Text(question, 1, 24, static_cast<int>(asked.size())), asked);
  EXPECT_EQ(question.at(1, 24).attr, kBlackOnGrey);
  EXPECT_EQ(question.at(7, 24).attr, kRedOnGrey);
  EXPECT_EQ(question.at(9, 24).attr, kBlackOnGrey);
  // The box stays open behind the question.
  EXPECT_EQ(Value(question, kNameRow), "Alpha");
  EXPECT_EQ(h_.terminal().Beeps(), 1);
  // Back in the Managers menu.
  EXPECT_EQ(Snap(2).at(46, 6).attr, kBlackOnGreen);
  EXPECT_EQ(Book(), book);
  // Y writes the table, here the same system in the writer's layout.
  Open(book, "<Enter><Esc>" + std::string(kSave));
  EXPECT_EQ(Book(), std::string(kPhoneBookHeader) + SystemLines("Alpha"));
}

TEST_F(PhoneBookTest, LeftAndRightPageThroughAllHundredEntries) {
  struct Case {
    std::string keys;
    std::string counter;
    std::string name;
  };
  const Case cases[] = {
      {"<Right>", "2/3", "S2"},
      {"<Right><Right><Right>", "4/3", ""},
      {"<Left>", "1/3", "S1"},
      {Repeat("<Right>", 120), "100/3", ""},
      {Repeat("<Right>", 6) + "<Left>", "6/3", ""},
  };
  for (const Case& c : cases) {
    Open(Systems(3), c.keys + "<snap>" + kLeave);
    EXPECT_EQ(Counter(Snap()), c.counter) << c.keys;
    EXPECT_EQ(Value(Snap(), kNameRow), c.name) << c.keys;
    EXPECT_EQ(Snap().at(74, 11).ch, 0xCD) << c.keys;
  }
  // Home and End move the highlight to the first and the last field, as in every form.
  Open(Systems(3), "<Right><End><snap><Home><snap>" + std::string(kLeave));
  EXPECT_EQ(Snap(0).at(3, kCapabilityRow).attr, kBlackOnGreen);
  EXPECT_EQ(Snap(1).at(3, kNameRow).attr, kBlackOnGreen);
  EXPECT_EQ(Counter(Snap(1)), "2/3");
}

TEST_F(PhoneBookTest, InsertGoesToTheFirstFreeEntryAndNeverOntoASystem) {
  struct Case {
    std::string book;
    std::string keys;  // before Ins
    std::string counter;
  };
  const Case cases[] = {
      {Systems(2), "", "3/2"},
      // A named system without a phone number is no free entry.
      {"BBS-System A\r\n Phone 1\r\nBBS-System B\r\nBBS-System C\r\n Phone 3\r\n", "", "4/3"},
      // From an entry behind the packed ones the first free one is that entry.
      {Systems(2), Repeat("<Right>", 5), "6/2"},
      // Ins never goes past entry 75, and from behind it goes back to 75.
      {Systems(74), "", "75/74"},
      {Systems(2), Repeat("<Right>", 79), "75/2"},
  };
  for (const Case& c : cases) {
    Open(c.book, c.keys + "<Ins><snap>" + kLeave);
    EXPECT_EQ(Counter(Snap()), c.counter) << c.keys;
    EXPECT_EQ(Value(Snap(), kNameRow), "") << c.keys;
    EXPECT_EQ(Book(), c.book);
  }
  // Entries 1-75 all taken: the user is told, and the entry stays.
  Open(Systems(75), "<Right><Ins><snap><Enter><snap>" + std::string(kLeave));
  EXPECT_EQ(TitleOf(Snap(0), 59, 5, "Insert"), "Insert");
  EXPECT_EQ(Text(Snap(0), 22, 6, 35), "Sorry, there is no free entry left.");
  EXPECT_EQ(Text(Snap(0), 22, 8, 23), "Press almost any key...");
  EXPECT_EQ(Counter(Snap(1)), "2/75");
  EXPECT_EQ(Value(Snap(1), kNameRow), "S2");
  EXPECT_EQ(Book(), Systems(75));
}

TEST_F(PhoneBookTest, WhatIsTypedBehindThePackedSystemsStaysWithTheSystem) {
  // A name typed four entries behind the last system moves it up to entry 2;
  // the form follows it, so the sysop typed next lands in the same system.
  Open(Systems(1),
       Repeat("<Right>", 4) + "<Enter>New<Enter><snap><Down><Enter>Op<Enter><snap>" + kSave);
  EXPECT_EQ(Counter(Snap(0)), "2/2");
  EXPECT_EQ(Value(Snap(0), kNameRow), "New");
  EXPECT_EQ(Value(Snap(1), 5), "Op");
  EXPECT_EQ(Book(), std::string(kPhoneBookHeader) + WrittenSystems(1, 1) +
                        SystemLines("New", {" Sysop      Op"}));
  // Ins, then the phone number before the name: the entry keeps it.
  Open(Systems(1), "<Ins><Down><Down><Down><Enter>49-2<Enter><Home><Enter>New<Enter><snap>" +
                       std::string(kSave));
  EXPECT_EQ(Counter(Snap()), "2/2");
  EXPECT_EQ(Book(), std::string(kPhoneBookHeader) + WrittenSystems(1, 1) +
                        SystemLines("New", {" Phone      49-2"}));
}

TEST_F(PhoneBookTest, CopyGoesToTheFirstFreeEntryWithTheActiveFlag) {
  struct Case {
    std::string book;
    std::string keys;
    std::string counter;
    std::string written;
  };
  const std::string named = "BBS-System A\r\n Phone 1\r\nBBS-System B\r\n";
  const Case cases[] = {
      {Systems(2), "<F10>", "3/3", WrittenSystems(1, 2) + WrittenSystems(1, 1)},
      // The named system without a phone number stays as it is.
      {named, "<F10>", "3/3",
       SystemLines("A", {" Phone      1"}) + SystemLines("B") +
           SystemLines("A", {" Phone      1"})},
      // Inactive is copied too.
      {Systems(1), "<F2><F10>", "2/2",
       ";;BBS-System S1\r\n;; Phone      49-1\r\n;;;\r\n;;;\r\n"
       ";;BBS-System S1\r\n;; Phone      49-1\r\n;;;\r\n;;;\r\n"},
  };
  for (const Case& c : cases) {
    Open(c.book, c.keys + "<snap>" + kSave);
    EXPECT_EQ(Counter(Snap()), c.counter) << c.keys;
    EXPECT_EQ(Book(), std::string(kPhoneBookHeader) + c.written) << c.keys;
  }
  // A full table: the user is told and nothing changes.
  Open(Systems(100), "<F10><snap><Enter><snap>" + std::string(kLeave));
  EXPECT_EQ(TitleOf(Snap(0), 59, 5, "Copy"), "Copy");
  EXPECT_EQ(Text(Snap(0), 22, 6, 35), "Sorry, there is no free entry left.");
  EXPECT_EQ(Counter(Snap(1)), "1/75");
  EXPECT_EQ(Book(), Systems(100));
}

TEST_F(PhoneBookTest, DeleteAsksOverTheFormAndClearsTheSystem) {
  const std::string book = Systems(3);
  Open(book, "<Right><Del><snap>Y<snap>" + std::string(kSave));
  const CellGrid& box = Snap(0);
  EXPECT_EQ(TitleOf(box, 44, 5, "Delete"), "Delete");
  EXPECT_EQ(Text(box, 7, 6, 36), "Press Y to really delete this entry.");
  EXPECT_EQ(box.at(13, 6).attr, kRedOnGrey);
  // The form stays in view around the box.
  EXPECT_EQ(Text(box, 3, 8, 10), "Prefix    ");
  EXPECT_EQ(Text(box, 69, 11, 5), " 2/3 ");
  // The next system moves up into the entry.
  EXPECT_EQ(Counter(Snap(1)), "2/2");
  EXPECT_EQ(Value(Snap(1), kNameRow), "S3");
  EXPECT_EQ(Book(), std::string(kPhoneBookHeader) + WrittenSystems(1, 1) + WrittenSystems(3, 3));
  // N, n and Esc keep it and change nothing; other keys wait.
  for (const char* answer : {"N", "n", "<Esc>"}) {
    Open(book, "<Right><Del>x<F1>" + std::string(answer) + "<snap>" + kLeave);
    EXPECT_EQ(Value(Snap(), kNameRow), "S2") << answer;
    EXPECT_EQ(Book(), book) << answer;
  }
}

TEST_F(PhoneBookTest, F2SwitchesTheSystemInactiveAndBack) {
  Open(Systems(1), "<F2><snap>" + std::string(kSave));
  EXPECT_EQ(Text(Snap(), 4, 3, 10), " INACTIVE ");
  EXPECT_EQ(Book(), std::string(kPhoneBookHeader) +
                        ";;BBS-System S1\r\n;; Phone      49-1\r\n;;;\r\n;;;\r\n");
  // Switched twice it is active again, but the question still comes.
  Open(";;BBS-System S1\r\n", "<F2><F2><F2><snap>" + std::string(kSave));
  EXPECT_EQ(Text(Snap(), 4, 3, 10), "  ACTIVE  ");
  EXPECT_EQ(Book(), std::string(kPhoneBookHeader) + SystemLines("S1"));
}

TEST_F(PhoneBookTest, F3SortsByTheFirstWordInByteOrder) {
  Open("BBS-System b\r\nBBS-System A\r\nBBS-System a\r\n", "<F3><snap>" + std::string(kSave));
  EXPECT_EQ(Value(Snap(), kNameRow), "A");
  EXPECT_EQ(Counter(Snap()), "1/3");
  EXPECT_EQ(Book(),
            std::string(kPhoneBookHeader) + SystemLines("A") + SystemLines("a") + SystemLines("b"));
}

TEST_F(PhoneBookTest, TheCapabilityBoxSwitchesFlags) {
  const std::string book = "BBS-System A\r\n Capability hush\r\n";
  Open(book,
       "<Up><Enter><snap><Down><Enter><Down><Down><Space><snap><Esc><snap>" + std::string(kSave));
  const CellGrid& box = Snap(0);
  EXPECT_EQ(TitleOf(box, 70, 4, "Capability"), "Capability");
  const char* labels[] = {
      "Show bulletins, announcements,etc.       ", "Check for new mail.                      ",
      "Check for new files                      ", "Hot-Keys                                 ",
      "Screen clearing.                         ", "Do not disturb.                          ",
      "PagePauseing, often referred to as 'More'", "Full-screen editor.                      ",
  };
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(Text(box, 22, 5 + i, 41), labels[i]);
    EXPECT_EQ(box.at(68, 5 + i).ch, i == 5 ? 0xFE : ' ') << i;
    EXPECT_EQ(box.at(68, 5 + i).attr, kBlueOnGrey);
  }
  EXPECT_EQ(box.at(22, 5).attr, kBlackOnGreen);
  EXPECT_EQ(Snap(1).at(68, 6).ch, 0xFE);
  EXPECT_EQ(Snap(1).at(68, 8).ch, 0xFE);
  // Back in the form on its Capability field.
  EXPECT_EQ(Text(Snap(2), 14, kCapabilityRow, 15), "MAIL HOT HUSH  ");
  EXPECT_EQ(Snap(2).at(3, kCapabilityRow).attr, kBlackOnGreen);
  EXPECT_EQ(Book(),
            std::string(kPhoneBookHeader) + SystemLines("A", {" Capability MAIL HOT HUSH "}));
  // Opened and closed without a switch: no change, no question.
  Open(book, "<Up><Enter><Esc>" + std::string(kLeave));
  EXPECT_EQ(Book(), book);
  EXPECT_EQ(h_.terminal().Beeps(), 0);
}

TEST_F(PhoneBookTest, ANamelessSystemDisappearsAndEntriesBehind75StayPut) {
  // An emptied name: the next system takes its entry, the count drops.
  Open(Systems(3), "<Enter><C-Y><Enter><snap>" + std::string(kSave));
  EXPECT_EQ(Counter(Snap()), "1/2");
  EXPECT_EQ(Value(Snap(), kNameRow), "S2");
  EXPECT_EQ(Book(), std::string(kPhoneBookHeader) + WrittenSystems(2, 3));
  // 80 systems: 76-80 are neither moved nor counted, but written.
  Open(Systems(80), "<snap>" + Repeat("<Right>", 79) + "<snap><Enter><Enter>" + kSave);
  EXPECT_EQ(Counter(Snap(0)), "1/75");
  EXPECT_EQ(Counter(Snap(1)), "80/75");
  EXPECT_EQ(Value(Snap(1), kNameRow), "S80");
  EXPECT_EQ(Book(), std::string(kPhoneBookHeader) + WrittenSystems(1, 80));
}

TEST_F(PhoneBookTest, AnOverfilledFileLoadsTheFirstHundredAndSaysSo) {
  const std::string book = Systems(101) + " Sysop Late\r\n";
  Open(book, "<snap><Enter>" + Repeat("<Right>", 99) + "<snap>" + kLeave);
  const CellGrid& warning = Snap(0);
  EXPECT_EQ(Text(warning, 5, 10, 20), "Filename : PHONE.CFG");
  EXPECT_EQ(Text(warning, 5, 11, 42), "1 entry was not loaded: the table is full.");
  EXPECT_EQ(Value(Snap(1), kNameRow), "S100");
  EXPECT_EQ(Value(Snap(1), 5), "");
  EXPECT_EQ(Value(Snap(1), 7), "49-100");
  EXPECT_EQ(Book(), book);  // nothing changed, nothing written
  Open(book, "<Enter><F2><F2>" + std::string(kSave));
  EXPECT_EQ(Book(), std::string(kPhoneBookHeader) + WrittenSystems(1, 100));
}

TEST_F(PhoneBookTest, AFailedSaveIsShownAndKeepsTheUserInTheManager) {
  const std::string book = Systems(1);
  {
    const testing::FailingSave failing(testing::FailingSave::Step::kRename, EIO);
    Open(book, "<Enter><C-Y>New<Enter><Esc>Y<snap><Enter><snap><Esc>N<Esc>");
  }
  const CellGrid& error = Snap(0);
  EXPECT_EQ(Text(error, 5, 10, 20), "Unable to save File.");
  EXPECT_EQ(Text(error, 5, 11, 20), "Filename : PHONE.CFG");
  EXPECT_EQ(Text(error, 5, 12, 11), "Reason   : ");
  EXPECT_NE(Text(error, 16, 12, 60).find("Input/output error"), std::string::npos)
      << Text(error, 16, 12, 60);
  // Back in the form with the edit and the legend.
  EXPECT_EQ(Value(Snap(1), kNameRow), "New");
  EXPECT_EQ(Row24(Snap(1)), kLegend);
  EXPECT_EQ(Book(), book);

  // Trying again once the disk works saves.
  {
    const testing::FailingSave failing(testing::FailingSave::Step::kRename, EIO);
    h_.SetHook(testing::FailingSave::Restore);
    Open(book, "<Enter><C-Y>New<Enter><Esc>Y<Enter><hook><Esc>Y<Esc>");
  }
  EXPECT_EQ(Book(), std::string(kPhoneBookHeader) + SystemLines("New", {" Phone      49-1"}));
}

TEST_F(PhoneBookTest, AMissingFileIsCreatedAndLeavingAsks) {
  Run("PhoneBook PHONE.CFG\r\n", std::string(kOpenPhoneBook) + "<snap><Esc>N<Esc>");
  EXPECT_EQ(Counter(Snap()), "1/0");
  EXPECT_EQ(Book(), "");
  EXPECT_EQ(h_.terminal().Beeps(), 1);
  ::unlink(h_.Path("PHONE.CFG").c_str());
  Run("PhoneBook PHONE.CFG\r\n", std::string(kOpenPhoneBook) + kSave);
  EXPECT_EQ(Book(), kPhoneBookHeader);
}

TEST_F(PhoneBookTest, AFileThatCannotBeReadOpensNothing) {
  ASSERT_EQ(::mkdir(h_.Path("PHONE.CFG").c_str(), 0755), 0);
  Run("PhoneBook PHONE.CFG\r\n", std::string(kOpenPhoneBook) + "<snap><Enter><snap><Esc>");
  EXPECT_EQ(Text(Snap(0), 5, 10, 20), "Unable to read File.");
  EXPECT_EQ(Text(Snap(0), 5, 12, 28), "Reason   : It is a directory");
  EXPECT_EQ(Snap(1).at(46, 6).attr, kBlackOnGreen);  // the Managers menu on PhoneBook
  EXPECT_EQ(h_.terminal().Beeps(), 0);
  // No phone book named: nothing opens, the screen stays as it was.
  Run("", std::string(kOpenPhoneBook) + "<snap><Esc>");
  const CellGrid& menu = Snap();
  EXPECT_EQ(menu.at(46, 6).attr, kBlackOnGreen);
  EXPECT_EQ(menu.at(3, 4).ch, 0xB0);
}

}  // namespace
}  // namespace tvr
