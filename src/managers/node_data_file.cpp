/*
 * Turns the lines of a node data file into table entries, and the table back into text. Reading
 * depends on line order: one reader object remembers the entry opened by the latest NodeData line
 * and puts the keyword lines that follow into it. Both directions walk the same two lists of text
 * fields, so a keyword added there is read and written alike, while Capability and FaxFwdAttr have
 * their own code on each side. Unknown lines, comments among them, are skipped and so do not
 * survive a save.
 */
#include "managers/node_data_file.h"

#include <string>

#include "ui/control_file.h"
#include "ui/line_functions.h"
#include "ui/line_source.h"

namespace tvr {

namespace {

constexpr std::string_view kNodeDataKeyword = "NodeData";
constexpr std::string_view kCapabilityKeyword = "Capability";
constexpr std::string_view kFaxFwdAttrKeyword = "FaxFwdAttr";
constexpr std::string_view kDisabledMark = ";;";
constexpr std::string_view kLineEnd = "\r\n";
// The longest keywords, Capability and FaxFwdAttr, have 10 letters, so 11 still leaves a blank
// before the value.
constexpr int kKeywordWidth = 11;  // keywords of entry lines are padded to this
const std::string kRule = ";" + std::string(75, '=');

// Only the second argument is folded here; the first must already be in upper case.
bool SameKeyword(std::string_view upper, std::string_view keyword) {
  return upper == UpperCase(keyword);
}

const NodeTextField* FindTextField(std::string_view upper) {
  for (const auto fields : {TextFieldsBeforeCapability(), TextFieldsAfterCapability()}) {
    for (const NodeTextField& field : fields) {
      if (SameKeyword(upper, field.keyword)) return &field;
    }
  }
  return nullptr;
}

// Letters are found anywhere in the value, in any order: "zy" turns on entries 6 and 0. Nothing is
// turned off, so a second Capability line adds to the first.
void ReadCapabilities(std::string_view value, NodeDataEntry& entry) {
  const std::string upper = UpperCase(value);
  for (std::size_t i = 0; i < kCapabilities; ++i) {
    if (upper.find(kCapabilityLetters[i]) != std::string::npos) entry.Capability[i] = true;
  }
}

void ReadFaxAttribute(std::string_view value, NodeDataEntry& entry) {
  const std::string code = UpperCase(value.substr(0, 3));
  // Starts above kFaxNone, whose name is empty. A code that matches no name leaves the attribute
  // as it was.
  for (std::uint8_t i = kFaxImmediate; i <= kFaxHold; ++i) {
    if (code == kFaxAttributeNames[i]) entry.FaxFwdAttr = i;
  }
}

// Reads line by line; n is the entry the keyword lines go to (0 before the
// first NodeData line, and while an entry is being left out).
class NodeDataReader {
 public:
  explicit NodeDataReader(NodeDataTable& table) : table_(table) {}

  void Line(std::string_view line) {
    line = TrimLeft(line);
    std::string keyword = UpperCase(LineKeyword(line));
    // The mark is dropped from every keyword, but only the one on a NodeData line decides whether
    // the entry is active.
    const bool disabled = keyword.starts_with(kDisabledMark);
    if (disabled) keyword.erase(0, kDisabledMark.size());
    if (keyword.empty()) return;
    const std::string_view value = LineValue(line);
    if (SameKeyword(keyword, kNodeDataKeyword)) {
      StartEntry(value, disabled);
      return;
    }
    // Entry numbers start at 1, so table_[0] would reach outside the array.
    if (current_ == 0) return;
    NodeDataEntry& entry = table_[current_];
    if (const NodeTextField* field = FindTextField(keyword)) {
      field->set(entry, value);
    } else if (SameKeyword(keyword, kCapabilityKeyword)) {
      ReadCapabilities(value, entry);
    } else if (SameKeyword(keyword, kFaxFwdAttrKeyword)) {
      ReadFaxAttribute(value, entry);
    }
  }

  const NodeDataReadReport& report() const { return report_; }

