/*
 * Turns the arguments and environment into a prepared record and an open main configuration file,
 * without starting a session. Each step feeds the next: the parsed command line and environment
 * fill the state, the state prepares the record and forms the file name, and that name leads to
 * the host path. Failures are reported on err.
 */
#include "startup/offline_config.h"

#include "platform/dos_path.h"
#include "platform/printable_text.h"
#include "platform/regular_file.h"
#include "startup/command_line.h"
#include "startup/session.h"
#include "startup/setup_options.h"
#include "startup/start_screens.h"

namespace tvr {

OfflineConfig::~OfflineConfig() {
  // The pointer stays null when opening stopped early, and fclose must not be given null.
  if (file != nullptr) std::fclose(file);
}

OfflineOpen OpenOfflineConfig(const std::vector<std::string>& args,
                              const EnvironmentLookup& environment,
                              const std::string& programPath, std::string_view usage,
                              std::FILE* err, OfflineConfig& config) {
  const CommandLine commandLine =
      ParseCommandLine(args, environment ? environment("TASK") : std::nullopt);
  if (!commandLine.unknownOption.empty()) {
    std::fprintf(err, "tvrsetup: unknown option %s\n",
                 PrintableText(commandLine.unknownOption).c_str());
  }
  // The count is tested as well, so a second argument is refused whatever the parser made of it.
  if (!commandLine.valid || args.size() > 1) {
    std::fprintf(err, "usage: %s\n", std::string(usage).c_str());
    return OfflineOpen::kUsage;
  }

  SetupState& state = config.state;
  state.environment = environment;
  state.programPath = programPath;
  state.task = commandLine.task;
  state.directPath = commandLine.directPath;
  if (!ReadEnvironment(state)) {
    std::fprintf(err, "tvrsetup: %s\n", kHomeDirectoryTooLong.data());
    return OfflineOpen::kUnreadable;
  }
  config.record = std::make_unique<ConfigRecord>();
  PrepareRecord(state, *config.record);

  config.name = MainConfigName(state);
  const auto path = HostPath(config.name);
  // This reason stands when the name has no host path, because then no open is tried.
  std::string reason = "drive not mapped";
  bool missing = false;
  config.file = path ? OpenRegularStream(*path, reason, missing) : nullptr;
  if (config.file == nullptr) {
    std::fprintf(err, "tvrsetup: cannot read %s: %s\n", PrintableText(config.name).c_str(),
                 reason.c_str());
    return OfflineOpen::kUnreadable;
  }
  // An open file implies that path holds a value.
  config.hostPath = *path;
  return OfflineOpen::kOpened;
}

}  // namespace tvr
