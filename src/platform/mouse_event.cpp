#include "platform/mouse_event.h"

namespace tvr {

int ClickCounter::Count(const MouseEvent& press, std::int64_t nowMs) {
  const bool again = lastClicks_ == 1 && press.button == last_.button && press.x == last_.x &&
                     press.y == last_.y && nowMs - lastMs_ <= kDoubleClickMs;
  // A third press starts afresh: the double click has been acted on.
  lastClicks_ = again ? 2 : 1;
  last_ = press;
  lastMs_ = nowMs;
  return lastClicks_;
}

}  // namespace tvr
