#pragma once
// A fixture for tests that drive the whole program on the headless terminal
// with line 1's configuration file in the scratch home directory.
#include <gtest/gtest.h>

#include <string>

#include "support/program_harness.h"

namespace tvr::testing {

class ScenarioTest : public ::testing::Test {
 protected:
  ScenarioTest() { h_.SetEnv("TVR", h_.dir()); }

  // Writes config as TOVRIN1.CFG, then runs the program typing keys.
  void Run(const std::string& config, const std::string& keys) {
    h_.WriteFile("TOVRIN1.CFG", config);
    h_.Run({}, keys);
  }
  // The screen at the i-th "<snap>" of the last run.
  const CellGrid& Snap(std::size_t i = 0) { return h_.terminal().Snapshots().at(i); }
  // TOVRIN1.CFG as the last run left it ("" when there is none).
  std::string File() const { return h_.ReadFile("TOVRIN1.CFG").value_or(""); }

  ProgramHarness h_;
};

}  // namespace tvr::testing
