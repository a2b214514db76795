#include "config/config_record.h"

namespace tvr {

void InitConfigRecord(ConfigRecord& record) {
  BoundedString<255> configDirectory = record.configDirectory;
  const std::int16_t task = record.task;
  record = ConfigRecord{};
  record.configDirectory = configDirectory;
  record.task = task;
}

DriveSpaceSlot* DriveSpaceFor(ConfigRecord& record, char drive) {
  if (drive >= 'a' && drive <= 'z') drive = static_cast<char>(drive - 'a' + 'A');
  if (drive < kFirstSpaceDrive || drive > 'Z') return nullptr;
  return &record.MinDrvSpace[static_cast<std::size_t>(drive - kFirstSpaceDrive)];
}

}  // namespace tvr
