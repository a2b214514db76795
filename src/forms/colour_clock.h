#pragma once
// The clock of the colour manager's picture: the time in the header line
// every 20th pass of the key loop, the date beside it on the first update and
// just after midnight.
#include <cstdint>
#include <ctime>
#include <string>

namespace tvr {

// "Mon 21 Dec": weekday, day (two digits) and month of a local date.
std::string ColourClockDate(const std::tm& date);

class ColourClock {
 public:
  // One pass of the key loop; writes into row 0 in attr when it is time.
  void Update(std::uint8_t attr);

 private:
  int calls_ = 1;
  bool dateShown_ = false;
};

}  // namespace tvr
