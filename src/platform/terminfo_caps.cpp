#include "platform/terminfo_caps.h"

#include <curses.h>
#include <term.h>

namespace tvr {

namespace {

struct KeyCapability {
  const char* name;
  PcKey key;
};

constexpr PcKey Fn(int n) { return PcKey::Extended(scan::FunctionKey(n)); }

// Keys whose terminfo capability means the same on every terminal type.
// (kf13 and up are left out: what they mean differs between types.)
constexpr KeyCapability kKeyCapabilities[] = {
    {"kcuu1", PcKey::Extended(scan::kUp)},      {"kcud1", PcKey::Extended(scan::kDown)},
    {"kcub1", PcKey::Extended(scan::kLeft)},    {"kcuf1", PcKey::Extended(scan::kRight)},
    {"khome", PcKey::Extended(scan::kHome)},    {"kend", PcKey::Extended(scan::kEnd)},
    {"kpp", PcKey::Extended(scan::kPgUp)},      {"knp", PcKey::Extended(scan::kPgDn)},
    {"kich1", PcKey::Extended(scan::kIns)},     {"kdch1", PcKey::Extended(scan::kDel)},
    {"kcbt", PcKey::Extended(scan::kShiftTab)}, {"kent", PcKey::Char(kCharEnter)},
    {"kf1", Fn(1)},   {"kf2", Fn(2)},   {"kf3", Fn(3)},   {"kf4", Fn(4)},
    {"kf5", Fn(5)},   {"kf6", Fn(6)},   {"kf7", Fn(7)},   {"kf8", Fn(8)},
    {"kf9", Fn(9)},   {"kf10", Fn(10)}, {"kf11", Fn(11)}, {"kf12", Fn(12)},
    // ncurses' extended names for the Ctrl forms
    {"kLFT5", PcKey::Extended(scan::kCtrlLeft)}, {"kRIT5", PcKey::Extended(scan::kCtrlRight)},
    {"kHOM5", PcKey::Extended(scan::kCtrlHome)}, {"kEND5", PcKey::Extended(scan::kCtrlEnd)},
    {"kPRV5", PcKey::Extended(scan::kCtrlPgUp)}, {"kNXT5", PcKey::Extended(scan::kCtrlPgDn)},
};

// A string capability as bytes to send, its padding ("$<5>") left out: the
// program writes it itself instead of through tputs.
std::string StringCapability(const char* name) {
  const char* value = tigetstr(const_cast<char*>(name));
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  std::string bytes;
  for (const char* p = value; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* close = p + 2;
      while (*close != '\0' && *close != '>') ++close;
      if (*close == '>') {
        p = close;
        continue;
      }
    }
    bytes.push_back(*p);
  }
  return bytes;
}

}  // namespace

TerminfoCaps LoadTerminfo(const std::string& term, int fd) {
  TerminfoCaps caps;
  if (term.empty()) return caps;
  TERMINAL* const previous = cur_term;
  int status = 0;
  if (setupterm(term.c_str(), fd, &status) != OK || status != 1) {
    if (cur_term != previous) {
      TERMINAL* const failed = set_curterm(previous);
      if (failed != nullptr && failed != previous) del_curterm(failed);
    }
    return caps;
  }
  caps.found = true;
  const int colours = tigetnum(const_cast<char*>("colors"));
  // A type without the capability (vt100) has no colours at all.
  caps.colours = colours > 0 ? colours : 0;
  caps.enterFullScreen = StringCapability("smcup");
  caps.exitFullScreen = StringCapability("rmcup");
  caps.keypadOn = StringCapability("smkx");
  caps.keypadOff = StringCapability("rmkx");
  caps.cursorNormal = StringCapability("cnorm");
  caps.bellBytes = StringCapability("bel");
  caps.reportsMouse = !StringCapability("kmous").empty();
  for (const KeyCapability& cap : kKeyCapabilities) {
    std::string bytes = StringCapability(cap.name);
    if (!bytes.empty()) caps.keys.emplace_back(std::move(bytes), cap.key);
  }
  TERMINAL* const ours = set_curterm(previous);
  if (ours != nullptr && ours != previous) del_curterm(ours);
  return caps;
}

}  // namespace tvr
