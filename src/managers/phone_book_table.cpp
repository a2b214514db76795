/*
 * Packs, sorts and searches the table by moving whole systems between entries. Two tests steer
 * this: a name makes a system count for packing and sorting, while any text or capability keeps an
 * entry from being free. An unnamed entry with a phone number is therefore passed over by the
 * sort, yet never offered for an insert.
 */
#include "managers/phone_book_table.h"

#include <algorithm>
#include <utility>

#include "ui/line_functions.h"

namespace tvr {

namespace {

// Keys that agree over the length of the shorter one count as equal.
bool KeyBefore(std::string_view a, std::string_view b) {
  // "AB" ties with both "ABC" and "ABD", although those two differ. Ties do not carry over, so
  // this is no valid ordering for std::sort.
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[i]);
    if (ca != cb) return ca < cb;
  }
  return false;
}

}  // namespace

std::string_view PhoneSystem::Text(SystemText which) const {
  switch (which) {
    case SystemText::kName: return name;
    case SystemText::kSysop: return sysop;
    case SystemText::kPassword: return password;
    case SystemText::kPhone: return phone;
    case SystemText::kPrefix: return prefix;
    case SystemText::kSuffix: return suffix;
  }
  return {};
}

void PhoneSystem::SetText(SystemText which, std::string_view text) {
  switch (which) {
    case SystemText::kName: name = text; break;
    case SystemText::kSysop: sysop = text; break;
    case SystemText::kPassword: password = text; break;
    case SystemText::kPhone: phone = text; break;
    case SystemText::kPrefix: prefix = text; break;
    case SystemText::kSuffix: suffix = text; break;
  }
}

// The name stands for all texts but the password; a field given another size needs its own case.
int PhoneSystem::Capacity(SystemText which) {
  return static_cast<int>(which == SystemText::kPassword ? decltype(password)::kCapacity
                                                         : decltype(name)::kCapacity);
}

// The active flag does not count: an entry that was only switched inactive is still free.
bool PhoneSystem::HoldsData() const {
  const bool anyText = !name.empty() || !sysop.empty() || !password.empty() || !phone.empty() ||
                       !prefix.empty() || !suffix.empty();
  return anyText || std::ranges::any_of(capabilities, [](bool on) { return on; });
}

std::string CapabilityText(const PhoneSystem& system) {
  std::string text;
  for (int i = 0; i < kCapabilityCount; ++i) {
    if (system.capabilities[static_cast<std::size_t>(i)]) {
      text += kCapabilityWords[i];
      text += ' ';
    }
  }
  return text;
}

int CompactPhoneBook(PhoneBookTable& table, int& current) {
  const auto first = table.systems.begin();
  const auto end = first + kPackedSystems;
  // Must run before the entries move, as it counts the named ones in front of current. With 1, 3
  // and 5 named, current 5 becomes 3. An unnamed current, or one above 75, keeps its number.
  if (current >= 1 && current <= kPackedSystems && table.At(current).IsPresent()) {
    current =
        1 + static_cast<int>(std::count_if(first, first + (current - 1),
                                           [](const PhoneSystem& s) { return s.IsPresent(); }));
  }
  const auto unnamed =
      std::stable_partition(first, end, [](const PhoneSystem& s) { return s.IsPresent(); });
  return static_cast<int>(unnamed - first);
}

void SortPhoneBook(PhoneBookTable& table) {
  for (int i = 1; i < kPhoneBookSystems; ++i) {
    int smallest = 0;
    std::string smallestKey;
    for (int j = i; j <= kPhoneBookSystems; ++j) {
      if (!table.At(j).IsPresent()) continue;
      std::string key = WordAt(table.At(j).name.str(), 1);
      // Only a smaller key replaces the choice, so the first of equals is taken. The swap can
      // still reorder equals: "Beta One", "Beta Two", "Alpha" becomes "Alpha", "Beta Two", "Beta
      // One".
      if (smallest == 0 || KeyBefore(key, smallestKey)) {
        smallest = j;
        smallestKey = std::move(key);
      }
    }
    if (smallest == 0) return;  // only unnamed entries from here on
    if (smallest != i) std::swap(table.At(i), table.At(smallest));
  }
}

int FirstFreeEntry(const PhoneBookTable& table, int from, int last) {
  for (int n = std::max(from, 1); n <= std::min(last, kPhoneBookSystems); ++n) {
    if (!table.At(n).HoldsData()) return n;
  }
  return 0;
}

int FirstWithoutPhone(const PhoneBookTable& table, int from, int last) {
  for (int n = std::max(from, 1); n <= std::min(last, kPhoneBookSystems); ++n) {
    // An entry without any data qualifies too.
    if (table.At(n).phone.empty()) return n;
  }
  return 0;
}

}  // namespace tvr
