#include "startup/program.h"

#include "startup/command_line.h"
#include "startup/main_menu.h"
#include "startup/session.h"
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
  // Alt-O and Alt-J open a command shell from every key loop; the manual
  // viewer is not there yet, so Shift/Ctrl/Alt-F1 do nothing.
  GlobalKeyActions actions;
  actions.commandShell = [] { RunProgram(""); };
  SetGlobalKeyActions(std::move(actions));
  PresentScreen();

  SetupState state;
  state.environment = arguments.environment;
  state.programPath = arguments.programPath;

  const auto taskVariable =
      state.environment ? state.environment("TASK") : std::optional<std::string>{};
  const CommandLine commandLine = ParseCommandLine(arguments.args, taskVariable);
  if (!commandLine.valid) return UsageExit();
  state.task = commandLine.task;
  state.directPath = commandLine.directPath;

  Session session;
  if (auto failed = StartSession(state, session)) return *failed;
  state.startMode = commandLine.startMode;

  return RunMainMenu(state, session);
}

}  // namespace tvr
