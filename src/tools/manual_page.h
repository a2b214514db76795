#pragma once
// How a window of the manual fills the viewer's 21 rows of 76 columns.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "tools/manual_file.h"

namespace tvr {

inline constexpr int kManualColumns = 76;

struct ManualPage {
  std::array<std::string, kManualRows> rows;  // each exactly 76 characters
  std::size_t used = 0;                       // bytes of the window the rows took
};

// Bytes in order: CR LF ends a row (both skipped), other bytes below 32 show
// as blanks, a full row continues on the next one (a line end right after a
// full row ends that row), and rows after the end of the bytes stay blank.
ManualPage LayOutManualPage(std::string_view bytes);

}  // namespace tvr
