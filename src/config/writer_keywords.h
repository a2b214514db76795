#pragma once
// The keywords the writer writes, taken from its section tables: the keyword
// of each row, the keywords of a row's choice lines, and for a row with a
// writer of its own the keywords of the lines it writes for an empty record.
#include <string>
#include <vector>

namespace tvr {

// Each keyword once (compared without regard to case), in file order, as the
// writer spells it.
std::vector<std::string> WrittenKeywords();

}  // namespace tvr
