#include "startup/program.h"

#include "startup/command_line.h"
#include "startup/main_menu.h"
#include "startup/session.h"
#include "forms/system_file_editor.h"
#include "tools/external_editor.h"
#include "tools/manual_viewer.h"
#include "tools/run_program.h"
#include "ui/global_keys.h"
#include "ui/item_table.h"
#include "ui/line_editor.h"
#include "ui/screen.h"

namespace tvr {

ProgramExit RunTvrsetup(const ProgramArguments& arguments, TerminalBackend& backend) {
  InitScreen(backend);
  ShowTitleScreen();
  ResetEditState();
  ResetMenus();
  SetupState state;
  // Alt-O and Alt-J open a command shell from every key loop, Shift/Ctrl/Alt-F1
  // the manual in the home directory at the current item's topic.
  GlobalKeyActions actions;
  actions.commandShell = [] { RunProgram(""); };
  actions.manual = [&state](int topic) { ShowManual(topic, state.homeDirectory.str()); };
  SetGlobalKeyActions(std::move(actions));
  struct ManualRegistration {
    ~ManualRegistration() {
      SetGlobalKeyActions({.commandShell = [] { RunProgram(""); }, .manual = {}, .memory = {}});
    }
  } manualRegistration;
  PresentScreen();

  state.environment = arguments.environment;
  state.programPath = arguments.programPath;
  state.monochromeTerminal = !backend.HasColours();
  // Forms open files (the info texts) in the external editor of the session,
  // for as long as this run's state lives.
  ResetLastFreeFileName();
  SetSystemFileEditor([&state](std::string_view name) {
    EditFile(name, state.editorCommand.str());
  });
  struct EditorRegistration {
    ~EditorRegistration() { SetSystemFileEditor({}); }
  } editorRegistration;

  const auto taskVariable =
      state.environment ? state.environment("TASK") : std::optional<std::string>{};
  const CommandLine commandLine = ParseCommandLine(arguments.args, taskVariable);
  if (!commandLine.valid) {
    return commandLine.unknownOption.empty() ? UsageExit()
                                             : UnknownOptionExit(commandLine.unknownOption);
  }
  state.task = commandLine.task;
  state.directPath = commandLine.directPath;

  Session session;
  if (auto failed = StartSession(state, session)) return *failed;
  state.startMode = commandLine.startMode;

  return RunMainMenu(state, session);
}

}  // namespace tvr
