// The BBS file-area list FILES.RA on any bytes: every length byte is outside
// input. The areas read stay within their fields and the panel's capacity,
// and every order of the panel works on them.
#include "fuzz_support.h"
#include "managers/request_directory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tvr::DirectoryList list;
  tvr::ParseFilesRa(tvr::fuzz::AsText(data, size), list);
  tvr::fuzz::Require(list.entries.size() <= static_cast<std::size_t>(tvr::kBbsAreas),
                     "no more areas than the list takes");
  tvr::fuzz::Require(list.entries.size() <= size / tvr::kFilesRaRecordSize,
                     "no area without a whole record");
  for (const tvr::DirectoryEntry& entry : list.entries) {
    tvr::fuzz::Require(entry.fullName.size() < tvr::kFilesRaRecordSize,
                       "an area path lies inside its record");
  }
  for (const auto order : {tvr::DirectoryOrder::kName, tvr::DirectoryOrder::kExtension,
                           tvr::DirectoryOrder::kTime, tvr::DirectoryOrder::kSize}) {
    tvr::SortDirectoryList(list, order);
  }
  return 0;
}
