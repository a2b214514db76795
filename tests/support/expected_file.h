#pragma once
// What a save should write, worked out without the screen: the configuration
// text read into a record, the record edited as the keys should have edited
// it, and the record written. Scenario tests compare the saved file with it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "config/config_record.h"

namespace tvr::testing {

using RecordEdit = std::function<void(ConfigRecord&)>;

// What a save writes for the configuration text file after edit was applied
// to the record read from it.
std::string ExpectedFile(std::string_view file, const RecordEdit& edit);

// What a save writes for file with comments switched off (the Comments item).
std::string ExpectedCommandsOnly(std::string_view file);

// Two files are the same; otherwise the first line in which they differ.
::testing::AssertionResult SameFile(const std::string& saved, const std::string& expected);

}  // namespace tvr::testing