 private:
  void StartEntry(std::string_view value, bool disabled) {
    // An entry without any address is never kept, so the next one may have
    // its place; that way the first 120 real entries are the ones loaded.
    if (current_ > 0 && !table_[current_].HasAddress()) {
      // current_ and used_ stay as they are; clearing removes what the keyword lines of the
      // dropped entry had set.
      ClearNodeEntry(table_, current_);
    } else if (used_ < kNodeDataEntries) {
      current_ = ++used_;
    } else {
      ++report_.entriesNotLoaded;
      // With 120 entries used, the 121st NodeData line ends here, and 0 keeps its keyword lines
      // from landing in entry 120.
      current_ = 0;
      return;
    }
    NodeDataEntry& entry = table_[current_];
    if (ReadNodeAddresses(value, entry)) ++report_.linesWithTooManyAddresses;
    // Active is only ever switched off here; its true comes from the cleared entry.
    if (disabled) entry.Active = false;
  }

  NodeDataTable& table_;
  int current_ = 0;
  int used_ = 0;
  NodeDataReadReport report_;
};

// One line of an entry: its prefix (a blank, or ";;" when the entry is
// disabled), the keyword padded, the value.
void WriteEntryLine(std::string& out, std::string_view prefix, std::string_view keyword,
                    std::string_view value) {
  out += prefix;
  out += PadRight(keyword, kKeywordWidth);
  out += value;
  out += kLineEnd;
}

void WriteTextFields(std::string& out, std::string_view prefix, const NodeDataEntry& entry,
                     std::span<const NodeTextField> fields) {
  for (const NodeTextField& field : fields) {
    const std::string& value = field.get(entry);
    if (!value.empty()) WriteEntryLine(out, prefix, field.keyword, value);
  }
}

void WriteEntry(std::string& out, const NodeDataEntry& entry) {
  const std::string_view prefix = entry.Active ? " " : kDisabledMark;
  // The NodeData line of an active entry starts in the first column, without the blank its other
  // lines get.
  if (!entry.Active) out += kDisabledMark;
  out += PadRight(kNodeDataKeyword, kKeywordWidth);
  out += FormatAddressList(entry.Addresses);
  out += kLineEnd;
  WriteTextFields(out, prefix, entry, TextFieldsBeforeCapability());
  if (const std::string letters = CapabilityText(entry); !letters.empty()) {
    WriteEntryLine(out, prefix, kCapabilityKeyword, letters);
  }
  WriteTextFields(out, prefix, entry, TextFieldsAfterCapability());
  // The range check also guards the index into the names; kFaxNone writes no line.
  if (entry.FaxFwdAttr >= kFaxImmediate && entry.FaxFwdAttr <= kFaxHold) {
    WriteEntryLine(out, prefix, kFaxFwdAttrKeyword, kFaxAttributeNames[entry.FaxFwdAttr]);
  }
  out += ";";
  out += kLineEnd;
  out += ";";
  out += kLineEnd;
}

}  // namespace

NodeDataReadReport ParseNodeDataFile(std::string_view bytes, NodeDataTable& table) {
  NodeDataReader reader(table);
  LineSource source(bytes);
  std::string line;
  while (source.ReadLine(line)) reader.Line(line);
  return reader.report();
}

bool ReadNodeDataFile(std::string_view fileName, NodeDataTable& table, NodeDataReadReport& report) {
  // Reset first, so a failed read leaves no counts from an earlier file.
  report = {};
  if (fileName.empty()) return false;
  std::string bytes;
  if (ReadControlFile(fileName, bytes) == ControlFileRead::kFailed) return false;
  report = ParseNodeDataFile(bytes, table);
  return true;
}

std::string NodeDataFileText(const NodeDataTable& table) {
  std::string out;
  for (const std::string_view line : NodeDataHeader()) {
    out += line;
    out += kLineEnd;
  }
  for (const NodeDataEntry& entry : table.entries) {
    // HasAddress looks at all 14 places, so an entry whose first place is empty is still written
    // if a later one is filled.
    if (entry.HasAddress()) WriteEntry(out, entry);
  }
  for (const std::string_view line : {std::string_view(kRule), std::string_view(";EOF"),
                                      std::string_view(kRule)}) {
    out += line;
    out += kLineEnd;
  }
  return out;
}

bool WriteNodeDataFile(std::string_view fileName, const NodeDataTable& table) {
  return SaveControlFile(fileName, NodeDataFileText(table));
}

}  // namespace tvr
