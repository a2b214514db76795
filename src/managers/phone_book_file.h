#pragma once
// The phone book file of the mailer's terminal: keyword lines, a BBS-System
// line starting each system and the lines behind it filling it, ";;" in
// front of every line of an inactive system; written anew with a fixed
// comment header.
#include <string>
#include <string_view>

#include "managers/phone_book_table.h"
#include "ui/control_file.h"

namespace tvr {

// Fills the table from the bytes of a phone book file and returns the number
// of systems beyond the 100th: they are not loaded, and no line of theirs
// reaches an earlier system.
int ParsePhoneBook(std::string_view bytes, PhoneBookTable& table);

// The file for the table: the header, then every named system in entry order.
std::string FormatPhoneBook(const PhoneBookTable& table);

// Reads the file into the table (a missing file is created empty); notLoaded
// counts the systems the table had no room for. kFailed: the error box has
// been shown and the table is empty.
ControlFileRead ReadPhoneBook(std::string_view fileName, PhoneBookTable& table, int& notLoaded);

// Replaces the file with the table; false when that failed (the error box has
// been shown and the file is as it was).
bool WritePhoneBook(std::string_view fileName, const PhoneBookTable& table);

}  // namespace tvr
