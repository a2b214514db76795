// The request configuration reader on any bytes, with the round-trip oracle
// (the table is ordered after every read, as the editor does).
#include "fuzz_support.h"
#include "managers/request_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const bool withHeader = size > 0 && (data[0] & 1) != 0;
  tvr::fuzz::RequireStableRoundTrip<tvr::RequestTable>(
      tvr::fuzz::AsText(data, size),
      [](std::string_view bytes, tvr::RequestTable& table) {
        tvr::ClearRequestTable(table);
        tvr::ParseRequestFile(bytes, table);
        tvr::SortRequestTable(table);
      },
      [withHeader](const tvr::RequestTable& table) {
        return tvr::RequestFileText(table, withHeader);
      });
  return 0;
}
