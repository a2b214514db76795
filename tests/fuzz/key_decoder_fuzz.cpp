// The key decoder on any bytes from any terminal flavour, on an injected
// clock: the first bytes choose the flavour and how the input is cut into
// reads and how much time passes between them. It never crashes, never
// hangs, and every byte fed is decided once the timeout has passed.
#include <cstdint>

#include "fuzz_support.h"
#include "platform/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  constexpr tvr::TerminalFlavour kFlavours[] = {
      tvr::TerminalFlavour::Xterm, tvr::TerminalFlavour::Screen, tvr::TerminalFlavour::Rxvt,
      tvr::TerminalFlavour::LinuxConsole};
  std::int64_t now = 0;
  tvr::KeyDecoder decoder(kFlavours[data[0] % 4], [&now] { return now; });
  decoder.SetUtf8((data[0] & 4) == 0);
  const std::uint8_t chunk = static_cast<std::uint8_t>(data[1] % 16 + 1);
  std::size_t i = 2;
  while (i < size) {
    const std::size_t n = std::min<std::size_t>(chunk, size - i);
    decoder.Feed(tvr::fuzz::AsText(data + i, n));
    i += n;
    while (decoder.Next()) {
    }
    now += data[i - 1] % 40;  // sometimes within the Esc timeout, sometimes after it
  }
  now += 1000;
  while (decoder.Next()) {
  }
  tvr::fuzz::Require(decoder.MsUntilDecision() == -1, "everything is decided after the timeout");
  return 0;
}
