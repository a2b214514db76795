#include "startup/setup_dispatch.h"

namespace tvr {

void DispatchSettingsItem(int /*menu*/, int /*item*/, SetupState& /*state*/,
                          Session& /*session*/) {}

void OpenManagerItem(int /*item*/, SetupState& /*state*/, Session& /*session*/) {}

}  // namespace tvr
