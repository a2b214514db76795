#include "startup/save_and_exit.h"

#include "config/config_writer.h"
#include "startup/main_file_save.h"
#include "ui/keyboard.h"
#include "ui/line_functions.h"
#include "ui/messages.h"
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
  const std::uint8_t answer = WaitForYesNo();
  CloseWindow(true);
  record.saveConfirmed = answer == 'Y';
  return answer != kCharEsc;
}

SessionEnd EndSession(Session& session) {
  ConfigRecord& record = *session.record;
  if (record.saveConfirmed) {
    if (!MayReplaceMainFile(session)) return {};
    WriteAt(0, 24, PadRight(" Writing Configfile...", 68), MenuColor().progressFg,
            Colors().LightGray);
    PresentScreen();
    std::string contents;
    WriteConfiguration(record, contents);
    CloseMainFile(session);
    ShowErasingTempdata();
    // Saved under exactly the name start-up opened; the old file stays whole
    // until the new one is on disk. A failure keeps the session, so that the
    // user can mend the cause and save again, or leave without saving.
    if (!SaveMainFile(session, contents)) return {};
    session.temporary.Close();
  } else {
    CloseMainFile(session);
    ShowErasingTempdata();
    session.temporary.Remove();
  }

  const bool quit = record.quitRequested;
  session.record.reset();
  if (!quit) return {true, std::nullopt};
  LineCursor();
  SetTextAttr(Attr(Colors().LightGray, Colors().Black));
  ClearScreen();
  WriteText(" \r\n");
  PresentScreen();
  return {true, ProgramExit{0, {}, false}};
}

}  // namespace tvr
