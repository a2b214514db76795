/*
 * Drives forms and their field editors with scripted keys on a headless terminal, and checks both
 * the stored values and the cells drawn. Form() binds each field to a member of Settings through
 * accessors such as TextOf and NumberOf, so an edit lands directly in s_. Run queues a script,
 * lets the form work until it closes and requires the script to be used up; a snap mark in the
 * script records the screen for SnapValue to read later. Snapshots and callback counters add up
 * over the runs of one test, so expected indexes and counts are running totals.
 */
#include "ui/form.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/headless_terminal.h"
#include "support/screen_text.h"
#include "ui/global_keys.h"
#include "ui/line_editor.h"
#include "ui/palette.h"

namespace tvr {
namespace {

// A fixed-length text as the settings keep them: cut to N on assignment.
template <std::size_t N>
struct FixedText {
  // The number of characters kept, which is independent of the width on the screen: the name holds
  // 15 but is shown in 10 columns.
  static constexpr std::size_t kCapacity = N;
  std::string text;
  const std::string& str() const { return text; }
  // Replaces the whole text. With N = 15, a text of 16 characters loses its last one and a shorter
  // one is taken as it is.
  FixedText& operator=(std::string_view s) {
    text.assign(s.substr(0, N));
    return *this;
  }
};

struct Settings {
  FixedText<15> name;
  // -1 is the empty number: it is shown as blanks, and an emptied field stores it.
  std::int16_t count = -1;
  bool flag = false;
  // Matches none of the states 0, 1 and 2 on purpose, to show what a form does with an unknown
  // one.
  std::int16_t mode = -1;
  char mark = 0;
  std::array<FixedText<70>, 4> lines;
  FixedText<20> secret;
  FixedText<30> word;
  // The value of the choice "Two", not a position in the list.
  std::int32_t choice = 2;
};

// Rows of the fields of the test form; values stand at column 15.
enum Row { kName = 3, kCount, kFlag, kMode, kMark, kLines, kSecret, kWord, kChoice, kSub };
// Labels start at column 4 and take 10 columns, 4 to 13; one column stays free before the value.
constexpr int kValueX = 15;

// Keys that choose field n (from 1) when the form has just opened.
std::string Choose(int n) { return testing::Repeat("<Down>", n - 1) + "<Enter>"; }

class FormTest : public ::testing::Test {
 protected:
  // InitScreen comes first so that later drawing goes to this test's terminal. The resets clear
  // edit, menu and key state that lives outside the fixture.
  void SetUp() override {
    InitScreen(terminal_);
    SelectPalette(false);
    ResetEditState();
    ResetMenus();
    SetGlobalKeyActions({});
    for (int i = 0; i < 4; ++i)
      s_.lines[static_cast<std::size_t>(i)] = "line" + std::to_string(i + 1);
  }

  ChoiceList Choices() const {
    return ChoiceList{
        .box = {30, 10, 50, 14},
        .title = "Pick",
        .labelWidth = 10,
        .topic = 99,
        .choices = {{"One", "first", 1}, {"Two", "second", 2}, {"Three", "third", 3}}};
  }

  // The order of the fields is relied on in three places: field n is fields[n - 1], stands on row
  // n + 2 as listed in Row, and is what Choose(n) opens. A field inserted in the middle shifts
  // them all. The callbacks capture the fixture, so the form must not outlive it.
  FormSpec Form() {
    FormSpec form;
    form.box = {2, 2, 75, 13};
    form.title = "Test";
    form.labelWidth = 10;
    form.changed = [this] { ++changes_; };
    form.fields = {
        TextField("Name", "the name", 300, 10, TextOf(s_.name)),
        NumberField("Count", "a number", 301, 3, NumberOf(s_.count)),
        YesNoField("Flag", "a switch", 302, FlagOf(s_.flag)),
        StatesField("Mode", "three ways", 303, {{0, "No "}, {1, "Yes"}, {2, "Dyn"}},
                    NumberOf(s_.mode)),
        CharField("Mark", "one key", 304, CharOf(s_.mark)),
        LinesField("Lines", "four lines", 305, 20,
                   LineListBox{.box = {7, 3, 70, 8}, .title = "Lines", .lines = LinesOf(s_.lines)}),
        MaskedField("Secret", "a password", 306, 10, TextOf(s_.secret)),
        TextField("Word", "one word", 307, 10, TextOf(s_.word)).Refusing(" "),
        ChoiceField("Choice", "from a list", 308, 10, Choices(), NumberOf(s_.choice)),
        ActionField("Sub", "a sub-form", 309, [this] { ++actions_; }).OnEditKey([this] {
          ++editKeys_;
        }),
    };
    return form;
  }

