/*
 * Carries the request tables between their configuration files, the scratch files and the index
 * compiler. Reading fills a table straight from disk, while saving and compiling both start from
 * the tables parked in RequestScratch, so edits that were not parked are not saved. Saving parks
 * the main table again after adding a merge line, and compiling reads that copy to learn which
 * other configurations to offer.
 */
#include "managers/request_files.h"

#include <algorithm>

#include "platform/dos_path.h"
#include "platform/process.h"
#include "tools/run_program.h"
#include "ui/line_functions.h"

namespace tvr {

namespace {

constexpr std::string_view kMergeKeyword = ":MERGERIX";
constexpr std::string_view kMergeLine = ":MergeRIX ";
constexpr std::size_t kIndexExtension = 3;  // "RIX", replaced by "CFG"

bool MergesCdRomIndex(const RequestEntry& entry, std::string_view homeDirectory) {
  const std::string path = UpperCase(entry.Path);
  const std::string index = UpperCase(std::string(homeDirectory) + std::string(kCdRomIndexName));
  return path.starts_with(kMergeKeyword) && path.find(index) != std::string::npos;
}

// Adds the line that merges REQCDROM.RIX unless the table has it; nothing
// when the table is full.
void AddCdRomMerge(RequestTable& table, std::string_view homeDirectory) {
  // The whole table is searched before a slot is taken, so repeated saves do not pile up merge
  // lines.
  if (std::any_of(table.entries.begin(), table.entries.end(),
                  [&](const RequestEntry& e) { return MergesCdRomIndex(e, homeDirectory); })) {
    return;
  }
  for (RequestEntry& e : table.entries) {
    if (e.used()) continue;
    e.Type = kUnknownType;
    e.Path = std::string(kMergeLine) + std::string(homeDirectory) + std::string(kCdRomIndexName);
    e.Indexed = true;
    return;
  }
}

}  // namespace

ControlFileRead ReadRequestFile(std::string_view dosName, RequestTable& table, int& notLoaded) {
  // Cleared before the read, so a result other than kRead leaves an empty table and a zero count.
  ClearRequestTable(table);
  notLoaded = 0;
  std::string bytes;
  const ControlFileRead read = ReadControlFile(dosName, bytes);
  if (read == ControlFileRead::kRead) notLoaded = ParseRequestFile(bytes, table);
  return read;
}

bool WriteRequestFile(std::string_view dosName, const RequestTable& table, bool withHeader) {
  return SaveControlFile(dosName, RequestFileText(table, withHeader));
}

bool SaveRequestFiles(RequestScratch& scratch, std::string_view requestCfg,
                      std::string_view homeDirectory) {
  RequestTable cdRom;
  RequestTable main;
  // Both tables are fetched before anything is written, so a scratch error leaves the
  // configuration files untouched.
  if (!scratch.Fetch(RequestFile::kCdRom, cdRom) || !scratch.Fetch(RequestFile::kMain, main)) {
    return false;
  }
  if (UsedRequestEntries(cdRom) > 0) {
    AddCdRomMerge(main, homeDirectory);
    // CompileRequestFiles takes its merge lines from the scratch copy, not from this local table.
    if (!scratch.Park(RequestFile::kMain, main)) return false;
    const std::string cdRomFile = std::string(homeDirectory) + std::string(kCdRomFileName);
    if (!WriteRequestFile(cdRomFile, cdRom, false)) return false;
  }
  return WriteRequestFile(requestCfg, main, true);
}

std::vector<std::string> MergedConfigurations(const RequestTable& table) {
  std::vector<std::string> names;
  for (const RequestEntry& e : table.entries) {
    if (UpperCase(e.Path).find(kMergeKeyword) == std::string::npos) continue;
    const std::string index = WordAt(e.Path, 2);
    // ":MergeRIX C:\T\REQCDROM.RIX" gives "C:\T\REQCDROM.CFG". The length test also keeps the
    // unsigned subtraction below from wrapping round.
    if (index.size() <= kIndexExtension) continue;
    names.push_back(index.substr(0, index.size() - kIndexExtension) + "CFG");
  }
  return names;
}

std::string CompilerCommand(std::string_view homeDirectory) {
  const std::string inHome = std::string(homeDirectory) + std::string(kCompilerName);
  // With no compiler in either place the home path is returned, so the result is never empty.
  if (DosFileExists(inHome) || !FindOnPath(kCompilerName)) return inHome;
  return std::string(kCompilerName);
}

void CompileRequestFiles(RequestScratch& scratch, std::string_view requestCfg,
                         std::string_view homeDirectory,
                         const std::function<bool(const std::string&)>& askCompile) {
  RequestTable table;
  if (!scratch.Fetch(RequestFile::kMain, table)) return;
  const std::string compiler = CompilerCommand(homeDirectory);
  // Merged configurations run before the main file; declining one skips only that run.
  for (const std::string& name : MergedConfigurations(table)) {
    if (askCompile(name)) RunProgramFile(compiler, {name});
  }
  RunProgramFile(compiler, {std::string(requestCfg)});
}

}  // namespace tvr
