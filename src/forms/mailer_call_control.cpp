// The call control form: which nodes are called, how long a call may ring
// and wait for a carrier, and whether password errors on outgoing calls are
// passed over.
#include "forms/mailer_forms.h"

namespace tvr {

void RunCallControlForm(ConfigRecord& r) {
  FormSpec form{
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
                  .BlankBelow(1),
              NumberField("WaitCarrier", "Secons to wait for a carrier", 1283, 3,
                          NumberOf(r.WaitCarrier))
                  .BlankBelow(1),
              NumberField("Scottishmode", "Max value in Flowdata Costfield to call out", 1284, 4,
                          NumberOf(r.Scottishmode))
                  .BlankBelow(1),
              NumberField("MaxCallBaud", "Max baud a Node can have in the nodelist to call him",
                          1285, 6, NumberOf(r.MaxCallBaud))
                  .BlankBelow(1),
              NumberField("MinCallBaud", "Min baud a Node must have in the nodelist to call him",
                          1286, 6, NumberOf(r.MinCallBaud))
                  .BlankBelow(1),
              TextField("NoCallFlags", "Call no Node with this Flags (delimited with Space)", 1287,
                        56, TextOf(r.NoCallFlags)),
              TextField("OnlyCallFlags",
                        "Flags a Node MUST HAVE to call him (delimited with Space)", 1288, 56,
                        TextOf(r.OnlyCallFlags)),
              TextField("TaskKey", "Node must have this or no taskkey in Nodedata to call him",
                        1289, 16, TextOf(r.TaskKey)),
              YesNoField("PWOverride", "Ignore passworderrors on outgoing calls.", 1290,
                         FlagOf(r.PWOverride)),
          },
      .changed = MarksChanged(r),
  };
  RunForm(form);
}

}  // namespace tvr
