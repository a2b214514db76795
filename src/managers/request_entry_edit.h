#pragma once
// The Edit box of one request entry: the path of a trash entry, or the path,
// magic name, password and indexing of the others.
#include "managers/request_editing.h"

namespace tvr {

// Edits entry number (a free one for a new entry) as an entry of the list's
// type. Afterwards an entry with a path has that type and one without is
// cleared; the table is sorted.
void EditRequestEntry(RequestEditing& editing, int number);

}  // namespace tvr
