#pragma once
// The menu bar on row 0 and its six pull-down menus as data: titles, boxes,
// and every item with its label, help text and manual topic.
#include <array>
#include <span>
#include <string_view>

#include "ui/screen.h"

namespace tvr {

inline constexpr std::string_view kMenuBarText =
    "   Tvr-Setup   System    Mailer    Modem    Managers    Edit";

struct MenuItemSpec {
  std::string_view label;
  std::string_view help;
  int topic;
};

struct PullDownSpec {
  int titleX1, titleX2;  // the title's columns on row 0
  Rect box;
  int itemX;             // item n stands on row n + 1
  std::span<const MenuItemSpec> items;
};

inline constexpr int kMenuCount = 6;
enum MenuNumber { kSetupMenu = 1, kSystemMenu, kMailerMenu, kModemMenu, kManagersMenu, kEditMenu };

const PullDownSpec& PullDown(int menu);

// The menu whose title covers column x of row 0, 0 for none.
int MenuAtColumn(int x);

// Menu 1's third label depends on the write comments flag.
inline constexpr std::string_view kCommentsLabel = "Comments   ";
inline constexpr std::string_view kNoCommentsLabel = "No Comments";

// Managers menu: the free memory each manager needs before it opens (0: none).
inline constexpr std::array<int, 7> kManagerMinimumMemory = {91000, 0,     120000, 130000,
                                                             40000, 72000, 62500};

}  // namespace tvr
