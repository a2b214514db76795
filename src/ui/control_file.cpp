/*
 * Reads, creates and saves small files by DOS name and tells the user about each failure in a box.
 * Both directions first turn the name into a host path and stop there if its drive is not mapped.
 * A read reports how it ended through ControlFileRead, while a save hands the outcome of
 * ReplaceFile to ReportReplace, which picks the box and the result.
 */
#include "ui/control_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/dos_path.h"
#include "platform/file_replace.h"
#include "platform/regular_file.h"
#include "ui/messages.h"
#include "ui/palette.h"

namespace tvr {

namespace {

constexpr std::string_view kUnableToRead = "Unable to read File.";
constexpr std::string_view kUnableToCreate = "Unable to create File.";
// The text starts at column 5 and the prefix takes 11 columns, so 62 characters fill columns 16 to
// 77, just inside the border at 78.
constexpr std::size_t kBoxTextWidth = 62;  // what fits after "Filename : " in the box

std::string CutToBox(std::string_view text) {
  return std::string(text.substr(0, kBoxTextWidth));
}

}  // namespace

// A reason of 70 characters puts 62 in row 12 and the other 8 in row 13; anything past 124 is
// dropped.
void ShowFileError(std::string_view headline, std::string_view dosName, std::string_view reason) {
  const std::string name = "Filename : " + CutToBox(dosName);
  const std::string why = "Reason   : " + CutToBox(reason);
  // A reason that names a long path goes on in the next row, so that the
  // system's words at its end stay readable.
  const std::string more =
      reason.size() > kBoxTextWidth ? "           " + CutToBox(reason.substr(kBoxTextWidth)) : "";
  const MessageLine lines[] = {
      {5, 10, headline},
      {5, 11, name},
      {5, 12, why},
      {5, 13, more},
      {kCentered, 14, kPressAnyKeyToContinue},
  };
  ShowMessageBox({.x1 = 2, .y1 = 9, .x2 = 78, .y2 = 15, .title = "Error",
                  .titleAttr = kErrorTitleAttr, .lines = lines});
}

ControlFileRead ReadControlFile(std::string_view dosName, std::string& bytes) {
  bytes.clear();
  const std::optional<std::string> hostPath = HostPath(dosName);
  if (!hostPath) {
    ShowFileError(kUnableToRead, dosName, kDriveNotMappedReason);
    return ControlFileRead::kFailed;
  }
  const OpenedForReading opened = OpenRegularFile(*hostPath);
  std::string reason = opened.reason;
  const int fd = opened.fd;
  if (fd < 0 && opened.missing) {
    // O_EXCL makes the call fail if the file has appeared since the first open, so a file made by
    // another program is reported and not taken for a new, empty one.
    const int created =
        ::open(hostPath->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (created < 0) {
      ShowFileError(kUnableToCreate, dosName, std::strerror(errno));
      return ControlFileRead::kFailed;
    }
    ::close(created);
    // The caller gets empty bytes here, since they were cleared on entry.
    return ControlFileRead::kCreated;
  }
  if (fd < 0) {
    ShowFileError(kUnableToRead, dosName, reason);
    return ControlFileRead::kFailed;
  }
  const bool read = ReadAll(fd, bytes);
  // errno is turned into text before the close, which could overwrite it.
  if (!read) reason = std::strerror(errno);
  ::close(fd);
  if (!read) {
    // A read that fails midway may have left part of the file in bytes; the caller must not see it
    // as the contents.
    bytes.clear();
    ShowFileError(kUnableToRead, dosName, reason);
    return ControlFileRead::kFailed;
  }
  return ControlFileRead::kRead;
}

bool SaveControlFile(std::string_view dosName, std::string_view contents) {
  const std::optional<std::string> hostPath = HostPath(dosName);
  if (!hostPath) {
    ShowFileError(kUnableToSaveFile, dosName, kDriveNotMappedReason);
    return false;
  }
  return ReportReplace(dosName, ReplaceFile(*hostPath, contents));
}

bool ReportReplace(std::string_view dosName, const ReplaceResult& replaced) {
  if (replaced.ok) return true;
  // The new contents are in place, so this case warns but still counts as saved.
  if (replaced.replacedButUnsafe) {
    ShowFileError("File written, but it may not be safe on disk.", dosName, replaced.error);
    return true;
  }
  ShowFileError(kUnableToSaveFile, dosName, replaced.error);
  return false;
}

void ShowFileWarning(std::string_view dosName, std::string_view what, std::string_view consequence) {
  const std::string name = "Filename : " + CutToBox(dosName);
  const MessageLine lines[] = {
      {5, 10, name},
      {5, 11, what},
      {5, 12, consequence},
      {kCentered, 14, kPressAnyKeyToContinue},
  };
  ShowMessageBox({.x1 = 2, .y1 = 9, .x2 = 78, .y2 = 15, .title = "Warning",
                  .titleAttr = kErrorTitleAttr, .lines = lines});
}

void ReportEntriesNotLoaded(std::string_view dosName, int notLoaded) {
  ShowFileWarning(dosName,
                  std::to_string(notLoaded) + (notLoaded == 1 ? " entry was" : " entries were") +
                      " not loaded: the table is full.",
                  "A save writes only the entries shown.");
}

}  // namespace tvr
