// The V7 nodelist form: whether a V7 index is used and in which flag format,
// and the two flag strings, each edited in a box of its own.
#include <string>

#include "forms/mailer_forms.h"
#include "ui/line_editor.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr Rect kFlagsBox{2, 10, 75, 12};
constexpr int kFlagsX = 4;
constexpr int kFlagsY = 11;
constexpr int kFlagsWidth = 70;

// The flag string in a box titled with its keyword, edited over all that the
// setting holds: a value longer than the field scrolls instead of being cut.
void EditFlagsInBox(const std::string& title, BoundedString<100>& flags) {
  OpenTitledBox(kFlagsBox.x1, kFlagsBox.y1, kFlagsBox.x2, kFlagsBox.y2, kBoxAttr, kTitleAttr,
                title);
  const TextAccess access = TextOf(flags);
  std::string text = access.get();
  if (EditText(kFlagsX, kFlagsY, kFlagsWidth, access.capacity, text) != EditExit::kEsc) {
    access.set(text);
  }
  HideCursor();
  CloseWindow(true);
}

FormField FlagsField(std::string label, std::string help, int topic, std::string title,
                     BoundedString<100>& flags) {
  return ActionField(std::move(label), std::move(help), topic,
                     [title = std::move(title), &flags] { EditFlagsInBox(title, flags); });
}

}  // namespace

FormSpec V7NodelistForm(ConfigRecord& r) {
  return FormSpec{
      .box = {28, 2, 49, 7},
      .title = "V7-Nodelist",
      .labelColumn = 30,
      .labelWidth = 14,
      .valueColumn = 45,
      .firstRow = 3,
      .fields =
          {
              YesNoField("Version7", "Use a V7 Index (only compiled with addons, e.g. FastList)",
                         3074, FlagOf(r.Version7))
                  .Keyword("Version7"),
              YesNoField("OldStyle", "Use the old style bit-type V7-Flag format", 3075,
                         FlagOf(r.OldStyle))
                  .Keyword("OldStyle"),
              FlagsField("V7Flags...", "V7 Flags, (see V7-nodelistcompiler for more information)",
                         3076, "V7Flags", r.V7Flags)
                  .Keyword("V7Flags"),
              FlagsField("V7NodeFlags...",
                         "V7 Node Flags, (see V7-nodelistcompiler for more information)", 3077,
                         "V7NodeFlags", r.V7NodeFlags)
                  .Keyword("V7NodeFlags"),
          },
      .changed = MarksChanged(r),
  };
}

void RunV7NodelistForm(ConfigRecord& r) { RunForm(V7NodelistForm(r)); }

}  // namespace tvr
