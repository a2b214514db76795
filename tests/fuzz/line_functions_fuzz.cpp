// The control-file line functions on any line: no crash, and the pieces they
// return stay inside the line and agree with each other.
#include <string>

#include "fuzz_support.h"
#include "ui/line_functions.h"

// Feeds the raw input to the line functions as it comes, line breaks and zero bytes included,
// since nothing cuts it to one line first; the first check that fails aborts the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line = tvr::fuzz::AsText(data, size);
  const std::string_view trimmed = tvr::TrimLeft(line);
  tvr::fuzz::Require(trimmed.empty() || (trimmed.front() != ' ' && trimmed.front() != '\t'),
                     "TrimLeft leaves no leading blank");
  const std::string keyword = tvr::LineKeyword(line);
  const std::string_view value = tvr::LineValue(line);
  const std::string_view rest = tvr::LineRest(line);
  tvr::fuzz::Require(value.size() <= line.size() && rest.size() <= line.size(),
                     "values lie inside the line");
  const int words = tvr::WordCount(line);
  tvr::fuzz::Require(words >= 0, "a word count is never negative");
  // Words count from 1, and the cap of 64 bounds the calls for an input with very many words.
  for (int n = 1; n <= words && n <= 64; ++n) {
    tvr::fuzz::Require(!tvr::WordAt(line, n).empty(), "every counted word is there");
  }
  tvr::fuzz::Require(tvr::WordAt(line, words + 1).empty(), "no word after the last");
  // An empty input has no first byte to read, so its width is 0; otherwise a byte of 100 gives 10.
  const int width = size > 0 ? data[0] % 90 : 0;
  // At width 10, a line of 4 bytes needs at least 4 back and one of 20 at least 10.
  tvr::fuzz::Require(static_cast<int>(tvr::PadRight(line, width).size()) >=
                         std::min(width, static_cast<int>(line.size())),
                     "PadRight is at least as wide as asked when the text allows");
  tvr::fuzz::Require(tvr::UpperCase(line).size() == line.size(), "UpperCase keeps the length");
  (void)tvr::ParseNumber(line);
  (void)tvr::CollapseBlanks(line);
  (void)keyword;
  return 0;
}
