/*
 * Feed splits the bytes into characters, which Put writes at the cursor with the current pen, and
 * escape sequences, which Escape cuts out and Csi applies to the cursor, the pen or the whole
 * grid. All state stays between calls, so output can be fed in pieces, as long as no character or
 * sequence is divided between two of them. Control bytes and sequences the model does not
 * recognise are collected in unknown_, where a test can look for them.
 */
#pragma once
// A small model of a terminal that understands what FrameWriter sends
// (CUP, CUF, ED, SGR, cursor visibility and shape, UTF-8 text with deferred
// wrap), so tests can check the picture the bytes produce instead of the bytes.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace tvr::testing {

// Serves both as a screen cell and as the pen; in the pen only the colours and flags matter,
// because Put replaces the glyph.
struct AnsiCell {
  char32_t glyph = U' ';
  int fg = 39;  // SGR code as sent: 30-37, 90-97, 39 default
  int bg = 49;  // 40-47, 100-107, 49 default
  bool bold = false;
  bool blink = false;
};

class AnsiScreen {
 public:
  AnsiScreen(int columns, int rows)
      : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns * rows)) {}

  // Coordinates count from 0, unlike those in the sequences, and must lie inside the grid; they
  // are not checked.
  const AnsiCell& At(int x, int y) const {
    return cells_[static_cast<std::size_t>(y * columns_ + x)];
  }
  int CursorX() const { return x_; }
  int CursorY() const { return y_; }
  bool CursorVisible() const { return visible_; }
  int CursorStyle() const { return style_; }  // DECSCUSR parameter last set
  // Sequences the model did not understand; a test expects none.
  const std::vector<std::string>& Unknown() const { return unknown_; }

  void Feed(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
      const auto c = static_cast<unsigned char>(bytes[i]);
      if (c == 0x1B) {
        i = Escape(bytes, i);
      } else if (c >= 0x80) {
        // The lead byte gives the number of continuation bytes and its own payload bits. For E2 96
        // 91, need is 2 and cp starts as 2, then becomes 0x96 and finally 0x2591.
        std::size_t need = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
        char32_t cp = c & (c >= 0xF0 ? 0x07 : c >= 0xE0 ? 0x0F : 0x1F);
        for (std::size_t k = 1; k <= need && i + k < bytes.size(); ++k) {
          cp = (cp << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
        }
        Put(cp);
        i += need + 1;
      } else if (c >= 0x20) {
        Put(c);
        ++i;
      } else {
        unknown_.push_back(std::string(1, static_cast<char>(c)));
        ++i;
      }
    }
  }

 private:
  // Filling the last column does not move the cursor. With 80 columns, the 80th character leaves
  // x_ at 79 and sets pendingWrap_, and only the next character goes to column 0 of the next row.
  // On the bottom row nothing scrolls: that character lands at the start of the same row.
  void Put(char32_t cp) {
    if (pendingWrap_) {
      x_ = 0;
      if (y_ + 1 < rows_) ++y_;
      pendingWrap_ = false;
    }
    AnsiCell& cell = cells_[static_cast<std::size_t>(y_ * columns_ + x_)];
    cell = pen_;
    cell.glyph = cp;
    if (x_ + 1 < columns_) {
      ++x_;
    } else {
      pendingWrap_ = true;
    }
  }

  // Returns the index just after the sequence. An ESC without '[' is recorded and skipped together
  // with the byte after it.
  std::size_t Escape(std::string_view b, std::size_t i) {
    if (i + 1 >= b.size() || b[i + 1] != '[') {
      unknown_.push_back(std::string(b.substr(i, 2)));
      return i + 2;
    }
    std::size_t j = i + 2;
    while (j < b.size() && !(b[j] >= 0x40 && b[j] <= 0x7E)) ++j;
    const std::string body(b.substr(i + 2, j - i - 2));
    // Input that ends before the final byte gives '\0', which matches no command and so ends up in
    // unknown_.
    const char final = j < b.size() ? b[j] : '\0';
    Csi(body, final);
    return j + 1;
  }

  // Always yields at least one value, and an omitted one counts as 0: "" gives {0}, ";5" gives {0,
  // 5}. Characters other than digits and ';' are skipped, so "?25" gives {25}.
  static std::vector<int> Numbers(const std::string& body) {
    std::vector<int> values{0};
    for (char c : body) {
      if (c == ';') {
        values.push_back(0);
      } else if (c >= '0' && c <= '9') {
        values.back() = values.back() * 10 + (c - '0');
      }
    }
    return values;
  }

  void Csi(const std::string& body, char final) {
    const std::vector<int> n = Numbers(body);
    // A colour change between the last column and the next character must not lose the wrap; every
    // other sequence cancels it.
    pendingWrap_ = pendingWrap_ && final == 'm';
    if (final == 'H') {
      // Positions arrive as row;column counted from 1, and a missing or zero value means 1:
      // "5;10H" sets y_ to 4 and x_ to 9, a bare "H" goes to the top left.
      y_ = std::max(1, n[0]) - 1;
      x_ = (n.size() > 1 ? std::max(1, n[1]) : 1) - 1;
    } else if (final == 'C') {
      x_ = std::min(columns_ - 1, x_ + std::max(1, n[0]));
    } else if (final == 'J' && n[0] == 2) {
      // Cleared cells take the pen's background but the default foreground, and the cursor stays
      // where it is.
      for (AnsiCell& cell : cells_) cell = AnsiCell{U' ', 39, pen_.bg, false, false};
    } else if (final == 'm') {
      // Without parameters n is {0}, so a bare "m" resets the pen.
      for (int code : n) Sgr(code);
    } else if (final == 'q' && !body.empty() && body.back() == ' ') {
      style_ = n[0];
    } else if ((final == 'l' || final == 'h') && body == "?25") {
      visible_ = final == 'h';
    } else {
      unknown_.push_back(body + final);
    }
  }

  void Sgr(int code) {
    if (code == 0) {
      pen_ = AnsiCell{};
    } else if (code == 1) {
      pen_.bold = true;
    } else if (code == 22) {
      pen_.bold = false;
    } else if (code == 5) {
      pen_.blink = true;
    } else if (code == 25) {
      pen_.blink = false;
    } else if ((code >= 30 && code <= 37) || (code >= 90 && code <= 97)) {
      pen_.fg = code;
    } else if ((code >= 40 && code <= 47) || (code >= 100 && code <= 107)) {
      pen_.bg = code;
    } else {
      unknown_.push_back("SGR " + std::to_string(code));
    }
  }

  int columns_, rows_;
  std::vector<AnsiCell> cells_;
  AnsiCell pen_;
  int x_ = 0, y_ = 0;
  // Set only while x_ is in the last column, so CursorX() reports that column until the wrap
  // happens.
  bool pendingWrap_ = false;
  bool visible_ = true;
  int style_ = 0;
  std::vector<std::string> unknown_;
};

}  // namespace tvr::testing
