// The main configuration reader on any bytes, with the round-trip oracle:
// what a save writes, read and saved again, gives the same bytes; and the
// check, which reads through the reader's observer, fills the record as
// the plain reader does and finds nothing in what a save writes.
#include <memory>
#include <string>
#include <vector>

#include "config/config_check.h"
#include "config/config_reader.h"
#include "config/config_writer.h"
#include "fuzz_support.h"

namespace {

std::string ReadAndWrite(std::string_view bytes, bool& writeComments,
                         std::unique_ptr<tvr::ConfigRecord>* read = nullptr) {
  auto record = std::make_unique<tvr::ConfigRecord>();
  tvr::InitConfigRecord(*record);
  tvr::LineSource source(bytes);
  tvr::fuzz::Require(tvr::ReadConfiguration(*record, source), "reading from memory never fails");
  if (read != nullptr) *read = std::make_unique<tvr::ConfigRecord>(*record);
  record->writeComments = writeComments;
  std::string written;
  tvr::WriteConfiguration(*record, written);
  return written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = tvr::fuzz::AsText(data, size);
  // The first byte chooses the form (with comments or commands only).
  bool writeComments = size > 0 && (data[0] & 1) != 0;
  std::unique_ptr<tvr::ConfigRecord> plain;
  const std::string first = ReadAndWrite(input, writeComments, &plain);
  const std::string second = ReadAndWrite(first, writeComments);
  tvr::fuzz::Require(first == second, "a second save writes what the first wrote");

  std::vector<tvr::CheckFinding> findings;
  auto record = std::make_unique<tvr::ConfigRecord>();
  tvr::InitConfigRecord(*record);
  tvr::LineSource inputSource(input);
  tvr::fuzz::Require(tvr::CheckConfiguration(*record, inputSource, findings),
                     "checking from memory never fails");
  tvr::fuzz::Require(*record == *plain, "reading with an observer fills the record alike");
  tvr::InitConfigRecord(*record);
  tvr::LineSource writtenSource(first);
  tvr::fuzz::Require(tvr::CheckConfiguration(*record, writtenSource, findings),
                     "checking from memory never fails");
  tvr::fuzz::Require(findings.empty(), "what a save writes has no finding");
  return 0;
}
