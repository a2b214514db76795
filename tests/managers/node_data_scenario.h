#pragma once
// The enhanced node data manager driven through the whole program: line 1's
// configuration names ENH.NOD in the scratch directory, and the Managers menu
// opens the manager on it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "managers/node_data_file.h"
#include "node_data_fixtures.h"
#include "platform/file_replace.h"
#include "support/scenario_test.h"
#include "support/screen_text.h"

namespace tvr::testing {

using namespace colours;

inline constexpr const char* kNodeDataConfig = "NodedataFile ENH.NOD\r\n";
// Managers (the fifth menu), its third item.
inline constexpr const char* kOpenManager = "<Right><Right><Right><Right><Down><Down><Enter>";

inline constexpr std::uint8_t kEditColours = 0x1F;

inline constexpr int kValueX = 14;

class NodeDataScenario : public ScenarioTest {
 protected:
  void TearDown() override { SetReplaceSystemCalls(nullptr); }

  // ENH.NOD holds file; the manager is opened and keys typed in it.
  void Open(const std::string& file, const std::string& keys) {
    h_.WriteFile("ENH.NOD", file);
    Run(kNodeDataConfig, std::string(kOpenManager) + keys);
  }
  std::string Saved() const { return h_.ReadFile("ENH.NOD").value_or(""); }

  // What a save writes for file after edit was applied to the table read from it.
  static std::string SavedAfter(const std::string& file,
                                const std::function<void(NodeDataTable&)>& edit) {
    NodeDataTable table = Parsed(file);
    edit(table);
    CompactNodeData(table);
    return NodeDataFileText(table);
  }

  // " current/count " in the lower border.
  static std::string Position(const CellGrid& g) {
    std::string s = Text(g, 60, 21, 16);
    return s.substr(s.find_first_not_of('\xCD'));
  }
  // The value shown in a row of the form, without trailing blanks.
  static std::string Value(const CellGrid& g, int row) {
    return Trimmed(Text(g, kValueX, row, 64));
  }
};

}  // namespace tvr::testing
