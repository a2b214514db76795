#pragma once
// Free memory as the program reports it: what the host can really give,
// capped at 2147483647 so that the figures fit their 32-bit boxes.
#include <cstdint>
#include <optional>

namespace tvr {

struct MemoryFigures {
  std::int32_t total = 0;    // all free memory, in bytes
  std::int32_t largest = 0;  // the largest block that can be had at once
};

MemoryFigures FreeMemory();

// Makes FreeMemory report fixed figures (tests); nullopt returns to the host's.
void SetFreeMemoryForTests(std::optional<MemoryFigures> figures);

}  // namespace tvr
