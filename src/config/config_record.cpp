#include "config/config_record.h"

#include <memory>
#include <utility>

namespace tvr {

void InitConfigRecord(ConfigRecord& record) {
  BoundedString<255> configDirectory = std::move(record.configDirectory);
  const std::int16_t task = record.task;
  // Built anew where it lies: a fresh record to assign from would be a
  // temporary of some 34 KB, copied, and the stack pages it needs.
  std::destroy_at(&record);
  std::construct_at(&record);
  record.configDirectory = std::move(configDirectory);
  record.task = task;
}

DriveSpaceSlot* DriveSpaceFor(ConfigRecord& record, char drive) {
  if (drive >= 'a' && drive <= 'z') drive = static_cast<char>(drive - 'a' + 'A');
  if (drive < kFirstSpaceDrive || drive > 'Z') return nullptr;
  return &record.MinDrvSpace[static_cast<std::size_t>(drive - kFirstSpaceDrive)];
}

}  // namespace tvr
