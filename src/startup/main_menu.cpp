#include "startup/main_menu.h"

#include <csignal>

#include "platform/memory.h"
#include "platform/signals.h"
#include "startup/find_setting.h"
#include "startup/main_file_save.h"
#include "startup/menu_bar.h"
#include "startup/save_and_exit.h"
#include "startup/setup_dispatch.h"
#include "ui/form.h"
#include "ui/global_keys.h"
#include "ui/item_table.h"
#include "ui/keyboard.h"
#include "ui/line_editor.h"
#include "ui/messages.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr int kBoxAttrPullDown = 0x7F;

enum SetupItem { kChangeLine = 1, kDirectCfg, kComments, kInformation, kDosShell, kQuit };

struct MenuState {
  int open = kSetupMenu;
  int remembered[kMenuCount] = {1, 1, 1, 1, 1, 1};
};

// Draws the bar with menu n's title highlighted, its box (when no window is
// open) and its items.
void ShowMenu(int n, const ConfigRecord& record) {
  const PullDownSpec& menu = PullDown(n);
  WriteAt(0, 0, kMenuBarText, Colors().Black, Colors().LightGray);
  PaintRect(menu.titleX1, 0, menu.titleX2, 0,
            Attr(MenuColor().highlightFg, MenuColor().highlightBg));
  int row = 2;
  for (const MenuItemSpec& item : menu.items) {
    std::string_view label = item.label;
    if (n == kSetupMenu && row - 1 == kComments) {
      label = record.writeComments ? kCommentsLabel : kNoCommentsLabel;
    }
    AddMenuItem(label, menu.itemX, row++, item.help, item.topic);
  }
  if (OpenWindowCount() == 0) {
    OpenPlainBox(menu.box.x1, menu.box.y1, menu.box.x2, menu.box.y2, kBoxAttrPullDown);
  }
  ShowItems();
}

// The frame that keeps the Tvr-Setup menu visible behind its dialogs.
void OpenSetupFrame() {
  const Rect& box = PullDown(kSetupMenu).box;
  OpenPlainBox(box.x1, box.y1, box.x2, box.y2, kManagerFrameAttr);
  RedrawItems();
}

// The quit question and, when it lets the session end, the session's end.
// Returns how the program ends, or nothing when it goes on.
std::optional<ProgramExit> QuitProgram(Session& session) {
  session.record->quitRequested = true;
  if (AskKeepChanges(*session.record)) {
    SessionEnd end = EndSession(session);
    if (end.ended) return std::move(end.exit);
  }
  session.record->quitRequested = false;
  return std::nullopt;
}

// Ends the session for Change Line or Direct CFG; false when the user
// cancelled or the save failed: the session goes on.
bool EndSessionForRestart(Session& session) {
  session.record->quitRequested = false;
  if (!AskKeepChanges(*session.record)) return false;
  return EndSession(session).ended;
}

std::optional<ProgramExit> ChangeLine(SetupState& state, Session& session) {
  OpenSetupFrame();
  if (!EndSessionForRestart(session)) {
    CloseWindow(true);
    return std::nullopt;
  }
  OpenTitledBox(4, 8, 26, 12, kBoxAttr, kTitleAttr, "Line");
  WriteAt(9, 10, "Line     : ", Colors().Black, Colors().LightGray);
  SetInsertMode(false);
  std::int32_t task = state.task;
  const EditExit how = EditNumber(21, 10, 2, task);
  SetInsertMode(true);
  if (how == EditExit::kEnter && task >= 1 && task <= 99) {
    state.directPath.clear();
    state.task = task;
  }
  CloseWindow(true);
  CloseWindow(true);
  return StartSession(state, session);
}

std::optional<ProgramExit> DirectCfg(SetupState& state, Session& session) {
  OpenSetupFrame();
  if (!EndSessionForRestart(session)) {
    CloseWindow(true);
    return std::nullopt;
  }
  WriteAt(1, 24, "Override the default TVR-Path and line. e.g. F:\\LINE1\\TOVRIN.CFG",
          Colors().Black, Colors().LightGray);
  OpenTitledBox(7, 8, 69, 10, kBoxAttr, kTitleAttr, "Direct CFG");
  WriteAt(9, 9, "Filename : ", Colors().Black, Colors().LightGray);
  std::string path = state.directPath.str();
  if (EditUpper(20, 9, 48, 127, path) == EditExit::kEnter && !path.empty()) {
    state.directPath = path;
    state.task = 0;
  }
  CloseWindow(true);
  CloseWindow(true);
  return StartSession(state, session);
}

