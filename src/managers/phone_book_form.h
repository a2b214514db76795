#pragma once
// The form of one phone book system inside the manager's box: its seven
// fields, the ACTIVE / INACTIVE mark in the upper border, the position and
// count in the lower border, the field editors and the capability box.
#include "managers/phone_book_table.h"

namespace tvr {

// Form items: the six text fields, then the capabilities.
inline constexpr int kCapabilityItem = 7;

// Draws a pass of the form for entry `current` of `count` packed systems and
// adds its items (the caller's current item is highlighted).
void ShowSystemForm(const PhoneSystem& system, int current, int count);

// Edits form item 1-7 of the system where it stands on the form. Text is
// stored unless the editor was left with Esc; a ";" would cut the value short
// when the file is read again and is refused, and blanks at either end are
// dropped as the reader drops them. True when the edit counts as a change:
// every visit of a text field (also one left with Esc), and a capability
// switched in the box.
bool EditSystemField(int item, PhoneSystem& system);

}  // namespace tvr
