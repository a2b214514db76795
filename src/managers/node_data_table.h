#pragma once
// The enhanced node data table: 120 entries, each the settings the mailer
// applies to a group of up to 14 node addresses, with the operations that
// tidy and order it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "config/bounded_string.h"
#include "config/net_address.h"
#include "ui/line_functions.h"

namespace tvr {

inline constexpr int kNodeDataEntries = 120;
inline constexpr int kNodeAddresses = 14;

// The session capabilities in the order of their letters (Y E F H 1 D Z I A S).
inline constexpr std::string_view kCapabilityLetters = "YEFH1DZIAS";
inline constexpr std::size_t kCapabilities = kCapabilityLetters.size();

// FaxFwdAttr: the flavour of the file attach a forwarded fax travels in.
enum FaxAttribute : std::uint8_t { kFaxNone = 0, kFaxImmediate = 1, kFaxCrash = 2, kFaxHold = 3 };
// The names by code; "" for none.
inline constexpr std::string_view kFaxAttributeNames[] = {"", "IMM", "CRS", "HLD"};

struct NodeDataEntry {
  bool Active = true;  // off: every line of the entry is written behind ";;"
  std::array<NetAddress, kNodeAddresses> Addresses{};
  BoundedString<50> Sysop;
  BoundedString<8> Password;
  BoundedString<220> Phone;  // several numbers separated by blanks
  BoundedString<40> Flags;
  BoundedString<40> Prefix;
  BoundedString<40> Suffix;
  BoundedString<3> MaxAKAs;
  BoundedString<40> ZoneMatch;
  BoundedString<16> TaskKey;
  std::array<bool, kCapabilities> Capability{};
  BoundedString<40> System;
  BoundedString<63> OutDir;  // "N=" or "H=", an optional "!", a path; several such items
  BoundedString<60> InDir;
  BoundedString<50> CostLog;
  BoundedString<40> InfoID;
  BoundedString<10> InfoSize;
  BoundedString<10> CCBSize;
  BoundedString<50> FaxFwdID;
  std::uint8_t FaxFwdAttr = kFaxNone;

  // In use when the first address is not the empty one.
  bool InUse() const { return !Addresses[0].empty(); }
  bool HasAddress() const;

  friend bool operator==(const NodeDataEntry&, const NodeDataEntry&) = default;
};

struct NodeDataTable {
  std::array<NodeDataEntry, kNodeDataEntries> entries{};

  // Entries are numbered 1 to 120.
  NodeDataEntry& operator[](int number) { return entries[static_cast<std::size_t>(number - 1)]; }
  const NodeDataEntry& operator[](int number) const {
    return entries[static_cast<std::size_t>(number - 1)];
  }
  friend bool operator==(const NodeDataTable&, const NodeDataTable&) = default;
};

// A text field of an entry with the keyword that carries it in the file.
struct NodeTextField {
  std::string_view keyword;  // as written; read case-insensitively
  const std::string& (*get)(const NodeDataEntry&);
  void (*set)(NodeDataEntry&, std::string_view);
  std::size_t capacity;
};

template <auto Member>
const std::string& EntryText(const NodeDataEntry& entry) {
  return (entry.*Member).str();
}
template <auto Member>
void SetEntryText(NodeDataEntry& entry, std::string_view text) {
  using Text = std::remove_cvref_t<decltype(entry.*Member)>;
  entry.*Member = CutToField(text, Text::kCapacity);
}
template <auto Member>
constexpr NodeTextField TextFieldOf(std::string_view keyword) {
  using Text = std::remove_cvref_t<decltype(NodeDataEntry{}.*Member)>;
  return {keyword, &EntryText<Member>, &SetEntryText<Member>, Text::kCapacity};
}

// The text fields in the order the file gives them: the Capability line
// stands between the two groups, the FaxFwdAttr line after the second.
std::span<const NodeTextField> TextFieldsBeforeCapability();
std::span<const NodeTextField> TextFieldsAfterCapability();

// All fields to their defaults (Active on, everything else empty).
void ClearNodeEntry(NodeDataTable& table, int number);

// The addresses of a NodeData value, words 1 to 14 (a missing one empty);
// true when the value holds more.
bool ReadNodeAddresses(std::string_view value, NodeDataEntry& entry);

// The letters of the capabilities that are on, in their fixed order.
std::string CapabilityText(const NodeDataEntry& entry);

// Sorts the addresses of every entry (empty ones behind the others) and moves
// the entries in use to the front in their order; the positions behind them
// are cleared. Returns the number of entries in use. When followed names an
// entry in use, it is changed to the position that entry moved to.
int CompactNodeData(NodeDataTable& table, int* followed = nullptr);

// Orders the entries in use by their first address (addresses sorted first).
void SortNodesByAddress(NodeDataTable& table);

// Orders the entries in use by the key SysopSortKey gives, in byte order; of
// equal keys the one found first comes first.
void SortNodesBySysop(NodeDataTable& table);

// The sort key of a sysop's name: with a third word, the third word, a blank,
// and the first two words joined; otherwise a blank, then the second and the
// first word joined. An empty name gives a single blank.
std::string SysopSortKey(std::string_view sysop);

}  // namespace tvr
