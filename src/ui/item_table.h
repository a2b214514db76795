#pragma once
// The one table of selectable items behind every pull-down menu, form and
// list, and its two key loops. A loop returns the chosen item (a positive
// number) or a key code (a negative number); callers do their own scrolling,
// inserting and editing.
#include <string>
#include <string_view>

namespace tvr {

inline constexpr int kMaxItems = 60;

// Results of the key loops besides a chosen item number.
namespace result {
inline constexpr int kEsc = -1;
inline constexpr int kUpAtTop = -2;
inline constexpr int kDownAtBottom = -3;
inline constexpr int kPgUp = -4;
inline constexpr int kPgDn = -5;
inline constexpr int kHome = -6;
inline constexpr int kEnd = -7;
inline constexpr int kLeft = -8;   // menu map
inline constexpr int kRight = -9;  // menu map
inline constexpr int kF1 = -59;    // F1..F8 are -59..-66
inline constexpr int kF2 = -60;
inline constexpr int kF3 = -61;
inline constexpr int kF4 = -62;
inline constexpr int kF5 = -63;
inline constexpr int kF10 = -68;
inline constexpr int kColumnLeft = -75;
inline constexpr int kColumnRight = -77;
inline constexpr int kIns = -82;
inline constexpr int kDel = -83;
inline constexpr int kCtrlF3 = -96;  // Ctrl-F3..F6 are -96..-99
inline constexpr int kAltF2 = -105;
inline constexpr int kCtrlEnd = -117;
inline constexpr int kCtrlHome = -119;
inline constexpr int kFind = -47;  // "/" in a pull-down of the menu bar
inline constexpr int kMenuBar = -200;  // a click on row 0 in a pull-down; LastMouse() tells where
inline constexpr int kTab = -999;
inline constexpr int kEditOffset = 100;  // E on an item returns item + 100 (menu map)
}  // namespace result

// Topic of items without a special place in the manual.
inline constexpr int kNoTopic = 1;
// Topic that list rows carry unless their caller names another (request configuration).
inline constexpr int kListTopic = 5889;

struct Item {
  std::string label;
  int x = 0;
  int y = 0;
  std::string help;
  int topic = kNoTopic;
  int helpX = 1;
  int helpY = 24;
  bool marked = false;
  // Cells beside the label that also belong to the item (a form's value): a
  // click there chooses the item at once.
  int valueX = 0;
  int valueWidth = 0;
};

// A menu item: its help shows on the help line (row 24), cut and padded to 69.
void AddMenuItem(std::string_view label, int x, int y, std::string_view help, int topic);
// A menu item without help: drawing it leaves the help line as it is, so that
// a key legend a manager writes there stays in view.
void AddMenuItemKeepingHelpLine(std::string_view label, int x, int y, int topic);
// A list row: its help shows at (helpX, helpY), cut to 69 and padded to 38;
// an empty help draws nothing.
// Lists whose rows have a manual topic of their own pass it as the last argument.
void AddListItem(std::string_view label, int x, int y, std::string_view help, int helpX,
                 int helpY, bool marked, int topic = kListTopic);

// Gives the item added last a value area of width cells at column x.
void SetValueArea(int x, int width);

void ShowItems();
void DrawItem(bool highlighted, bool withHelp);
void RedrawItems();
void RedrawItemsPlain();
void ClearItems();
// Empties the table like ClearItems but leaves the labels on the screen.
void ForgetItems();

// The loops take the mouse too: a click on an item makes it current, a click
// on its value area or a double click chooses it (as Enter), a right click is
// Esc and the wheel moves as Up and Down do.
int MenuSelect();
// MenuSelect for the pull-downs of the menu bar, where "/" also returns kFind
// and a click on the bar kMenuBar; a right click does nothing there, since
// Esc would end the program.
int PullDownSelect();
int ListSelect(int count, bool columns);

// Empties the table, current item 0, column-jump switch off.
void ResetMenus();

// The highlighted item, shared with callers (set it before ShowItems to
// pre-select; read it after a loop returns).
int CurrentItem();
void SetCurrentItem(int item);
int ItemCount();
const Item& ItemAt(int number);  // 1-based
void SetColumnJump(bool on);

// The memory box (Alt-I).
void ShowMemory();

}  // namespace tvr
