#pragma once
// What the terminfo database says about a terminal type, copied out into
// plain strings so that nothing else sees curses headers or state.
#include <string>
#include <utility>
#include <vector>

#include "platform/pc_key.h"

namespace tvr {

struct TerminfoCaps {
  bool found = false;  // the database knows the type
  int colours = 8;  // 0 when the type has no colours
  std::string enterFullScreen;  // smcup
  std::string exitFullScreen;   // rmcup
  std::string keypadOn;         // smkx
  std::string keypadOff;        // rmkx
  std::string cursorNormal;     // cnorm
  std::string bellBytes;        // bel
  bool reportsMouse = false;    // kmous: the type sends mouse reports
  // Key strings by capability name, for the decoder's extra table.
  std::vector<std::pair<std::string, PcKey>> keys;
};

// Looks the type up (setupterm for the given output descriptor) and releases
// the database again. An unknown type gives found == false and empty strings.
TerminfoCaps LoadTerminfo(const std::string& term, int fd);

}  // namespace tvr
