#pragma once
// Network addresses zone:net/node.point: the four numbers, their text form,
// their order, and the sort that gathers used address slots at the front.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace tvr {

// Zone 0 is the empty address: a slot holding it is free.
struct NetAddress {
  std::uint16_t zone = 0;
  std::uint16_t net = 0;
  std::uint16_t node = 0;
  std::uint16_t point = 0;

  bool empty() const { return zone == 0; }
  friend constexpr bool operator==(const NetAddress&, const NetAddress&) = default;
};

// "zone:net/node", plus ".point" only when the point is not 0; "" when empty.
std::string FormatAddress(const NetAddress& address);

// Never fails: parts that are not numbers read as 0.
NetAddress ParseAddress(std::string_view text);

// True when no part of the text (a run of digits) stands for more than 65535,
// the largest number an address part holds: a field editor refuses the digit
// that would make a part wrap round to another, valid-looking address.
bool AddressPartsFit(std::string_view text);

// The non-empty addresses formatted and joined by single blanks.
std::string FormatAddressList(std::span<const NetAddress> addresses);

// Negative, 0 or positive as a orders before, like or after b (zone, net,
// node, point, each unsigned).
int CompareAddresses(const NetAddress& a, const NetAddress& b);

// Selection sort of a range of slots by their address: for each position the
// smallest non-empty address of the rest (the first of equals) is swapped in,
// the whole slot moving with it, so used slots end up at the front in order.
template <class Slot, class AddressOf>
void SortAddressSlots(std::span<Slot> slots, AddressOf addressOf) {
  if (slots.size() < 2) return;
  for (std::size_t p = 0; p + 1 < slots.size(); ++p) {
    std::size_t best = slots.size();
    for (std::size_t i = p; i < slots.size(); ++i) {
      const NetAddress& candidate = addressOf(slots[i]);
      if (candidate.empty()) continue;
      if (best == slots.size() || CompareAddresses(candidate, addressOf(slots[best])) < 0) {
        best = i;
      }
    }
    if (best == slots.size()) return;  // only free slots are left
    if (best != p) std::swap(slots[p], slots[best]);
  }
}

}  // namespace tvr
