/*
 * Lays raw manual bytes into fixed-size rows and counts the bytes consumed, which tells a caller
 * where the next page begins.
 */
#include "tools/manual_page.h"

namespace tvr {

namespace {

bool LineEndAt(std::string_view bytes, std::size_t i) {
  return i + 1 < bytes.size() && bytes[i] == '\r' && bytes[i + 1] == '\n';
}

}  // namespace

ManualPage LayOutManualPage(std::string_view bytes) {
  ManualPage page;
  std::size_t i = 0;
  for (std::string& row : page.rows) {
    row.assign(kManualColumns, ' ');
    std::size_t column = 0;
    while (i < bytes.size() && !LineEndAt(bytes, i) && column < row.size()) {
      const auto b = static_cast<unsigned char>(bytes[i++]);
      row[column++] = b < 32 ? ' ' : static_cast<char>(b);
    }
    // A pair right behind 76 shown bytes is taken here too, so no blank row follows.
    if (LineEndAt(bytes, i)) i += 2;
  }
  page.used = i;
  return page;
}

}  // namespace tvr
