// Turns the output of `tmux capture-pane -p -e` into one line per screen row
// of PC attribute bytes (two hex digits per cell: background, foreground), so
// that end-to-end tests can check colours cell for cell.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

// ANSI colour number -> PC colour number.
constexpr int kAnsiToPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Bold with a base colour is how a terminal of 8 colours is sent a bright
// foreground: it counts as the bright colour.
struct Pen {
  int fg = 7;
  int bg = 0;
  bool bold = false;
  int Foreground() const { return bold && fg < 8 ? fg + 8 : fg; }
};

void ApplySgr(const std::string& params, Pen& pen) {
  std::vector<int> codes;
  int value = 0;
  bool any = false;
  for (const char c : params + ";") {
    if (c == ';') {
      codes.push_back(any ? value : 0);
      value = 0;
      any = false;
    } else if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      any = true;
    }
  }
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const int code = codes[i];
    if (code == 0) {
      pen = Pen{};
    } else if (code == 1) {
      pen.bold = true;
    } else if (code == 22) {
      pen.bold = false;
    } else if (code >= 30 && code <= 37) {
      pen.fg = kAnsiToPc[code - 30];
    } else if (code >= 90 && code <= 97) {
      pen.fg = kAnsiToPc[code - 90] + 8;
    } else if (code == 39) {
      pen.fg = 7;
    } else if (code >= 40 && code <= 47) {
      pen.bg = kAnsiToPc[code - 40];
    } else if (code >= 100 && code <= 107) {
      pen.bg = kAnsiToPc[code - 100];
    } else if (code == 49) {
      pen.bg = 0;
    } else if ((code == 38 || code == 48) && i + 2 < codes.size() && codes[i + 1] == 5) {
      const int n = codes[i + 2];
      const int pc = n < 8 ? kAnsiToPc[n] : (n < 16 ? kAnsiToPc[n - 8] + 8 : 7);
      (code == 38 ? pen.fg : pen.bg) = code == 48 ? (pc & 7) : pc;
      i += 2;
    }
  }
}

}  // namespace

int main() {
  Pen pen;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::string out;
    int cells = 0;
    for (std::size_t i = 0; i < line.size();) {
      const auto c = static_cast<unsigned char>(line[i]);
      if (c == 0x1B && i + 1 < line.size() && line[i + 1] == '[') {
        std::size_t end = i + 2;
        while (end < line.size() && !(line[end] >= 0x40 && line[end] <= 0x7E)) ++end;
        if (end < line.size() && line[end] == 'm') ApplySgr(line.substr(i + 2, end - i - 2), pen);
        i = end + 1;
        continue;
      }
      // One cell per character: skip UTF-8 continuation bytes.
      std::size_t next = i + 1;
      while (next < line.size() && (static_cast<unsigned char>(line[next]) & 0xC0) == 0x80) ++next;
      char hex[3];
      std::snprintf(hex, sizeof hex, "%X%X", pen.bg & 0xF, pen.Foreground() & 0xF);
      out += hex;
      ++cells;
      i = next;
    }
    // tmux drops trailing blanks; they carry the pen of the line's end.
    for (; cells < 80; ++cells) {
      char hex[3];
      std::snprintf(hex, sizeof hex, "%X%X", pen.bg & 0xF, pen.Foreground() & 0xF);
      out += hex;
    }
    std::cout << out << '\n';
  }
  return 0;
}
