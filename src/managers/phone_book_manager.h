#pragma once
// The terminal phone book manager: up to 100 systems, edited, sorted,
// browsed, copied and saved to the file named by PhoneBook.
#include <string_view>

namespace tvr {

// The whole manager; an empty file name returns at once.
void PhoneBookManager(std::string_view fileName);

}  // namespace tvr
