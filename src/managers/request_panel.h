#pragma once
// The directory panel on the right of the request editor: a directory, or
// the file areas of FILES.RA, in which the user moves, sorts and marks
// entries and copies them into the request table.
#include <map>
#include <string>

#include "managers/request_directory.h"
#include "managers/request_editing.h"

namespace tvr {

inline constexpr std::string_view kBbsPanelName = "* RA *";

struct RequestPanel {
  std::string directory;  // the host directory listed (directory mode)
  bool bbs = false;       // the FILES.RA list instead of a directory
  std::map<char, std::string> driveDirectories;  // the last directory of each drive
  DirectoryList list;
  int top = 1;     // the first entry shown, from 1
  int cursor = 1;  // the cursor's position on the page, from 1
  DirectoryOrder order = DirectoryOrder::kName;
};

// The panel on the current directory, listed in name order.
void StartRequestPanel(RequestPanel& panel);

// The panel directory as the title and the copied paths show it: the DOS
// name on a mapped drive, else the host path; "* RA *" in BBS mode.
std::string PanelDirectoryName(const RequestPanel& panel);

// Reads the list of the panel directory (or FILES.RA) again and orders it.
void ReadPanelList(RequestPanel& panel);

// Draws the panel without a cursor, as it stands while the left panel has the keys.
void DrawRequestPanel(RequestPanel& panel);

// The panel's key loop, until Tab or Esc.
void RunRequestPanel(RequestPanel& panel, RequestEditing& editing);

// The copy dialog (F5) and the adding of what it accepts.
void CopyToRequests(RequestPanel& panel, RequestEditing& editing);

}  // namespace tvr
