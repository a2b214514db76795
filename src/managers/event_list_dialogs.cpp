// The lists of an event: the ToDo polls with their flavour, node and bytes
// prompts, the semaphores, and the Deny and Except nodes. Each is a box of
// fifteen entries edited where they stand.
#include <array>

#include "managers/event_dialogs.h"
#include "ui/choice_list.h"
#include "ui/item_table.h"
#include "ui/line_editor.h"
#include "ui/palette.h"

namespace tvr {

namespace {

// These carry on the numbering of the event form, whose items 11 to 14 open these lists with
// topics 5132 to 5135.
constexpr int kPollsTopic = 5132;
constexpr int kSemaphoresTopic = 5133;
constexpr int kDenyTopic = 5134;
constexpr int kExceptTopic = 5135;

constexpr int kPollShown = 59;
// The longest poll just fits its 58 characters: flavour 1, node 23, comma, bytes 9, comma, node
// 23. A longer prompt would need a longer entry in Event.
constexpr int kNodeLength = 23;
constexpr int kBytesLength = 9;
constexpr int kSemaphoreName = 12;
constexpr char kSemaphoreMark = '*';

// --- a poll entry ------------------------------------------------------------------

// The parts of a poll entry: its flavour letter, the node, the bytes that
// must be waiting, and the node they must be waiting for.
struct PollParts {
  std::string node;
  std::string bytes;
  std::string forNode;
};

// The first character is dropped whatever it is and the rest is cut at its commas:
// "P2:1/2,500,2:1/3" gives node "2:1/2", bytes "500" and forNode "2:1/3". Missing parts stay
// empty, and text after a third comma is lost.
PollParts SplitPoll(std::string_view entry) {
  PollParts parts;
  std::string_view rest = entry.empty() ? entry : entry.substr(1);
  std::string* const fields[] = {&parts.node, &parts.bytes, &parts.forNode};
  for (std::string* field : fields) {
    const std::size_t comma = rest.find(',');
    *field = std::string(rest.substr(0, comma));
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return parts;
}

// Parts are known by their place, so each is written only when the one before it is there: without
// bytes, forNode is dropped, and without a node the entry is empty.
std::string JoinPoll(char flavour, const PollParts& parts) {
  if (parts.node.empty()) return {};
  std::string entry = std::string(1, flavour) + parts.node;
  if (!parts.bytes.empty()) {
    entry += "," + parts.bytes;
    if (!parts.forNode.empty()) entry += "," + parts.forNode;
  }
  return entry;
}

constexpr char kNoPoll = '\0';
constexpr std::string_view kFlavours = "PTCIN";

const ChoiceList& FlavourChoices() {
  static const ChoiceList list{
      .box = {43, 3, 69, 10},
      .title = "Flavour",
      .labelWidth = 23,
      .topic = kPollsTopic,
      .choices = {{"Poll", "Flavour", 'P'},
                  {"Taskpoll", "Flavour", 'T'},
                  {"Crash", "Flavour", 'C'},
                  {"Immidiat", "Flavour", 'I'},
                  {"Normal", "Flavour", 'N'},
                  {"NO POLL", "Flavour", kNoPoll}},
  };
  return list;
}

// One prompt of the poll entry in its own box; false on Esc.
bool AskPollPart(int y1, std::string_view title, int x, int length, std::string& text) {
  OpenTitledBox(43, y1, 69, y1 + 2, kBoxAttr, kTitleAttr, title);
  return EditText(x, y1 + 1, length, length, text, kEventRefused) != EditExit::kEsc;
}

// The flavour, then the node, the bytes and the node they are waiting for.
// Esc at any prompt leaves the entry as it was.
void EditPollEntry(BoundedString<58>& entry) {
  const std::string old = entry.str();
  const char first = old.empty() ? kNoPoll : UpperCase(old.substr(0, 1))[0];
  // A lower-case letter counts as its capital; an empty entry or an unknown letter starts the list
  // on "NO POLL".
  const char current = kFlavours.find(first) == std::string_view::npos ? kNoPoll : first;
  const auto flavour = RunChoiceList(FlavourChoices(), current);
  if (!flavour) return;
  if (*flavour == kNoPoll) {
    entry.clear();
    return;
  }
  PollParts parts = SplitPoll(old);
  // The prompts stay open together until the end. The count includes the one left by Esc, so
  // exactly the opened boxes are closed.
  int boxes = 0;
  bool done = AskPollPart(11, "Node", 45, kNodeLength, parts.node);
  ++boxes;
  if (done && !parts.node.empty()) {
    done = AskPollPart(14, "BytesWait...", 52, kBytesLength, parts.bytes);
    ++boxes;
    if (done && !parts.bytes.empty()) {
      done = AskPollPart(17, "...for Node", 45, kNodeLength, parts.forNode);
      ++boxes;
    }
  }
  for (; boxes > 0; --boxes) CloseWindow(true);
  // Enter on an empty node also gets here, and JoinPoll then clears the entry.
  if (done) entry = JoinPoll(static_cast<char>(*flavour), parts);
}

template <class Lists>
auto& EntryOf(Lists& lists, int n) {
  return lists[static_cast<std::size_t>(n - 1)];
}

}  // namespace

// The items are added anew in each round, so a label shows what the last edit stored. The current
// item is shared with the caller's menu, so it is saved here and put back at the end.
void RunEntryListBox(const EntryListBox& list) {
  const int callerItem = CurrentItem();
  OpenTitledBox(list.box.x1, list.box.y1, list.box.x2, list.box.y2, kBoxAttr, kTitleAttr,
                list.title);
  SetCurrentItem(1);
  const int x = list.box.x1 + 2;
  const int firstRow = list.box.y1 + 1;
  for (;;) {
    for (int n = 1; n <= list.count; ++n) AddMenuItem(list.label(n), x, firstRow + n - 1, "", list.topic);
    ShowItems();
    const int result = MenuSelect();
    // The items are dropped before edit runs, as an edit may open a list of its own, like the
    // flavour list.
    ForgetItems();
    if (result == result::kEsc) break;
    if (result >= 1 && result <= list.count) {
      list.edit(result, firstRow + result - 1);
    } else if (result == result::kDel && list.remove) {
      // Optional: a list that sets no remove ignores Del.
      list.remove(CurrentItem());
    }
    HideCursor();
  }
  CloseWindow(true);
  SetCurrentItem(callerItem);
}

void EditEventPolls(Event& event) {
  RunEntryListBox({
      .box = {15, 3, 77, 19},
      .title = "Polls",
      .count = kEventListEntries,
      .topic = kPollsTopic,
      .label = [&event](int n) { return PadRight(EntryOf(event.Polls, n).str(), kPollShown); },
      .edit = [&event](int n, int) { EditPollEntry(EntryOf(event.Polls, n)); },
  });
}

// Names are stored with a leading "*" that the box hides; a name found without one gets it when
// next saved. With the mark, twelve characters fill the entry's thirteen.
void EditEventSemaphores(Event& event) {
  const auto name = [&event](int n) {
    std::string_view entry = EntryOf(event.Semaphores, n).str();
    if (entry.starts_with(kSemaphoreMark)) entry.remove_prefix(1);
    return std::string(entry);
  };
  RunEntryListBox({
      .box = {30, 3, 45, 19},
      .title = "Semaphores",
      .count = kEventListEntries,
      .topic = kSemaphoresTopic,
      .label = [name](int n) { return PadRight(Truncate(name(n), kSemaphoreName), kSemaphoreName); },
      .edit =
          [&event, name](int n, int y) {
            std::string text = name(n);
            if (EditText(32, y, kSemaphoreName, kSemaphoreName, text, kEventRefused) ==
                EditExit::kEsc) {
              return;
            }
            // A lone "*" would count as an entry in HasEntries, so an empty name is stored as an
            // empty text.
            EntryOf(event.Semaphores, n) = text.empty() ? std::string() : kSemaphoreMark + text;
          },
  });
}

namespace {

void EditNodeList(std::array<BoundedString<23>, kEventListEntries>& entries, std::string_view title,
                  int topic) {
  RunEntryListBox({
      .box = {30, 3, 56, 19},
      .title = title,
      .count = kEventListEntries,
      .topic = topic,
      .label = [&entries](int n) { return PadRight(EntryOf(entries, n).str(), kNodeLength); },
      .edit =
          [&entries](int n, int y) {
            std::string text = EntryOf(entries, n).str();
            // Column 32 is the box's 30 plus the 2 that RunEntryListBox adds, so the text is
            // edited where its label stands.
            if (EditText(32, y, kNodeLength, kNodeLength, text, kEventRefused) != EditExit::kEsc) {
              EntryOf(entries, n) = text;
            }
          },
  });
}

}  // namespace

void EditEventDeny(Event& event) { EditNodeList(event.Deny, "Deny-Systems", kDenyTopic); }

void EditEventExcept(Event& event) { EditNodeList(event.Except, "Except-Systems", kExceptTopic); }

}  // namespace tvr
