#pragma once
// Reading and replacing the mailer's control files (event schedule, node
// data, requests, routing, nodelist control, phone book) the one way every
// editor of them shares: a file is read whole, a missing one is created
// empty, one that cannot be read is reported in a box and left alone, and a
// save goes through ReplaceFile with any failure shown in a box. The user
// stays where he was after every box.
#include <string>
#include <string_view>

#include "platform/file_replace.h"

namespace tvr {

inline constexpr std::string_view kUnableToSaveFile = "Unable to save File.";
inline constexpr std::string_view kDriveNotMappedReason = "The drive is not mapped (see TVRDRIVES)";

enum class ControlFileRead {
  kRead = 0,     // an existing file was read
  kCreated = 1,  // the file did not exist and was created empty
  kFailed = 2,   // it could be neither read nor created; the box has been shown
};

// Reads the file of a DOS name (or host path) into bytes. A missing file is
// created empty. A file that is not a regular file (a directory, a FIFO, a
// device, a socket), cannot be read, or lies on a drive that is not mapped
// gives a box naming it and the reason; nothing is created or changed.
ControlFileRead ReadControlFile(std::string_view dosName, std::string& bytes);

// Replaces the file with contents. True when the file now holds them; a
// failure is shown in a box naming the file and the reason, and the file is
// as it was. When only the flush after the rename failed, the box says that
// the new file is in place but may not be safe, and the result is true.
bool SaveControlFile(std::string_view dosName, std::string_view contents);

// The boxes of SaveControlFile for a replacement already made (by
// ReplaceFile or ReplaceFileWith): true when the file holds the new contents.
bool ReportReplace(std::string_view dosName, const ReplaceResult& replaced);

// Tells the user on opening that the file held more entries than the table:
// notLoaded entries were not loaded, and a save writes only those shown.
void ReportEntriesNotLoaded(std::string_view dosName, int notLoaded);

// The warning box of ReportEntriesNotLoaded with other words: the file's
// name, what was found and what follows from it.
void ShowFileWarning(std::string_view dosName, std::string_view what, std::string_view consequence);

// The error box of the functions above: a headline ("Unable to save File."),
// then the file's name and the reason, each cut to fit the box.
void ShowFileError(std::string_view headline, std::string_view dosName, std::string_view reason);

}  // namespace tvr
