// The routing file reader on any bytes, with the round-trip oracle.
#include "forms/routing_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tvr::fuzz::RequireStableRoundTrip<tvr::RouteTable>(
      tvr::fuzz::AsText(data, size),
      [](std::string_view bytes, tvr::RouteTable& table) { tvr::ParseRoutes(bytes, table); },
      [](const tvr::RouteTable& table) { return tvr::RouteFileText(table); });
  return 0;
}
