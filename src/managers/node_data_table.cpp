#include "managers/node_data_table.h"

#include <algorithm>
#include <utility>

#include "ui/line_functions.h"

namespace tvr {

namespace {

using E = NodeDataEntry;

constexpr NodeTextField kBeforeCapability[] = {
    TextFieldOf<&E::Sysop>("Sysop"),     TextFieldOf<&E::Password>("Password"),
    TextFieldOf<&E::Phone>("Phone"),     TextFieldOf<&E::Flags>("Flags"),
    TextFieldOf<&E::Prefix>("Prefix"),   TextFieldOf<&E::Suffix>("Suffix"),
    TextFieldOf<&E::MaxAKAs>("MaxAKAs"), TextFieldOf<&E::ZoneMatch>("ZoneMatch"),
    TextFieldOf<&E::TaskKey>("TaskKey"),
};

constexpr NodeTextField kAfterCapability[] = {
    TextFieldOf<&E::System>("System"),     TextFieldOf<&E::OutDir>("OutDir"),
    TextFieldOf<&E::InDir>("InDir"),       TextFieldOf<&E::CostLog>("CostLog"),
    TextFieldOf<&E::InfoID>("InfoID"),     TextFieldOf<&E::InfoSize>("InfoSize"),
    TextFieldOf<&E::CCBSize>("CCBSize"),   TextFieldOf<&E::FaxFwdID>("FaxFwdID"),
};

// Byte order of two keys, a key that is the start of a longer one first.
bool KeyBefore(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(
      a.begin(), a.end(), b.begin(), b.end(),
      [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
}

// Puts the addresses in ascending order with the empty ones behind them; an
// empty address (zone 0) keeps no other numbers, so that an entry is the same
// as what its file gives back.
void SortAddresses(NodeDataEntry& entry) {
  SortAddressSlots(std::span<NetAddress>(entry.Addresses),
                   [](const NetAddress& a) -> const NetAddress& { return a; });
  for (NetAddress& address : entry.Addresses) {
    if (address.empty()) address = NetAddress{};
  }
}

}  // namespace

bool NodeDataEntry::HasAddress() const {
  return std::any_of(Addresses.begin(), Addresses.end(),
                     [](const NetAddress& a) { return !a.empty(); });
}

std::span<const NodeTextField> TextFieldsBeforeCapability() { return kBeforeCapability; }
std::span<const NodeTextField> TextFieldsAfterCapability() { return kAfterCapability; }

void ClearNodeEntry(NodeDataTable& table, int number) { table[number] = NodeDataEntry{}; }

std::string CapabilityText(const NodeDataEntry& entry) {
  std::string letters;
  for (std::size_t i = 0; i < kCapabilities; ++i) {
    if (entry.Capability[i]) letters += kCapabilityLetters[i];
  }
  return letters;
}

int CompactNodeData(NodeDataTable& table, int* followed) {
  for (NodeDataEntry& entry : table.entries) SortAddresses(entry);
  int count = 0;
  int newFollowed = 0;
  for (int i = 1; i <= kNodeDataEntries; ++i) {
    if (!table[i].InUse()) continue;
    ++count;
    if (followed != nullptr && *followed == i) newFollowed = count;
    if (count != i) table[count] = std::move(table[i]);
  }
  for (int i = count + 1; i <= kNodeDataEntries; ++i) ClearNodeEntry(table, i);
  if (newFollowed != 0) *followed = newFollowed;
  return count;
}

void SortNodesByAddress(NodeDataTable& table) {
  for (NodeDataEntry& entry : table.entries) SortAddresses(entry);
  SortAddressSlots(std::span<NodeDataEntry>(table.entries),
                   [](const NodeDataEntry& e) -> const NetAddress& { return e.Addresses[0]; });
}

void SortNodesBySysop(NodeDataTable& table) {
  // A selection sort over the entries in use; each entry's key is made once
  // and travels with it. Of equal keys the one found first wins.
  std::array<std::string, kNodeDataEntries> keys;
  const auto key = [&keys](int number) -> std::string& {
    return keys[static_cast<std::size_t>(number - 1)];
  };
  for (int i = 1; i <= kNodeDataEntries; ++i) key(i) = SysopSortKey(table[i].Sysop);
  for (int position = 1; position < kNodeDataEntries; ++position) {
    int best = 0;
    for (int i = position; i <= kNodeDataEntries; ++i) {
      if (!table[i].InUse()) continue;
      if (best == 0 || KeyBefore(key(i), key(best))) best = i;
    }
    if (best == 0) return;  // only free entries are left
    if (best != position) {
      std::swap(table[position], table[best]);
      std::swap(key(position), key(best));
    }
  }
}

std::string SysopSortKey(std::string_view sysop) {
  const std::string third = WordAt(sysop, 3);
  if (!third.empty()) return third + " " + WordAt(sysop, 1) + WordAt(sysop, 2);
  return " " + WordAt(sysop, 2) + WordAt(sysop, 1);
}

bool ReadNodeAddresses(std::string_view value, NodeDataEntry& entry) {
  for (int k = 1; k <= kNodeAddresses; ++k) {
    entry.Addresses[static_cast<std::size_t>(k - 1)] = ParseAddress(WordAt(value, k));
  }
  return !WordAt(value, kNodeAddresses + 1).empty();
}

}  // namespace tvr
