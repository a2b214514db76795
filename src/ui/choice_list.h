#pragma once
// A box of choices shown with the menu engine: one item per possible value,
// the current value highlighted on entry, Enter chooses, Esc changes nothing.
// A choice's help shows on the help line; a choice without help leaves it alone.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/item_table.h"
#include "ui/screen.h"

namespace tvr {

struct Choice {
  std::string label{};
  std::string help{};
  std::int32_t value = 0;
};

struct ChoiceList {
  // The box; the labels stand at column x1 + 2 on the rows below its top.
  Rect box{};
  std::string title{};
  int labelWidth = 0;  // labels are padded to this width
  int topic = kNoTopic;
  std::vector<Choice> choices{};
};

// Runs the box with the choice of value current highlighted (the first when
// no choice has it); the chosen choice's value, or nothing after Esc. The
// caller's current item is the same afterwards.
std::optional<std::int32_t> RunChoiceList(const ChoiceList& list, std::int32_t current);

// The label of the choice holding value; "" when none does.
std::string ChoiceLabel(const ChoiceList& list, std::int32_t value);

}  // namespace tvr
