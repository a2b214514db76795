#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "platform/headless_terminal.h"

namespace tvr {
namespace {

using Flavour = TerminalFlavour;

// Keys written as in key scripts ("S-F1", "C-Left", "Esc"), single characters
// for themselves, "#n" for the plain character n and "@n" for scan code n.
std::vector<PcKey> Keys(std::string_view names) {
  std::vector<PcKey> keys;
  std::istringstream words{std::string(names)};
  for (std::string word; words >> word;) {
    if (word.size() == 1) {
      keys.push_back(PcKey::Char(static_cast<std::uint8_t>(word[0])));
    } else if (word[0] == '#') {
      keys.push_back(PcKey::Char(static_cast<std::uint8_t>(std::stoi(word.substr(1)))));
    } else if (word[0] == '@') {
      keys.push_back(PcKey::Extended(static_cast<std::uint8_t>(std::stoi(word.substr(1)))));
    } else {
      const auto key = KeyFromName(word);
      EXPECT_TRUE(key.has_value()) << "bad key name in test: " << word;
      if (key) keys.push_back(*key);
    }
  }
  return keys;
}

std::string Describe(const std::vector<PcKey>& keys) {
  std::string text;
  for (const PcKey key : keys) {
    text += key.IsExtended() ? "@" + std::to_string(key.scan) : "#" + std::to_string(key.ch);
    text += ' ';
  }
  return text;
}

// A decoder on a clock the test moves by hand.
struct Harness {
  std::int64_t now = 1000;
  KeyDecoder decoder;

  explicit Harness(Flavour flavour = Flavour::Xterm)
      : decoder(flavour, [this] { return now; }) {}

