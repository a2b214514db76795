// The nodelist control file reader on any bytes, with the round-trip oracle.
#include "fuzz_support.h"
#include "managers/nodelist_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tvr::fuzz::RequireStableRoundTrip<tvr::NodeListConfig>(
      tvr::fuzz::AsText(data, size),
      [](std::string_view bytes, tvr::NodeListConfig& config) {
        tvr::ParseNodeConfig(bytes, config);
      },
      [](const tvr::NodeListConfig& config) { return tvr::NodeConfigText(config); });
  return 0;
}
