/*
 * Frames the pull-down and redraws its items before open runs; the item is set last because the
 * screen may move it.
 */
#include "forms/pull_down_screen.h"

#include "ui/item_table.h"
#include "ui/palette.h"

namespace tvr {

void OpenOverPullDown(const Rect& pullDown, int item, void (*open)(ConfigRecord&),
                      ConfigRecord& record) {
  OpenPlainBox(pullDown.x1, pullDown.y1, pullDown.x2, pullDown.y2, kManagerFrameAttr);
  RedrawItems();
  open(record);
  CloseWindow(true);
  SetCurrentItem(item);
}

}  // namespace tvr