  std::vector<PcKey> Drain() {
    std::vector<PcKey> keys;
    while (auto key = decoder.Next()) keys.push_back(*key);
    return keys;
  }
  // Feeds the bytes, takes what is decided at once, then lets the Esc timeout
  // pass and takes the rest.
  std::vector<PcKey> Decode(std::string_view bytes) {
    decoder.Feed(bytes);
    std::vector<PcKey> keys = Drain();
    now += KeyDecoder::kDefaultEscTimeoutMs;
    for (PcKey key : Drain()) keys.push_back(key);
    return keys;
  }
};

struct KeyRow {
  const char* terminal;
  Flavour flavour;
  std::string_view bytes;
  const char* keys;
};

// What terminals send for each key, and the PC key it must become.
const KeyRow kTerminalKeys[] = {
    // tmux (tmux-256color and screen-256color) and GNU screen: xterm-style
    {"tmux", Flavour::Xterm, "\033OP", "F1"},
    {"tmux", Flavour::Xterm, "\033OS", "F4"},
    {"tmux", Flavour::Xterm, "\033[15~", "F5"},
    {"tmux", Flavour::Xterm, "\033[17~", "F6"},
    {"tmux", Flavour::Xterm, "\033[21~", "F10"},
    {"tmux", Flavour::Xterm, "\033[23~", "F11"},
    {"tmux", Flavour::Xterm, "\033[24~", "F12"},
    {"tmux", Flavour::Xterm, "\033[1;2P", "S-F1"},
    {"tmux", Flavour::Xterm, "\033[15;2~", "S-F5"},
    {"tmux", Flavour::Xterm, "\033[24;2~", "S-F12"},
    {"tmux", Flavour::Xterm, "\033[1;5P", "C-F1"},
    {"tmux", Flavour::Xterm, "\033[1;5R", "C-F3"},
    {"tmux", Flavour::Xterm, "\033[15;5~", "C-F5"},
    {"tmux", Flavour::Xterm, "\033[17;5~", "C-F6"},
    {"tmux", Flavour::Xterm, "\033[23;5~", "C-F11"},
    {"tmux", Flavour::Xterm, "\033[1;3P", "A-F1"},
    {"tmux", Flavour::Xterm, "\033[1;3Q", "A-F2"},
    {"tmux", Flavour::Xterm, "\033[21;3~", "A-F10"},
    {"tmux", Flavour::Xterm, "\033[24;3~", "A-F12"},
    {"tmux", Flavour::Xterm, "\033[1~", "Home"},
    {"tmux", Flavour::Xterm, "\033[4~", "End"},
    {"tmux", Flavour::Xterm, "\033[2~", "Ins"},
    {"tmux", Flavour::Xterm, "\033[3~", "Del"},
    {"tmux", Flavour::Xterm, "\033[5~", "PgUp"},
    {"tmux", Flavour::Xterm, "\033[6~", "PgDn"},
    {"tmux", Flavour::Xterm, "\033[1;5H", "C-Home"},
    {"tmux", Flavour::Xterm, "\033[1;5F", "C-End"},
    {"tmux", Flavour::Xterm, "\033[1;5D", "C-Left"},
    {"tmux", Flavour::Xterm, "\033[1;5C", "C-Right"},
    {"tmux", Flavour::Xterm, "\033[5;5~", "C-PgUp"},
    {"tmux", Flavour::Xterm, "\033[6;5~", "C-PgDn"},
    {"tmux", Flavour::Xterm, "\033OA\033OB\033OC\033OD", "Up Down Right Left"},
    {"tmux", Flavour::Xterm, "\033[A\033[B\033[C\033[D", "Up Down Right Left"},
    {"tmux", Flavour::Xterm, "\033[Z", "S-Tab"},
    {"tmux", Flavour::Xterm, "\033a", "A-a"},
    {"tmux", Flavour::Xterm, "\033X", "A-x"},
    {"tmux", Flavour::Xterm, "\033i\033o\033j", "A-i A-o A-j"},
    {"tmux", Flavour::Xterm, "\0331\033=", "@120 @131"},
    {"tmux", Flavour::Xterm, "\x7f\x08", "BS BS"},
    {"tmux", Flavour::Xterm, "\r\n", "Enter #10"},  // CR LF for Return: one Enter
    {"tmux", Flavour::Xterm, "\t\x19\x03", "Tab C-Y #3"},
    {"tmux", Flavour::Xterm, "\033[1;5A", "Up"},  // no Ctrl-Up on the PC: plain Up
    {"tmux", Flavour::Xterm, "\033[1;2C", "Right"},
    // GNU screen 4.9 inside tmux, keypad on: tmux's bytes; a lone Esc is held
    // back and glued to a key that follows within screen's wait
    {"screen", Flavour::Screen, "\033[1;2P\033[1;5P\033[1;3P", "S-F1 C-F1 A-F1"},
    {"screen", Flavour::Screen, "\033[1;5D\033[1;5C\033[1;5F", "C-Left C-Right C-End"},
    {"screen", Flavour::Screen, "\033[1~\033[4~\033[3~\x7f", "Home End Del BS"},
    {"screen", Flavour::Screen, "\033OB\033[21~\033X", "Down F10 A-x"},
    {"screen", Flavour::Screen, "\033\033OB", "Esc Down"},
    {"screen", Flavour::Screen, "\033\033OP", "Esc F1"},
    {"screen", Flavour::Screen, "\033\033[1~", "Esc Home"},
    {"screen", Flavour::Screen, "\033\033[1;5D", "Esc C-Left"},
    {"screen", Flavour::Screen, "\033\033[Z", "Esc S-Tab"},
    {"screen", Flavour::Screen, "\033\033\033[24~", "Esc Esc F12"},
    // xterm
    {"xterm", Flavour::Xterm, "\033OH", "Home"},
    {"xterm", Flavour::Xterm, "\033OF", "End"},
    {"xterm", Flavour::Xterm, "\033[H\033[F", "Home End"},
    {"xterm", Flavour::Xterm, "\033[1;6P", "C-F1"},  // Ctrl-Shift: Ctrl wins
    {"xterm", Flavour::Xterm, "\033[1;7P", "A-F1"},  // Ctrl-Alt: Alt wins
    {"xterm", Flavour::Xterm, "\033[1;9P", "A-F1"},  // Meta counts as Alt
    {"xterm", Flavour::Xterm, "\033OM", "Enter"},    // keypad Enter
    {"xterm", Flavour::Xterm, "\033Op\033Oy\033Ok", "0 9 +"},
    {"xterm", Flavour::Xterm, "\033[27;2;9~", "S-Tab"},  // modifyOtherKeys
    {"xterm", Flavour::Xterm, "\033[27;3;97~", "A-a"},
    {"xterm", Flavour::Xterm, "\033[27;5;13~", "Enter"},
    {"kitty", Flavour::Xterm, "\033[97;3u", "A-a"},
    {"kitty", Flavour::Xterm, "\033[9;2u", "S-Tab"},
    {"kitty", Flavour::Xterm, "\033[27u", "Esc"},
    {"kitty", Flavour::Xterm, "\033[105;5u", "Tab"},  // Ctrl-I
    // rxvt-unicode
    {"rxvt", Flavour::Rxvt, "\033[11~", "F1"},
    {"rxvt", Flavour::Rxvt, "\033[14~", "F4"},
    {"rxvt", Flavour::Rxvt, "\033[23~", "S-F1"},
    {"rxvt", Flavour::Rxvt, "\033[24~", "S-F2"},
    {"rxvt", Flavour::Rxvt, "\033[25~", "S-F3"},
    {"rxvt", Flavour::Rxvt, "\033[34~", "S-F10"},
    {"rxvt", Flavour::Rxvt, "\033[23$", "S-F11"},
    {"rxvt", Flavour::Rxvt, "\033[24$", "S-F12"},
    {"rxvt", Flavour::Rxvt, "\033[11$", "S-F1"},
    {"rxvt", Flavour::Rxvt, "\033[11^", "C-F1"},
    {"rxvt", Flavour::Rxvt, "\033[13^", "C-F3"},
    {"rxvt", Flavour::Rxvt, "\033[24^", "C-F12"},
    {"rxvt", Flavour::Rxvt, "\033Od", "C-Left"},
    {"rxvt", Flavour::Rxvt, "\033Oc", "C-Right"},
    {"rxvt", Flavour::Rxvt, "\033[7~", "Home"},
    {"rxvt", Flavour::Rxvt, "\033[8~", "End"},
    {"rxvt", Flavour::Rxvt, "\033[7^", "C-Home"},
    {"rxvt", Flavour::Rxvt, "\033[8^", "C-End"},
    {"rxvt", Flavour::Rxvt, "\033[5^\033[6^", "C-PgUp C-PgDn"},
    {"rxvt", Flavour::Rxvt, "\033[a", "Up"},          // Shift-Up
    {"rxvt", Flavour::Rxvt, "\033\033[11~", "A-F1"},  // Alt as ESC prefix
    {"rxvt", Flavour::Rxvt, "\033\033[A", "Up"},      // Alt-Up: no PC form
    {"rxvt", Flavour::Rxvt, "\033\033[24~", "A-F2"},  // Alt-Shift-F2: Alt wins
    // PuTTY's default "ESC [n~" keys, VT220 shifts
    {"putty", Flavour::Xterm, "\033[11~", "F1"},
    {"putty", Flavour::Xterm, "\033[15~", "F5"},
    {"putty", Flavour::Xterm, "\033[21~", "F10"},
    {"putty", Flavour::Xterm, "\033[25~", "S-F3"},
    {"putty", Flavour::Xterm, "\033[34~", "S-F10"},
    {"putty", Flavour::Xterm, "\033[1~\033[4~", "Home End"},
    // Konsole: SS3 with the modifier
    {"konsole", Flavour::Xterm, "\033O2P", "S-F1"},
    {"konsole", Flavour::Xterm, "\033O5P", "C-F1"},
    {"konsole", Flavour::Xterm, "\033O3S", "A-F4"},
    {"konsole", Flavour::Xterm, "\033[1;5D", "C-Left"},
    // Linux console, shift state unknown
    {"linux", Flavour::LinuxConsole, "\033[[A", "F1"},
    {"linux", Flavour::LinuxConsole, "\033[[E", "F5"},
    {"linux", Flavour::LinuxConsole, "\033[17~", "F6"},
    {"linux", Flavour::LinuxConsole, "\033[23~", "S-F1"},
    {"linux", Flavour::LinuxConsole, "\033[26~", "S-F4"},
    {"linux", Flavour::LinuxConsole, "\033[34~", "S-F10"},
    {"linux", Flavour::LinuxConsole, "\033[1~\033[4~", "Home End"},
    {"linux", Flavour::LinuxConsole, "\033[G", ""},  // keypad 5
    // UTF-8 text
    {"utf-8", Flavour::Xterm, "\xC3\xA9", "#130"},         // é
    {"utf-8", Flavour::Xterm, "\xE2\x96\x91", "#176"},     // ░
    {"utf-8", Flavour::Xterm, "\xE2\x82\xAC", "NotInCodePage"},  // € is not in CP437
    {"utf-8", Flavour::Xterm, "\033\xC3\xA9", "#130"},     // Alt-é: no Alt form
    {"utf-8", Flavour::Xterm, "a\xC3\xBC" "b", "a #129 b"},  // aüb
    // Esc and the start of sequences
    {"esc", Flavour::Xterm, "\033", "Esc"},
    {"esc", Flavour::Xterm, "\033\033", "Esc Esc"},  // two presses, both kept
    {"esc", Flavour::Xterm, "\033[", ""},  // never Alt-[
    {"esc", Flavour::Xterm, "\033O", ""},  // never Alt-O
    {"esc", Flavour::Xterm, "\033\r", "Enter"},
    // Garbage and sequences that are no keys: swallowed whole
    {"garbage", Flavour::Xterm, "\033[?1;2c", ""},   // a device attributes reply
    {"garbage", Flavour::Xterm, "\033[999~", ""},
    {"garbage", Flavour::Xterm, "\033[200~x", "x"},  // a paste bracket
    {"garbage", Flavour::Xterm, "\033[1;5X", ""},
    {"garbage", Flavour::Xterm, "\033[1 q", ""},     // intermediate byte
    {"garbage", Flavour::Xterm, "\033[12\x03", "#3"},  // cut short by a control
    {"garbage", Flavour::Xterm, "\033[1;5", ""},       // never completed
    {"garbage", Flavour::Xterm, "\033[Aabc", "Up a b c"},
    {"garbage", Flavour::Xterm, "\xFF\x80\xC3(", "("},  // no UTF-8
    {"garbage", Flavour::Xterm, "\xED\xA0\x80", ""},    // a surrogate
    {"garbage", Flavour::Xterm, "\xC3", ""},            // cut short
    {"garbage", Flavour::Xterm, std::string_view("\0a", 2), "a"},
    {"garbage", Flavour::Xterm, "\033[99999999999999;5~", ""},
};

TEST(KeyDecoder, TerminalKeyTable) {
  for (const KeyRow& row : kTerminalKeys) {
    Harness h(row.flavour);
    const std::vector<PcKey> want = Keys(row.keys);
    const std::vector<PcKey> got = h.Decode(row.bytes);
    EXPECT_EQ(Describe(got), Describe(want))
        << row.terminal << " bytes " << ::testing::PrintToString(std::string(row.bytes))
        << " should be " << row.keys;
  }
}

TEST(KeyDecoder, LoneEscWaitsForItsTimeout) {
  Harness h;
  h.decoder.SetEscTimeout(100);
  h.decoder.Feed("\033");
  EXPECT_FALSE(h.decoder.Next());
  EXPECT_EQ(h.decoder.MsUntilDecision(), 100);
  h.now += 99;
  EXPECT_FALSE(h.decoder.Next());
  EXPECT_EQ(h.decoder.MsUntilDecision(), 1);
  h.now += 1;
  EXPECT_EQ(h.decoder.Next(), PcKey::Char(kCharEsc));
  EXPECT_EQ(h.decoder.MsUntilDecision(), -1);
  // ESC ESC: the first Esc needs no wait; the second is not lost.
  h.decoder.Feed("\033\033");
  EXPECT_EQ(h.decoder.Next(), PcKey::Char(kCharEsc));
  EXPECT_FALSE(h.decoder.Next());
  h.now += 100;
  EXPECT_EQ(h.decoder.Next(), PcKey::Char(kCharEsc));
}

TEST(KeyDecoder, SequencesSplitAcrossReads) {
  struct Split {
    std::string_view first, second;
    const char* keys;
  };
  const Split splits[] = {
      {"\033", "OP", "F1"},
      {"\033[1;", "5D", "C-Left"},
      {"\033[15", ";2~", "S-F5"},
      {"\033\033", "[A", "Esc Up"},  // the first Esc at once, the second starts a sequence
      {"\033[[", "B", "F2"},
      {"\xE2\x96", "\x91", "#176"},
      {"\033", "x", "A-x"},
  };
  for (const Split& split : splits) {
    Harness h;
    h.decoder.Feed(split.first);
    std::vector<PcKey> got = h.Drain();
    h.now += KeyDecoder::kDefaultEscTimeoutMs - 1;  // the rest comes just in time
    h.decoder.Feed(split.second);
    for (PcKey key : h.Drain()) got.push_back(key);
    EXPECT_EQ(Describe(got), Describe(Keys(split.keys)))
        << ::testing::PrintToString(std::string(split.first));
  }
  // The rest of a sequence that comes too late is text, its start is gone.
  Harness late;
  late.decoder.Feed("\033[1;");
  late.now += KeyDecoder::kDefaultEscTimeoutMs;
  EXPECT_FALSE(late.decoder.Next());
  late.decoder.Feed("5D");
  EXPECT_EQ(Describe(late.Drain()), Describe(Keys("5 D")));
}

TEST(KeyDecoder, ConsoleShiftStateGivesTheModifiers) {
  struct Row {
    std::string_view bytes;
    std::uint8_t shiftState;  // as TIOCLINUX reports it
    const char* keys;
  };
  const Row rows[] = {
      {"\033[23~", 0x00, "F11"},    {"\033[23~", 0x01, "S-F1"},  {"\033[24~", 0x00, "F12"},
      {"\033[24~", 0x10, "S-F2"},   {"\033[25~", 0x01, "S-F3"},  {"\033[[A", 0x04, "C-F1"},
      {"\033[[A", 0x00, "F1"},      {"\033[[B", 0x40, "C-F2"},   {"\033[17~", 0x04, "C-F6"},
      {"\033[D", 0x04, "C-Left"},   {"\033[C", 0x80, "C-Right"}, {"\033[1~", 0x04, "C-Home"},
      {"\033[4~", 0x04, "C-End"},   {"\033[6~", 0x04, "C-PgDn"}, {"\033[A", 0x04, "Up"},
      {"\t", 0x01, "S-Tab"},        {"\t", 0x00, "Tab"},         {"a", 0x04, "a"},
      {"\033[[A", 0x08, "A-F1"},    {"\033[[A", 0x02, "F1"},     // AltGr is no modifier
  };
  for (const Row& row : rows) {
    Harness h(Flavour::LinuxConsole);
    int probes = 0;
    h.decoder.SetModifierProbe([&]() -> std::optional<unsigned> {
      ++probes;
      return ModifiersFromConsoleShiftState(row.shiftState);
    });
    EXPECT_EQ(Describe(h.Decode(row.bytes)), Describe(Keys(row.keys)))
        << ::testing::PrintToString(std::string(row.bytes)) << " state " << int(row.shiftState);
    EXPECT_EQ(probes, 1);
  }
  // Other terminals are never probed.
  Harness xterm(Flavour::Xterm);
  bool probed = false;
  xterm.decoder.SetModifierProbe([&]() -> std::optional<unsigned> {
    probed = true;
    return kModCtrl;
  });
  EXPECT_EQ(Describe(xterm.Decode("\033[D")), Describe(Keys("Left")));
  EXPECT_FALSE(probed);
}

TEST(KeyDecoder, ExtraSequencesOnlyForUnknownOnes) {
  Harness h(Flavour::Rxvt);
  h.decoder.AddSequence("\033[99z", PcKey::Extended(scan::kF1));
  h.decoder.AddSequence("\033[23~", PcKey::Extended(scan::kF11));  // rxvt's own reading wins
  h.decoder.AddSequence("\033Ow", PcKey::Extended(scan::kHome));   // keypad 7 stays a digit
  EXPECT_EQ(Describe(h.Decode("\033[99z\033[23~\033Ow")), Describe(Keys("F1 S-F1 7")));
}

TEST(KeyDecoder, Latin1InputWhenTheLocaleIsNotUtf8) {
  Harness h;
  h.decoder.SetUtf8(false);
  // é and ü exist in CP437, the currency sign does not.
  EXPECT_EQ(Describe(h.Decode("\xE9\xFC\xA4")), Describe(Keys("#130 #129 NotInCodePage")));
}

TEST(KeyDecoder, FlavourFromTerm) {
  EXPECT_EQ(FlavourFromTerm("rxvt-unicode-256color"), Flavour::Rxvt);
  EXPECT_EQ(FlavourFromTerm("rxvt"), Flavour::Rxvt);
  EXPECT_EQ(FlavourFromTerm("linux"), Flavour::LinuxConsole);
  EXPECT_EQ(FlavourFromTerm("linux-16color"), Flavour::LinuxConsole);
  EXPECT_EQ(FlavourFromTerm("tmux-256color"), Flavour::Xterm);
  EXPECT_EQ(FlavourFromTerm("screen-256color"), Flavour::Screen);
  EXPECT_EQ(FlavourFromTerm("screen"), Flavour::Screen);
  EXPECT_EQ(FlavourFromTerm("screen.xterm-256color"), Flavour::Screen);
  EXPECT_EQ(FlavourFromTerm("xterm-256color"), Flavour::Xterm);
  EXPECT_EQ(FlavourFromTerm(""), Flavour::Xterm);
}

}  // namespace
}  // namespace tvr
