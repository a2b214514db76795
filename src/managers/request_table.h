#pragma once
// The request configuration in memory: 500 entries of trash names, magic
// names and paths, each with its session type, password and indexing, and
// the reader, the order and the writer of the request configuration file.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "config/bounded_string.h"

namespace tvr {

inline constexpr int kRequestEntries = 500;

// Session types as the file and the scratch records hold them.
inline constexpr char kNoType = 0;
inline constexpr char kTrashType = '#';
inline constexpr char kProtectedType = 'P';
inline constexpr char kKnownType = 'K';
inline constexpr char kUnknownType = 'U';

struct RequestEntry {
  char Type = kNoType;       // none: a free entry
  BoundedString<12> Magic;   // the magic name without its "@"
  BoundedString<100> Path;   // path and mask, a magic's paths, a trash name or a section line
  BoundedString<8> Password;
  bool Indexed = false;      // between ":BeginIDX" and ":EndIDX"

  bool used() const { return Type != kNoType; }
  friend bool operator==(const RequestEntry&, const RequestEntry&) = default;
};

struct RequestTable {
  std::array<RequestEntry, kRequestEntries> entries{};

  // Entries numbered from 1 as the editor counts them.
  RequestEntry& at(int number) { return entries[static_cast<std::size_t>(number - 1)]; }
  const RequestEntry& at(int number) const {
    return entries[static_cast<std::size_t>(number - 1)];
  }
  friend bool operator==(const RequestTable&, const RequestTable&) = default;
};

void ClearRequestEntry(RequestTable& table, int number);
void ClearRequestTable(RequestTable& table);

// Entries in use (after SortRequestTable they are entries 1 to this number).
int UsedRequestEntries(const RequestTable& table);

// Fills the table from the text of a request file; returns how many entries
// did not fit in the table and were left out.
int ParseRequestFile(std::string_view bytes, RequestTable& table);

// Trash first, then known, protected and unknown entries, free entries last;
// within a type by path and magic name.
void SortRequestTable(RequestTable& table);

// The text of the request file for the table, with the header comment or without.
std::string RequestFileText(const RequestTable& table, bool withHeader);

}  // namespace tvr
