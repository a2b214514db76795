#include "platform/memory.h"

#include <chrono>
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
  // Every window asks before it opens; the host's figure is read again only
  // when the last reading is a second old, not once per box.
  using Clock = std::chrono::steady_clock;
  static Clock::time_point readAt;
  static MemoryFigures lastReading;
  const Clock::time_point now = Clock::now();
  if (lastReading.total == 0 || now - readAt >= std::chrono::seconds(1)) {
    long long bytes = HostAvailableBytes();
    if (bytes < 0 || bytes > kCap) bytes = kCap;
    const auto figure = static_cast<std::int32_t>(bytes);
    lastReading = MemoryFigures{figure, figure};
    readAt = now;
  }
  return lastReading;
}

void SetFreeMemoryForTests(std::optional<MemoryFigures> figures) { Injected() = figures; }

}  // namespace tvr
