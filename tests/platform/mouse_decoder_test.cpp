#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_decoder.h"
#include "platform/mouse_event.h"

namespace tvr {
namespace {

// What came out of the decoder: mouse events as "press left 9,4 c" (with the
// modifiers s, a, c), keys as "#n" or "@n".
struct Out {
  std::int64_t now = 1000;
  KeyDecoder decoder{TerminalFlavour::Xterm, [this] { return now; }};

  std::string Drain() {
    std::string text;
    while (auto key = decoder.Next()) {
      if (!text.empty()) text += ' ';
      if (IsMouseKey(*key)) {
        text += Describe(decoder.LastMouse());
      } else {
        text += key->IsExtended() ? "@" + std::to_string(key->scan) : "#" + std::to_string(key->ch);
      }
    }
    return text;
  }

  static std::string Describe(const MouseEvent& m) {
    static const char* const kKinds[] = {"none", "press", "release", "drag", "wheelup",
                                         "wheeldown"};
    static const char* const kButtons[] = {"-", "left", "middle", "right"};
    std::string text = std::string(kKinds[static_cast<int>(m.kind)]) + " " +
                       kButtons[static_cast<int>(m.button)] + " " + std::to_string(m.x) + "," +
                       std::to_string(m.y);
    if (m.mods & kModShift) text += " s";
    if (m.mods & kModAlt) text += " a";
    if (m.mods & kModCtrl) text += " c";
    return text;
  }
};

TEST(MouseDecoder, Reports) {
  struct Row {
    std::string_view bytes;
    const char* events;
  };
  const Row rows[] = {
      // SGR: button ; column ; row (1-based), M for press, drag and wheel, m for release
      {"\033[<0;10;5M", "press left 9,4"},
      {"\033[<0;10;5m", "release left 9,4"},
      {"\033[<2;1;1M", "press right 0,0"},
      {"\033[<1;80;25M", "press middle 79,24"},
      {"\033[<32;11;5M", "drag left 10,4"},
      {"\033[<35;11;5M", "drag - 10,4"},  // moving with no button held
      {"\033[<64;3;7M", "wheelup - 2,6"},
      {"\033[<65;3;7M", "wheeldown - 2,6"},
      {"\033[<66;3;7M", ""},   // the wheel tilted sideways
      {"\033[<128;3;7M", ""},  // the extra buttons
      {"\033[<20;2;2M", "press left 1,1 s c"},
      {"\033[<8;2;2M", "press left 1,1 a"},
      // Beyond the 223 cells the older form can carry
      {"\033[<0;300;250M", "press left 299,249"},
      // Several in one read, keys around them untouched
      {"a\033[<0;5;5M\033[<0;5;5mb", "#97 press left 4,4 release left 4,4 #98"},
      // The older form: ESC [ M and three bytes of 32 + value
      {"\033[M !!", "press left 0,0"},
      {"\033[M#*%", "release - 9,4"},
      {"\033[M`!!", "wheelup - 0,0"},
      // Other private replies stay swallowed
      {"\033[<5;5u", ""},
  };
  for (const Row& row : rows) {
    Out out;
    out.decoder.Feed(row.bytes);
    std::string got = out.Drain();
    out.now += KeyDecoder::kDefaultEscTimeoutMs;
    const std::string rest = out.Drain();
    if (!rest.empty()) got += (got.empty() ? "" : " ") + rest;
    EXPECT_EQ(got, row.events) << ::testing::PrintToString(std::string(row.bytes));
  }
}

TEST(MouseDecoder, ReportsSplitAcrossReadsLeakNoKeys) {
  struct Split {
    std::string_view first, second;
    int lateMs;  // when the second part comes
    const char* events;
  };
  const int timeout = KeyDecoder::kDefaultEscTimeoutMs;
  const Split splits[] = {
      // In time: one event
      {"\033[<0;1", "0;5M", timeout - 1, "press left 9,4"},
      {"\033[", "<0;10;5M", timeout - 1, "press left 9,4"},
      {"\033[M ", "!!", timeout - 1, "press left 0,0"},
      // Too late: the cut report is dropped whole, its rest typed nothing
      {"\033[<0;1", "0;5M", timeout, ""},
      {"\033[<", "0;10;5m", timeout, ""},
      {"\033[", "<0;10;5M", timeout, ""},
      {"\033[<0;1", "0;5Mx", timeout, "#120"},
      // Too late, and what follows is no rest of a report: typed as it is
      {"\033[<0;1", "xy", timeout, "#120 #121"},
  };
  for (const Split& split : splits) {
    Out out;
    out.decoder.Feed(split.first);
    std::string got = out.Drain();
    out.now += split.lateMs;
    got += out.Drain();
    out.decoder.Feed(split.second);
    got += out.Drain();
    out.now += timeout;
    got += out.Drain();
    EXPECT_EQ(got, split.events) << ::testing::PrintToString(std::string(split.first)) << " + "
                                 << ::testing::PrintToString(std::string(split.second));
  }
}

TEST(MouseDecoder, ClickCounterCountsDoubleClicks) {
  const MouseEvent left{.kind = MouseKind::Press, .button = MouseButton::Left, .x = 5, .y = 3};
  MouseEvent elsewhere = left;
  elsewhere.x = 6;
  MouseEvent right = left;
  right.button = MouseButton::Right;
  struct Press {
    MouseEvent event;
    std::int64_t ms;
    int clicks;
  };
  const Press presses[] = {
      {left, 0, 1},
      {left, 300, 2},       // the second press in time
      {left, 400, 1},       // a third starts afresh
      {left, 900, 1},       // too late for a double click
      {elsewhere, 1000, 1}, // another cell
      {right, 1100, 1},     // another button
      {right, 1100 + ClickCounter::kDoubleClickMs, 2},
  };
  ClickCounter counter;
  for (const Press& p : presses) {
    EXPECT_EQ(counter.Count(p.event, p.ms), p.clicks) << "at " << p.ms;
  }
}

}  // namespace
}  // namespace tvr
