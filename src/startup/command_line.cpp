/*
 * Turns the parameters and the TASK value into a CommandLine. The result starts out invalid and
 * becomes valid only at the end, so each early return is a refusal.
 */
#include "startup/command_line.h"

#include "ui/line_functions.h"

namespace tvr {

std::optional<long> ParseDecimal(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Empty text, blanks alone and a lone sign have no digits and are no number.
  if (i == text.size()) return std::nullopt;
  long value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // Capping at each digit keeps the next multiplication in range: 4294967297 ends as 1000000 and
    // is refused, not wrapped to a small task.
    if (value > 1000000) value = 1000000;  // far outside 0-99 either way
  }
  return negative ? -value : value;
}

CommandLine ParseCommandLine(const std::vector<std::string>& args,
                             const std::optional<std::string>& taskVariable) {
  CommandLine result;
  if (args.size() > 2) return result;

  std::string first = args.empty() ? std::string() : args[0];
  if (first.empty()) {
    const std::string fromTask = taskVariable.value_or("");
    if (fromTask.size() > 2) return result;
    first = fromTask.empty() ? "1" : fromTask;
  }

  if (const std::string upper = UpperCase(first); upper == "/EVT" || upper == "/ENH") return result;
  if (const auto number = ParseDecimal(first)) {
    // A negative number such as -5 stops here without setting unknownOption; only text like -x
    // reaches the option branch.
    if (*number < 0 || *number > 99) return result;
    result.task = static_cast<int>(*number);
  } else if (first.starts_with('-')) {
    result.unknownOption = first;
    return result;
  } else {
    result.directPath = first;
    result.task = 0;
  }

  if (args.size() == 2 && !args[1].empty() && args[1][0] == '/') {
    const std::string option = UpperCase(args[1]);
    // ENH is looked for first and wins when both occur.
    if (option.find("ENH") != std::string::npos) {
      result.startMode = StartMode::EnhancedNodedata;
    } else if (option.find("EVT") != std::string::npos) {
      result.startMode = StartMode::EventManager;
    }
  }
  result.valid = true;
  return result;
}

}  // namespace tvr
