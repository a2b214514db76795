/*
 * Edits one field of text on the terminal, key by key. EditLine builds a LineEdit on a copy of the
 * caller's text and loops: draw, wait in PollKey, hand the key to Handle. Handle looks the key up
 * among the exit keys, then among the editing keys, and otherwise types it if it is a printable
 * character. The caller's text is written only on an exit other than Esc. Insert mode lives in
 * gEdit, which every field shares, so the editors built on EditLine switch it back on when they
 * end.
 */
#include "ui/line_editor.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "ui/global_keys.h"
#include "ui/keyboard.h"
#include "ui/line_functions.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

struct EditState {
  bool insert = true;
};
EditState gEdit;

constexpr std::uint8_t kMaskChar = '*';

std::uint8_t EditAttr() { return Attr(EditColor().fg, EditColor().bg); }

// EditLine calls this once before its loop, so whatever changes the mode or may disturb the cursor
// while a field is open has to call it again, as ToggleInsert and Shell do.
void ShowModeCursor() {
  if (gEdit.insert) {
    LineCursor();
  } else {
    BlockCursor();
  }
}

// Blanks and backslashes separate words, so the parts of a path count as words.
bool IsSeparator(char c) { return c == ' ' || c == '\\'; }

// A plain key is known by its character alone, an extended key by its scan code.
bool Matches(PcKey rule, PcKey key) {
  // Both keys must be of the same kind, so a scan code that equals some character's code is never
  // taken for that character.
  if (rule.IsExtended()) return key.IsExtended() && key.scan == rule.scan;
  return !key.IsExtended() && key.ch == rule.ch;
}

// One field being edited: the text, the scroll offset (position of the first
// visible character, from 1) and the cursor column inside the field (from 1).
// The edit position is offset + column - 1 and never passes the capacity.
class LineEdit {
 public:
  // A width below 1 becomes 1 so that column 1 always exists. Text longer than the capacity is cut
  // here, before the first key, so any exit but Esc stores the cut text.
  LineEdit(int x, int y, int width, int capacity, const EditOptions& options, std::string text)
      : x_(x),
        y_(y),
        width_(std::max(width, 1)),
        capacity_(std::max(capacity, 0)),
        options_(options),
        text_(std::move(text)) {
    if (static_cast<int>(text_.size()) > capacity_)
      text_.resize(static_cast<std::size_t>(capacity_));
  }

  const std::string& Text() const { return text_; }

  // Always writes the full width, padded with blanks, so that characters just deleted disappear.
  // With width 5, offset 4 and the text "abcdefg", first is 3 and the field shows "defg" and one
  // blank.
  void Draw() const {
    std::string visible(static_cast<std::size_t>(width_), ' ');
    const int first = offset_ - 1;
    for (int i = 0; i < width_ && first + i < Length(); ++i) {
      const char c = text_[static_cast<std::size_t>(first + i)];
      visible[static_cast<std::size_t>(i)] = options_.masked ? static_cast<char>(kMaskChar) : c;
    }
    WriteCells(x_, y_, EditAttr(), visible);
    SetCursorPos(x_ + column_ - 1, y_);
  }

  // Acts on one key; returns how the editor is left, if it is.
  std::optional<EditExit> Handle(PcKey key);

 private:
  using Action = void (LineEdit::*)();
  struct KeyAction {
    PcKey key;
    Action action;
  };
  struct ExitKey {
    PcKey key;
    EditExit exit;
  };
  static const KeyAction kKeyActions[];
  static const ExitKey kExitKeys[];

  int Length() const { return static_cast<int>(text_.size()); }
  int Position() const { return offset_ + column_ - 1; }

