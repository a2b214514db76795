#pragma once
// The browse list of the enhanced node data manager: every entry's addresses,
// sysop and system, 18 rows at a time.
#include "managers/node_data_table.h"

namespace tvr {

// Shows the list from the current entry on; Enter or Esc closes it, and the
// entry under the cursor is returned to become the current one.
int BrowseNodes(const NodeDataTable& table, int current);

}  // namespace tvr
