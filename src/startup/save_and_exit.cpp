#include "startup/save_and_exit.h"

#include "config/config_writer.h"
#include "platform/file_replace.h"
#include "ui/keyboard.h"
#include "ui/line_functions.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

void ShowErasingTempdata() {
  WriteAt(0, 24, PadRight(" Erasing Tempdata...", 67), Colors().Red, Colors().LightGray);
  PresentScreen();
}

}  // namespace

bool AskKeepChanges(ConfigRecord& record) {
  if (!record.changed) return true;
  const Palette& c = Colors();
  OpenWindow(0, 0, 79, 24);
  WriteAt(1, 24, "Changes have been made, press", c.Black, c.LightGray);
  WriteAt(OutputX(), 24, " Y ", c.Red, c.LightGray);
  WriteAt(OutputX(), 24, "to make them permanent", c.Black, c.LightGray);
  Beep();
  PcKey key;
  for (;;) {
    key = ReadKey();
    if (!key.IsExtended() && (key.ch == 'Y' || key.ch == 'y' || key.ch == 'N' ||
                              key.ch == 'n' || key.ch == kCharEsc)) {
      break;
    }
    Beep();
  }
  CloseWindow(true);
  record.saveConfirmed = key.ch == 'Y' || key.ch == 'y';
  return key.ch != kCharEsc;
}

std::optional<ProgramExit> EndSession(Session& session) {
  ConfigRecord& record = *session.record;
  if (record.saveConfirmed) {
    WriteAt(0, 24, PadRight(" Writing Configfile...", 68), MenuColor().progressFg,
            Colors().LightGray);
    PresentScreen();
    std::string contents;
    WriteConfiguration(record, contents);
    CloseMainFile(session);
    ShowErasingTempdata();
    // Saved under exactly the name start-up opened; the old file stays whole
    // until the new one is on disk.
    const ReplaceResult replaced =
        ReplaceFileWith(session.temporary.fd(), session.temporary.path(), session.mainHostPath,
                        contents);
    session.temporary.Close();
    if (!replaced.ok) {
      session.record.reset();
      return EndWithText(1, {"Error    : Unable to save File.", "Filename : " + session.mainName,
                             "Reason   : " + replaced.error,
                             replaced.replacedButUnsafe ? "The new file is in place."
                                                        : "The file has been left as it was."});
    }
  } else {
    CloseMainFile(session);
    ShowErasingTempdata();
    session.temporary.Remove();
  }

  const bool quit = record.quitRequested;
  session.record.reset();
  if (!quit) return std::nullopt;
  LineCursor();
  SetTextAttr(Attr(Colors().LightGray, Colors().Black));
  ClearScreen();
  WriteText(" \r\n");
  PresentScreen();
  return ProgramExit{0, {}, false};
}

}  // namespace tvr
