#include "startup/session.h"

#include <cerrno>
#include <cstring>

#include "config/config_reader.h"
#include "platform/dos_path.h"
#include "platform/signals.h"
#include "platform/regular_file.h"
#include "startup/setup_options.h"
#include "ui/control_file.h"
#include "ui/keyboard.h"
#include "ui/line_functions.h"
#include "ui/line_source.h"
#include "ui/messages.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

// Opens the main file, creating it empty when nothing is there. Anything but
// a regular file is refused (reason set): a FIFO would block the start, a
// device be read without end, and a save would put a file in its place.
std::FILE* OpenOrCreateForReading(const std::string& hostPath, std::string& reason) {
  bool missing = false;
  if (std::FILE* f = OpenRegularStream(hostPath, reason, missing)) return f;
  if (!missing) return nullptr;
  reason.clear();
  std::FILE* created = std::fopen(hostPath.c_str(), "ab");
  if (created == nullptr) return nullptr;
  std::fclose(created);
  return OpenRegularStream(hostPath, reason, missing);
}

// Reads the record from the open main file with the line counter on row 24.
bool ReadWithProgress(Session& session) {
  const Palette& c = Colors();
  WriteAt(0, 24, " Reading Configfile... ", c.Red, c.LightGray);
  SetTextColor(c.Black);
  LineSource source(session.mainFile);
  const bool ok = ReadConfiguration(*session.record, source, [](long lineNumber) {
    // A long read ends at once on INT, TERM or HUP, as the wait for a key does.
    ThrowIfTerminationPending();
    WriteAt(23, 24, std::to_string(lineNumber));
  });
  WriteAt(0, 24, std::string(30, ' '), c.Black, c.LightGray);
  return ok;
}

// The system's reason for the failure that just happened, or what stands for
// it when the failure set none.
std::string Reason(int error, std::string_view otherwise) {
  return error != 0 ? std::strerror(error) : std::string(otherwise);
}

// A session cut off by a hang-up left its changes beside the main file: say
// so before the menu covers the help line.
void ReportHangupSave(const Session& session) {
  const std::string saved = HangupSaveName(session);
  // Resolved once: a name that is not there costs a read of its directory.
  const auto savedPath = HostPath(saved);
  if (!savedPath || *savedPath == session.mainHostPath || !HostFileExists(*savedPath)) return;
  const std::size_t separator = saved.find_last_of("\\/");
  const std::string base = separator == std::string::npos ? saved : saved.substr(separator + 1);
  const Palette& c = Colors();
  const std::string notice = base + " keeps a cut-off session's edits.";
  WriteAt(1, 24, PadRight(Truncate(notice, 44), 45) + std::string(kPressAnyKey), c.Black,
          c.LightGray);
  PressAnyKey();
}

}  // namespace

std::string MainConfigName(const SetupState& state) {
  if (!state.directPath.empty()) return state.directPath.str();
  return state.homeDirectory.str() + "TOVRIN" + std::to_string(state.task) + ".CFG";
}

std::string TemporaryName(const SetupState& state) {
  return state.homeDirectory.str() + "TOVRIN" + std::to_string(state.task) + ".CF~";
}

void CloseMainFile(Session& session) {
  if (session.mainFile != nullptr) {
    std::fclose(session.mainFile);
    session.mainFile = nullptr;
  }
}

void PrepareRecord(const SetupState& state, ConfigRecord& record) {
  InitConfigRecord(record);
  if (state.setupOptions.str().find("NOREM") != std::string::npos) record.writeComments = false;
  record.configDirectory = state.homeDirectory.str();
  record.task = static_cast<std::int16_t>(state.task);
}

std::optional<ProgramExit> StartSession(SetupState& state, Session& session) {
  ThrowIfTerminationPending();
  session = Session{};
  session.record = std::make_unique<ConfigRecord>();
  if (!ReadEnvironment(state)) {
    session.record.reset();
    return HomeDirectoryTooLongExit();
  }
  // The mouse where the terminal reports it, unless the options keep it off.
  Backend().SetMouse(!state.noMouse);
  PrepareRecord(state, *session.record);

  session.mainName = MainConfigName(state);
  session.temporaryName = TemporaryName(state);

  const auto fail = [&session](ProgramExit exit) {
    CloseMainFile(session);
    session.temporary.Close();
    session.record.reset();
    return std::optional<ProgramExit>(std::move(exit));
  };

  const auto mainPath = HostPath(session.mainName);
  std::string refused;
  errno = 0;
  if (mainPath) session.mainFile = OpenOrCreateForReading(*mainPath, refused);
  if (session.mainFile == nullptr && !refused.empty()) {
    return fail(EndWithText(1, {"Error    : Unable to read File.", "Filename : " + session.mainName,
                                "Reason   : " + refused}));
  }
  if (session.mainFile == nullptr) {
    return fail(UnableToCreateExit(session.mainName,
                                   mainPath ? Reason(errno, "") : std::string(kDriveNotMappedReason)));
  }
  session.mainHostPath = *mainPath;
  session.mainStamp = StampOfOpenFile(fileno(session.mainFile));
  session.keepBackup = state.setupOptions.str().find("NOBAK") == std::string::npos;

  const auto temporaryPath = HostPath(session.temporaryName);
  // A direct path may name the temporary file itself: emptying the temporary
  // file would then destroy the configuration that is about to be read.
  if (temporaryPath && NamesOpenFile(*temporaryPath, session.mainFile)) {
    return fail(UnableToCreateExit(session.temporaryName,
                                   "It is the configuration file itself"));
  }
  errno = 0;
  const LockedFile::Status status = temporaryPath
                                        ? LockedFile::Open(*temporaryPath, session.temporary)
                                        : LockedFile::Status::CannotCreate;
  const int openError = errno;
  if (status == LockedFile::Status::InUse) return fail(FileInUseExit(session.temporaryName));
  if (status != LockedFile::Status::Ok) {
    return fail(UnableToCreateExit(
        session.temporaryName,
        temporaryPath ? Reason(openError, "Not a file of its own (a link to another file)")
                      : std::string(kDriveNotMappedReason)));
  }

  bool readOk = false;
  try {
    readOk = ReadWithProgress(session);
  } catch (...) {
    // Ended by a signal while reading: nothing of the session stays behind.
    DiscardSession(session);
    throw;
  }
  if (!readOk) {
    session.temporary.Remove();
    return fail(EndWithText(1, {"Error    : Unable to read File.",
                                "Filename : " + session.mainName}));
  }
  DrawStatusLine(state);
  ReportHangupSave(session);
  return std::nullopt;
}

std::string HangupSaveName(const Session& session) {
  return WithExtension(session.mainName, "SAV");
}

void DiscardSession(Session& session) {
  CloseMainFile(session);
  session.temporary.Remove();
  session.record.reset();
}

}  // namespace tvr