  void Type(std::uint8_t c);
  // The erase must come before Left, which changes Position(). In "abc", position 4 erases the "c"
  // at index 2, while position 6 lies past the end and only moves the cursor.
  void Backspace() {
    if (Position() == 1) return;
    if (Position() - 1 <= Length()) text_.erase(static_cast<std::size_t>(Position() - 2), 1);
    Left();
  }
  void Delete() {
    if (Position() <= Length()) text_.erase(static_cast<std::size_t>(Position() - 1), 1);
  }
  // The character under the cursor goes too: "abcdef" at position 3 becomes "ab".
  void DeleteToEnd() {
    if (Position() <= Length()) text_.resize(static_cast<std::size_t>(Position() - 1));
  }
  void Left() {
    if (column_ > 1) {
      --column_;
    } else if (offset_ > 1) {
      --offset_;
    }
  }
  // Stops at the capacity, not at the end of the text, so the cursor may stand past the last
  // character. Type fills such a gap when something is typed there.
  void Right() {
    if (Position() >= capacity_) return;
    if (column_ < width_) {
      ++column_;
    } else {
      ++offset_;
    }
  }
  void Home() {
    offset_ = 1;
    column_ = 1;
  }
  // After the last character, but never beyond the capacity: a full field
  // puts the cursor on its last character.
  void End() {
    // With width 5, capacity 10 and 7 characters, target is 8, giving column 5 and offset 4, and 4
    // + 5 - 1 is 8 again. The lower bound of 1 serves a field of capacity 0.
    const int target = std::max(1, std::min(Length() + 1, capacity_));
    if (target <= width_) {
      offset_ = 1;
      column_ = target;
    } else {
      column_ = width_;
      offset_ = target - width_ + 1;
    }
  }
  // Skips the rest of the current word, then the separators behind it. In "ab\cd" from position 1,
  // i stops at 2 and then at 3, so the cursor lands on the "c" at position 4.
  void WordRight() {
    int i = Position() - 1;
    while (i < Length() && !IsSeparator(text_[static_cast<std::size_t>(i)])) ++i;
    while (i < Length() && IsSeparator(text_[static_cast<std::size_t>(i)])) ++i;
    // After the last word of a full field i + 1 would pass the capacity, hence the minimum. With
    // capacity 0 that minimum is 0, and the maximum keeps the position at 1.
    MoveTo(std::max(Position(), std::min(i + 1, capacity_)));
  }
  // Goes back over the current word and the separators before it, ending on the last character of
  // the previous word: "ab cd" from position 5 gives position 2. Within the first word it ends at
  // position 1.
  void WordLeft() {
    // Without this return an empty text would make i equal to -1 and set the position to 0, below
    // the first valid one.
    if (Length() == 0) {
      MoveTo(1);
      return;
    }
    int i = std::min(Position(), Length()) - 1;
    while (i > 0 && !IsSeparator(text_[static_cast<std::size_t>(i)])) --i;
    while (i > 0 && IsSeparator(text_[static_cast<std::size_t>(i)])) --i;
    MoveTo(i + 1);
  }
  // The far end of the capacity; with a capacity beyond the width the field
  // then shows the width positions that end just before the capacity.
  void FarEnd() {
    // With width 5 and capacity 20 this gives offset 15 and column 5, position 19. With capacity 3
    // it gives offset 1 and column 3.
    offset_ = std::max(1, capacity_ - width_);
    column_ = std::max(1, std::min(width_, capacity_ - offset_ + 1));
  }
  void ToggleInsert() {
    gEdit.insert = !gEdit.insert;
    ShowModeCursor();
  }
  void Shell() {
    RunCommandShell();
    ShowModeCursor();
  }

  // Puts the edit position on position, scrolling only when it is not visible.
  void MoveTo(int position) {
    // With width 5 and offset 1, position 8 is not visible, so the offset becomes 4 and the column
    // 5. Positions count from 1; callers must not pass less.
    if (position >= offset_ && position < offset_ + width_) {
      column_ = position - offset_ + 1;
    } else if (position < offset_) {
      offset_ = position;
      column_ = 1;
    } else {
      offset_ = position - width_ + 1;
      column_ = width_;
    }
  }

  int x_, y_, width_, capacity_;
  // The refused characters are held as a view, so the caller's characters must live as long as the
  // editor runs.
  EditOptions options_;
  std::string text_;
  // Both stay at 1 or above and column_ never exceeds width_; every movement has to keep this,
  // because Draw and the erasing methods compute indexes from them without further checks.
  int offset_ = 1;
  int column_ = 1;
};

const LineEdit::KeyAction LineEdit::kKeyActions[] = {
    {PcKey::Char(kCharBackspace), &LineEdit::Backspace},
    {PcKey::Char(kCharCtrlY), &LineEdit::DeleteToEnd},
    {PcKey::Extended(scan::kDel), &LineEdit::Delete},
    {PcKey::Extended(scan::kLeft), &LineEdit::Left},
    {PcKey::Extended(scan::kRight), &LineEdit::Right},
    {PcKey::Extended(scan::kHome), &LineEdit::Home},
    {PcKey::Extended(scan::kEnd), &LineEdit::End},
    {PcKey::Extended(scan::kCtrlRight), &LineEdit::WordRight},
    {PcKey::Extended(scan::kCtrlLeft), &LineEdit::WordLeft},
    {PcKey::Extended(scan::kCtrlEnd), &LineEdit::FarEnd},
    {PcKey::Extended(scan::kIns), &LineEdit::ToggleInsert},
    {PcKey::Extended(scan::kAltO), &LineEdit::Shell},
    {PcKey::Extended(scan::kAltJ), &LineEdit::Shell},
};