  // Runs the form on the script, which must close it.
  void Run(std::string_view script, const FormSpec& form) {
    // Queued before the form starts, since RunForm returns only when the form closes.
    terminal_.Type(script);
    RunForm(form);
    // A leftover key means that the form closed earlier than the script intended. A script that is
    // too short shows up as InputEnded instead.
    EXPECT_FALSE(terminal_.KeysLeft());
  }
  void Run(std::string_view script) { Run(script, Form()); }

  std::string Value(int row, int width) const { return terminal_.Text(kValueX, row, width); }
  // Snapshots are numbered from 0 over the whole test, not per run. A missing one throws instead
  // of reading a wrong screen.
  std::string SnapValue(int snap, int row, int width) const {
    return testing::Text(terminal_.Snapshots().at(static_cast<std::size_t>(snap)), kValueX, row,
                         width);
  }

  HeadlessTerminal terminal_;
  Settings s_;
  int changes_ = 0;
  int actions_ = 0;
  int editKeys_ = 0;
};

TEST_F(FormTest, ShowsLabelsAndValuesAndRestoresTheScreenOnEsc) {
  s_.name = "Joe";
  s_.count = 42;
  s_.flag = true;
  s_.mark = '#';
  s_.secret = "hidden";
  FillRect(0, 0, 79, 24, 0xB0, 0x71);
  const CellGrid before = ScreenCells();
  // The form has a current item of its own, so it must put this one back when it closes; 7 is
  // checked at the end.
  SetCurrentItem(7);  // the calling menu's item

  Run("<snap><Esc>");
  const CellGrid& shown = terminal_.Snapshots().at(0);
  auto text = [&](int x, int y, int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t.push_back(static_cast<char>(shown.at(x + i, y).ch));
    return t;
  };
  EXPECT_EQ(text(4, kName, 10), "Name      ");
  EXPECT_EQ(shown.at(4, kName).attr, 0x20);  // the first field is highlighted
  EXPECT_EQ(shown.at(4, kCount).attr, 0x70);
  EXPECT_EQ(SnapValue(0, kName, 10), "Joe       ");
  EXPECT_EQ(shown.at(kValueX, kName).attr, 0x71);  // values in Blue on LightGray
  EXPECT_EQ(SnapValue(0, kCount, 3), "42 ");
  EXPECT_EQ(SnapValue(0, kFlag, 3), "Yes");
  EXPECT_EQ(SnapValue(0, kMode, 3), "No ");  // an unknown state shows as the first
  EXPECT_EQ(SnapValue(0, kMark, 1), "#");
  EXPECT_EQ(SnapValue(0, kLines, 20), "line1               ");
  EXPECT_EQ(SnapValue(0, kSecret, 10), "******    ");
  EXPECT_EQ(SnapValue(0, kChoice, 10), "Two       ");
  EXPECT_EQ(text(1, 24, 9), "the name ");

  // Compares the live screen after the form has closed, not the snapshot; rows 0 to 23 must be
  // back as they were.
  for (int y = 0; y < 24; ++y) {  // the help line is not part of the form
    for (int x = 0; x < kScreenColumns; ++x) EXPECT_EQ(ScreenCells().at(x, y), before.at(x, y));
  }
  EXPECT_EQ(CurrentItem(), 7);
  // Opening and closing a form without visiting a field is no change.
  EXPECT_EQ(changes_, 0);
}

TEST_F(FormTest, SwitchesFlipAndStatesCycle) {
  // The flag starts as false: the Enter in Choose turns it on, the next one turns it off again.
  Run(Choose(3) + "<snap><Enter><snap><Esc>");
  EXPECT_FALSE(s_.flag);
  EXPECT_EQ(SnapValue(0, kFlag, 3), "Yes");
  EXPECT_EQ(SnapValue(1, kFlag, 3), "No ");

  Run(Choose(4) + "<snap><Enter><snap><Enter><snap><Esc>");
  // The unknown -1 counts as the first state, so three Enters give 1, 2 and then 0 again.
  EXPECT_EQ(s_.mode, 0);
  EXPECT_EQ(SnapValue(2, kMode, 3), "Yes");
  EXPECT_EQ(SnapValue(3, kMode, 3), "Dyn");
  EXPECT_EQ(SnapValue(4, kMode, 3), "No ");
  // Two flips and three state steps, each reported once.
  EXPECT_EQ(changes_, 5);
}

TEST_F(FormTest, TextIsStoredOnlyWhenTheEditorIsNotLeftWithEsc) {
  s_.name = "old";
  Run(Choose(1) + "new<Esc><snap><Esc>");
  EXPECT_EQ(s_.name.str(), "old");
  EXPECT_EQ(SnapValue(0, kName, 10), "old       ");
  EXPECT_EQ(changes_, 1);  // the visit counts as a change

  Run(Choose(1) + "new<Enter><Esc>");
  // The editor opens in insert mode with the cursor at the start, so "new" goes in front of "old".
  EXPECT_EQ(s_.name.str(), "newold");
  // Down also leaves the editor, and stores as Enter does.
  Run(Choose(1) + "<End>!<Down><Esc>");
  EXPECT_EQ(s_.name.str(), "newold!");
  EXPECT_EQ(changes_, 3);
}

TEST_F(FormTest, VisitingALongValueKeepsItWhole) {
  // The value is longer than its 10 columns: it is edited with the field's
  // whole capacity of 15, scrolling, and not cut.
  s_.name = "ABCDEFGHIJKLMNO";
  Run(Choose(1) + "<Enter><Esc>");
  EXPECT_EQ(s_.name.str(), "ABCDEFGHIJKLMNO");
  Run(Choose(1) + "<End>X<Enter><Esc>");
  EXPECT_EQ(s_.name.str(), "ABCDEFGHIJKLMNO");  // full: nothing more goes in
  s_.name = "ABC";
  Run(Choose(1) + "<End>0123456789abcdef<Enter><Esc>");
  // Three characters leave room for twelve of the sixteen typed; "cdef" is dropped.
  EXPECT_EQ(s_.name.str(), "ABC0123456789ab");
}

TEST_F(FormTest, NumbersAreStoredAfterTheEdit) {
  struct Case {
    std::int16_t before;
    std::string keys;
    std::int16_t after;
    std::string shown;
  };
  // Covers an entry in an empty field, a field emptied, an edit dropped with Esc, and an empty
  // field left empty. In the second case two Dels remove 4 and 2, and the empty text is stored as
  // -1.
  const Case cases[] = {
      {-1, "12<Enter>", 12, "12 "},
      {42, "<Del><Del><Enter>", -1, "   "},
      {42, "9<Esc>", 42, "42 "},
      {-1, "<Enter>", -1, "   "},
      // Longer than the field's 3 digits: shown whole, never as its first digits.
      {12345, "<Esc>", 12345, "12345"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    s_.count = c.before;
    terminal_.Type(Choose(2) + c.keys + "<snap><Esc>");
    RunForm(Form());
    EXPECT_EQ(s_.count, c.after);
    EXPECT_EQ(SnapValue(static_cast<int>(terminal_.Snapshots().size()) - 1, kCount,
                        static_cast<int>(c.shown.size())),
              c.shown);
  }
  // Five cases, five visits: leaving with Esc or without typing counts as well.
  EXPECT_EQ(changes_, 5);

  // A field whose empty value is 0, shown right-aligned and blank at 0.
  FormSpec form = Form();
  // Replaces the Count field. Emptying it now stores 0 instead of -1, and values below 1 are drawn
  // as blanks, so a stored 0 looks empty.
  form.fields[1] = NumberField("Count", "", 301, 4, NumberOf(s_.count))
                       .EmptyStores(0)
                       .BlankBelow(1)
                       .RightAligned();
  s_.count = 5;
  Run("<snap>" + Choose(2) + "<Del><Enter><snap><Esc>", form);
  EXPECT_EQ(s_.count, 0);
  const int last = static_cast<int>(terminal_.Snapshots().size()) - 1;
  // The snapshot before the last was taken before the edit: 5 stands at the right end of four
  // columns.
  EXPECT_EQ(SnapValue(last - 1, kCount, 4), "   5");
  EXPECT_EQ(SnapValue(last, kCount, 4), "    ");
}

TEST_F(FormTest, NumberAccessKeepsValuesInTheFieldsRange) {
  std::int16_t small = 0;
  const NumberAccess access = NumberOf(small);
  // Out-of-range values stop at the limits of 16 bits. Plain truncation would turn 99999 into
  // -31073.
  access.set(99999);
  EXPECT_EQ(small, 32767);
  access.set(-99999);
  EXPECT_EQ(small, -32768);
  access.set(-1);
  EXPECT_EQ(access.get(), -1);
}

TEST_F(FormTest, SingleCharacterFieldTakesOnePrintableKey) {
  struct Case {
    char before;
    std::string keys;
    bool extendedIgnored;
    char after;
  };
  const Case cases[] = {
      {'a', "x", false, 'x'},        {'a', "<Enter>", false, 'a'},   {'a', "<Esc>", false, 'a'},
      {'a', "<Up>", false, 0},                                        // an extended key clears it
      {0, "<F2>", false, 0},         {'a', "\x01\x02y", false, 'y'},  // control characters are
                                                                      // passed over
      {'a', "<Up><F1>z", true, 'z'},  // or extended keys are, where the form says so
      {'a', "<A-J>q", false, 'q'},    // the shell key does not end the read
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    s_.mark = c.before;
    FormSpec form = Form();
    // The table says when extended keys are ignored; the field has the opposite switch, whether
    // they clear.
    form.fields[4].extendedClears = !c.extendedIgnored;
    // The added Esc closes the form, because the character read ends after one accepted key. In
    // the case that types Esc itself, the first ends the read and the second closes the form.
    Run(Choose(5) + c.keys + "<Esc>", form);
    EXPECT_EQ(s_.mark, c.after);
  }
  EXPECT_EQ(terminal_.Beeps(), 0);

  // While it waits, the character stands in the edit colours with the cursor on it.
  s_.mark = 'k';
  terminal_.Type(Choose(5));
  // The script ends while the field still waits, so the exception leaves the screen in the middle
  // of the edit, where colours and cursor can be checked.
  EXPECT_THROW(RunForm(Form()), InputEnded);
  EXPECT_EQ(terminal_.Attr(kValueX, kMark), 0x1F);
  EXPECT_EQ(terminal_.Cursor().x, kValueX);
  EXPECT_EQ(terminal_.Cursor().y, kMark);
}

TEST_F(FormTest, RefusedCharactersBeepInEveryEditor) {
  Run(Choose(8) + "a b<Enter><Esc>");
  EXPECT_EQ(s_.word.str(), "ab");
  // The blank is refused with a beep and the editor carries on, so "b" still goes in.
  EXPECT_EQ(terminal_.Beeps(), 1);

  FormSpec form = Form();
  form.fields[4].refused = ",";
  // A refused key does not end the one-character read; the field waits on and takes "x".
  Run(Choose(5) + ",x<Esc>", form);
  EXPECT_EQ(s_.mark, 'x');
  EXPECT_EQ(terminal_.Beeps(), 2);

  form = Form();
  form.fields[5].refused = ",";
  // The first Esc drops the edited line and leaves the box, the second closes the form. Had the
  // line been stored, the next run would end with "line1;;".
  Run(Choose(6) + "<End>,;<Esc><Esc>", form);
  Run(Choose(6) + "<End>,;<Enter><Esc><Esc>", form);
  EXPECT_EQ(s_.lines[0].str(), "line1;");
  EXPECT_EQ(terminal_.Beeps(), 4);
}

TEST_F(FormTest, SecretValueNeverAppearsOnScreen) {
  s_.secret = "hunter2";
  // The four snapshots show the form at rest, the editor just opened, the editor after typing, and
  // the form after storing.
  Run("<snap>" + Choose(7) + "<snap><End>x<snap><Enter><snap><Esc>");
  EXPECT_EQ(s_.secret.str(), "hunter2x");
  // Searches each row of each snapshot, so the text may not show up in the help line or elsewhere
  // either.
  for (const CellGrid& grid : terminal_.Snapshots()) {
    for (int y = 0; y < kScreenRows; ++y) {
      std::string row;
      for (int x = 0; x < kScreenColumns; ++x) row.push_back(static_cast<char>(grid.at(x, y).ch));
      EXPECT_EQ(row.find("hunter"), std::string::npos) << row;
    }
  }
  // Seven characters plus the typed one give eight stars.
  EXPECT_EQ(SnapValue(3, kSecret, 10), "********  ");
}

TEST_F(FormTest, ValueChosenFromAList) {
  // The list opens with the current value highlighted; Down, Enter chooses the next.
  Run(Choose(9) + "<snap><Down><Enter><snap><Esc>");
  EXPECT_EQ(s_.choice, 3);
  const CellGrid& list = terminal_.Snapshots().at(0);
  // The list box starts at column 30, row 10. The first choice stands on row 11, so "Two" is on
  // row 12.
  EXPECT_EQ(list.at(32, 12).ch, 'T');
  EXPECT_EQ(list.at(32, 12).attr, 0x20);  // "Two" highlighted
  EXPECT_EQ(SnapValue(1, kChoice, 10), "Three     ");

  Run(Choose(9) + "<Up><Esc><Esc>");
  EXPECT_EQ(s_.choice, 3);
  // Leaving the list with Esc kept the value at 3 but still counts as a change.
  EXPECT_EQ(changes_, 2);

  // Standalone: a value no choice holds highlights the first; the caller's
  // current item survives.
  SetCurrentItem(4);
  terminal_.Type("<Enter>");
  // The result is the value of the choice, not its position; 17 matches none, so Enter takes
  // "One".
  EXPECT_EQ(RunChoiceList(Choices(), 17), 1);
  EXPECT_EQ(CurrentItem(), 4);
  terminal_.Type("<Esc>");
  // Esc gives no value at all, so it cannot be taken for a choice.
  EXPECT_EQ(RunChoiceList(Choices(), 1), std::nullopt);
}

TEST_F(FormTest, ActionsAndSubFormsKeepTheFormsCurrentItem) {
  FormSpec form = Form();
  int subChanges = 0;
  FormSpec sub;
  sub.box = {20, 8, 50, 11};
  sub.title = "Sub";
  sub.labelWidth = 8;
  sub.changed = [&] { ++subChanges; };
  // Both fields share one flag. The test needs a second field so that Down can leave the
  // sub-form's current item at 2, away from the outer form's 10.
  sub.fields = {YesNoField("A", "", 1, FlagOf(s_.flag)), YesNoField("B", "", 1, FlagOf(s_.flag))};
  // The action holds sub by reference, so sub has to live until the outer form has closed.
  form.fields[9].action = [&] {
    ++actions_;
    RunForm(sub);
  };

  // Sub-form left with Esc: the outer form is again on "Sub", so Enter opens it again.
  Run(Choose(10) + "<Down><Enter><Esc><Enter><Esc>e<Esc>", form);
  // The first Enter opens the sub-form, where B is flipped. After its Esc the next Enter opens it
  // again, Esc leaves it, "e" calls the edit hook and the last Esc closes the outer form.
  EXPECT_EQ(actions_, 2);
  EXPECT_EQ(editKeys_, 1);
  EXPECT_TRUE(s_.flag);
  EXPECT_EQ(subChanges, 1);
  EXPECT_EQ(changes_, 2);  // each run of the action counts; "E" does not

  // The end of a form can count as a change of its own.
  form = Form();
  form.changedOnClose = true;
  changes_ = 0;
  Run("<Esc>", form);
  EXPECT_EQ(changes_, 1);
}

TEST_F(FormTest, OtherKeysDoNothingInAForm) {
  Run("<F2><Ins><Left><snap><Esc>");
  EXPECT_EQ(changes_, 0);
  EXPECT_EQ(terminal_.Snapshots().at(0).at(4, kName).attr, 0x20);
}

TEST_F(FormTest, AfterEditRunsAlsoAfterEsc) {
  FormSpec form = Form();
  std::vector<std::string> checked;
  form.fields[0].afterEdit = [&] { checked.push_back(s_.name.str()); };
  s_.name = "C:\\OLD";
  Run(Choose(1) + "X<Esc>" + "<Enter><C-Y>D:\\NEW<Enter><Esc>", form);
  // Esc drops the "X", so the hook sees the old path; after Ctrl-Y and Enter it sees the new one.
  // It therefore runs after the value is stored.
  EXPECT_EQ(checked, (std::vector<std::string>{"C:\\OLD", "D:\\NEW"}));
}

// --- the list-of-lines box ---------------------------------------------------------

class LineListBoxTest : public FormTest {
 protected:
  // Opens the box without a form around it. It shows 60 columns of lines that hold 70 characters,
  // and notes the line number, counted from 1, before each store.
  LineListBox Box() {
    return LineListBox{
        .box = {7, 3, 70, 8},
        .title = "ModemInit",
        .width = 60,
        .lines = LinesOf(s_.lines),
        .beforeStore = [this](int line, std::string_view) { stores_.push_back(line); },
        .changed = [this] { ++changes_; }};
  }
  std::vector<int> stores_;
};

TEST_F(LineListBoxTest, KeysStoreAndMoveBetweenLines) {
  struct Case {
    std::string keys;
    std::array<std::string, 4> lines;
    std::vector<int> stores;
  };
  // Enter stores and goes on, and on the last line also closes the box. Up on the first line and
  // Down on the last store but stay, which gives {1, 1} and {1, 4, 4}. Esc drops the current line.
  // In the last case F1 discards the "X" without a store, and the edit goes on from "line1".
  const Case cases[] = {
      {"a<Enter>b<Enter>c<Enter>d<Enter>", {"aline1", "bline2", "cline3", "dline4"}, {1, 2, 3, 4}},
      {"<Down><Down>X<Esc>", {"line1", "line2", "line3", "line4"}, {1, 2}},
      {"<Up>X<Up><Esc>", {"Xline1", "line2", "line3", "line4"}, {1, 1}},
      {"<PgDn>X<PgUp>Y<Esc>", {"line1", "line2", "line3", "Xline4"}, {1, 4}},
      {"<PgDn>X<Down>Y<Enter>", {"line1", "line2", "line3", "YXline4"}, {1, 4, 4}},
      {"X<F1>Y<Enter><Esc>", {"Yline1", "line2", "line3", "line4"}, {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    for (int i = 0; i < 4; ++i)
      s_.lines[static_cast<std::size_t>(i)] = "line" + std::to_string(i + 1);
    stores_.clear();
    terminal_.Type(c.keys);
    RunLineListBox(Box());
    EXPECT_FALSE(terminal_.KeysLeft());
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(s_.lines[static_cast<std::size_t>(i)].str(), c.lines[static_cast<std::size_t>(i)])
          << i;
    EXPECT_EQ(stores_, c.stores);
  }
}

TEST_F(LineListBoxTest, ShowsEveryLineAndEditsWithTheLinesCapacity) {
  const std::string longLine(70, 'L');
  s_.lines[1] = longLine;
  FillRect(0, 0, 79, 24, 0xB0, 0x71);
  const CellGrid before = ScreenCells();
  terminal_.Type("<snap><Down><End>X<Enter><Esc>");
  RunLineListBox(Box());
  const CellGrid& shown = terminal_.Snapshots().at(0);
  auto text = [&](int x, int y, int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t.push_back(static_cast<char>(shown.at(x + i, y).ch));
    return t;
  };
  EXPECT_EQ(text(9, 4, 60), "line1" + std::string(55, ' '));
  EXPECT_EQ(text(9, 5, 62), std::string(60, 'L') + " \xBA");  // 60 of 70 visible
  // Row 6 holds the third line: lines that are not being edited are drawn in the edit colours as
  // well.
  EXPECT_EQ(shown.at(40, 6).attr, 0x1F);                      // White on Blue
  EXPECT_NE(text(7, 3, 64).find("ModemInit"), std::string::npos);
  // The long line is not cut and takes nothing more: its capacity is 70.
  EXPECT_EQ(s_.lines[1].str(), longLine);
  EXPECT_TRUE(ScreenCells().cells == before.cells);
  EXPECT_EQ(changes_, 4);  // on opening and after each of the three passes
}

}  // namespace
}  // namespace tvr
