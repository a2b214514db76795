#pragma once
// The browse list of the phone book (F5): 18 systems at a time by name and
// sysop, to pick the one the form shows.
#include "managers/phone_book_table.h"

namespace tvr {

// Shows the list from entry current on; returns the entry chosen with Enter,
// or current when the list was left with Esc.
int BrowsePhoneBook(const PhoneBookTable& table, int current);

}  // namespace tvr