const LineEdit::ExitKey LineEdit::kExitKeys[] = {
    {PcKey::Char(kCharEnter), EditExit::kEnter},
    {PcKey::Char(kCharEsc), EditExit::kEsc},
    {PcKey::Extended(scan::kUp), EditExit::kUp},
    {PcKey::Extended(scan::kDown), EditExit::kDown},
    {PcKey::Extended(scan::kPgUp), EditExit::kPgUp},
    {PcKey::Extended(scan::kPgDn), EditExit::kPgDn},
    {PcKey::Extended(scan::kF1), EditExit::kF1},
};

// Builds the new text in a copy and commits it only when every check has passed, so a refused
// character changes neither text nor cursor. Upper-casing comes first, so that refused and accepts
// see the character as it would be stored.
void LineEdit::Type(std::uint8_t c) {
  if (options_.upcase && c >= 'a' && c <= 'z') c = static_cast<std::uint8_t>(c - 'a' + 'A');
  if (options_.digitsOnly && c != '-' && (c < '0' || c > '9')) return;
  if (options_.refused.find(static_cast<char>(c)) != std::string_view::npos) {
    Beep();
    return;
  }
  const int position = Position();
  // Only a field of capacity 0 gets here with a position beyond its capacity.
  if (position > capacity_) return;
  std::string typed = text_;
  if (position > Length()) {
    // Typing past the end fills the gap with blanks; a field that must not
    // hold a blank takes nothing there.
    const bool gap = position > Length() + 1;
    if (gap && options_.refused.find(' ') != std::string_view::npos) {
      Beep();
      return;
    }
    // "abc" at position 6 is padded to 5 characters before the new one is added. Directly behind
    // the text the resize changes nothing and the character is simply appended.
    typed.resize(static_cast<std::size_t>(position - 1), ' ');
    typed.push_back(static_cast<char>(c));
  } else if (gEdit.insert) {
    if (Length() >= capacity_) return;  // a full field takes nothing
    typed.insert(static_cast<std::size_t>(position - 1), 1, static_cast<char>(c));
  } else {
    typed[static_cast<std::size_t>(position - 1)] = static_cast<char>(c);
  }
  if (options_.accepts != nullptr && !options_.accepts(typed)) {
    Beep();
    return;
  }
  text_ = std::move(typed);
  Right();
}

// Exit keys are tried before actions, and an empty result means that editing goes on.
std::optional<EditExit> LineEdit::Handle(PcKey key) {
  for (const auto& exit : kExitKeys) {
    if (Matches(exit.key, key)) return exit.exit;
  }
  for (const auto& entry : kKeyActions) {
    if (Matches(entry.key, key)) {
      (this->*entry.action)();
      return std::nullopt;
    }
  }
  // Tab and the other control characters do nothing; extended keys without
  // a meaning in a field sound the beep.
  if (key.IsExtended()) {
    Beep();
  } else if (key.ch >= 32) {
    Type(key.ch);
  }
  return std::nullopt;
}

std::string UpperCased(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// The number in a digits-only field: empty (or blank) gives -1; anything that
// is not a whole number in 32 bits gives 0.
std::int32_t NumberFromText(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return -1;
  // from_chars does not skip blanks, and blanks left at the end would fail the check that
  // everything was read. For " 42 " first is 1 and the last non-blank 2, leaving "42".
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops without an error at the first character it cannot use, so the end pointer has
  // to be compared as well.
  if (error != std::errc{} || end != text.data() + text.size()) return 0;
  return value;
}

}  // namespace

EditExit EditLine(int x, int y, int width, int capacity, const EditOptions& options,
                  std::string& text) {
  LineEdit edit(x, y, width, capacity, options, text);
  ShowModeCursor();
  for (;;) {
    edit.Draw();
    const auto key = PollKey();
    // PollKey returns without a key at the latest when the clock's second ends; the field is then
    // drawn again and the wait resumes.
    if (!key) continue;
    if (const auto exit = edit.Handle(*key)) {
      HideCursor();
      if (*exit != EditExit::kEsc) text = edit.Text();
      return *exit;
    }
  }
}

