#include "config/keyword_table.h"

#include <stdexcept>

namespace tvr {

KeywordTable::KeywordTable(std::span<const std::string_view> keywords) {
  if (keywords.size() * 2 > kSlots) throw std::length_error("KeywordTable: too many keywords");
  slots_.fill(-1);
  entries_.reserve(keywords.size());
  for (std::size_t k = 0; k < keywords.size(); ++k) {
    Entry entry;
    entry.disabled = keywords[k].starts_with(";;");
    entry.keyword = keywords[k].substr(entry.disabled ? 2 : 0);
    entry.head = HeadOf(entry.keyword.data(), entry.keyword.size());
    entry.index = static_cast<int>(k);
    std::size_t slot = SlotOf(entry.head, entry.keyword.size(), entry.disabled);
    while (slots_[slot] >= 0) slot = (slot + 1) % kSlots;
    slots_[slot] = static_cast<std::int16_t>(entries_.size());
    entries_.push_back(entry);
  }
}

}  // namespace tvr
