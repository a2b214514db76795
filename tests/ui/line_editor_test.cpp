/*
 * Scripted keys drive the field editors on a headless terminal, and the tests check the stored
 * text, the exit, the beeps, the cells and the cursor. A script is queued first; the editor then
 * reads it until a key leaves the field or the queue is empty, which throws InputEnded and leaves
 * the screen as it was in mid-edit. Many tests are tables whose cases share one terminal, so a
 * script has to use up its keys and beeps are compared as differences or expected to stay zero.
 * Screen, palette, insert mode and global key actions live outside the fixture and are set up
 * again before each test.
 */
#include "ui/line_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/headless_terminal.h"
#include "ui/global_keys.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {
namespace {

// Column and row differ and neither is 0, so an editor that swapped them or forgot to add the
// start would miss the cells checked here. The widest field, 60 cells, ends in column 64 and stays
// on the screen.
constexpr int kX = 5;
constexpr int kY = 10;
constexpr std::uint8_t kEditAttr = 0x1F;  // white on blue

using Editor = EditExit (*)(int, int, int, int, std::string&, std::string_view);

// GoogleTest builds a new fixture object for each test, so queued keys and the beep count start
// afresh with terminal_. What the functions in SetUp reset is global and would otherwise carry
// over.
class LineEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitScreen(terminal_);
    SelectPalette(false);
    // A test that ends in InputEnded can leave insert mode off, since the field was not left by a
    // key. Without this reset the next test would start by overwriting.
    ResetEditState();
    SetGlobalKeyActions({});
  }
  // The actions set by tests capture locals of the test body by reference. Those locals are gone
  // by now, so the actions must go before another test can press a shell key.
  void TearDown() override { SetGlobalKeyActions({}); }

  // Runs the editor on the script; the script must leave the field.
  EditExit Edit(Editor editor, std::string& text, int width, int capacity, std::string_view script,
                std::string_view refused = {}) {
    // The keys must be queued before the editor starts, because it reads them during the call. A
    // script without a leaving key ends in InputEnded, which passes through here and fails the
    // test.
    terminal_.Type(script);
    return editor(kX, kY, width, capacity, text, refused);
  }

  // Runs the editor until the script is used up while the field is still
  // open, so that the screen and the cursor show the editor's state.
  void EditUntilKeysEnd(Editor editor, std::string text, int width, int capacity,
                        std::string_view script) {
    terminal_.Type(script);
    // The text is a copy, so the caller sees no edits, just the screen, the cursor and the insert
    // mode as the last key left them. An empty script shows the field as first drawn.
    EXPECT_THROW(editor(kX, kY, width, capacity, text, {}), InputEnded);
  }

  std::string Field(int width) const { return terminal_.Text(kX, kY, width); }
  // Counts from 1 within the field: screen column 5 gives 1, and screen column 64 gives 60, the
  // last cell of a field 60 wide.
  int CursorColumn() const { return terminal_.Cursor().x - kX + 1; }

  // Keeps the key queue and the beep count for the whole test, across the cases of a table.
  HeadlessTerminal terminal_;
};