EditExit EditText(int x, int y, int width, int capacity, std::string& text,
                  std::string_view refused) {
  EditOptions options;
  options.refused = refused;
  const EditExit exit = EditLine(x, y, width, capacity, options, text);
  // Done after every exit, Esc included, because EditLine itself leaves the mode as the user last
  // set it.
  gEdit.insert = true;
  return exit;
}

// The check runs only on typed characters. The starting text and the result of a deletion are not
// passed to accepts.
EditExit EditChecked(int x, int y, int width, int capacity, std::string& text,
                     bool (*accepts)(std::string_view text)) {
  EditOptions options;
  options.accepts = accepts;
  const EditExit exit = EditLine(x, y, width, capacity, options, text);
  gEdit.insert = true;
  return exit;
}

EditExit EditUpper(int x, int y, int width, int capacity, std::string& text,
                   std::string_view refused) {
  EditOptions options;
  options.upcase = true;
  options.refused = refused;
  // Edits a copy, so that Esc leaves the caller's text in its original case.
  std::string upper = UpperCased(text);
  const EditExit exit = EditLine(x, y, width, capacity, options, upper);
  if (exit != EditExit::kEsc) text = std::move(upper);
  gEdit.insert = true;
  return exit;
}

EditExit EditMasked(int x, int y, int width, int capacity, std::string& text,
                    std::string_view refused) {
  EditOptions options;
  options.masked = true;
  options.refused = refused;
  const EditExit exit = EditLine(x, y, width, capacity, options, text);
  gEdit.insert = true;
  return exit;
}

bool EditRequiredWords(int x, int y, int width, int capacity, std::string& text, bool upper,
                       std::string_view refused) {
  std::string edited = text;
  for (;;) {
    const EditExit exit = upper ? EditUpper(x, y, width, capacity, edited, refused)
                                : EditText(x, y, width, capacity, edited, refused);
    if (exit == EditExit::kEsc) return false;
    // Leading blanks must go first: they would make word 1 empty, and WordsFrom stops at an empty
    // word. "  a   b " becomes "a b", and a field of blanks becomes empty and is asked again.
    edited = WordsFrom(TrimLeft(edited), 1);
    if (!edited.empty()) break;
    Beep();
  }
  text = std::move(edited);
  return true;
}

// The value -1 stands for an empty field in both directions. The number 123456 in a field of width
// 4 gets capacity 6.
EditExit EditNumber(int x, int y, int width, std::int32_t& number) {
  std::string text = number == -1 ? std::string() : std::to_string(number);
  // A stored number longer than the field scrolls instead of being cut, so
  // that visiting the field never changes it.
  const int capacity = std::max(width, static_cast<int>(text.size()));
  EditOptions options;
  options.digitsOnly = true;
  const EditExit exit = EditLine(x, y, width, capacity, options, text);
  if (exit != EditExit::kEsc) number = NumberFromText(text);
  gEdit.insert = true;
  return exit;
}

// The character passed in is what is shown, with 0 drawn as a blank, and the same variable
// receives the key. Cell and cursor are set up again on each pass, so they return after the
// command shell.
bool ReadKeyAt(int x, int y, std::uint8_t& character) {
  const bool visible = CellGrid::Contains(x, y);
  for (;;) {
    if (visible) {
      PutCell(x, y, character == 0 ? ' ' : character, EditAttr());
      SetCursorPos(x, y);
      ShowModeCursor();
    }
    const PcKey key = ReadKey();
    if (IsShellKey(key)) {
      RunCommandShell();
      continue;
    }
    if (visible) HideCursor();
    if (key.IsExtended()) {
      character = key.scan;
      return true;
    }
    character = key.ch;
    return false;
  }
}

void ShowValue(int x, int y, int width, std::string_view text) {
  // A negative width counts as 0; converted to an unsigned size as it stands, it would become huge
  // and let the whole text through.
  WriteCells(x, y, Attr(Colors().Blue, Colors().LightGray),
             text.substr(0, static_cast<std::size_t>(std::max(width, 0))));
}

std::string MaskedText(std::string_view text) {
  return std::string(text.size(), static_cast<char>(kMaskChar));
}

bool InsertMode() { return gEdit.insert; }
// Changes only the flag; the cursor takes the matching shape at the next ShowModeCursor.
void SetInsertMode(bool on) { gEdit.insert = on; }
void ResetEditState() { gEdit = EditState{}; }

}  // namespace tvr
