/*
 * Asks for the parts of one route in turn, showing the answers in the route's row as it goes. The
 * kind comes first and decides the rest: a comment goes to EditComment for its text, the other
 * kinds go to EditNodes for flavour, to-node and for-nodes. Both work on a copy that
 * EditRouteEntry stores only after the last prompt was answered.
 */
#include "forms/routing_entry_editor.h"

#include <optional>
#include <string>

#include "ui/choice_list.h"
#include "ui/line_editor.h"
#include "ui/line_functions.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {

namespace {

// The same column as the rows of the route list, so the fields are edited exactly where the list
// shows them.
constexpr int kRowX = 2;
constexpr int kRouteTopic = 6657;

const ChoiceList kKindBox{
    .box = {3, 4, 14, 8},
    .title = "Route",
    .labelWidth = 7,
    .topic = kRouteTopic,
    .choices = {{"Mail", "", kMailRoute},
                {"Files", "", kFileRoute},
                {"Comment", "", kRouteComment}},
};

const ChoiceList kFlavourBox{
    .box = {6, 4, 17, 10},
    .title = "Flavour",
    .labelWidth = 8,
    .topic = kRouteTopic,
    .choices = {{"Hold", "", kHold},
                {"Normal", "", kNormal},
                {"Direct", "", kDirect},
                {"Crash", "", kCrash},
                {"Immidiat", "", kImmediate}},
};

// What the row shows in front of the flavour for each kind.
constexpr std::string_view kKindMarks[] = {"     ", "FILES", ";;   "};

// Where the fields are edited, counted from the row's first column.
constexpr int kFlavourOffset = 6;
constexpr int kFlavourShown = 8;
constexpr int kToNodeOffset = 14;
constexpr int kToNodeWidth = 18;
// Both layouts end with the 76 columns of a list row: 33 + 43 for the nodes and 6 + 70 for a
// comment. The to-node ends at 14 + 18 = 32, which leaves one blank before this field.
constexpr int kForNodesOffset = 33;
constexpr int kForNodesWidth = 43;
constexpr int kCommentOffset = 6;
constexpr int kCommentWidth = 70;

void ShowInRow(int x, int y, std::string_view text) {
  WriteCells(x, y, Attr(EditColor().fg, EditColor().bg), text);
}

bool EditNodes(RouteEntry& entry, int y) {
  // A free entry brings flavour 0 and a former comment 9, and neither is among the choices 1 to 5.
  const std::optional<std::int32_t> flavour = RunChoiceList(kFlavourBox, entry.flavour);
  if (!flavour) return false;
  entry.flavour = static_cast<std::int16_t>(*flavour);
  ShowInRow(kRowX + kFlavourOffset, y, PadRight(FlavourKeyword(entry.flavour), kFlavourShown));
  // The reader splits both at blanks; the to-node is one word.
  return EditRequiredWords(kRowX + kToNodeOffset, y, kToNodeWidth, entry.toNode, false,
                           kWordSeparators) &&
         EditRequiredWords(kRowX + kForNodesOffset, y, kForNodesWidth, entry.forNodes);
}

bool EditComment(RouteEntry& entry, int y) {
  std::string text = entry.forNodes.str();
  // The text may be longer than the 70 columns it is edited in: the limit is the field's own
  // capacity of 221.
  const int capacity = static_cast<int>(decltype(entry.forNodes)::kCapacity);
  if (EditText(kRowX + kCommentOffset, y, kCommentWidth, capacity, text) == EditExit::kEsc) {
    return false;
  }
  // The reader drops the blanks in front of a comment.
  entry.forNodes = TrimLeft(text);
  return true;
}

}  // namespace

bool EditRouteEntry(RouteEntry& entry, int y) {
  // The copy keeps the old texts, so when a comment is turned into a route its text is offered as
  // the for-nodes.
  RouteEntry edited = entry;
  const std::optional<std::int32_t> kind =
      RunChoiceList(kKindBox, entry.Used() ? entry.kind : std::int16_t{kMailRoute});
  bool done = false;
  if (kind) {
    edited.kind = static_cast<std::int16_t>(*kind);
    // The kind is used as an index here, so the values 0 to 2 must match the order of kKindMarks.
    ShowInRow(kRowX, y, kKindMarks[edited.kind]);
    if (edited.kind == kRouteComment) {
      // Flavour 9 is what makes a comment count as used; with 0 it would be a free entry and would
      // not be saved.
      edited.flavour = kCommentFlavour;
      edited.toNode.clear();
      done = EditComment(edited, y);
    } else {
      done = EditNodes(edited, y);
    }
  }
  HideCursor();
  if (done) entry = edited;
  return done;
}

}  // namespace tvr
