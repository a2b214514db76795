#include "managers/node_data_form.h"

#include <optional>
#include <string>

#include "ui/item_table.h"
#include "ui/line_editor.h"
#include "ui/line_functions.h"
#include "ui/path_check.h"
#include "ui/screen.h"

namespace tvr {

namespace {

using E = NodeDataEntry;

constexpr int kLabelColumn = 3;
constexpr int kValueColumn = 14;
constexpr std::string_view kShownPassword = "********";

// The file's reader cuts every value at ";", and a value it takes as one word
// ends at a blank: such characters are refused where they would not read back.
constexpr std::string_view kNoComment = ";";
constexpr std::string_view kOneWord = " \xFF;";  // the word separators and ";"
static_assert(kOneWord.substr(0, kWordSeparators.size()) == kWordSeparators);

enum class RowKind {
  kAddresses,   // the NodeData addresses as one text
  kText,        // EditText
  kUpper,       // EditUpper
  kMasked,      // EditMasked, always shown as asterisks
  kCapability,  // the capability box
  kOutDir,      // the OutDir box and its path
  kFaxAttr,     // steps none, IMM, CRS, HLD
};

enum class RowCheck { kNone, kDirectory, kFileDirectory };

struct NodeFormRow {
  std::string_view label;
  RowKind kind;
  std::optional<NodeTextField> text;  // the text a row of text shows and edits
  int width = 0;                      // columns of the editor
  int capacity = 0;                   // characters the editor takes
  int cut = 0;                        // characters of the value shown (0: all)
  int pad = 0;                        // cells the shown value is padded to
  std::string_view refused = kNoComment;
  RowCheck check = RowCheck::kNone;
};

template <auto Member>
NodeTextField Text() {
  return TextFieldOf<Member>({});
}

const NodeFormRow kRows[kNodeFormRows] = {
    {"NodeData  ", RowKind::kAddresses, {}, 63, 230, 63, 64},
    {"Sysop     ", RowKind::kText, Text<&E::Sysop>(), 50, 50, 0, 61},
    {"System    ", RowKind::kText, Text<&E::System>(), 40, 40, 0, 41},
    {"Password  ", RowKind::kMasked, Text<&E::Password>(), 8, 8, 0, 8, kOneWord},
    {"Phone     ", RowKind::kText, Text<&E::Phone>(), 63, 220, 63, 63},
    {"Flags     ", RowKind::kText, Text<&E::Flags>(), 40, 40, 0, 41},
    {"Prefix    ", RowKind::kText, Text<&E::Prefix>(), 40, 40, 0, 41},
    {"Suffix    ", RowKind::kText, Text<&E::Suffix>(), 40, 40, 0, 41},
    {"MaxAKAs   ", RowKind::kText, Text<&E::MaxAKAs>(), 3, 3, 0, 3, kOneWord},
    {"ZoneMatch ", RowKind::kText, Text<&E::ZoneMatch>(), 40, 40, 0, 41},
    {"TaskKey   ", RowKind::kText, Text<&E::TaskKey>(), 16, 16, 0, 17, kOneWord},
    {"Capability", RowKind::kCapability, {}, 0, 0, 0, 21},
    {"OutDir    ", RowKind::kOutDir, Text<&E::OutDir>(), 0, 0, 0, 61},
    {"InDir     ", RowKind::kUpper, Text<&E::InDir>(), 60, 60, 0, 61, kNoComment,
     RowCheck::kDirectory},
    {"CostLog   ", RowKind::kUpper, Text<&E::CostLog>(), 50, 50, 0, 51, kNoComment,
     RowCheck::kFileDirectory},
    {"InfoID    ", RowKind::kText, Text<&E::InfoID>(), 40, 40, 0, 41},
    {"InfoSize  ", RowKind::kText, Text<&E::InfoSize>(), 10, 10, 0, 11, kOneWord},
    {"CCBSize   ", RowKind::kText, Text<&E::CCBSize>(), 10, 10, 0, 11, kOneWord},
    {"FaxFwdID  ", RowKind::kText, Text<&E::FaxFwdID>(), 50, 50, 0, 64},
    {"FaxFwdAttr", RowKind::kFaxAttr, {}, 0, 0, 0, 3},
};

std::string ShownAddresses(const NodeDataEntry& entry) {
  std::string shown;
  for (const NetAddress& address : entry.Addresses) {
    if (!address.empty()) shown += FormatAddress(address) + " ";
  }
  return shown;
}

std::string ShownCapabilities(const NodeDataEntry& entry) {
  std::string shown;
  for (const char letter : CapabilityText(entry)) {
    shown += letter;
    shown += ' ';
  }
  return shown;
}

std::string RowValue(const NodeFormRow& row, const NodeDataEntry& entry) {
  switch (row.kind) {
    case RowKind::kAddresses: return ShownAddresses(entry);
    case RowKind::kMasked: return std::string(kShownPassword);
    case RowKind::kCapability: return ShownCapabilities(entry);
    case RowKind::kFaxAttr: return std::string(kFaxAttributeNames[entry.FaxFwdAttr & 3]);
    default: return row.text->get(entry);
  }
}

// The addresses as typed so far: no ";" (the row's refused character), and
// no part above 65535, which would wrap round to another address.
bool AddressesFit(std::string_view text) {
  return text.find(';') == std::string_view::npos && AddressPartsFit(text);
}

// The line editor of the row's kind at the value; false after Esc.
bool EditRowText(const NodeFormRow& row, int y, std::string& text) {
  switch (row.kind) {
    case RowKind::kAddresses:
      return EditChecked(kValueColumn, y, row.width, row.capacity, text, AddressesFit) !=
             EditExit::kEsc;
    case RowKind::kUpper:
      return EditUpper(kValueColumn, y, row.width, row.capacity, text, row.refused) !=
             EditExit::kEsc;
    case RowKind::kMasked:
      return EditMasked(kValueColumn, y, row.width, row.capacity, text, row.refused) !=
             EditExit::kEsc;
    default:
      return EditText(kValueColumn, y, row.width, row.capacity, text, row.refused) !=
             EditExit::kEsc;
  }
}

void CheckRowPath(const NodeFormRow& row, std::string_view value) {
  switch (row.check) {
    case RowCheck::kDirectory: CheckDirectory(value); break;
    case RowCheck::kFileDirectory: CheckFileDirectory(value); break;
    case RowCheck::kNone: break;
  }
}

}  // namespace

void AddNodeItem(std::string_view label, int x, int y) {
  AddListItem(label, x, y, "", kScreenColumns, kScreenRows - 1, false, kNodeDataTopic);
}

std::string_view WithoutOuterBlanks(std::string_view text) {
  text = TrimLeft(text);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

void ShowNodeForm(const NodeDataEntry& entry) {
  for (int i = 0; i < kNodeFormRows; ++i) {
    AddNodeItem(kRows[i].label, kLabelColumn, i + 1);
  }
  for (int i = 0; i < kNodeFormRows; ++i) {
    const NodeFormRow& row = kRows[i];
    const std::string value = RowValue(row, entry);
    std::string shown = PadRight(row.cut > 0 ? Truncate(value, row.cut) : value, row.pad);
    ShowValue(kValueColumn, i + 1, static_cast<int>(shown.size()), shown);
  }
}

void EditNodeField(int number, NodeDataEntry& entry) {
  if (number < 1 || number > kNodeFormRows) return;
  const NodeFormRow& row = kRows[number - 1];
  const int y = number;
  switch (row.kind) {
    case RowKind::kAddresses: {
      std::string text = FormatAddressList(entry.Addresses);
      if (EditRowText(row, y, text)) ReadNodeAddresses(text, entry);
      return;
    }
    case RowKind::kCapability: EditCapabilities(entry); return;
    case RowKind::kOutDir: EditOutDir(kValueColumn, y, entry); return;
    case RowKind::kFaxAttr:
      entry.FaxFwdAttr = static_cast<std::uint8_t>((entry.FaxFwdAttr + 1) % 4);
      return;
    default: {
      std::string text = row.text->get(entry);
      if (!EditRowText(row, y, text)) return;
      row.text->set(entry, WithoutOuterBlanks(text));
      CheckRowPath(row, row.text->get(entry));
      return;
    }
  }
}

}  // namespace tvr
