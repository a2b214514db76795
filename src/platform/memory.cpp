#include "platform/memory.h"

#include <cstdio>
#include <cstring>

namespace tvr {

namespace {

std::optional<MemoryFigures>& Injected() {
  static std::optional<MemoryFigures> figures;
  return figures;
}

constexpr long long kCap = 2147483647LL;

// MemAvailable from /proc/meminfo, in bytes; -1 when it cannot be read.
long long HostAvailableBytes() {
  std::FILE* f = std::fopen("/proc/meminfo", "r");
  if (f == nullptr) return -1;
  char line[256];
  long long kib = -1;
  while (std::fgets(line, sizeof line, f) != nullptr) {
    if (std::strncmp(line, "MemAvailable:", 13) == 0) {
      std::sscanf(line + 13, "%lld", &kib);
      break;
    }
  }
  std::fclose(f);
  return kib < 0 ? -1 : kib * 1024;
}

}  // namespace

MemoryFigures FreeMemory() {
  if (Injected()) return *Injected();
  long long bytes = HostAvailableBytes();
  if (bytes < 0 || bytes > kCap) bytes = kCap;
  const auto figure = static_cast<std::int32_t>(bytes);
  return MemoryFigures{figure, figure};
}

void SetFreeMemoryForTests(std::optional<MemoryFigures> figures) { Injected() = figures; }

}  // namespace tvr
