#include "startup/main_file_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "config/config_writer.h"
#include "platform/dos_path.h"
#include "platform/file_replace.h"
#include "platform/regular_file.h"
#include "ui/control_file.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr std::size_t kBoxTextWidth = 62;  // what fits after "Filename : " in the box

// The permission bits of the main file, for the files made beside it: a
// backup of a private file must not be readable by everybody.
std::optional<mode_t> ModeOf(const std::string& hostPath) {
  struct stat st{};
  if (::stat(hostPath.c_str(), &st) != 0) return std::nullopt;
  return st.st_mode & 07777;
}

// The host path of the file beside the main file with another extension;
// nothing when it would be the main file itself (a main file named *.BAK).
std::optional<std::string> SiblingPath(const Session& session, std::string_view extension) {
  const auto path = HostPath(WithExtension(session.mainName, extension));
  if (!path) return std::nullopt;
  const FileStamp sibling = StampOfPath(*path);
  const FileStamp main = StampOfPath(session.mainHostPath);
  if (*path == session.mainHostPath ||
      (sibling.exists && main.exists && sibling.device == main.device &&
       sibling.inode == main.inode)) {
    return std::nullopt;
  }
  return path;
}

// Keeps the main file's present text as .BAK. False, with the reason, when
// that failed; a missing main file has nothing to keep.
bool KeepBackup(const Session& session, std::string& reason) {
  const auto backup = SiblingPath(session, "BAK");
  if (!backup) return true;
  const OpenedForReading opened = OpenRegularFile(session.mainHostPath);
  if (opened.fd < 0) {
    if (opened.missing) return true;
    reason = "Cannot read " + session.mainHostPath + " for its backup: " + opened.reason;
    return false;
  }
  const int fd = opened.fd;
  std::string old;
  const bool read = ReadAll(fd, old);
  const int readError = errno;
  ::close(fd);
  if (!read) {
    reason = "Cannot read " + session.mainHostPath + " for its backup: " +
             std::strerror(readError);
    return false;
  }
  const ReplaceResult kept = ReplaceFile(*backup, old, ModeOf(session.mainHostPath));
  // A backup that is in place but not yet flushed is as good as the editor's
  // own temporary copy; only a backup that is not there stops the save.
  if (kept.ok || kept.replacedButUnsafe) return true;
  reason = "No backup: " + kept.error;
  return false;
}

}  // namespace

bool MayReplaceMainFile(const Session& session) {
  if (StampOfPath(session.mainHostPath) == session.mainStamp) return true;
  const Palette& c = Colors();
  const std::string name = "Filename : " + session.mainName.substr(0, kBoxTextWidth);
  const MessageLine lines[] = {
      {5, 10, "The file was changed by another program since it was read."},
      {5, 11, name},
      {5, 13, "Replace it with this configuration?"},
  };
  OpenTitledBox(2, 9, 78, 15, kBoxAttr, kErrorTitleAttr, "Warning");
  for (const MessageLine& line : lines) WriteAt(line.x, line.y, line.text, c.Black, c.LightGray);
  constexpr LegendEntry kQuestion[] = {{"Y", "es "}, {"N", "o"}};
  GotoXY(41, 13);
  for (const LegendEntry& entry : kQuestion) {
    WriteAt(OutputX(), 13, entry.key, c.Red, c.LightGray);
    WriteAt(OutputX(), 13, entry.word, c.Black, c.LightGray);
  }
  Beep();
  const bool replace = WaitForYesNo() == 'Y';
  CloseWindow(true);
  return replace;
}

bool SaveMainFile(Session& session, const std::string& contents) {
  if (const std::string refused = WhyNotReplaceable(session.mainHostPath); !refused.empty()) {
    ShowFileError(kUnableToSaveFile, session.mainName, refused);
    return false;
  }
  if (std::string reason; session.keepBackup && !KeepBackup(session, reason)) {
    ShowFileError(kUnableToSaveFile, session.mainName, reason);
    return false;
  }
  return ReportReplace(session.mainName,
                       ReplaceFileWith(session.temporary.fd(), session.temporary.path(),
                                       session.mainHostPath, contents));
}

void SaveForHangup(const Session& session) {
  if (!session.IsOpen() || !session.record->changed) return;
  const auto saved = SiblingPath(session, "SAV");
  if (!saved) return;
  std::string contents;
  WriteConfiguration(*session.record, contents);
  ReplaceFile(*saved, contents, ModeOf(session.mainHostPath));
}

}  // namespace tvr
