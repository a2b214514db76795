#pragma once
// The pieces of the request editor's screen that both panels share: the two
// flat boxes with their line over the help row, the panel titles in the top
// border, the key line and the help box.
#include <string_view>

#include "ui/item_table.h"

namespace tvr {

enum class PanelSide { kLeft = 0, kRight = 40 };

inline constexpr int kPanelRows = 20;      // rows 1-20 list the items
inline constexpr int kPanelLineRow = 21;   // the line over the help row
inline constexpr int kPanelHelpRow = 22;
inline constexpr int kPanelWidth = 38;     // the columns inside a panel
inline constexpr int kRequestTopic = kListTopic;  // the manual's request configuration

// First column inside the panel.
constexpr int PanelColumn(PanelSide side) { return static_cast<int>(side) + 1; }

// The title in the panel's top border, a long one shortened in its middle.
void DrawPanelTitle(PanelSide side, std::string_view title);

// Rows 1-20 and the help row blank, the line on row 21.
void ClearPanel(PanelSide side);

// The key line on row 24.
void ShowRequestKeyLine();

// The help box of both panels; closes on any key.
void ShowRequestHelp();

// Tells the user that the table holds 500 entries and takes no more.
void ShowTableFull();


}  // namespace tvr
