/*
 * Turns topic numbers and printed page numbers into byte offsets and headings of the manual. What
 * the tables cannot place comes back as offset 0 or an empty heading.
 */
#include <algorithm>

#include "tools/manual_tables.h"

namespace tvr {

namespace {

const ManualTopic* FindTopic(int topic) {
  // Needs kManualTopics sorted; yields the first entry not below topic, so equality is still
  // checked.
  const auto it = std::lower_bound(
      kManualTopics.begin(), kManualTopics.end(), topic,
      [](const ManualTopic& entry, int wanted) { return entry.topic < wanted; });
  return it != kManualTopics.end() && it->topic == topic ? &*it : nullptr;
}

}  // namespace

std::uint32_t ManualTopicOffset(int topic) {
  const ManualTopic* entry = FindTopic(topic);
  return entry != nullptr ? entry->offset : 0;
}

std::string_view ManualTopicHeading(int topic) {
  const ManualTopic* entry = FindTopic(topic);
  return entry != nullptr ? entry->heading : std::string_view{};
}

std::uint32_t ManualPageOffset(std::int32_t page) {
  if (page < 1 || page > kManualPageCount) return 0;
  const std::uint32_t offset = kManualPageOffsets[static_cast<std::size_t>(page - 1)];
  return offset < kManualSize ? offset : 0;
}

}  // namespace tvr
