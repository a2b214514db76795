// The Hydra form: block length and windows of the protocol, the bell in chat
// mode, and the box of the advanced options (escaping and debug switches).
#include "forms/mailer_forms.h"

namespace tvr {

namespace {

// Builds the form for a record's Hydra settings and runs it. HydraForm fills a FormSpec whose
// fields are bound to members of the ConfigRecord, so an edit lands in the record itself, and the
// form's changed callback sets record.changed. The escaping and debug switches sit in a second
// spec, which the last field's lambda builds over the same record when it is called. Both specs
// hold references to the record, so it has to outlive them.
constexpr int kNumberDigits = 4;
// Shared by the opener in HydraForm and each switch of the box; the four fields above the opener
// have topics of their own, 2306 to 2309.
constexpr int kTopicAdvanced = 2310;

// The protocol's defaults are asked for with 0, so an emptied number is 0.
FormField HydraNumber(std::string label, std::string help, int topic, std::int16_t& number) {
  // NumberOf works on the record's own int16_t, which is why number comes in by reference; a
  // by-value parameter would be gone before the form runs.
  return NumberField(std::move(label), std::move(help), topic, kNumberDigits, NumberOf(number))
      .EmptyStores(0);
}

// Sets no keyword; each row of the box chains its own after the call.
FormField Option(std::string label, std::string help, bool& flag) {
  return YesNoField(std::move(label), std::move(help), kTopicAdvanced, FlagOf(flag));
}

FormSpec AdvancedOptionsBox(ConfigRecord& r) {
  // Ten switches from row 7 fill rows 7 to 16, just inside the frame's bottom at 17, so one more
  // switch needs a taller box.
  return FormSpec{
      .box = {14, 6, 33, 17},
      .title = "HydraDebug",
      .labelColumn = 16,
      .labelWidth = 12,
      .valueColumn = 29,
      .firstRow = 7,
      .fields =
          {
              Option("HydraTELENET", "Escape Telenet (CR-'@'-CR)", r.HydraTELENET)
                  .Keyword("HydraTELENET"),
              Option("HydraCTLCHRS", "Escape all control characters", r.HydraCTLCHRS)
                  .Keyword("HydraCTLCHRS"),
              Option("HydraXONXOFF", "Escape XON/XOFF", r.HydraXONXOFF).Keyword("HydraXONXOFF"),
              Option("HydraHIGHCTL", "Escape ctlchars with high bit set too", r.HydraHIGHCTL)
                  .Keyword("HydraHIGHCTL"),
              Option("HydraHIGHBIT", "7 bits mode, use 7-bit encoding", r.HydraHIGHBIT)
                  .Keyword("HydraHIGHBIT"),
              Option("HydraCANBRK", "debug only", r.HydraCANBRK).Keyword("HydraCANBRK"),
              Option("HydraCANASC", "debug only", r.HydraCANASC).Keyword("HydraCANASC"),
              Option("HydraCANUUE", "debug only", r.HydraCANUUE).Keyword("HydraCANUUE"),
              Option("HydraCRC32", "debug only", r.HydraCRC32).Keyword("HydraCRC32"),
              Option("HydraDEVICE", "debug only", r.HydraDEVICE).Keyword("HydraDEVICE"),
          },
      .changed = MarksChanged(r),
  };
}

}  // namespace

FormSpec HydraForm(ConfigRecord& r) {
  return FormSpec{
      .box = {11, 2, 38, 8},
      .title = "HydraControl",
      .labelColumn = 13,
      .labelWidth = 19,
      .valueColumn = 33,
      .firstRow = 3,
      .fields =
          {
              HydraNumber("HydraBlockLen", "Max Hydrablocklength. 0 for Default", 2306,
                          r.HydraBlockLen)
                  .Keyword("HydraBlockLen"),
              HydraNumber("HydraTxWin", "Window management/streaming. 0=Default (use with care)",
                          2307, r.HydraTxWin)
                  .Keyword("HydraTxWin"),
              HydraNumber("HydraRxWin", "Window management/streaming. 0=Default (use with care)",
                          2308, r.HydraRxWin)
                  .Keyword("HydraRxWin"),
              YesNoField("HydraNoBell", "Disable Beep in chatmode", 2309, FlagOf(r.HydraNoBell))
                  .Keyword("HydraNoBell"),
              // The box's flips report the changes they make.
              SubFormField("Advanced Options...", "Advanced Options for Hydra-Transfer",
                           kTopicAdvanced, [&r] { return AdvancedOptionsBox(r); })
                  .NoChangeMark(),
          },
      .changed = MarksChanged(r),
  };
}

void RunHydraForm(ConfigRecord& r) { RunForm(HydraForm(r)); }

}  // namespace tvr
