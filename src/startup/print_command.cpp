/*
 * Reads the main configuration into a record and writes that record back out as text. The exit
 * code is 0 on success and 1 for every failure, with the message on err.
 */
#include "startup/print_command.h"

#include <cerrno>
#include <cstring>

#include "config/config_reader.h"
#include "config/config_writer.h"
#include "platform/printable_text.h"
#include "startup/offline_config.h"
#include "ui/line_source.h"

namespace tvr {

namespace {

// Room for what a save writes, with comments, up front: growing the text
// step by step would copy it and touch twice the memory.
constexpr std::size_t kWrittenSizeGuess = 64 * 1024;

}  // namespace

int PrintConfiguration(const std::vector<std::string>& args, const EnvironmentLookup& environment,
                       const std::string& programPath, std::FILE* out, std::FILE* err) {
  std::vector<std::string> rest;
  bool noComments = false;
  for (const std::string& arg : args) {
    if (arg == "--no-comments") {
      noComments = true;
    } else {
      // What remains goes to OpenOfflineConfig, which accepts one argument at most, so the option
      // must not be counted there.
      rest.push_back(arg);
    }
  }
  OfflineConfig config;
  if (OpenOfflineConfig(rest, environment, programPath,
                        "tvrsetup --print [--no-comments] [task | configfile]", err,
                        config) != OfflineOpen::kOpened) {
    return 1;
  }
  ConfigRecord& record = *config.record;
  // The record exists only after a successful open. Without the option, its prepared setting is
  // left alone here.
  if (noComments) record.writeComments = false;

  LineSource source(config.file);
  if (!ReadConfiguration(record, source)) {
    std::fprintf(err, "tvrsetup: error while reading %s\n", PrintableText(config.name).c_str());
    return 1;
  }

  std::string contents;
  contents.reserve(kWrittenSizeGuess);
  // The text is completed in memory first, so a failed read leaves out untouched.
  WriteConfiguration(record, contents);
  // A full disk may show only when the buffer is flushed, so both calls are tested.
  if (std::fwrite(contents.data(), 1, contents.size(), out) != contents.size() ||
      std::fflush(out) != 0) {
    std::fprintf(err, "tvrsetup: cannot write the configuration: %s\n", std::strerror(errno));
    return 1;
  }
  return 0;
}

}  // namespace tvr
