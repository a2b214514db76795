// The sub-forms of the miscellaneous form: the screen blanker, the protocols
// not to use, the ring counter with its help, the currency display and the
// start-up scans.
#include <limits>
#include <string>
#include <string_view>

#include "forms/mailer_forms.h"
#include "platform/pc_key.h"
#include "ui/line_editor.h"
#include "ui/messages.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

// --- ring counter ---------------------------------------------------------------

constexpr Rect kRingCounterBox{9, 12, 72, 14};
// The edit line starts two columns inside the frame: 60 columns from 11 end at 70, and the right
// border is at 72.
constexpr int kRingCounterX = 11;
constexpr int kRingCounterY = 13;
// Only the visible columns; how much text may be typed is set separately by the capacity of
// RingCounter.
constexpr int kRingCounterWidth = 60;

constexpr std::string_view kRingCounterHelpTitle = "Help : RingCounter";
// Each entry is a column, a row and a text, in the same coordinates as the box below: rows 8 to 18
// lie within the frame's 7 and 19. The longest line has 70 characters, so from column 4 it ends at
// 73, ahead of the border at 75.
constexpr MessageLine kRingCounterHelp[] = {
    {4, 8, "Number of RINGs to receive before answer the phone."},
    {4, 10, "Syntax: <default> [value1] [string1] [value2] [string2] [..."},
    {4, 11, "Sample:    1        6       /0102       3      0441"},
    {4, 13, "Where <default> is used if no other string is in the RING-Message."},
    {4, 15, "If the modem gives \"RING UNKNOWN/EAZ0/0102\" Tvr waits for the 6th ring"},
    {4, 16, "before answer and waits for 3 rings if the modem gives \"RING 0441...\""},
    {4, 17, "This is great if you use cfos and cfostalk. The /0102 indicates a"},
    {4, 18, "voicecaller, so you have time to pickup the phone manualy."},
};
constexpr MessageBox kRingCounterHelpBox{.x1 = 2,
                                         .y1 = 7,
                                         .x2 = 75,
                                         .y2 = 19,
                                         .title = kRingCounterHelpTitle,
                                         .lines = kRingCounterHelp};

// --- currency ----------------------------------------------------------------------

constexpr int kCurrencyValueX = 40;
// Must equal the row on which CurrencyForm places its fourth field: firstRow 14 plus 3 is 17.
// EditDecimalDigits draws at this fixed place, so moving the box or adding a field above without
// changing this number would put the editing on the wrong row.
constexpr int kDecimalDigitsY = 17;

// The divisor is at least 1: an emptied field, 0 or less store 1.
NumberAccess DivisorOf(CurrencyInfo& currency) {
  // Reading hands out the stored number unchanged, so a 0 already in the record stays there until
  // a new value is set; DivisorShown takes care of how it looks meanwhile.
  return NumberAccess{
      .get = [&currency] { return static_cast<std::int32_t>(currency.divisor); },
      .set =
          [&currency](std::int32_t value) {
            // Both 0 and -5 store 1, while 100 is passed on as it is.
            NumberOf(currency.divisor).set(value <= 0 ? 1 : value);
          },
  };
}

// Follows the rule of the setter in DivisorOf without writing anything: a stored 0 is drawn as 1,
// the number that setting it would store.
std::string DivisorShown(const CurrencyInfo& currency) {
  return currency.divisor <= 0 ? std::string("1") : std::to_string(currency.divisor);
}

// A negative count is drawn as 0 here, but as two blanks once EditDecimalDigits takes over the
// field.
std::string DecimalDigitsShown(const CurrencyInfo& currency) {
  return currency.decimalDigits < 0 ? std::string("0") : std::to_string(currency.decimalDigits);
}

// One key sets the digits: 0-9 at once, Enter and Esc leave them; every other
// key, cursor and function keys included, does nothing.
void EditDecimalDigits(CurrencyInfo& currency) {
  const std::uint8_t editAttr = Attr(EditColor().fg, EditColor().bg);
  // Worked out once, ahead of the loop, since the count changes only on the way out. The two
  // blanks cover both columns that CurrencyForm spans for this value.
  const std::string shown =
      currency.decimalDigits < 0 ? std::string("  ") : std::to_string(currency.decimalDigits);
  for (;;) {
    WriteCells(kCurrencyValueX, kDecimalDigitsY, editAttr, shown);
    // Starts as the character on display at the cursor. The text is never empty, so front() is
    // valid: a blank for a negative count, otherwise the first digit.
    std::uint8_t key = static_cast<std::uint8_t>(shown.front());
    // Cursor and function keys end here, before the comparisons below, where a key's code could be
    // taken for a digit or for Enter.
    if (ReadKeyAt(kCurrencyValueX, kDecimalDigitsY, key)) continue;
    if (key == kCharEnter || key == kCharEsc) return;
    if (key >= '0' && key <= '9') {
      // The typed digit replaces the whole count, so '3' turns 12 into 3 and a count set here lies
      // between 0 and 9.
      currency.decimalDigits = static_cast<std::int16_t>(key - '0');
      return;
    }
  }
}

}  // namespace

// Edits two members of the record, the timer and the BLANK flag, under the one keyword
// ScreenBlank. Nothing lies below the smallest int32_t, so the timer is never blanked here,
// whereas the summary on the Miscellaneous form leaves a negative timer out.
FormSpec ScreenBlankForm(ConfigRecord& r) {
  return FormSpec{
      .box = {30, 3, 50, 6},
      .title = "ScreenBlank",
      .labelColumn = 32,
      .labelWidth = 13,
      .valueColumn = 46,
      .firstRow = 4,
      .fields =
          {
              // The stored timer as it is: one not set shows as -1.
              NumberField("ScreenBlanker", "", 1538, 3, NumberOf(r.ScreenBlank))
                  .BlankBelow(std::numeric_limits<std::int32_t>::min())
                  .Keyword("ScreenBlank"),
              YesNoField("BLANK", "", 1538, FlagOf(r.ScreenBlankBlank)).Keyword("ScreenBlank"),
          },
      .changed = MarksChanged(r),
  };
}

