#pragma once
// The request editor driven through the whole program: the scratch home
// directory is drive C and the home directory (TVR), REQUEST.CFG in it is
// the RequestCfg file, and the program starts on the Managers menu.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/scenario_test.h"
#include "support/screen_text.h"

namespace tvr::testing {

inline std::string CrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

inline const std::string kRequestRule = ";" + std::string(75, '=');

// The comment block the RequestCfg file starts with.
inline const std::string kRequestHeader = CrLf({
    kRequestRule,
    "; Request-Configfile for Tovrin",
    kRequestRule,
    ";",
    "; Sessiontyp definitions has to begin with \":\"",
    "; Magics has to begin with \"@\" and must stay before normal pathdefinitions.",
    "; Passwords are the last entry in a line. See examples.",
    "; (passwords are caseinseinsitive. Max 8 chars)",
    "; Trash-Filenames has to begin with '#' and must stay before all other",
    "; definitions. (No wildcards allowed for fast access!)",
    ";",
    "; If no part of a filename is given at the end of pathentries, *.* is used.",
    ";",
    kRequestRule,
});

inline const std::string kRequestTrailer = CrLf({kRequestRule, ";EOF", kRequestRule});

// The screen shows text at (x, y); otherwise what stands there.
inline ::testing::AssertionResult Shows(const CellGrid& g, int x, int y, std::string_view text) {
  const std::string shown = Text(g, x, y, static_cast<int>(text.size()));
  if (shown == text) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << x << "," << y << ") shows \"" << shown << "\"";
}

// Keys from the Managers menu into the editor, and from the menu to the end.
inline constexpr const char* kOpenRequests = "<Down><Down><Down><Enter>";
inline constexpr const char* kQuitFromManagers = "<Esc><Esc>";
// From the file choice into the entry list of a type (1 trash ... 4 unknown).
inline std::string IntoType(int type, bool cdRom = false) {
  return std::string(cdRom ? "<Down>" : "") + "<Enter>" + Repeat("<Down>", type - 1) + "<Enter>";
}

class RequestScenario : public ScenarioTest {
 protected:
  RequestScenario() {
    h_.SetEnv("TVRDRIVES", "C=" + h_.dir());
    h_.SetEnv("TVR", "C:\\");
  }

  // Runs the program on the Managers menu, opens the request editor, types
  // keys, and quits from the Managers menu.
  void RunEditor(const std::string& keys, const std::string& tail = kQuitFromManagers) {
    h_.WriteFile("TOVRIN1.CFG", "RequestCfg C:\\REQUEST.CFG\r\n");
    h_.Run({"1", "/EVT"}, std::string(kOpenRequests) + keys + tail);
  }

  std::string Request() const { return h_.ReadFile("REQUEST.CFG").value_or("<missing>"); }
  std::string CdRom() const { return h_.ReadFile("REQCDROM.CFG").value_or("<missing>"); }
  bool ScratchLeft() const { return h_.Exists("TVRSET.RQ~") || h_.Exists("TVRSET.RC~"); }
};

}  // namespace tvr::testing
