#pragma once
// The table of the terminal phone book: 100 systems, numbered 1-100, each
// with its name, sysop, password, phone number, dial prefix and suffix and
// the IEMSI capabilities the terminal announces. The operations the manager
// runs over the whole table live here: packing the systems together,
// sorting them and finding a free entry.
#include <array>
#include <string>
#include <string_view>

#include "config/bounded_string.h"

namespace tvr {

inline constexpr int kPhoneBookSystems = 100;
// Only entries 1-75 are packed together and counted; 76-100 stay where they are.
inline constexpr int kPackedSystems = 75;

inline constexpr int kCapabilityCount = 8;
// The capability words in the order of the flags, as the file and the form
// show them.
inline constexpr std::string_view kCapabilityWords[kCapabilityCount] = {
    "NEWS", "MAIL", "FILE", "HOT", "CLR", "HUSH", "MORE", "FSED"};

// The texts of a system, for the tables of the file and of the form.
enum class SystemText { kName, kSysop, kPassword, kPhone, kPrefix, kSuffix };

struct PhoneSystem {
  bool active = true;
  BoundedString<60> name;
  BoundedString<60> sysop;
  BoundedString<20> password;
  BoundedString<60> phone;
  BoundedString<60> prefix;
  BoundedString<60> suffix;
  std::array<bool, kCapabilityCount> capabilities{};

  std::string_view Text(SystemText which) const;
  void SetText(SystemText which, std::string_view text);  // cut to the field's capacity
  static int Capacity(SystemText which);

  // A system with a name is written, counted and packed; one without is not.
  bool IsPresent() const { return !name.empty(); }
  // Any text or capability at all: an insert or a copy never lands on such an entry.
  bool HoldsData() const;
};

struct PhoneBookTable {
  std::array<PhoneSystem, kPhoneBookSystems> systems{};

  // Entry n, 1-100.
  PhoneSystem& At(int n) { return systems[static_cast<std::size_t>(n - 1)]; }
  const PhoneSystem& At(int n) const { return systems[static_cast<std::size_t>(n - 1)]; }
};

// The words of the set capabilities, each followed by a blank ("NEWS MAIL ").
std::string CapabilityText(const PhoneSystem& system);

// Moves the named systems among entries 1-75 to the front in their order;
// the entries behind them keep what else those entries held, in order, so
// that nothing typed is lost. current (an entry number) follows a named
// system that moved. Returns the number of named systems among 1-75.
int CompactPhoneBook(PhoneBookTable& table, int& current);

// Selection sort of the named systems to the front by the first word of
// their names, compared byte by byte over the length of the shorter one.
void SortPhoneBook(PhoneBookTable& table);

// The first entry from `from` up to `last` that holds no data, or 0.
int FirstFreeEntry(const PhoneBookTable& table, int from, int last);

// The first entry from `from` up to `last` whose phone number is empty, or 0.
int FirstWithoutPhone(const PhoneBookTable& table, int from, int last);

}  // namespace tvr
