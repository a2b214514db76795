#pragma once
// The request configuration files on disk: reading one into a table, writing
// a table back, and the editor's save and compile steps over the two tables
// parked in their scratch files.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "managers/request_scratch.h"
#include "managers/request_table.h"
#include "ui/control_file.h"

namespace tvr {

inline constexpr std::string_view kCdRomFileName = "REQCDROM.CFG";
inline constexpr std::string_view kCdRomIndexName = "REQCDROM.RIX";
inline constexpr std::string_view kCompilerName = "TVRREQIX.EXE";

// Reads and parses the file (a missing one is created empty); notLoaded
// receives the number of entries that did not fit.
ControlFileRead ReadRequestFile(std::string_view dosName, RequestTable& table, int& notLoaded);

// Replaces the file with the table's text; false (the failure shown) when
// the file could not be replaced.
bool WriteRequestFile(std::string_view dosName, const RequestTable& table, bool withHeader);

// The save step: with a CD-ROM table that holds entries, the main table gets
// the ":MergeRIX" line of REQCDROM.RIX (once) and REQCDROM.CFG is written
// without the header; then the RequestCfg file is written with it. False when
// a file could not be written (the user stays in the editor).
bool SaveRequestFiles(RequestScratch& scratch, std::string_view requestCfg,
                      std::string_view homeDirectory);

// The configuration files of the indexes the table merges: for each
// ":MergeRIX" line, its index name with "CFG" in place of its last three
// characters. A line without such a name gives none.
std::vector<std::string> MergedConfigurations(const RequestTable& table);

// The compiler's command: TVRREQIX.EXE in the home directory, or the one
// along PATH when the home directory has none.
std::string CompilerCommand(std::string_view homeDirectory);

// The compile step: each merged configuration the user agrees to (askCompile),
// then the RequestCfg file, each run as its own compiler run with the file
// name as one argument.
void CompileRequestFiles(RequestScratch& scratch, std::string_view requestCfg,
                         std::string_view homeDirectory,
                         const std::function<bool(const std::string&)>& askCompile);

}  // namespace tvr