TEST_F(LineEditorTest, KeysChangeTextAndPosition) {
  struct Case {
    const char* name;
    Editor editor;
    std::string text;
    // The width is the number of cells shown, the capacity the longest text that can be stored.
    // Either may be the larger one.
    int width, capacity;
    // Names in angle brackets stand for special keys; other characters are typed as they are.
    std::string script;
    EditExit exit;
    std::string expected;
  };
  // The cursor starts at position 1, so the place where a typed mark lands tells where the keys
  // moved it. Ctrl-End shows this best: with width 10 and capacity 20 the x follows 16 added
  // blanks and is character 19, one before the capacity; with width and capacity 5 it is character
  // 5; with width 10 and capacity 4 it is character 4.
  const Case cases[] = {
      {"insert at the cursor", EditText, "abc", 20, 20, "<Right>X<Enter>", EditExit::kEnter,
       "aXbc"},
      {"typing past the end pads with blanks", EditText, "abcde", 20, 20,
       "<Right><Right><Right><Right><Right><Right><Right><Right>x<Enter>", EditExit::kEnter,
       "abcde   x"},
      {"overwrite replaces", EditText, "abc", 20, 20, "<Ins><Right>X<Enter>", EditExit::kEnter,
       "aXc"},
      {"overwrite works in a full field", EditText, "abc", 3, 3, "<Ins>X<Enter>", EditExit::kEnter,
       "Xbc"},
      {"a full field takes nothing in insert mode", EditText, "abc", 3, 3, "X<Enter>",
       EditExit::kEnter, "abc"},
      {"backspace deletes before the cursor", EditText, "abc", 20, 20, "<End><BS><Enter>",
       EditExit::kEnter, "ab"},
      {"backspace on position 1 does nothing", EditText, "abc", 20, 20, "<BS><Enter>",
       EditExit::kEnter, "abc"},
      {"del deletes at the cursor", EditText, "abc", 20, 20, "<Del><Enter>", EditExit::kEnter,
       "bc"},
      {"del beyond the end does nothing", EditText, "abc", 20, 20, "<End><Del><Enter>",
       EditExit::kEnter, "abc"},
      {"ctrl-y deletes to the end", EditText, "abcdef", 20, 20, "<Right><Right><C-Y><Enter>",
       EditExit::kEnter, "ab"},
      {"home goes to position 1", EditText, "abc", 20, 20, "<End><Home>X<Enter>", EditExit::kEnter,
       "Xabc"},
      {"left stops at position 1", EditText, "abc", 20, 20, "<Left><Left>X<Enter>",
       EditExit::kEnter, "Xabc"},
      {"right stops at the capacity", EditText, "ab", 3, 4,
       "<Right><Right><Right><Right><Right>x<Enter>", EditExit::kEnter, "ab x"},
      {"ctrl-right goes over a drive and a backslash", EditText, "C:\\TVR\\OUT", 20, 20,
       "<C-Right>_<Enter>", EditExit::kEnter, "C:\\_TVR\\OUT"},
      {"ctrl-right twice", EditText, "C:\\TVR\\OUT", 20, 20, "<C-Right><C-Right>_<Enter>",
       EditExit::kEnter, "C:\\TVR\\_OUT"},
      {"ctrl-right on the last word goes after it", EditText, "C:\\TVR\\OUT", 20, 20,
       "<C-Right><C-Right><C-Right>_<Enter>", EditExit::kEnter, "C:\\TVR\\OUT_"},
      {"ctrl-right over blanks", EditText, "one  two", 20, 20, "<C-Right>_<Enter>",
       EditExit::kEnter, "one  _two"},
      {"ctrl-left ends on the last character of the previous word", EditText, "one two", 20, 20,
       "<End><Left><Left><Left><C-Left>_<Enter>", EditExit::kEnter, "on_e two"},
      {"ctrl-left from the end", EditText, "C:\\TVR\\OUT", 20, 20, "<End><C-Left>_<Enter>",
       EditExit::kEnter, "C:\\TV_R\\OUT"},
      {"ctrl-left from beyond the end", EditText, "ab cd", 20, 20,
       "<End><Right><Right><C-Left>_<Enter>", EditExit::kEnter, "a_b cd"},
      {"ctrl-left in the first word goes to position 1", EditText, "abc", 20, 20,
       "<End><C-Left>_<Enter>", EditExit::kEnter, "_abc"},
      {"ctrl-end stands before the end of the capacity", EditText, "ab", 10, 20, "<C-End>x<Enter>",
       EditExit::kEnter, "ab" + std::string(16, ' ') + "x"},
      {"ctrl-end in a field as wide as its capacity", EditText, "ab", 5, 5, "<C-End>x<Enter>",
       EditExit::kEnter, "ab  x"},
      {"ctrl-end never passes a capacity below the width", EditText, "ab", 10, 4, "<C-End>x<Enter>",
       EditExit::kEnter, "ab x"},
      {"esc keeps the old text", EditText, "abc", 20, 20, "XYZ<Esc>", EditExit::kEsc, "abc"},
      {"up stores", EditText, "abc", 20, 20, "X<Up>", EditExit::kUp, "Xabc"},
      {"down stores", EditText, "abc", 20, 20, "X<Down>", EditExit::kDown, "Xabc"},
      {"pgup stores", EditText, "abc", 20, 20, "X<PgUp>", EditExit::kPgUp, "Xabc"},
      {"pgdn stores", EditText, "abc", 20, 20, "X<PgDn>", EditExit::kPgDn, "Xabc"},
      {"f1 stores", EditText, "abc", 20, 20, "X<F1>", EditExit::kF1, "Xabc"},
      {"tab and control characters do nothing", EditText, "abc", 20, 20, "<Tab>\x01\x1F<Enter>",
       EditExit::kEnter, "abc"},
      {"a longer text is cut to the capacity", EditText, "abcdef", 20, 3, "<Enter>",
       EditExit::kEnter, "abc"},
      {"upper-case editor turns text and keys to upper case", EditUpper, "c:\\tvr", 20, 20,
       "<End>\\out<Enter>", EditExit::kEnter, "C:\\TVR\\OUT"},
      {"upper-case editor leaves the text alone on esc", EditUpper, "c:\\tvr", 20, 20, "<Esc>",
       EditExit::kEsc, "c:\\tvr"},
      {"masked editor edits like the others", EditMasked, "pass", 20, 20, "<End>word<Enter>",
       EditExit::kEnter, "password"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The editor changes the string it is given, and the table is const, so each case works on a
    // copy.
    std::string text = c.text;
    EXPECT_EQ(Edit(c.editor, text, c.width, c.capacity, c.script), c.exit);
    EXPECT_EQ(text, c.expected);
    // A key left over would be read by the editor of the next case and make that one fail instead.
    EXPECT_FALSE(terminal_.KeysLeft());
  }
  // Checked once for the whole table: a full field, Backspace at position 1, Tab and control
  // characters are ignored without a sound, unlike the extended keys tested further down.
  EXPECT_EQ(terminal_.Beeps(), 0);
}

TEST_F(LineEditorTest, CapacityBeyondTheWidthScrolls) {
  std::string seventy;
  // Gives AaBbCc and so on, repeating after 52 characters. Neighbours differ, so a field scrolled
  // one position too far or too little does not compare equal.
  for (int i = 0; i < 70; ++i)
    seventy.push_back(static_cast<char>((i % 2 ? 'a' : 'A') + i / 2 % 26));

  // Typing 70 characters into a field 60 wide scrolls it by 10; the cursor
  // stays on the last character.
  EditUntilKeysEnd(EditText, "", 60, 70, seventy);
  EXPECT_EQ(Field(60), seventy.substr(10));
  // With the capacity used up there is no position 71 to move on to, so the cursor rests on
  // position 70, which is column 60 after scrolling by 10.
  EXPECT_EQ(CursorColumn(), 60);

  // The 71st character is refused, without a sound.
  std::string text;
  EXPECT_EQ(Edit(EditText, text, 60, 70, seventy + "X<Enter>"), EditExit::kEnter);
  EXPECT_EQ(text, seventy);
  EXPECT_EQ(terminal_.Beeps(), 0);

  // Home shows the start; End shows the last 60 with the cursor on the last.
  EditUntilKeysEnd(EditText, seventy, 60, 70, "<End><Home>");
  // End has scrolled the field by 10 before, so Home must scroll it back and not just move the
  // cursor.
  EXPECT_EQ(Field(60), seventy.substr(0, 60));
  EXPECT_EQ(CursorColumn(), 1);
  EditUntilKeysEnd(EditText, seventy, 60, 70, "<End>");
  EXPECT_EQ(Field(60), seventy.substr(10));
  EXPECT_EQ(CursorColumn(), 60);

  // A text shorter than the field: End is just after its last character.
  EditUntilKeysEnd(EditText, "abc", 60, 70, "<End>");
  EXPECT_EQ(CursorColumn(), 4);

  // Ctrl-End shows the 60 positions that end just before the capacity.
  EditUntilKeysEnd(EditText, seventy, 60, 70, "<C-End>");
  // End stops on position 70 here, Ctrl-End on 69. The field then shows positions 10 to 69, which
  // is offset 9 in the string, and column 60 is position 69.
  EXPECT_EQ(Field(60), seventy.substr(9, 60));
  EXPECT_EQ(CursorColumn(), 60);
}

TEST_F(LineEditorTest, FieldIsDrawnInTheEditColours) {
  EditUntilKeysEnd(EditText, "abc", 8, 8, "");
  EXPECT_EQ(Field(8), "abc     ");
  // The five blanks behind abc belong to the field and take its colour too.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(terminal_.Attr(kX + i, kY), kEditAttr);
  EXPECT_NE(terminal_.Attr(kX + 8, kY), kEditAttr);  // nothing drawn behind the field
  EXPECT_EQ(CursorColumn(), 1);
  EXPECT_EQ(terminal_.Cursor().y, kY);
}

TEST_F(LineEditorTest, InsKeySwitchesToTheBlockCursorUntilTheFieldIsLeft) {
  EditUntilKeysEnd(EditText, "abc", 20, 20, "");
  EXPECT_EQ(terminal_.Cursor().shape, CursorShape::Line);
  EditUntilKeysEnd(EditText, "abc", 20, 20, "<Ins>");
  EXPECT_EQ(terminal_.Cursor().shape, CursorShape::Block);
  // InputEnded came before the field was left, so the switched-off insert mode can still be seen
  // here.
  EXPECT_FALSE(InsertMode());

  // Every editor switches insert mode on again when it is left.
  const Editor editors[] = {EditText, EditUpper, EditMasked};
  for (Editor editor : editors) {
    std::string text = "abc";
    Edit(editor, text, 20, 20, "<Ins><Enter>");
    EXPECT_TRUE(InsertMode());
  }
  // EditNumber takes other arguments than the three editors above and cannot stand in their array.
  // It is left with Esc here, so the switch back does not depend on a value being stored.
  std::int32_t number = 5;
  terminal_.Type("<Ins><Esc>");
  EditNumber(kX, kY, 3, number);
  EXPECT_TRUE(InsertMode());

  // The next field starts with the line cursor.
  EditUntilKeysEnd(EditText, "abc", 20, 20, "");
  EXPECT_EQ(terminal_.Cursor().shape, CursorShape::Line);

  // A caller that switches insert mode off gets one field in overwrite mode.
  SetInsertMode(false);
  std::string text = "abc";
  Edit(EditText, text, 20, 20, "X<Enter>");
  // The X replaces the a; in insert mode the result would be Xabc.
  EXPECT_EQ(text, "Xbc");
  EXPECT_TRUE(InsertMode());
}

TEST_F(LineEditorTest, LeavingTheFieldHidesTheCursor) {
  std::string text = "abc";
  Edit(EditText, text, 20, 20, "<Enter>");
  // Asks the screen module for its cursor, not the terminal, which learns of a cursor when a
  // screen is presented to it.
  EXPECT_EQ(Cursor().shape, CursorShape::Hidden);
}

TEST_F(LineEditorTest, ShellKeysRunTheShellAndReturnToTheSameField) {
  int shells = 0;
  SetGlobalKeyActions({.commandShell =
                           [&] {
                             ++shells;
                             // Filling the whole screen and hiding the cursor makes the checks
                             // below depend on the editor bringing both back after the action
                             // returns.
                             FillRect(0, 0, 79, 24, 'Z', 0x07);  // the shell's own screen
                             HideCursor();
                           },
                       .manual = {},
                       .memory = {}});
  for (const char* key : {"<A-J>", "<A-O>"}) {
    SCOPED_TRACE(key);
    shells = 0;
    // Ins, End and Left put the editor into a state unlike its starting one: overwrite mode, with
    // the cursor on c in column 3. The shell key must keep both, and a restarted field would show
    // the line cursor in column 1.
    EditUntilKeysEnd(EditText, "abc", 10, 20, std::string("<Ins><End><Left>") + key);
    EXPECT_EQ(shells, 1);
    EXPECT_EQ(Field(10), "abc       ");
    EXPECT_EQ(CursorColumn(), 3);
    EXPECT_EQ(terminal_.Cursor().shape, CursorShape::Block);
    // The run above ended with insert mode off, and the next field would start that way.
    ResetEditState();

    std::string text = "abc";
    // The d is typed after the shell has returned. It lands at position 4 and gives abcd, so text
    // and position outlast the call.
    Edit(EditText, text, 10, 20, std::string("<End>") + key + "d<Enter>");
    EXPECT_EQ(text, "abcd");
  }
  EXPECT_EQ(terminal_.Beeps(), 0);
}

TEST_F(LineEditorTest, OtherExtendedKeysBeep) {
  std::string text = "abc";
  // Four keys the editor has no use for give four beeps, Shift-F1 among them although plain F1
  // leaves the field. The X still goes in at position 1, so none of them moved the cursor.
  Edit(EditText, text, 20, 20, "<F2><A-I><S-F1><C-Home>X<Enter>");
  EXPECT_EQ(text, "Xabc");
  EXPECT_EQ(terminal_.Beeps(), 4);
}

TEST_F(LineEditorTest, RefusedCharactersBeepAndStayOut) {
  struct Case {
    Editor editor;
    std::string refused;
    std::string script;
    std::string expected;
    int beeps;
  };
  // A blank counts as refused even when the editor itself would add it. End and two Rights lead to
  // position 5, where x needs two blanks before it: with blanks refused the text stays ab with one
  // beep, with just the comma refused it becomes ab  x without one.
  const Case cases[] = {
      {EditText, " ", "<End> x y<Enter>", "abxy", 2},
      {EditUpper, " ", "<End> x<Enter>", "ABX", 1},
      {EditText, ",", "<End>,x<Enter>", "abx", 1},
      {EditText, ",", "<End> x<Enter>", "ab x", 0},
      // Past the end the gap would be filled with refused blanks: nothing is taken.
      {EditText, " ", "<End><Right><Right>x<Enter>", "ab", 1},
      {EditText, " ", "<End>x<Enter>", "abx", 0},
      {EditText, ",", "<End><Right><Right>x<Enter>", "ab  x", 0},
  };
  for (const auto& c : cases) {
    // The terminal counts beeps over the whole test, so each case compares with the count at its
    // start.
    const int beepsBefore = terminal_.Beeps();
    std::string text = "ab";
    Edit(c.editor, text, 20, 20, c.script, c.refused);
    EXPECT_EQ(text, c.expected);
    EXPECT_EQ(terminal_.Beeps() - beepsBefore, c.beeps) << c.script;
  }
}

TEST_F(LineEditorTest, ACharacterTheScreenCannotHoldBeepsAndStaysOut) {
  std::string text = "ab";
  // The refused character does not move the cursor either: c lands at position 3 and gives abc
  // without a gap.
  Edit(EditText, text, 20, 20, "<End><NotInCodePage>c<Enter>");
  EXPECT_EQ(text, "abc");
  EXPECT_EQ(terminal_.Beeps(), 1);
}

// A check sees the text as it would be after the key: insert, overwrite and
// typing past the end alike. Here: no run of more than three digits.
bool AtMostThreeDigitsInARow(std::string_view text) {
  int run = 0;
  for (const char c : text) {
    // Any other character starts the count again, so 12  34 passes with two runs of two, while
    // 1234 fails at its fourth digit.
    run = c >= '0' && c <= '9' ? run + 1 : 0;
    if (run > 3) return false;
  }
  return true;
}

TEST_F(LineEditorTest, ACheckedFieldRefusesTheCharacterThatWouldSpoilIt) {
  struct Case {
    std::string text;
    std::string script;
    std::string expected;
    int beeps;
  };
  // A refused key costs one beep and editing goes on: in a/1234x5 the 4 is dropped, then x ends
  // the run and 5 is taken. A 9 before 123/4 would make 9123, although the key itself is a digit
  // like the others.
  const Case cases[] = {
      {"a/", "<End>123<Enter>", "a/123", 0},
      {"a/", "<End>1234x5<Enter>", "a/123x5", 1},
      {"12/3", "<Home>9<Enter>", "912/3", 0},
      {"123/4", "<Home>9<Enter>", "123/4", 1},
      {"123/4", "<Ins><End><Left>9<Enter>", "123/9", 0},        // overwrite
      {"12", "<End><Right><Right>34<Enter>", "12  34", 0},      // past the end
  };
  for (const Case& c : cases) {
    const int beepsBefore = terminal_.Beeps();
    std::string text = c.text;
    terminal_.Type(c.script);
    // Called directly, because EditChecked takes a check function where the other editors take a
    // set of refused characters.
    EditChecked(kX, kY, 30, 30, text, AtMostThreeDigitsInARow);
    EXPECT_EQ(text, c.expected) << c.script;
    EXPECT_EQ(terminal_.Beeps() - beepsBefore, c.beeps) << c.script;
  }
}

TEST_F(LineEditorTest, MaskedFieldNeverShowsTheText) {
  EditUntilKeysEnd(EditMasked, "secret", 10, 20, "<End>ive");
  // Six characters of secret and three typed ones give nine asterisks; the tenth cell is behind
  // the text and stays blank.
  EXPECT_EQ(Field(10), "*********" + std::string(" "));
  // Searches the whole screen, so the text must not turn up outside the field either.
  for (int y = 0; y < kScreenRows; ++y) {
    EXPECT_EQ(terminal_.Row(y).find("secret"), std::string::npos) << y;
    EXPECT_EQ(terminal_.Row(y).find("ive"), std::string::npos) << y;
  }
  // Scrolled, the masked text still shows only asterisks, one per character.
  EditUntilKeysEnd(EditMasked, "abcdefghijkl", 5, 20, "<End>");
  // End stands behind the twelfth character, at position 13. Five cells then show positions 9 to
  // 13: four asterisks and a blank.
  EXPECT_EQ(Field(5), "**** ");

  // The blank is masked as well, so nine characters give nine asterisks and the gap between the
  // words does not show.
  EXPECT_EQ(MaskedText("pass word"), "*********");
  EXPECT_EQ(MaskedText(""), "");
}

TEST_F(LineEditorTest, NumberFieldTakesDigitsAndGivesMinusOneWhenEmpty) {
  struct Case {
    std::int32_t number;
    int width;
    std::string script;
    EditExit exit;
    std::int32_t expected;
  };
  // An empty field gives -1, but a text that is no number, such as a lone minus or 4-, gives 0.
  // Letters, blanks and dots are dropped, so a b.7 typed before 42 gives 742. The width limits the
  // digits: 42 in three cells takes the 1 of 123 and gives 421.
  const Case cases[] = {
      {-1, 5, "<Enter>", EditExit::kEnter, -1},
      {-1, 5, "0<Enter>", EditExit::kEnter, 0},
      {-1, 5, "-<Enter>", EditExit::kEnter, 0},
      {-1, 5, "-12<Enter>", EditExit::kEnter, -12},
      {42, 5, "<End>7<Enter>", EditExit::kEnter, 427},
      {42, 5, "<Del><Del><Enter>", EditExit::kEnter, -1},
      {42, 5, "a b.7<Enter>", EditExit::kEnter, 742},
      {42, 5, "9<Esc>", EditExit::kEsc, 42},
      {42, 5, "1<Down>", EditExit::kDown, 142},
      {42, 3, "<End>123<Enter>", EditExit::kEnter, 421},
      {4, 5, "<End>-<Enter>", EditExit::kEnter, 0},
      // A stored number longer than the field is not cut by a visit.
      {123456, 3, "<Enter>", EditExit::kEnter, 123456},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    std::int32_t number = c.number;
    terminal_.Type(c.script);
    EXPECT_EQ(EditNumber(kX, kY, c.width, number), c.exit);
    EXPECT_EQ(number, c.expected);
  }
  // Characters that do not fit a number are dropped silently, unlike the refused ones of a text
  // field.
  EXPECT_EQ(terminal_.Beeps(), 0);

  std::int32_t unset = -1;
  // No keys are queued, so the exception comes at the first wait and the field stays as first
  // drawn. The value -1 stands for no number and is shown as blanks.
  EXPECT_THROW(EditNumber(kX, kY, 4, unset), InputEnded);
  EXPECT_EQ(Field(4), "    ");
  std::int32_t set = 77;
  EXPECT_THROW(EditNumber(kX, kY, 4, set), InputEnded);
  EXPECT_EQ(Field(4), "77  ");
}

TEST_F(LineEditorTest, ReadKeyAtShowsTheCharacterAndReportsTheKey) {
  int shells = 0;
  SetGlobalKeyActions({.commandShell = [&] { ++shells; }, .manual = {}, .memory = {}});

  std::uint8_t ch = 'x';
  terminal_.Type("<A-O><A-J>q");
  // False means that ch holds a character. The two shell keys before q run their action and are
  // not reported, so one call uses up three keys.
  EXPECT_FALSE(ReadKeyAt(kX, kY, ch));
  EXPECT_EQ(ch, 'q');
  EXPECT_EQ(shells, 2);

  ch = 'x';
  terminal_.Type("<F3>");
  EXPECT_TRUE(ReadKeyAt(kX, kY, ch));
  // For an extended key the result is true and ch holds its scan code, so a caller must look at
  // the result before using ch.
  EXPECT_EQ(ch, scan::FunctionKey(3));

  ch = 'x';
  EXPECT_THROW(ReadKeyAt(kX, kY, ch), InputEnded);
  EXPECT_EQ(terminal_.Text(kX, kY, 1), "x");
  EXPECT_EQ(terminal_.Attr(kX, kY), kEditAttr);
  EXPECT_EQ(terminal_.Cursor().x, kX);
  EXPECT_EQ(terminal_.Cursor().y, kY);
  EXPECT_NE(terminal_.Cursor().shape, CursorShape::Hidden);

  // Off the screen nothing is drawn; the key is still read.
  InitScreen(terminal_);
  // A copy of the whole grid, so that a cell drawn anywhere by the two calls below would be
  // noticed.
  const CellGrid before = ScreenCells();
  ch = 'x';
  terminal_.Type("y");
  // Column 80 and, below, row 25 are the first ones past the edges of the screen, whose last cell
  // is at 79, 24.
  EXPECT_FALSE(ReadKeyAt(80, 3, ch));
  EXPECT_EQ(ch, 'y');
  terminal_.Type("n");
  EXPECT_FALSE(ReadKeyAt(3, 25, ch));
  EXPECT_EQ(ch, 'n');
  EXPECT_TRUE(ScreenCells().cells == before.cells);
}

TEST_F(LineEditorTest, ShowValueWritesAtMostTheWidthInValueColours) {
  // The dots make a write past the width visible: four cells take abcd, and the fifth must still
  // hold its dot.
  FillRect(0, kY, 79, kY, '.', 0x07);
  ShowValue(kX, kY, 4, "abcdef");
  ShowValue(kX, kY + 1, 10, "ab");
  EXPECT_EQ(ScreenCells().at(kX + 3, kY).ch, 'd');
  EXPECT_EQ(ScreenCells().at(kX + 4, kY).ch, '.');
  EXPECT_EQ(ScreenCells().at(kX, kY).attr, 0x71);  // blue on light grey
  // The text ab is shorter than the width 10. The cell behind it has the same colour as the far
  // end of the row, so the value colours end with the text.
  EXPECT_EQ(ScreenCells().at(kX + 2, kY + 1).attr, ScreenCells().at(79, kY + 1).attr);
}

}  // namespace
}  // namespace tvr
