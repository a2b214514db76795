#include "startup/print_command.h"

#include <cerrno>
#include <cstring>

#include "config/config_reader.h"
#include "config/config_writer.h"
#include "platform/dos_path.h"
#include "platform/printable_text.h"
#include "platform/regular_file.h"
#include "startup/command_line.h"
#include "startup/session.h"
#include "startup/setup_options.h"
#include "ui/line_source.h"

namespace tvr {

int PrintConfiguration(const std::vector<std::string>& args, const EnvironmentLookup& environment,
                       const std::string& programPath, std::FILE* out, std::FILE* err) {
  std::vector<std::string> rest;
  bool noComments = false;
  for (const std::string& arg : args) {
    if (arg == "--no-comments") {
      noComments = true;
    } else {
      rest.push_back(arg);
    }
  }
  const CommandLine commandLine =
      ParseCommandLine(rest, environment ? environment("TASK") : std::nullopt);
  if (!commandLine.unknownOption.empty()) {
    std::fprintf(err, "tvrsetup: unknown option %s\n", commandLine.unknownOption.c_str());
  }
  if (!commandLine.valid || rest.size() > 1) {
    std::fputs("usage: tvrsetup --print [--no-comments] [task | configfile]\n", err);
    return 1;
  }

  SetupState state;
  state.environment = environment;
  state.programPath = programPath;
  state.task = commandLine.task;
  state.directPath = commandLine.directPath;
  if (!ReadEnvironment(state)) {
    std::fprintf(err, "tvrsetup: %s\n", kHomeDirectoryTooLong.data());
    return 1;
  }

  ConfigRecord record;
  PrepareRecord(state, record);
  if (noComments) record.writeComments = false;

  const std::string name = MainConfigName(state);
  const auto path = HostPath(name);
  std::string reason = "drive not mapped";
  bool missing = false;
  std::FILE* file = path ? OpenRegularStream(*path, reason, missing) : nullptr;
  if (file == nullptr) {
    std::fprintf(err, "tvrsetup: cannot read %s: %s\n", PrintableText(name).c_str(),
                 reason.c_str());
    return 1;
  }
  LineSource source(file);
  const bool readOk = ReadConfiguration(record, source);
  std::fclose(file);
  if (!readOk) {
    std::fprintf(err, "tvrsetup: error while reading %s\n", PrintableText(name).c_str());
    return 1;
  }

  std::string contents;
  WriteConfiguration(record, contents);
  if (std::fwrite(contents.data(), 1, contents.size(), out) != contents.size() ||
      std::fflush(out) != 0) {
    std::fprintf(err, "tvrsetup: cannot write the configuration: %s\n", std::strerror(errno));
    return 1;
  }
  return 0;
}

}  // namespace tvr
