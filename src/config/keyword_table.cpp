/*
 * Fills the hash table that Find probes, moving on to the next free slot when two keywords hash to
 * the same one.
 */
#include "config/keyword_table.h"

#include <stdexcept>

namespace tvr {

KeywordTable::KeywordTable(std::span<const std::string_view> keywords) {
  // At most 256 keywords go into the 512 slots, so empty slots always remain; Find relies on
  // meeting one to end its search for an unknown keyword.
  if (keywords.size() * 2 > kSlots) throw std::length_error("KeywordTable: too many keywords");
  for (std::size_t k = 0; k < keywords.size(); ++k) {
    Entry entry;
    entry.disabled = keywords[k].starts_with(";;");
    const std::string_view keyword = keywords[k].substr(entry.disabled ? 2 : 0);
    if (keyword.empty() || keyword.size() > 255) {
      throw std::length_error("KeywordTable: a keyword of 1 to 255 characters");
    }
    entry.head = HeadOf(keyword.data(), keyword.size());
    entry.keyword = keyword.data();
    entry.length = static_cast<std::uint8_t>(keyword.size());
    entry.index = static_cast<std::int16_t>(k);
    std::size_t slot = SlotOf(entry.head, keyword.size(), entry.disabled);
    while (slots_[slot].length != 0) slot = (slot + 1) % kSlots;
    slots_[slot] = entry;
  }
}

}  // namespace tvr
