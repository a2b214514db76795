#pragma once
// Turns the bytes a terminal sends into PC keys. Pure: bytes go in with Feed,
// keys come out of Next, and the only outside inputs are an injected clock
// (for the lone-Esc timeout) and, on the Linux console, an injected probe of
// the modifier keys held down. Mouse reports (SGR "ESC [ < b ; x ; y M/m" and
// the older "ESC [ M bxy") come out as kMouseKey, with the event in LastMouse.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mouse_event.h"
#include "platform/pc_key.h"
#include "platform/term_key.h"

namespace tvr {

// Families of terminals whose key strings differ where the generic reading
// cannot tell them apart. tmux, PuTTY and Konsole are xterm-like. Screen (TERM
// screen*, GNU screen and tmux when so set) sends xterm's keys too, but holds
// a lone Esc back and sends it glued to the next key, so there ESC ESC [ is
// Esc and then a key, not Alt with the key as under rxvt.
enum class TerminalFlavour { Xterm, Screen, Rxvt, LinuxConsole };

// The flavour a TERM value names.
TerminalFlavour FlavourFromTerm(std::string_view term);

// Modifier bits (kModShift/kModAlt/kModCtrl) of the Linux console's shift
// state as TIOCLINUX subcode 6 reports it.
unsigned ModifiersFromConsoleShiftState(std::uint8_t state);

class KeyDecoder {
 public:
  // Milliseconds on a monotonic clock.
  using Clock = std::function<std::int64_t()>;
  // The modifiers held down right now, or nullopt when they cannot be learned.
  using ModifierProbe = std::function<std::optional<unsigned>()>;

  static constexpr int kDefaultEscTimeoutMs = 25;

  // Without a clock the steady clock is used.
  explicit KeyDecoder(TerminalFlavour flavour = TerminalFlavour::Xterm, Clock clock = nullptr);

  // How long an Esc, or the start of a sequence, waits for the bytes that may
  // follow it before it is taken as it stands.
  void SetEscTimeout(int ms) { escTimeoutMs_ = ms < 0 ? 0 : ms; }
  // Bytes 0x80 and above are UTF-8 (the default) or, when off, Latin-1.
  void SetUtf8(bool utf8) { utf8_ = utf8; }
  // Linux console only: asked once per Feed, right after the bytes arrived.
  void SetModifierProbe(ModifierProbe probe) { probe_ = std::move(probe); }
  // An extra key string (from terminfo) for a sequence the generic reading
  // does not know; it is matched against whole CSI or SS3 sequences.
  void AddSequence(std::string_view bytes, PcKey key);

  // Appends bytes as they were read from the terminal.
  void Feed(std::string_view bytes);

  // The next key, or nullopt when the buffer is empty or holds only the start
  // of a sequence that is still waiting for its timeout. kMouseKey for a
  // mouse report.
  std::optional<PcKey> Next();

  // The report behind the last kMouseKey Next gave; its cells count from 0.
  const MouseEvent& LastMouse() const { return lastMouse_; }

  // -1 when nothing is buffered; otherwise the milliseconds (0 or more) after
  // which Next will have decided what the buffered bytes are.
  int MsUntilDecision() const;

  // Forgets buffered bytes (after the terminal was handed to another program).
  void Clear() {
    buffer_.clear();
    mouseTail_ = false;
  }

 private:
  struct Step;
  Step DecodeFront(bool timedOut) const;
  Step DecodeEscape(std::string_view b, bool timedOut) const;
  Step DecodeSequence(std::string_view b, std::size_t start, bool timedOut) const;
  Step DecodeCsi(std::string_view b, std::size_t start, bool timedOut) const;
  Step DecodeSs3(std::string_view b, std::size_t start, bool timedOut) const;
  bool SkipMouseTail(bool timedOut);
  Step DecodeUtf8(std::string_view b, std::size_t start, bool timedOut) const;
  TermKey TildeKey(int code, unsigned mods, char final) const;
  std::optional<PcKey> Lookup(std::string_view sequence) const;

  TerminalFlavour flavour_;
  Clock clock_;
  ModifierProbe probe_;
  std::optional<unsigned> consoleMods_;
  int escTimeoutMs_ = kDefaultEscTimeoutMs;
  bool utf8_ = true;
  std::string buffer_;
  std::int64_t lastFeedMs_ = 0;
  std::vector<std::pair<std::string, PcKey>> extra_;
  MouseEvent lastMouse_;
  // A mouse report was cut off by the timeout: the rest of it, arriving
  // late, is dropped rather than taken for typed keys.
  bool mouseTail_ = false;
};

}  // namespace tvr
