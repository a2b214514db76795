// The enhanced node data reader on any bytes, with the round-trip oracle.
#include "fuzz_support.h"
#include "managers/node_data_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tvr::fuzz::RequireStableRoundTrip<tvr::NodeDataTable>(
      tvr::fuzz::AsText(data, size),
      [](std::string_view bytes, tvr::NodeDataTable& table) {
        tvr::ParseNodeDataFile(bytes, table);
      },
      [](const tvr::NodeDataTable& table) { return tvr::NodeDataFileText(table); });
  return 0;
}
