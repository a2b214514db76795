#include "tools/manual_viewer.h"

namespace tvr {

void ShowManual(int /*topic*/) {}

}  // namespace tvr
