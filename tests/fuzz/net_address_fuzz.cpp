// Addresses from any text: formatting a parsed address and parsing it again
// gives the same address, and the order is a strict weak order.
#include "config/net_address.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = tvr::fuzz::AsText(data, size);
  const std::size_t cut = input.find('\n');
  const tvr::NetAddress a = tvr::ParseAddress(input.substr(0, cut));
  const tvr::NetAddress b =
      tvr::ParseAddress(cut == std::string_view::npos ? "" : input.substr(cut + 1));
  const std::string text = tvr::FormatAddress(a);
  tvr::fuzz::Require(a.empty() ? text.empty() : tvr::ParseAddress(text) == a,
                     "a formatted address parses back to itself");
  tvr::fuzz::Require(tvr::CompareAddresses(a, a) == 0, "an address equals itself");
  const int ab = tvr::CompareAddresses(a, b);
  const int ba = tvr::CompareAddresses(b, a);
  tvr::fuzz::Require((ab < 0) == (ba > 0) && (ab == 0) == (a == b), "the order is consistent");
  return 0;
}
