/*
 * Opens the configuration the arguments select, collects the findings about its lines, prints them
 * to out and turns the result into an exit code. Errors go to err, so out carries findings alone.
 */
#include "startup/check_command.h"

#include <cerrno>
#include <cstring>

#include "config/config_check.h"
#include "platform/printable_text.h"
#include "startup/offline_config.h"
#include "ui/line_source.h"

namespace tvr {

int CheckConfigurationFile(const std::vector<std::string>& args,
                           const EnvironmentLookup& environment, const std::string& programPath,
                           std::FILE* out, std::FILE* err) {
  OfflineConfig config;
  if (OpenOfflineConfig(args, environment, programPath, "tvrsetup --check [task | configfile]",
                        err, config) != OfflineOpen::kOpened) {
    return kCheckUnreadable;
  }
  LineSource source(config.file);
  std::vector<CheckFinding> findings;
  // Findings are gathered before any is printed, so a read that fails halfway reports the error
  // and no partial list.
  if (!CheckConfiguration(*config.record, source, findings)) {
    std::fprintf(err, "tvrsetup: error while reading %s\n", PrintableText(config.name).c_str());
    return kCheckUnreadable;
  }
  // The host path, so that an editor can open the file at the line; names and
  // lines from the file may hold control bytes.
  const std::string name = PrintableText(config.hostPath);
  for (const CheckFinding& finding : findings) {
    std::fprintf(out, "%s:%ld: %s\n", name.c_str(), finding.lineNumber,
                 PrintableText(finding.message).c_str());
  }
  // Output is buffered, so a full disk may show only at the flush; ferror catches a write that
  // failed earlier. Either one overrides the findings code.
  if (std::fflush(out) != 0 || std::ferror(out)) {
    std::fprintf(err, "tvrsetup: cannot write the findings: %s\n", std::strerror(errno));
    return kCheckUnreadable;
  }
  return findings.empty() ? kCheckClean : kCheckFindings;
}

}  // namespace tvr
