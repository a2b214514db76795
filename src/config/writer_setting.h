#pragma once
// One row of the writer's settings tables and the walker that turns a table
// into lines. Each row says how one setting is written: its keyword text, how
// its value is found in the record, when it counts as set, the comment block
// before it and the sample lines written in its place when it is unset.
// Settings whose lines follow a rule of their own carry a small function.
#include <cstdint>
#include <span>
#include <string_view>

#include "config/config_record.h"
#include "config/writer_output.h"

namespace tvr {

enum class SettingKind {
  kSwitch,    // keyword alone when on, ";" and the keyword when off
  kText,      // keyword and text when not empty
  kNumber,    // keyword and number when it reaches the minimum
  kTextList,  // keyword and text for every used slot
  kChoice,    // the line of the value's choice, if it has one
  kSpecial,   // lines written by the row's own function
};

// One value of a kChoice setting and the active line it gives.
struct Choice {
  std::int32_t value;
  std::string_view line{};
};

struct Setting {
  SettingKind kind = SettingKind::kSpecial;
  // Keyword text as written, with the blanks that line the values up.
  std::string_view keyword{};
  bool (*flag)(const ConfigRecord&) = nullptr;
  std::string_view (*text)(const ConfigRecord&) = nullptr;
  std::int32_t (*number)(const ConfigRecord&) = nullptr;
  std::span<const Text70> (*list)(const ConfigRecord&) = nullptr;
  void (*special)(const ConfigRecord&, ConfigOutput&) = nullptr;
  std::span<const Choice> choices{};
  // A number is active from this value on.
  std::int32_t minimum = 1;
  // Written behind an active number.
  std::string_view suffix{};
  // The sample is ";", the keyword and the current number instead of samples.
  bool sampleShowsValue = false;
  // Comment block text lines ('\n' between lines); see ConfigOutput::Block.
  std::string_view block{};
  bool rawBlock = false;
  // With comments: lines after the block, before the setting's own lines.
  std::string_view lead{};
  // With comments, when unset: lines before the samples.
  std::string_view unsetNote{};
  // When unset, in both modes.
  std::string_view samples{};
  // With comments, when unset: lines after the samples.
  std::string_view moreSamples{};
  // With comments: lines after the active line only.
  std::string_view afterActive{};
  // With comments: lines after the setting's own lines, set or not.
  std::string_view after{};
};

// The comment lines that describe the batch file the mailer writes before it
// exits on an errorlevel: KIND is the three-letter kind (fax, voc, exm, bbs,
// trm). A macro so that the text stays a literal inside the tables.
#define TVR_SPAWN_BATCH_LINES(KIND)                                                   \
  "; Before Tovrin exits, it creates " KIND "bat<tasknr>.bat in its homedirectory.\n" \
  "; This batchfile calls spawn" KIND ".bat with the following parameters:\n"         \
  ";\n"                                                                               \
  "; spawn" KIND ".bat <tasknr>\n"                                                    \
  ";               <port>\n"                                                          \
  ";                <DTE-speed>\n"                                                    \
  ";                 <linespeed>\n"                                                   \
  ";                  <mins to next NoBBS-Event>\n"                                   \
  ";                   <connect add-ons>\n"                                           \
  ";                    <errorlevel>"

// Writes the rows in order.
void WriteSettings(std::span<const Setting> settings, const ConfigRecord& record,
                   ConfigOutput& out);

// Accessors for table rows: one instance per record member.
template <auto Member>
bool FlagOf(const ConfigRecord& record) {
  return record.*Member;
}
template <auto Member>
std::string_view TextOf(const ConfigRecord& record) {
  return record.*Member;
}
template <auto Member>
std::int32_t NumberOf(const ConfigRecord& record) {
  return record.*Member;
}
template <auto Member>
std::span<const Text70> ListOf(const ConfigRecord& record) {
  return record.*Member;
}

}  // namespace tvr
