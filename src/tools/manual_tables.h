#pragma once
// The tables that belong to one edition of the manual TOVRIN.DOC: where each
// topic's heading begins, where each page of the printed manual begins, and
// the edition's size and CRC-32. manual_tables.cpp is generated from
// demo/TOVRIN.DOC by scripts/manual-tables; the lookups are in manual_lookup.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tvr {

struct ManualTopic {
  std::uint16_t topic;      // group * 256 + item
  std::uint32_t offset;     // byte where the topic's heading line begins
  std::string_view heading; // the heading line as it stands in the manual
};

inline constexpr int kManualPageCount = 88;

// Sorted by topic.
extern const std::span<const ManualTopic> kManualTopics;
// Page n (1 to 88) begins at entry n - 1; 0 for a page the edition lacks.
extern const std::array<std::uint32_t, kManualPageCount> kManualPageOffsets;
extern const std::uint32_t kManualSize;
extern const std::uint32_t kManualDigest;

// The heading's offset; 0 (the start of the manual) for a topic without one.
std::uint32_t ManualTopicOffset(int topic);
// The heading line of a topic; empty for a topic without one.
std::string_view ManualTopicHeading(int topic);
// The page's offset; 0 outside 1-88 and for offsets past the edition's end.
std::uint32_t ManualPageOffset(std::int32_t page);

}  // namespace tvr
