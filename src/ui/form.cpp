/*
 * Runs settings forms from a table of fields. RunForm lays out the rows, then loops: it shows each
 * value through ShownValue, waits for the menu and passes the chosen field to ActOn, which looks
 * up the function for its kind. Values are read and written only through the field's accessors,
 * and the next pass reads them afresh, so an edit that alters other fields shows up at once. Forms
 * nest, because a field's action may call RunForm again; the path in gFormPath is shared by them,
 * each form taking one entry as it opens.
 */
#include "ui/form.h"

#include <deque>

#include "platform/pc_key.h"
#include "ui/line_editor.h"
#include "ui/line_functions.h"
#include "ui/palette.h"

namespace tvr {

namespace {

constexpr std::string_view kYes = "Yes";
constexpr std::string_view kNo = "No ";

// The fields the next forms open at (OpenNextFormsAt).
std::deque<int> gFormPath;

// Sets what the field makers have in common; everything else keeps the defaults of FormField until
// a maker or a fluent call changes it.
FormField MakeField(std::string label, std::string help, int topic, FieldKind kind, int width) {
  FormField field;
  field.label = std::move(label);
  field.help = std::move(help);
  field.topic = topic;
  field.kind = kind;
  field.width = width;
  return field;
}

// Null only when the field has no states. The pointer leads into field.states itself, which
// StepState relies on to work out the index.
const FieldState* StateOf(const FormField& field, std::int32_t value) {
  if (field.states.empty()) return nullptr;
  for (const FieldState& state : field.states) {
    if (state.value == value) return &state;
  }
  return &field.states.front();
}

// The columns a kind shows when the table gives no width.
int KindWidth(const FormField& field) {
  switch (field.kind) {
    case FieldKind::kYesNo:
      return static_cast<int>(kYes.size());
    case FieldKind::kChar:
      return 1;
    case FieldKind::kStates: {
      std::size_t widest = 0;
      for (const FieldState& state : field.states) widest = std::max(widest, state.name.size());
      return static_cast<int>(widest);
    }
    default:
      return 0;
  }
}

// A width given in the table wins over the kind's own. Text, number, lines, choice and action
// fields have no width of their own and get 0.
int ValueWidth(const FormField& field) { return field.width > 0 ? field.width : KindWidth(field); }

std::string KindText(const FormField& field) {
  switch (field.kind) {
    case FieldKind::kText:
    case FieldKind::kUpper:
      return field.text.get();
    case FieldKind::kMasked:
      return MaskedText(field.text.get());
    case FieldKind::kNumber: {
      const std::int32_t n = field.number.get();
      // With BlankBelow(1) a 0 is shown as blanks; with the default of 0 only negative numbers
      // are.
      if (n < field.blankBelow) return {};
      std::string digits = std::to_string(n);
      const int width = ValueWidth(field);
      // The number 42 in a width of 5 gets three blanks in front. One that is as wide as the field
      // or wider stays as it is.
      if (field.alignRight && static_cast<int>(digits.size()) < width) {
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
      }
      return digits;
    }
    case FieldKind::kYesNo:
      return std::string(field.flag.get() ? kYes : kNo);
    case FieldKind::kStates: {
      const FieldState* state = StateOf(field, field.number.get());
      return state != nullptr ? state->name : std::string();
    }
    case FieldKind::kChar: {
      const std::uint8_t c = field.character.get();
      // A zero character means no value and is drawn as a blank, so that no NUL reaches the screen
      // text.
      return std::string(1, c == 0 ? ' ' : static_cast<char>(c));
    }
    case FieldKind::kLines:
      // Lines count from 1, and the count is tested first so that an empty list is never asked for
      // a line.
      return field.lineBox.lines.count > 0 ? field.lineBox.lines.get(1) : std::string();
    case FieldKind::kChoice:
      return ChoiceLabel(field.choices, field.number.get());
    case FieldKind::kAction:
      return {};
  }
  return {};
}

// A field being acted on: where its value stands and how the form reports a change.
struct FieldPlace {
  const FormSpec& form;
  const FormField& field;
  int x;
  int y;
};

void Changed(const FormSpec& form) {
  if (form.changed) form.changed();
}

// The whole screen is saved around an edit when the form asks for it.
template <class Edit>
void WithSavedScreen(const FormSpec& form, Edit edit) {
  if (form.saveScreenForEdits) OpenWindow(0, 0, kScreenColumns - 1, kScreenRows - 1);
  edit();
  if (form.saveScreenForEdits) CloseWindow(true);
}

// The editor works on a copy, and the value is stored only when the exit is not Esc, so Esc drops
// what was typed.
void EditTextField(const FieldPlace& p) {
  const FormField& f = p.field;
  std::string text = f.text.get();
  EditExit exit = EditExit::kEsc;
  WithSavedScreen(p.form, [&] {
    const int width = ValueWidth(f);
    switch (f.kind) {
      case FieldKind::kUpper:
        exit = EditUpper(p.x, p.y, width, f.text.capacity, text, f.refused);
        break;
      case FieldKind::kMasked:
        exit = EditMasked(p.x, p.y, width, f.text.capacity, text, f.refused);
        break;
      default:
        // A field with an accepts check is edited with that check alone; its refused characters
        // are not passed on.
        exit = f.accepts != nullptr ? EditChecked(p.x, p.y, width, f.text.capacity, text, f.accepts)
                                    : EditText(p.x, p.y, width, f.text.capacity, text, f.refused);
        break;
    }
  });
  if (exit != EditExit::kEsc) f.text.set(text);
}

void EditNumberField(const FieldPlace& p) {
  const FormField& f = p.field;
  std::int32_t number = f.number.get();
  EditExit exit = EditExit::kEsc;
  WithSavedScreen(p.form, [&] { exit = EditNumber(p.x, p.y, ValueWidth(f), number); });
  if (exit == EditExit::kEsc) return;
  // A result of -1 stands for an emptied field. After EmptyStores(0) such a field stores 0;
  // without it, -1 is stored.
  f.number.set(number == -1 ? f.emptyNumber : number);
}

// Keys are read at the value until one settles it: a printable key becomes
// the value, an extended key clears it (or is passed over), Enter and Esc
// leave it as it was.
void EditCharField(const FieldPlace& p) {
  const FormField& f = p.field;
  WithSavedScreen(p.form, [&] {
    for (;;) {
      // Read again for each key, so a key that was passed over leaves nothing behind in c.
      std::uint8_t c = f.character.get();
      if (ReadKeyAt(p.x, p.y, c)) {
        if (!f.extendedClears) continue;
        f.character.set(0);
        return;
      }
      // Enter and Esc must be tested before the check for codes below 32, which would pass over
      // them and keep the loop going. The return leaves only the lambda, so WithSavedScreen still
      // puts the screen back.
      if (c == kCharEnter || c == kCharEsc) return;
      if (c < 32) continue;
      if (f.refused.find(static_cast<char>(c)) != std::string::npos) {
        Beep();
        continue;
      }
      f.character.set(c);
      return;
    }
  });
}

// With three states, index 2 steps to (2 + 1) % 3 = 0, the first. A value that matches no state
// counts as index 0, so its first step leads to the second state. The empty table is ruled out
// beforehand, as the remainder would divide by zero.
void StepState(const FieldPlace& p) {
  const FormField& f = p.field;
  if (f.states.empty()) return;
  const FieldState* state = StateOf(f, f.number.get());
  const auto index = static_cast<std::size_t>(state - f.states.data());
  f.number.set(f.states[(index + 1) % f.states.size()].value);
}

// Works on a copy of the box, so the field's own stays as the table set it. The form's changed
// callback and the field's refused characters are filled in only where the box brings none.
void RunLines(const FieldPlace& p) {
  LineListBox box = p.field.lineBox;
  if (!box.changed && p.field.marksChanged) box.changed = p.form.changed;
  if (box.refused.empty()) box.refused = p.field.refused;
  RunLineListBox(box);
}

void ChooseValue(const FieldPlace& p) {
  const FormField& f = p.field;
  // After Esc there is no chosen value and the setter is not called.
  if (const auto chosen = RunChoiceList(f.choices, f.number.get())) f.number.set(*chosen);
}

// What choosing a field does, by its kind.
struct KindAction {
  FieldKind kind;
  void (*act)(const FieldPlace&);
};

// A kind added to FieldKind needs an entry here, or choosing its field would do nothing, and a
// case in KindText, or its value would show as blanks.
constexpr KindAction kKindActions[] = {
    {FieldKind::kText, EditTextField},
    {FieldKind::kUpper, EditTextField},
    {FieldKind::kMasked, EditTextField},
    {FieldKind::kNumber, EditNumberField},
    {FieldKind::kYesNo, [](const FieldPlace& p) { p.field.flag.set(!p.field.flag.get()); }},
    {FieldKind::kStates, StepState},
    {FieldKind::kChar, EditCharField},
    {FieldKind::kLines, RunLines},
    {FieldKind::kChoice, ChooseValue},
    {FieldKind::kAction,
     [](const FieldPlace& p) {
       if (p.field.action) p.field.action();
     }},
};

// The order matters: the value is stored first, then the form is marked as changed, then afterEdit
// runs and can look at the new value. Both callbacks also run when the editor was left with Esc.
void ActOn(const FieldPlace& p) {
  for (const KindAction& entry : kKindActions) {
    if (entry.kind == p.field.kind) {
      entry.act(p);
      break;
    }
  }
  // The list-of-lines box reports its changes itself.
  if (p.field.marksChanged && p.field.kind != FieldKind::kLines) Changed(p.form);
  if (p.field.afterEdit) p.field.afterEdit();
}

struct Layout {
  int labelColumn;
  int valueColumn;
  std::vector<int> rows;
};

// With box.x1 = 10 and labelWidth = 12, the labels default to column 12 and the values to column
// 25. A field with its own row moves those after it too: from first row 5, a second field at row
// 10 puts the third at row 11.
Layout LayOut(const FormSpec& form) {
  Layout layout;
  layout.labelColumn = form.labelColumn >= 0 ? form.labelColumn : form.box.x1 + 2;
  layout.valueColumn =
      form.valueColumn >= 0 ? form.valueColumn : layout.labelColumn + form.labelWidth + 1;
  int row = form.firstRow >= 0 ? form.firstRow : form.box.y1 + 1;
  for (const FormField& field : form.fields) {
    if (field.row >= 0) row = field.row;
    layout.rows.push_back(row++);
  }
  return layout;
}

}  // namespace

// The accessors hold a reference, so the string must outlive every form built on it.
TextAccess TextOf(std::string& text, int capacity) {
  return TextAccess{.get = [&text] { return text; },
                    .set =
                        [&text, capacity](std::string_view s) {
                          // A negative capacity is raised to 0, because as a size_t it would
                          // become huge and cut nothing.
                          text.assign(s.substr(0, static_cast<std::size_t>(std::max(capacity, 0))));
                        },
                    .capacity = capacity};
}

FlagAccess FlagOf(bool& flag) {
  return FlagAccess{.get = [&flag] { return flag; }, .set = [&flag](bool on) { flag = on; }};
}

FormField TextField(std::string label, std::string help, int topic, int width, TextAccess text) {
  FormField f = MakeField(std::move(label), std::move(help), topic, FieldKind::kText, width);
  f.text = std::move(text);
  return f;
}

FormField UpperField(std::string label, std::string help, int topic, int width, TextAccess text) {
  FormField f = MakeField(std::move(label), std::move(help), topic, FieldKind::kUpper, width);
  f.text = std::move(text);
  return f;
}

FormField MaskedField(std::string label, std::string help, int topic, int width, TextAccess text) {
  FormField f = MakeField(std::move(label), std::move(help), topic, FieldKind::kMasked, width);
  f.text = std::move(text);
  return f;
}

FormField NumberField(std::string label, std::string help, int topic, int digits,
                      NumberAccess number) {
  FormField f = MakeField(std::move(label), std::move(help), topic, FieldKind::kNumber, digits);
  f.number = std::move(number);
  return f;
}

// Width 0 leaves the size to KindWidth, which gives 3 columns; "No " has a trailing blank to cover
// all of "Yes".
FormField YesNoField(std::string label, std::string help, int topic, FlagAccess flag) {
  FormField f = MakeField(std::move(label), std::move(help), topic, FieldKind::kYesNo, 0);
  f.flag = std::move(flag);
  return f;
}

FormField StatesField(std::string label, std::string help, int topic,
                      std::vector<FieldState> states, NumberAccess number) {
  FormField f = MakeField(std::move(label), std::move(help), topic, FieldKind::kStates, 0);
  f.states = std::move(states);
  f.number = std::move(number);
  return f;
}

FormField CharField(std::string label, std::string help, int topic, CharAccess character) {
  FormField f = MakeField(std::move(label), std::move(help), topic, FieldKind::kChar, 0);
  f.character = std::move(character);
  return f;
}

FormField LinesField(std::string label, std::string help, int topic, int width, LineListBox box) {
  FormField f = MakeField(std::move(label), std::move(help), topic, FieldKind::kLines, width);
  f.lineBox = std::move(box);
  return f;
}

FormField ChoiceField(std::string label, std::string help, int topic, int width, ChoiceList choices,
                      NumberAccess number) {
  FormField f = MakeField(std::move(label), std::move(help), topic, FieldKind::kChoice, width);
  f.choices = std::move(choices);
  f.number = std::move(number);
  return f;
}

FormField ActionField(std::string label, std::string help, int topic,
                      std::function<void()> action) {
  FormField f = MakeField(std::move(label), std::move(help), topic, FieldKind::kAction, 0);
  f.action = std::move(action);
  return f;
}

FormField SubFormField(std::string label, std::string help, int topic,
                       std::function<FormSpec()> build) {
  // The lambda takes its own copy of build before the next statement moves the original into
  // subForm. The form is built only when the field is chosen, so it reflects the values of that
  // moment.
  FormField f =
      ActionField(std::move(label), std::move(help), topic, [build] { RunForm(build()); });
  f.subForm = std::move(build);
  return f;
}

// Replaces whatever an earlier path left over.
void OpenNextFormsAt(std::vector<int> path) { gFormPath.assign(path.begin(), path.end()); }

void ForgetFormPath() { gFormPath.clear(); }

// In a width of 3 the text "abcdef" becomes "abc", while the number 12345 stays whole and takes 5
// columns. Text from show is cut even on a number field. A shownWidth above the width only adds
// blanks.
std::string ShownValue(const FormField& field) {
  const int width = ValueWidth(field);
  std::string text = field.show ? field.show() : KindText(field);
  // A number is never shown cut: its first digits alone would be another number.
  const bool number = field.kind == FieldKind::kNumber && !field.show;
  if (!number && static_cast<int>(text.size()) > width) text.resize(static_cast<std::size_t>(width));
  return PadRight(std::move(text), std::max(width, field.shownWidth));
}

void RunForm(const FormSpec& form) {
  const int callerItem = CurrentItem();
  const Layout layout = LayOut(form);
  const int count = static_cast<int>(std::min<std::size_t>(form.fields.size(), kMaxItems));
  // The frame is opened first so that the form's box lies on top of it.
  if (form.frame) {
    OpenTitledBox(form.frame->x1, form.frame->y1, form.frame->x2, form.frame->y2, kManagerFrameAttr,
                  kTitleAttr, "");
  }
  OpenBox(form.box.x1, form.box.y1, form.box.x2, form.box.y2, kBoxAttr, kTitleAttr, form.shadow,
          form.title);
  SetCurrentItem(form.startItem);
  // A form on the way to another acts on its field at once.
  bool enterAtOnce = false;
  // With the path 3, 2 this form takes 3, sees that 2 is left and acts on field 3 without waiting.
  // The form which that opens takes 2, finds the path empty and waits for the user.
  if (!gFormPath.empty()) {
    SetCurrentItem(gFormPath.front());
    gFormPath.pop_front();
    enterAtOnce = !gFormPath.empty();
  }
  for (;;) {
    SetTextColor(Colors().Black);
    SetTextBackground(Colors().LightGray);
    // A click on a value acts on its field as Enter does.
    std::vector<std::string> shown;
    // Items and values are rebuilt on every pass, because the last one cleared the items and may
    // have changed values. The texts are kept in shown so that the clickable area and the drawn
    // value have the same length.
    for (int i = 0; i < count; ++i) {
      const FormField& field = form.fields[static_cast<std::size_t>(i)];
      shown.push_back(ShownValue(field));
      AddMenuItem(PadRight(field.label, form.labelWidth), layout.labelColumn,
                  layout.rows[static_cast<std::size_t>(i)], field.help, field.topic);
      SetValueArea(layout.valueColumn, static_cast<int>(shown.back().size()));
    }
    ShowItems();
    for (int i = 0; i < count; ++i) {
      const std::string& value = shown[static_cast<std::size_t>(i)];
      ShowValue(layout.valueColumn, layout.rows[static_cast<std::size_t>(i)],
                static_cast<int>(value.size()), value);
    }
    if (form.drawExtras) form.drawExtras();
    HideCursor();

    int result = enterAtOnce ? CurrentItem() : MenuSelect();
    // Cleared after one use; otherwise the form would act on the same field again and again and
    // never reach the menu.
    enterAtOnce = false;
    // Done before any field is acted on, as a sub-form or choice list adds its own items through
    // the same calls.
    ClearItems();
    if (result == result::kEsc) break;
    // The edit key on field 2 arrives as kEditOffset + 2, and taking the offset off gives the
    // field number again.
    const bool editKey = result > result::kEditOffset;
    if (editKey) result -= result::kEditOffset;
    if (result < 1 || result > count) continue;  // other keys mean nothing in a form

    RedrawItems();
    const FormField& field = form.fields[static_cast<std::size_t>(result - 1)];
    const FieldPlace place{form, field, layout.valueColumn,
                           layout.rows[static_cast<std::size_t>(result - 1)]};
    if (editKey) {
      // This way skips ActOn, so neither changed nor afterEdit runs; the callback must do such
      // work itself.
      if (field.editKey) field.editKey();
    } else {
      ActOn(place);
    }
    HideCursor();
  }
  CloseWindow(true);
  if (form.frame) CloseWindow(true);
  SetCurrentItem(callerItem);
  // Runs last, once the windows are closed and the caller's item is back, and whether or not a
  // field was edited.
  if (form.changedOnClose) Changed(form);
}

}  // namespace tvr
