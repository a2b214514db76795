#pragma once
// A session: one configuration record read from one main configuration file,
// with the file held open for reading and the locked temporary file that a
// save writes into, from StartSession to the end of the session.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "config/config_record.h"
#include "platform/file_stamp.h"
#include "platform/session_lock.h"
#include "startup/setup_state.h"
#include "startup/start_screens.h"

namespace tvr {

struct Session {
  std::unique_ptr<ConfigRecord> record;
  std::string mainName;        // as the program names it (DOS form)
  std::string mainHostPath;    // where it lies on the host
  std::FILE* mainFile = nullptr;
  FileStamp mainStamp;         // the main file as it was read
  std::string temporaryName;   // home directory + TOVRIN<task>.CF~
  LockedFile temporary;
  bool keepBackup = true;      // a save keeps the old file as .BAK (off with NOBAK)

  bool IsOpen() const { return record != nullptr; }
};

// The main configuration file name of the state: the direct path, or the home
// directory + "TOVRIN" + task + ".CFG".
std::string MainConfigName(const SetupState& state);
std::string TemporaryName(const SetupState& state);

// Sets a record to its start values for the state's session: the NOREM option,
// the config directory and the task. The options must have been read.
void PrepareRecord(const SetupState& state, ConfigRecord& record);

// Closes the main configuration file if it is open.
void CloseMainFile(Session& session);

// Reads the options, opens both files, reads the configuration with its
// progress line and draws the status line. On failure nothing is left open
// and the exit to end the program with is returned.
std::optional<ProgramExit> StartSession(SetupState& state, Session& session);

// The file beside the main configuration file that a session ended by a
// hang-up leaves its changes in: the main file's name with the extension .SAV.
std::string HangupSaveName(const Session& session);

// Ends a session without saving: the temporary file is deleted, the main
// configuration file closed untouched and the record released.
void DiscardSession(Session& session);

}  // namespace tvr