void ShowInformation() {
  const Palette& c = Colors();
  OpenTitledBox(21, 5, 56, 14, kBoxAttr, kTitleAttr, "Information");
  WriteAt(28, 6, "Tvr-Setup Version " + std::string(kVersion), c.Black, c.LightGray);
  WriteAt(29, 7, "Setup for Tovrin 1.0");
  WriteAt(25, 11, "Compiled on 07.01.1997 11:11", c.Cyan, c.LightGray);
  WriteAt(26, 13, "Free Memory : " + std::to_string(FreeMemory().total) + " Bytes", c.Black,
          c.LightGray);
  WriteAt(1, 24, "Press almost any key to continue...            ");
  ReadKey();
  CloseWindow(true);
}

std::optional<ProgramExit> DispatchSetupItem(int item, SetupState& state, Session& session) {
  switch (item) {
    case kChangeLine: return ChangeLine(state, session);
    case kDirectCfg: return DirectCfg(state, session);
    case kComments:
      session.record->writeComments = !session.record->writeComments;
      session.record->changed = true;
      break;
    case kInformation: ShowInformation(); break;
    case kDosShell: RunCommandShell(); break;
    case kQuit: return QuitProgram(session);
    default: break;
  }
  return std::nullopt;
}

void OpenManager(int item, SetupState& state, Session& session) {
  OpenTitledBox(44, 1, 66, 9, kManagerFrameAttr, kTitleAttr, "");
  RedrawItems();
  SetCurrentItem(1);
  const int minimum = kManagerMinimumMemory[static_cast<std::size_t>(item - 1)];
  if (FreeMemory().total < minimum) {
    NotEnoughMemory(minimum);
  } else {
    OpenManagerItem(item, state, session);
  }
  SetCurrentItem(item);
  CloseWindow(true);
}

std::optional<ProgramExit> Dispatch(int menu, int item, SetupState& state, Session& session) {
  std::optional<ProgramExit> exit;
  if (item > static_cast<int>(PullDown(menu).items.size())) return exit;
  switch (menu) {
    case kSetupMenu: exit = DispatchSetupItem(item, state, session); break;
    case kManagersMenu: OpenManager(item, state, session); break;
    default: DispatchSettingsItem(menu, item, state, session); break;
  }
  SetCurrentItem(item);
  return exit;
}

}  // namespace

ProgramExit RunMainMenu(SetupState& state, Session& session) {
  try {
    session.record->changed = false;
    MenuState menus;
    SetCurrentItem(1);
    if (state.startMode != StartMode::Normal) {
      menus.open = kManagersMenu;
      SetCurrentItem(state.startMode == StartMode::EventManager ? 1 : 3);
    }
    state.startMode = StartMode::Normal;

    // A setting chosen in the Find box: its menu item is chosen on the next
    // pass and its forms open at its field, as if the user had walked there.
    std::optional<FoundSetting> walkTo;
    for (;;) {
      ShowMenu(menus.open, *session.record);
      const int result = walkTo ? walkTo->item : PullDownSelect();
      // The box opens over the pull-down.
      const std::optional<FoundSetting> found =
          result == result::kFind ? RunFindBox(*session.record) : std::nullopt;
      ClearItems();
      CloseWindow(true);
      std::optional<ProgramExit> exit;
      if (result == result::kEsc) {
        exit = QuitProgram(session);
      } else if (result == result::kLeft || result == result::kRight) {
        menus.remembered[menus.open - 1] = CurrentItem();
        menus.open = result == result::kLeft ? (menus.open + kMenuCount - 2) % kMenuCount + 1
                                             : menus.open % kMenuCount + 1;
        SetCurrentItem(menus.remembered[menus.open - 1]);
      } else if (result == result::kMenuBar) {
        // A click on a title opens its menu, as Left and Right would.
        const int clicked = MenuAtColumn(LastMouse().x);
        if (clicked != 0 && clicked != menus.open) {
          menus.remembered[menus.open - 1] = CurrentItem();
          menus.open = clicked;
          SetCurrentItem(menus.remembered[menus.open - 1]);
        }
      } else if (result >= 1 && result <= 24) {
        if (walkTo) OpenNextFormsAt(walkTo->fields);
        walkTo.reset();
        exit = Dispatch(menus.open, result, state, session);
        ForgetFormPath();
      } else if (found) {
        menus.remembered[menus.open - 1] = CurrentItem();
        menus.open = found->menu;
        SetCurrentItem(found->item);
        walkTo = found;
      }
      if (exit) return *exit;
    }
  } catch (const TerminatedBySignal& signal) {
    if (session.IsOpen()) {
      // A hang-up or a termination request must not lose the edits: they go
      // to the .SAV file, never into the main file. An interrupt is the
      // user's own wish to leave without saving.
      if (signal.signo == SIGHUP || signal.signo == SIGTERM) SaveForHangup(session);
      DiscardSession(session);
    }
    throw;
  } catch (...) {
    if (session.IsOpen()) DiscardSession(session);
    throw;
  }
}

}  // namespace tvr