// The flags are negative, so Yes rules a protocol out. Two labels differ from the members behind
// them: NoDirectZedZap edits NoDZA and NoZedZap edits NoZAP.
FormSpec ProtocolForm(ConfigRecord& r) {
  return FormSpec{
      .box = {20, 7, 42, 12},
      .title = "Don't use at all",
      .labelColumn = 22,
      .labelWidth = 14,
      .valueColumn = 38,
      .firstRow = 8,
      .fields =
          {
              YesNoField("NoHydra", "Don't use Hydra at all sessions.", 1550, FlagOf(r.NoHydra))
                  .Keyword("NoHydra"),
              YesNoField("NoDirectZedZap", "Don't use DirectZedZap at all sessions.", 1551,
                         FlagOf(r.NoDZA))
                  .Keyword("NoDZA"),
              YesNoField("NoZedZap", "Don't use ZedZap at all sessions.", 1552, FlagOf(r.NoZAP))
                  .Keyword("NoZAP"),
              YesNoField("NoRH1", "Don't use Hydra/RH1 at all sessions.", 1553, FlagOf(r.NoRH1))
                  .Keyword("NoRH1"),
          },
      .changed = MarksChanged(r),
  };
}

// The ring counter is edited at once; F1 shows its help and edits on with
// the text as it stood.
void RunRingCounterForm(ConfigRecord& r) {
  // Paired with the CloseWindow after the loop; the loop is left only by its break, so the box is
  // closed on each way out.
  OpenTitledBox(kRingCounterBox.x1, kRingCounterBox.y1, kRingCounterBox.x2, kRingCounterBox.y2,
                kBoxAttr, kTitleAttr, "RingCounter");
  // Typing goes into a copy, which lets Esc leave the record's string as it was.
  std::string text = r.RingCounter.str();
  for (;;) {
    // The limit is taken from the type of RingCounter itself, so it follows if that member's
    // capacity changes.
    const EditExit exit =
        EditText(kRingCounterX, kRingCounterY, kRingCounterWidth,
                 static_cast<int>(decltype(r.RingCounter)::kCapacity), text);
    HideCursor();
    if (exit == EditExit::kF1) {
      ShowMessageBox(kRingCounterHelpBox);
      continue;
    }
    // Whatever ends the editing other than F1 and Esc stores the text, not Enter alone.
    if (exit != EditExit::kEsc) r.RingCounter = text;
    break;
  }
  CloseWindow(true);
  // Set on each way out, Esc included. The opener in MiscellaneousForm is marked NoChangeMark, so
  // the report has to come from here.
  r.changed = true;
}

FormSpec CurrencyForm(ConfigRecord& r) {
  // The lambdas below capture the member inside the record through this reference, so they still
  // work after the function has returned; a local copy would leave them dangling.
  CurrencyInfo& currency = r.Currency;
  // The digits are an ActionField with an editor of its own, because a single key sets them. The
  // other three use ordinary fields, the divisor through DivisorOf so that its lower limit of 1
  // holds.
  return FormSpec{
      .box = {21, 13, 44, 18},
      .title = "Currency",
      .labelColumn = 23,
      .labelWidth = 15,
      .valueColumn = kCurrencyValueX,
      .firstRow = 14,
      .fields =
          {
              CharField("Decimal-Delim.", "", 1558, CharOf(currency.decimalDelimiter))
                  .ExtendedKeysIgnored()
                  .Keyword("Currency"),
              CharField("Thousand-Delim.", "", 1558, CharOf(currency.thousandsDelimiter))
                  .ExtendedKeysIgnored()
                  .Keyword("Currency"),
              NumberField("Divisor", "", 1558, 3, DivisorOf(currency))
                  .Showing([&currency] { return DivisorShown(currency); })
                  .Keyword("Currency"),
              Spanning(ActionField("Decimaldigits", "", 1558,
                                   [&currency] { EditDecimalDigits(currency); })
                           .Showing([&currency] { return DecimalDigitsShown(currency); }),
                       2)
                  .Keyword("Currency"),
          },
      .changed = MarksChanged(r),
  };
}

// Yes on the first two rows switches a start-up check off. The default of 12 in the delay's help
// is only text; nothing here puts it into the record.
FormSpec ScanForm(ConfigRecord& r) {
  return FormSpec{
      .box = {29, 14, 51, 18},
      .title = "Scan",
      .labelColumn = 31,
      .labelWidth = 16,
      .valueColumn = 48,
      .firstRow = 15,
      .fields =
          {
              YesNoField("NoPersMailScan", "Disable PersMailScan at Startup.", 1561,
                         FlagOf(r.NoPersMailScan))
                  .Keyword("NoPersMailScan"),
              YesNoField("NoBusyScan", "Disable the checking for old Busyfiles at Startup", 1562,
                         FlagOf(r.NoBusyScan))
                  .Keyword("NoBusyScan"),
              NumberField("StartUpScanDelay",
                          "Delay seconds before first outboundscan after startup. default=12", 1563,
                          3, NumberOf(r.StartUpScanDelay))
                  .Keyword("StartUpScanDelay"),
          },
      .changed = MarksChanged(r),
  };
}

}  // namespace tvr
