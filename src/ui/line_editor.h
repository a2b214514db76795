#pragma once
// The field editors: one line editor edits a text in place in a field of
// fixed width, scrolling horizontally when the text may be longer than the
// field, in insert or overwrite mode, with word movement over blanks and
// backslashes. Around it: upper-case, secret and number fields, the one-key
// reader of single-character fields, and the display of current values.
#include <cstdint>
#include <string>
#include <string_view>

namespace tvr {

// How an editor was left. For every exit but kEsc the edited text has been
// stored into the caller's text.
enum class EditExit { kEnter = 0, kEsc = 1, kUp = 2, kDown = 3, kPgUp = 4, kPgDn = 5, kF1 = 6 };

struct EditOptions {
  bool upcase = false;      // letters a-z are typed as A-Z
  bool digitsOnly = false;  // only "-" and 0-9 are taken
  bool masked = false;      // every character is drawn as an asterisk
  // Characters the field must never hold (for example the blank in a value
  // that is written as one word); typing one sounds the beep.
  std::string_view refused{};
  // When set, a typed character after which the text would not be accepted
  // is refused with the beep (an address part above 65535, for example).
  bool (*accepts)(std::string_view text) = nullptr;
};

// Edits text at (x, y) in a field of width columns holding at most capacity
// characters. Esc leaves the caller's text unchanged.
EditExit EditLine(int x, int y, int width, int capacity, const EditOptions& options,
                  std::string& text);

// EditLine without options; insert mode is on again afterwards.
EditExit EditText(int x, int y, int width, int capacity, std::string& text,
                  std::string_view refused = {});
// EditText with a check of every typed character (EditOptions::accepts).
EditExit EditChecked(int x, int y, int width, int capacity, std::string& text,
                     bool (*accepts)(std::string_view text));
// Upper-cases the text, then edits it with upcase; insert mode on afterwards.
EditExit EditUpper(int x, int y, int width, int capacity, std::string& text,
                   std::string_view refused = {});
// A secret field (password): shown as one asterisk per character while it is
// edited; insert mode on afterwards.
EditExit EditMasked(int x, int y, int width, int capacity, std::string& text,
                    std::string_view refused = {});

// Edits a value that a file cannot do without and whose reader takes it as
// words (split at blanks, joined again by single blanks): asked again with a
// beep while it holds no word, then stored the way the reader gives it back.
// upper edits it as EditUpper does. False after Esc, the text unchanged.
bool EditRequiredWords(int x, int y, int width, int capacity, std::string& text,
                       bool upper = false, std::string_view refused = {});

// The same for a fixed-length text (anything with str(), kCapacity and
// assignment from a text), edited up to its capacity.
template <class Text>
bool EditRequiredWords(int x, int y, int width, Text& field, bool upper = false,
                       std::string_view refused = {}) {
  std::string text(field.str());
  const int capacity = static_cast<int>(Text::kCapacity);
  if (!EditRequiredWords(x, y, width, capacity, text, upper, refused)) return false;
  field = text;
  return true;
}

// Edits a number in decimal, digits only, shown empty when it is -1. An
// emptied field gives -1 and text that is no number (a lone "-") gives 0.
// Esc keeps the number. Insert mode is on afterwards.
EditExit EditNumber(int x, int y, int width, std::int32_t& number);

// Shows character at (x, y) in the edit colours with the cursor on it and
// waits for one key: true for an extended key (character := its scan code),
// false for a plain key (character := the key). Alt-O and Alt-J open the
// command shell and the wait goes on. A position off the screen shows
// nothing and only waits.
bool ReadKeyAt(int x, int y, std::uint8_t& character);

// Writes the first width characters of text at (x, y) in Blue on LightGray,
// the colours of current values in forms.
void ShowValue(int x, int y, int width, std::string_view text);

// A secret value as it may appear on screen: one asterisk per character.
std::string MaskedText(std::string_view text);

// The program-wide insert mode (on at start). The line cursor shows insert
// mode, the block cursor overwrite mode.
bool InsertMode();
void SetInsertMode(bool on);

// Start of a session: insert mode on.
void ResetEditState();

}  // namespace tvr
