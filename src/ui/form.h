#pragma once
// The settings form: a titled box with one labelled item per field, the
// current value beside each label, the menu engine to choose a field and the
// field's editor to change it, until Esc. A form is a table of FormField
// walked by RunForm; the fields reach their values only through accessors,
// so the kit never knows the record they live in.
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/choice_list.h"
#include "ui/item_table.h"
#include "ui/line_list_box.h"
#include "ui/screen.h"

namespace tvr {

// --- accessors to the values a form edits ------------------------------------

// A text and the most characters it holds: the editor takes exactly that
// capacity, so visiting a field never cuts what it holds.
struct TextAccess {
  std::function<std::string()> get{};
  std::function<void(std::string_view)> set{};
  int capacity = 0;
};

struct NumberAccess {
  std::function<std::int32_t()> get{};
  std::function<void(std::int32_t)> set{};
};

struct FlagAccess {
  std::function<bool()> get{};
  std::function<void(bool)> set{};
};

struct CharAccess {
  std::function<std::uint8_t()> get{};
  std::function<void(std::uint8_t)> set{};
};

// A fixed-length text (anything with str(), assignment from text and a
// kCapacity); its capacity becomes the editor's.
template <class Text>
requires requires(Text& t, std::string_view s) {
  { t.str() } -> std::convertible_to<std::string_view>;
  t = s;
  Text::kCapacity;
}
TextAccess TextOf(Text& text) {
  return TextAccess{.get = [&text] { return std::string(text.str()); },
                    .set = [&text](std::string_view s) { text = s; },
                    .capacity = static_cast<int>(Text::kCapacity)};
}

// A plain string holding at most capacity characters.
TextAccess TextOf(std::string& text, int capacity);

// A number of any integer width; a value beyond the field's range is stored
// as the nearest one it can hold instead of wrapping around.
template <std::integral Number>
NumberAccess NumberOf(Number& number) {
  return NumberAccess{
      .get = [&number] { return static_cast<std::int32_t>(number); },
      .set =
          [&number](std::int32_t value) {
            using Limits = std::numeric_limits<Number>;
            const auto wide = static_cast<long long>(value);
            number = static_cast<Number>(
                std::clamp<long long>(wide, static_cast<long long>(Limits::min()),
                                      static_cast<long long>(Limits::max())));
          },
  };
}

FlagAccess FlagOf(bool& flag);

template <class Char>
requires(sizeof(Char) == 1 && std::integral<Char>) CharAccess CharOf(Char& character) {
  return CharAccess{.get = [&character] { return static_cast<std::uint8_t>(character); },
                    .set = [&character](std::uint8_t c) { character = static_cast<Char>(c); }};
}

// --- fields ----------------------------------------------------------------------

enum class FieldKind {
  kText,    // EditText
  kUpper,   // EditUpper
  kMasked,  // EditMasked, shown as asterisks
  kNumber,  // EditNumber
  kYesNo,   // flipped at once, shown "Yes" / "No "
  kStates,  // steps to the next state, from the last back to the first
  kChar,    // one key read at the value
  kLines,   // the list-of-lines box
  kChoice,  // a value chosen from a list
  kAction,  // the form's own action (a sub-form, a file editor, ...)
};

struct FormSpec;

struct FieldState {
  std::int32_t value = 0;
  std::string name{};
};

struct FormField {
  std::string label{};
  std::string help{};
  int topic = kNoTopic;
  FieldKind kind = FieldKind::kAction;
  // Columns of the value on screen: the editor's width for texts, the digits
  // of a number; 0 gives the kind's own width.
  int width = 0;
  int row = -1;  // screen row; -1: the row below the previous field

  TextAccess text{};                 // kText, kUpper, kMasked
  NumberAccess number{};             // kNumber, kStates, kChoice
  FlagAccess flag{};                 // kYesNo
  CharAccess character{};            // kChar
  std::vector<FieldState> states{};  // kStates, in stepping order
  LineListBox lineBox{};             // kLines (its lines and geometry)
  ChoiceList choices{};              // kChoice
  std::function<void()> action{};    // kAction

  // Showing the value.
  int shownWidth = 0;                   // cells the value is padded to; 0: width
  std::int32_t blankBelow = 0;          // numbers below this are shown as blanks
  bool alignRight = false;              // numbers right-aligned in their width
  std::function<std::string()> show{};  // the value's text, instead of the kind's own

  // Editing.
  std::string refused{};              // characters the value must never hold (beep)
  // For a plain text field: whether the text as typed so far may stand
  // (a key that would make it false is refused with a beep).
  bool (*accepts)(std::string_view text) = nullptr;
  std::int32_t emptyNumber = -1;      // what an emptied number field stores
  bool extendedClears = true;         // kChar: an extended key clears the value (else ignored)
  bool marksChanged = true;           // the form's changed callback runs after the edit
  std::function<void()> afterEdit{};  // after every edit, also after Esc (directory checks)
  std::function<void()> editKey{};    // "E" on the field (the external editor)

