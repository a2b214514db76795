#pragma once
// What the request editor and its directory panel share while they run: the
// table being edited, the type its entry list shows, whether it is
// REQCDROM.CFG, and the editor's changed switch.
#include <functional>
#include <string>

#include "managers/request_table.h"

namespace tvr {

struct RequestEditing {
  RequestTable table;
  char type = kUnknownType;  // the entry list's type
  bool cdRom = false;        // REQCDROM.CFG is being edited
  bool changed = false;
  // The entry list's view: the first entry of the type shown and the cursor row.
  int top = 1;
  int row = 1;
  // Draws the entry list again without a cursor (after a copy from the panel).
  std::function<void()> redrawEntries;
};

// What a path added to the table came to.
enum class AddResult { kAdded, kPresent, kFull, kRefused };

// Adds a path of the list's type as a new entry in the first free one,
// unless an entry of that type holds the same path. A path the file cannot
// hold as one word (a blank in it, or longer than a path may be) is refused.
// Trash entries keep no magic name, password or indexing; magic entries are
// never indexed.
AddResult AddRequestPath(RequestTable& table, char type, const std::string& path,
                         const std::string& magic, const std::string& password, bool indexed);

}  // namespace tvr
