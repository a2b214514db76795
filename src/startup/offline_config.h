#pragma once
// The main configuration file opened for the commands that read it without a
// terminal (--print, --check): the same task, TASK, TVR, options files and
// NOREM as start-up, the same refusal of what is not a regular file; nothing
// is created or locked.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/config_record.h"
#include "startup/setup_state.h"

namespace tvr {

struct OfflineConfig {
  SetupState state;
  std::unique_ptr<ConfigRecord> record;  // set up as start-up sets it up
  std::string name;                      // the file's name as start-up forms it
  std::string hostPath;                  // where it lies on the host
  std::FILE* file = nullptr;             // open for reading

  OfflineConfig() = default;
  OfflineConfig(const OfflineConfig&) = delete;
  OfflineConfig& operator=(const OfflineConfig&) = delete;
  ~OfflineConfig();
};

enum class OfflineOpen { kOpened, kUsage, kUnreadable };

// args are the command's parameters without its own options (a task or a
// file). On kUsage the usage line (with an unknown option named first) and
// on kUnreadable the reason have been written to err.
OfflineOpen OpenOfflineConfig(const std::vector<std::string>& args,
                              const EnvironmentLookup& environment,
                              const std::string& programPath, std::string_view usage,
                              std::FILE* err, OfflineConfig& config);

}  // namespace tvr
