#include "startup/setup_options.h"

#include <cstdio>

#include "platform/dos_path.h"
#include "ui/line_functions.h"
#include "ui/line_source.h"
#include "ui/palette.h"

namespace tvr {

namespace {

struct OptionValues {
  std::string editorCommand;
  std::string homeDirectory;
  std::string setupOptions;
  DriveMap drives;
};

// One options file: TVREDIT, TVR and TVRSETUP as the environment variables of
// the same names, DRIVE <letter> <host directory> for the drive map. The first
// word must be written in upper case; other lines are ignored.
void ReadOptionsFile(const std::string& hostPath, OptionValues& values) {
  std::FILE* file = std::fopen(hostPath.c_str(), "rb");
  if (file == nullptr) return;
  LineSource source(file);
  std::string line;
  while (source.ReadLine(line)) {
    const std::string first = WordAt(line, 1);
    if (first == "TVREDIT") {
      values.editorCommand = std::string(LineValue(line));
    } else if (first == "TVR") {
      values.homeDirectory = WordAt(line, 2);
    } else if (first == "TVRSETUP") {
      values.setupOptions = std::string(LineValue(line));
    } else if (first == "DRIVE") {
      AddDrivesFromSetting(values.drives, WordAt(line, 2) + "=" + WordAt(line, 3));
    }
  }
  std::fclose(file);
}

std::string Env(const SetupState& state, std::string_view name) {
  if (!state.environment) return {};
  return state.environment(name).value_or("");
}

}  // namespace

std::string OptionsFileName(const std::string& programPath, const std::string& extension) {
  return WithExtension(programPath, extension);
}

bool ReadEnvironment(SetupState& state) {
  OptionValues values;
  values.editorCommand = Env(state, "TVREDIT");
  values.homeDirectory = Env(state, "TVR");
  values.setupOptions = UpperCase(Env(state, "TVRSETUP"));
  AddDrivesFromSetting(values.drives, Env(state, "TVRDRIVES"));

  if (!state.programPath.empty()) {
    // Names are looked up case-insensitively, so TVRSETUP.CFG beside tvrsetup is found.
    if (auto path = HostPath(OptionsFileName(state.programPath, "CFG"))) {
      ReadOptionsFile(*path, values);
    }
    if (state.task != 0) {
      if (auto path = HostPath(OptionsFileName(state.programPath, std::to_string(state.task)))) {
        ReadOptionsFile(*path, values);
      }
    }
  }

  // Without TVREDIT the editor a Linux user has named for every program.
  for (const char* fallback : {"VISUAL", "EDITOR"}) {
    if (values.editorCommand.find_first_not_of(' ') != std::string::npos) break;
    values.editorCommand = Env(state, fallback);
  }
  state.editorCommand = values.editorCommand;
  std::string home = values.homeDirectory;
  // Cut, the name would be another directory, whose files would be read and
  // saved in its place.
  const bool endsInSeparator = !home.empty() && (home.back() == '\\' || home.back() == '/');
  if (home.size() - (endsInSeparator ? 1 : 0) > kMaxHomeDirectory) return false;
  if (home.empty()) home = ".\\";
  // A host path gets the host's separator, a DOS name the backslash.
  if (home.back() != '\\' && home.back() != '/') home += home.front() == '/' ? '/' : '\\';
  state.homeDirectory = home;
  state.setupOptions = UpperCase(values.setupOptions);

  const std::string& options = state.setupOptions.str();
  state.mono = options.find("MONO") != std::string::npos || state.monochromeTerminal;
  SelectPalette(state.mono);
  // Nothing to release on this host: SLICE is accepted and only remembered.
  state.slice = options.find("SLICE") != std::string::npos;
  state.noMouse = options.find("NOMOUSE") != std::string::npos;
  SetDriveMap(std::move(values.drives));
  return true;
}

}  // namespace tvr
