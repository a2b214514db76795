#pragma once
// The edit form of one event and the dialogs it opens: days and other days,
// times, levels, cost match, flags, and the ToDo, Deny and Except lists.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "managers/event_schedule.h"
#include "ui/line_functions.h"
#include "ui/screen.h"

namespace tvr {

// Characters of the small table and the forms.
inline constexpr char kMarkOn = '\xFE';      // a small square: a day that is on
inline constexpr char kMarkEntry = '\xFB';   // a check mark: a list with entries
inline constexpr char kMarkNoOther = '\xFA'; // a small dot: no other days

// Values the reader splits at blanks or cuts at ";" refuse those characters
// when typed, so that they read back as typed.
inline const std::string kEventRefused = std::string(kWordSeparators) + ";";

// The edit form on slot n; changed is set by every edit. A slot left without
// a tag is the caller's to clear.
void EditEvent(EventSchedule& schedule, int n, bool& changed);

// The Days dialog (with the other-days list behind its last item).
void EditEventDays(Event& event);

// The four list dialogs of the form.
void EditEventPolls(Event& event);
void EditEventSemaphores(Event& event);
void EditEventDeny(Event& event);
void EditEventExcept(Event& event);

// The days as the form shows them: seven marks from Sunday, then "O" when
// other days are on or a small dot when not.
std::string DaysShown(const Event& event);
// The 15 flags in their order: the letter when on, "-" when off.
std::string FlagsShown(const Event& event);

// A box of numbered entries chosen with the menu engine: Enter edits the
// entry where its row stands, Del (when the box answers it) deletes, Esc
// closes. The labels stand at column box.x1 + 2 from the row below the top.
struct EntryListBox {
  Rect box{};
  std::string_view title{};
  int count = 0;
  int topic = 0;
  std::function<std::string(int entry)> label{};
  std::function<void(int entry, int y)> edit{};
  std::function<void(int entry)> remove{};
};
void RunEntryListBox(const EntryListBox& list);

}  // namespace tvr
