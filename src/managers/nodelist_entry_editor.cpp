/*
 * Prompts for one nodelist entry in place on its list row: a pick box sets the type, then the
 * fields are asked from left to right. EditNodeEntry works on a copy that EditFields fills. The
 * prompts are chained with &&, so the first Esc ends the chain and the caller's entry stays
 * untouched.
 */
#include "managers/nodelist_entry_editor.h"

#include <optional>
#include <string>

#include "ui/choice_list.h"
#include "ui/item_table.h"
#include "ui/line_editor.h"
#include "ui/line_functions.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

constexpr int kRowX = 2;
constexpr int kNodeListTopic = 6401;

const ChoiceList kTypeBox{
    .box = {3, 4, 16, 7},
    .title = "ListType",
    .labelWidth = 10,
    .topic = kNodeListTopic,
    .choices = {{"NodeList", "", kNodeList}, {"PointList", "", kPointList}},
};

// Where the fields are edited, counted from the row's first column.
constexpr int kDomainOffset = 10;
constexpr int kDomainWidth = static_cast<int>(decltype(NodeListEntry::domain)::kCapacity);
// The fields must not overlap: zone 19 to 22, colon 23, net 24 to 28, files 30 to 75. RowLabel in
// the list manager pads to the same offsets.
constexpr int kZoneOffset = 19;
constexpr int kZoneWidth = 4;
constexpr int kColonOffset = 23;
constexpr int kNetOffset = 24;
constexpr int kNetWidth = 5;
constexpr int kFilesOffset = 30;
constexpr int kFilesWidth = 46;
constexpr int kMaxZone = 4095;
constexpr int kMaxNet = 0xFFFF;

void ShowInRow(int offset, int y, std::string_view text) {
  WriteCells(kRowX + offset, y, Attr(EditColor().fg, EditColor().bg), text);
}

// A zone of 1-4095, asked again until it is one; a zone not yet set shows empty.
bool EditZone(int y, std::uint16_t& zone) {
  std::int32_t number = zone == 0 ? -1 : zone;
  for (;;) {
    if (EditNumber(kRowX + kZoneOffset, y, kZoneWidth, number) == EditExit::kEsc) return false;
    if (number >= 1 && number <= kMaxZone) break;
    Beep();
  }
  zone = static_cast<std::uint16_t>(number);
  return true;
}

// The net; an empty field or a number out of range means no net.
bool EditNet(int y, std::uint16_t& net) {
  // The list draws the colon only for an entry that has a net, so it is put there before the
  // prompt.
  ShowInRow(kColonOffset, y, ":");
  std::int32_t number = net == 0 ? -1 : net;
  if (EditNumber(kRowX + kNetOffset, y, kNetWidth, number) == EditExit::kEsc) return false;
  if (number < 0 || number > kMaxNet) {
    net = 0;
    // Padded to five cells so that no digit of a refused number such as 70000 stays visible.
    ShowInRow(kNetOffset, y, "0    ");
  } else {
    net = static_cast<std::uint16_t>(number);
  }
  return true;
}

bool EditFiles(NodeListEntry& entry, int y) {
  return EditRequiredWords(kRowX + kFilesOffset, y, kFilesWidth, entry.files, true);
}

bool EditFields(NodeListEntry& entry, int y) {
  ShowInRow(0, y, entry.type == kNodeList ? "NodeList " : "PointList");
  // AppendEntries writes domain and net for both types. Values left from a former nodelist would
  // end up in the PointList line, where the reader expects the zone as second word.
  if (entry.type == kPointList) {
    entry.domain.clear();
    entry.net = 0;
    return EditZone(y, entry.zone) && EditFiles(entry, y);
  }
  // The domain is one word of the line.
  return EditRequiredWords(kRowX + kDomainOffset, y, kDomainWidth, entry.domain, false,
                           kWordSeparators) &&
         EditZone(y, entry.zone) && EditNet(y, entry.net) && EditFiles(entry, y);
}

}  // namespace

bool EditNodeEntry(int row, NodeListEntry& entry) {
  // The list manager works out the entry under the cursor from the current item, so it is put back
  // below after Esc as well.
  const int listItem = CurrentItem();
  const int y = row + 1;
  NodeListEntry edited = entry;
  const std::optional<std::int32_t> type =
      RunChoiceList(kTypeBox, entry.type == kPointList ? kPointList : kNodeList);
  bool done = false;
  if (type) {
    edited.type = static_cast<std::uint8_t>(*type);
    done = EditFields(edited, y);
  }
  SetTextColor(Colors().Black);
  SetTextBackground(Colors().LightGray);
  HideCursor();
  SetCurrentItem(listItem);
  if (done) entry = edited;
  return done;
}

}  // namespace tvr
