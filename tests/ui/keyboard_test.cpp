// Waiting for keys: an idle wait lasts until the clock's next second, not a
// short tick, and a wait that ran out shows the new time at once.
#include "ui/keyboard.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "platform/clock.h"
#include "ui/palette.h"
#include "ui/screen.h"

namespace tvr {
namespace {

// A terminal whose waits run out as often as the test says, recording how
// long each was allowed to last and what the screen showed then.
class TimingTerminal : public TerminalBackend {
 public:
  std::deque<std::optional<PcKey>> answers;
  std::vector<int> timeouts;
  CellGrid shown;

  void Present(const CellGrid& grid, const CursorState&) override { shown = grid; }
  std::optional<PcKey> WaitKey(int timeoutMs) override {
    timeouts.push_back(timeoutMs);
    const auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void Suspend() override {}
  void Resume() override {}
  void Beep() override {}
};

std::string ClockCells(const CellGrid& grid) {
  std::string s;
  for (int x = 71; x < 79; ++x) s.push_back(static_cast<char>(grid.at(x, 24).ch));
  return s;
}

TEST(Keyboard, AnIdleWaitLastsUntilTheNextSecondAndThenShowsIt) {
  TimingTerminal terminal;
  InitScreen(terminal);
  SelectPalette(false);
  ResetIdleCounter();
  SetTimeOfDaySource([] { return TimeOfDay{12, 34, 56}; });
  // Two waits run out, then a key: far fewer passes than the 19 of a count.
  terminal.answers = {std::nullopt, std::nullopt, PcKey::Char('x')};
  EXPECT_EQ(ReadKey(), PcKey::Char('x'));
  const int untilNextSecond = MsUntilNextSecond();
  SetTimeOfDaySource({});

  ASSERT_EQ(terminal.timeouts.size(), 3U);
  for (const int timeout : terminal.timeouts) {
    EXPECT_GE(timeout, 1);
    EXPECT_LE(timeout, 1000);
    // The same second boundary as now, give or take the test's own run time
    // (modulo a second, for a boundary that passed in between).
    const int apart = (timeout - untilNextSecond + 1000) % 1000;
    EXPECT_TRUE(apart <= 50 || apart >= 950) << timeout << " vs " << untilNextSecond;
  }
  EXPECT_EQ(ClockCells(terminal.shown), "12:34:56") << "shown before the wait for the key";
  EXPECT_EQ(ScreenCells().at(71, 24).attr, 0x71);
}

}  // namespace
}  // namespace tvr
