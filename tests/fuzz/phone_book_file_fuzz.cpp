// The phone book reader on any bytes, with the round-trip oracle.
#include "fuzz_support.h"
#include "managers/phone_book_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tvr::fuzz::RequireStableRoundTrip<tvr::PhoneBookTable>(
      tvr::fuzz::AsText(data, size),
      [](std::string_view bytes, tvr::PhoneBookTable& table) {
        tvr::ParsePhoneBook(bytes, table);
      },
      [](const tvr::PhoneBookTable& table) { return tvr::FormatPhoneBook(table); });
  return 0;
}
