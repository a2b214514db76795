// The two rows of the node form that open a box: the capability switches and
// the choice of outbound kind before its path is edited.
#include <array>
#include <string>

#include "managers/node_data_form.h"
#include "ui/choice_list.h"
#include "ui/item_table.h"
#include "ui/line_editor.h"
#include "ui/line_functions.h"
#include "ui/palette.h"
#include "ui/path_check.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr std::array<std::string_view, kCapabilities> kCapabilityLabels = {
    "Don't use YooHoo        ", "Don't use EMSI          ", "Don't use FTS-1         ",
    "Don't use Hydra         ", "Don't use RH1           ", "Don't use DirectZedZap  ",
    "Don't use ZedZap        ", "Honor Rejected OutCalls.", "Use AkaMatching         ",
    "SyncHydraSessions.      ",
};
constexpr Rect kCapabilityBox{23, 7, 53, 18};
constexpr int kCapabilityLabelColumn = 25;
constexpr int kCapabilityMarkColumn = 50;
constexpr std::uint8_t kMarkOn = 254;

// The outbound kinds of the OutDir box, by item: the prefix each stores.
constexpr std::array<std::string_view, 4> kOutDirPrefixes = {"N=", "N=!", "H=", "H=!"};
const ChoiceList kOutDirBox{
    .box = {23, 7, 47, 12},
    .title = "OutDir",
    .labelWidth = 21,
    .topic = kNodeDataTopic,
    .choices = {{"Normal               ", "", 1},
                {"Normal (no infomail) ", "", 2},
                {"Hold                 ", "", 3},
                {"Hold   (no infomail) ", "", 4}},
};
constexpr int kOutDirPathLength = 60;

// Where the prefix of an OutDir item ends: after "N=" or "H=" (either case)
// and an optional "!"; 0 for an item without one.
std::size_t OutDirPrefixLength(std::string_view item) {
  if (item.size() < 2 || item[1] != '=') return 0;
  const char kind = static_cast<char>(item[0] & ~0x20);
  if (kind != 'N' && kind != 'H') return 0;
  return item.size() > 2 && item[2] == '!' ? 3 : 2;
}

// The item of the box an OutDir value stands for.
int OutDirItem(std::string_view value) {
  const std::size_t prefix = OutDirPrefixLength(value);
  if (prefix == 0) return 1;
  const int hold = (value[0] & ~0x20) == 'H' ? 2 : 0;
  return 1 + hold + (prefix == 3 ? 1 : 0);
}

void ShowCapabilityMarks(const NodeDataEntry& entry) {
  const Palette& c = Colors();
  for (std::size_t i = 0; i < kCapabilities; ++i) {
    const char mark = entry.Capability[i] ? static_cast<char>(kMarkOn) : ' ';
    WriteAt(kCapabilityMarkColumn, kCapabilityBox.y1 + 1 + static_cast<int>(i),
            std::string(1, mark), c.Black, c.LightGray);
  }
}

}  // namespace

std::vector<std::string> OutDirPaths(std::string_view value) {
  std::vector<std::string> paths;
  for (int k = 1;; ++k) {
    const std::string item = WordAt(value, k);
    if (item.empty()) break;
    std::string path = item.substr(OutDirPrefixLength(item));
    if (!path.empty()) paths.push_back(std::move(path));
  }
  return paths;
}

void EditCapabilities(NodeDataEntry& entry) {
  const int callerItem = CurrentItem();
  OpenTitledBox(kCapabilityBox.x1, kCapabilityBox.y1, kCapabilityBox.x2, kCapabilityBox.y2,
                kBoxAttr, kTitleAttr, "Capability");
  SetCurrentItem(1);
  for (;;) {
    for (std::size_t i = 0; i < kCapabilities; ++i) {
      AddNodeItem(kCapabilityLabels[i], kCapabilityLabelColumn,
                  kCapabilityBox.y1 + 1 + static_cast<int>(i));
    }
    ShowItems();
    ShowCapabilityMarks(entry);
    const int result = MenuSelect();
    ClearItems();
    if (result == result::kEsc) break;
    if (result >= 1 && result <= static_cast<int>(kCapabilities)) {
      entry.Capability[static_cast<std::size_t>(result - 1)] =
          !entry.Capability[static_cast<std::size_t>(result - 1)];
    }
  }
  CloseWindow(true);
  SetCurrentItem(callerItem);
}

void EditOutDir(int x, int y, NodeDataEntry& entry) {
  const std::string value = entry.OutDir.str();
  const std::optional<std::int32_t> chosen = RunChoiceList(kOutDirBox, OutDirItem(value));
  if (!chosen) return;
  std::string path = value.substr(OutDirPrefixLength(value));
  if (EditUpper(x, y, kOutDirPathLength, kOutDirPathLength, path, ";") == EditExit::kEsc) return;
  const std::string_view trimmed = WithoutOuterBlanks(path);
  if (trimmed.empty()) {
    entry.OutDir = "";
    return;
  }
  entry.OutDir = std::string(kOutDirPrefixes[static_cast<std::size_t>(*chosen - 1)]) +
                 std::string(trimmed);
  // Every item names a directory of its own; the whole value is none.
  for (const std::string& dir : OutDirPaths(entry.OutDir)) CheckDirectory(dir);
}

}  // namespace tvr