  // The keyword the configuration file writes this value under; empty for a
  // field that is no setting of its own (the opener of a sub-form).
  std::string keyword{};
  // The sub-form the field opens, built over the same values without running
  // it, so that the settings of a form can be listed with its sub-forms'.
  std::function<FormSpec()> subForm{};

  // Fluent adjustments on a new field, so that a form's table stays one entry
  // per field: NumberField(...).BlankBelow(1).RightAligned().
  FormField Shown(int cells) && {
    shownWidth = cells;
    return std::move(*this);
  }
  FormField BlankBelow(std::int32_t n) && {
    blankBelow = n;
    return std::move(*this);
  }
  FormField RightAligned() && {
    alignRight = true;
    return std::move(*this);
  }
  FormField Showing(std::function<std::string()> f) && {
    show = std::move(f);
    return std::move(*this);
  }
  FormField Refusing(std::string chars) && {
    refused = std::move(chars);
    return std::move(*this);
  }
  FormField Accepting(bool (*check)(std::string_view text)) && {
    accepts = check;
    return std::move(*this);
  }
  FormField EmptyStores(std::int32_t n) && {
    emptyNumber = n;
    return std::move(*this);
  }
  FormField ExtendedKeysIgnored() && {
    extendedClears = false;
    return std::move(*this);
  }
  FormField NoChangeMark() && {
    marksChanged = false;
    return std::move(*this);
  }
  FormField After(std::function<void()> f) && {
    afterEdit = std::move(f);
    return std::move(*this);
  }
  FormField OnEditKey(std::function<void()> f) && {
    editKey = std::move(f);
    return std::move(*this);
  }
  FormField AtRow(int r) && {
    row = r;
    return std::move(*this);
  }
  FormField Keyword(std::string k) && {
    keyword = std::move(k);
    return std::move(*this);
  }
};

FormField TextField(std::string label, std::string help, int topic, int width, TextAccess text);
FormField UpperField(std::string label, std::string help, int topic, int width, TextAccess text);
FormField MaskedField(std::string label, std::string help, int topic, int width, TextAccess text);
FormField NumberField(std::string label, std::string help, int topic, int digits,
                      NumberAccess number);
FormField YesNoField(std::string label, std::string help, int topic, FlagAccess flag);
// A value not among the states counts as the first state.
FormField StatesField(std::string label, std::string help, int topic,
                      std::vector<FieldState> states, NumberAccess number);
FormField CharField(std::string label, std::string help, int topic, CharAccess character);
// Shows the first line, cut to width.
FormField LinesField(std::string label, std::string help, int topic, int width, LineListBox box);
// Shows the label of the current choice, cut to width.
FormField ChoiceField(std::string label, std::string help, int topic, int width, ChoiceList choices,
                      NumberAccess number);
FormField ActionField(std::string label, std::string help, int topic, std::function<void()> action);
// Opens the form build makes, and hands build to the settings index.
FormField SubFormField(std::string label, std::string help, int topic,
                       std::function<FormSpec()> build);

// --- forms -----------------------------------------------------------------------

struct FormSpec {
  Rect box{};
  std::string title{};
  int labelColumn = -1;  // -1: box.x1 + 2
  int labelWidth = 0;    // labels are padded to this width
  int valueColumn = -1;  // -1: one column right of the padded labels
  int firstRow = -1;     // -1: box.y1 + 1
  std::vector<FormField> fields{};
  // The record's changed flag: set by every edit, also one left with Esc.
  std::function<void()> changed{};
  std::optional<Rect> frame{};         // a manager frame (0x70, no title) opened under the box
  bool shadow = true;                  // the box casts a shadow
  bool saveScreenForEdits = false;     // the whole screen is saved around each edit
  bool changedOnClose = false;         // the changed callback runs when the form closes
  int startItem = 1;                   // the field highlighted on entry
  std::function<void()> drawExtras{};  // drawn on every pass after the values (rulers, heads)
};

// Runs the form until Esc; the caller's current item is the same afterwards.
void RunForm(const FormSpec& form);

// Opens the next forms at given fields, as if the user had walked there: the
// forms that open next take their highlighted field from path in turn (1 =
// the first field), and each but the last acts on it at once, as Enter does.
void OpenNextFormsAt(std::vector<int> path);
// Drops what is left of such a path (a screen that was no form took none).
void ForgetFormPath();

// The text a field shows beside its label, padded to its shown width.
std::string ShownValue(const FormField& field);

}  // namespace tvr
