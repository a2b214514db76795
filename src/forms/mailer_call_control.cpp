// The call control form: which nodes are called, how long a call may ring
// and wait for a carrier, and whether password errors on outgoing calls are
// passed over.
#include "forms/mailer_forms.h"

namespace tvr {

// Builds the form on r itself: the accessors made by NumberOf and TextOf set the record's own
// fields, so there is no separate step that copies the entries back. r must therefore outlive the
// returned spec.
FormSpec CallControlForm(ConfigRecord& r) {
  // Labels take columns 4 to 16: the longest, "OnlyCallFlags", has exactly the 13 characters of
  // labelWidth, and the values begin in column 18 after a blank. The flag fields, 56 cells wide,
  // end in column 73, still inside the box's right edge at 75. A longer label or a wider field
  // needs these numbers changed together.
  return FormSpec{
      .box = {2, 2, 75, 12},
      .title = "CallControl",
      .labelColumn = 4,
      .labelWidth = 13,
      .valueColumn = 18,
      .firstRow = 3,
      .fields =
          {
              NumberField("MaxRINGING", "Giveup on receivging <n> RINGINGs", 1282, 2,
                          NumberOf(r.MaxRINGING))
                  .BlankBelow(1)
                  .Keyword("MaxRINGING"),
              NumberField("WaitCarrier", "Secons to wait for a carrier", 1283, 3,
                          NumberOf(r.WaitCarrier))
                  .BlankBelow(1)
                  .Keyword("WaitCarrier"),
              NumberField("Scottishmode", "Max value in Flowdata Costfield to call out", 1284, 4,
                          NumberOf(r.Scottishmode))
                  .BlankBelow(1)
                  .Keyword("Scottishmode"),
              NumberField("MaxCallBaud", "Max baud a Node can have in the nodelist to call him",
                          1285, 6, NumberOf(r.MaxCallBaud))
                  .BlankBelow(1)
                  .Keyword("MaxCallBaud"),
              NumberField("MinCallBaud", "Min baud a Node must have in the nodelist to call him",
                          1286, 6, NumberOf(r.MinCallBaud))
                  .BlankBelow(1)
                  .Keyword("MinCallBaud"),
              TextField("NoCallFlags", "Call no Node with this Flags (delimited with Space)", 1287,
                        56, TextOf(r.NoCallFlags))
                  .Keyword("NoCallFlags"),
              TextField("OnlyCallFlags",
                        "Flags a Node MUST HAVE to call him (delimited with Space)", 1288, 56,
                        TextOf(r.OnlyCallFlags))
                  .Keyword("OnlyCallFlags"),
              TextField("TaskKey", "Node must have this or no taskkey in Nodedata to call him",
                        1289, 16, TextOf(r.TaskKey))
                  .Keyword("TaskKey"),
              YesNoField("PWOverride", "Ignore passworderrors on outgoing calls.", 1290,
                         FlagOf(r.PWOverride))
                  .Keyword("PWOverride"),
          },
      .changed = MarksChanged(r),
  };
}

// The spec is a temporary that lives until RunForm returns, so its accessors stay valid for as
// long as the form runs.
void RunCallControlForm(ConfigRecord& r) { RunForm(CallControlForm(r)); }

}  // namespace tvr
