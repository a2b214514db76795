#include "config/config_check.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "config/config_reader.h"
#include "config/config_writer.h"

namespace tvr {
namespace {

// A setting, and for a keyword that addresses several, which one.
using SettingKey = std::pair<std::string, int>;

constexpr std::string_view kDropped = "; a save drops this line";

// A line that put a value into the record.
struct TakenLine {
  long lineNumber = 0;
  std::string keyword;
  SettingKey setting;
  Repetition repetition = Repetition::kLastWins;
  std::string change;  // what the reader changed, if anything
};

class CheckObserver : public ReadObserver {
 public:
  void OnLine(const LineReport& report) override {
    if (report.lineCut) {
      Add(report.lineNumber, kLineRank, "the line is longer than " +
                                            std::to_string(LineSource::kMaxLineLength) +
                                            " characters; a save drops the rest");
    }
    switch (report.outcome) {
      case LineOutcome::kNoKeyword:
        return;
      case LineOutcome::kTaken:
      case LineOutcome::kChanged:
        Take(report);
        return;
      case LineOutcome::kUnknownKeyword:
      case LineOutcome::kUnplaceable:
      case LineOutcome::kIgnored:
      case LineOutcome::kListFull:
        Add(report.lineNumber, kValueRank, report.keyword + ": " + report.note + std::string(kDropped));
        return;
    }
  }

  // True for a line whose value the record holds at the end: the last one
  // of a setting that a later line replaces, every one of a setting that
  // adds up.
  bool Holds(const TakenLine& line) const {
    return line.repetition == Repetition::kAddsUp ||
           lastOf_.at(line.setting) == &line - taken_.data();
  }

  const std::vector<TakenLine>& taken() const { return taken_; }

  // Findings of one line in this order.
  static constexpr int kLineRank = 0;
  static constexpr int kValueRank = 1;
  static constexpr int kRepeatRank = 2;

  void Add(long lineNumber, int rank, std::string message) {
    findings_.push_back({lineNumber, rank, std::move(message)});
  }

  std::vector<CheckFinding> Findings() {
    std::stable_sort(findings_.begin(), findings_.end(), [](const Ranked& a, const Ranked& b) {
      return std::pair(a.lineNumber, a.rank) < std::pair(b.lineNumber, b.rank);
    });
    std::vector<CheckFinding> result;
    for (Ranked& finding : findings_) {
      result.push_back({finding.lineNumber, std::move(finding.message)});
    }
    return result;
  }

 private:
  void Take(const LineReport& report) {
    TakenLine line{report.lineNumber, report.keyword, {std::string(report.setting), report.part},
                   report.repetition,
                   report.outcome == LineOutcome::kChanged ? report.note : std::string()};
    if (line.repetition == Repetition::kLastWins) {
      if (const auto earlier = lastOf_.find(line.setting); earlier != lastOf_.end()) {
        Add(line.lineNumber, kRepeatRank,
            line.keyword + ": given again after line " +
                std::to_string(taken_[earlier->second].lineNumber) +
                "; a save keeps only this one");
      }
    }
    lastOf_[line.setting] = static_cast<std::ptrdiff_t>(taken_.size());
    taken_.push_back(std::move(line));
  }

  struct Ranked {
    long lineNumber;
    int rank;
    std::string message;
  };
  std::vector<Ranked> findings_;
  std::vector<TakenLine> taken_;
  std::map<SettingKey, std::ptrdiff_t> lastOf_;  // index into taken_
};

// The settings that the lines of a written file put into a record.
class WrittenSettings : public ReadObserver {
 public:
  void OnLine(const LineReport& report) override {
    if (report.outcome == LineOutcome::kTaken || report.outcome == LineOutcome::kChanged) {
      settings.emplace(std::string(report.setting), report.part);
    }
  }
  std::set<SettingKey> settings;
};

}  // namespace

bool CheckConfiguration(ConfigRecord& record, LineSource& source,
                        std::vector<CheckFinding>& findings) {
  CheckObserver observer;
  const bool ok = ReadConfiguration(record, source, {}, &observer);

  // What a save writes, read back through the same reader. The record holds
  // what the lines gave (the reader's own changes are told line by line),
  // and the writer writes an active line for each setting it holds unless
  // its rules leave the value out (a number below the least it writes, an
  // empty text, a choice it has no line for); so a setting that a line gives
  // but that no line of the written file sets is written as unset. The
  // writer's rules stay in the writer: nothing here knows a threshold.
  std::string written;
  WriteConfiguration(record, written);
  ConfigRecord readBack;
  InitConfigRecord(readBack);
  LineSource writtenSource(written);
  WrittenSettings writtenSettings;
  ReadConfiguration(readBack, writtenSource, {}, &writtenSettings);

  for (const TakenLine& line : observer.taken()) {
    const bool unset = observer.Holds(line) && !writtenSettings.settings.contains(line.setting);
    if (line.change.empty() && !unset) continue;
    std::string message = line.keyword + ": " + line.change;
    if (unset) {
      message += line.change.empty() ? "a save writes this setting as unset"
                                     : "; a save writes this setting as unset";
    }
    observer.Add(line.lineNumber, CheckObserver::kValueRank, std::move(message));
  }
  findings = observer.Findings();
  return ok;
}

}  // namespace tvr
