// Round trip through the reader: records filled with random values in every
// field (seeded, so a failure can be repeated), written in both modes and
// read back. Values the file cannot hold come back normalised, and Normalise
// below says how; after that one pass the file is stable byte for byte.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "config/writer_test_support.h"

namespace tvr {
namespace {

using writer_test::FirstDifference;
using writer_test::Write;

class RandomValues {
 public:
  explicit RandomValues(unsigned seed) : rng_(seed) {}

  bool Chance(int percent) { return Int(0, 99) < percent; }
  std::int32_t Int(std::int32_t lo, std::int32_t hi) {
    return std::uniform_int_distribution<std::int32_t>(lo, hi)(rng_);
  }

  // A number for a field of the given width: unset, negative, 0, small or
  // anywhere in the range, so that every threshold is met from both sides.
  std::int32_t Number(bool wide) {
    const std::int32_t top = wide ? 2147483647 : 32767;
    switch (Int(0, 5)) {
      case 0: return -1;
      case 1: return Int(wide ? -2147483647 - 1 : -32768, -1);
      case 2: return 0;
      case 3: return Int(1, 20);
      default: return Int(1, top);
    }
  }

  // A text as a whole line value holds it: printable bytes of code page 437
  // and inner blanks; never a blank first, which the reader would drop.
  std::string Text(std::size_t capacity, int emptyPercent = 30) {
    if (Chance(emptyPercent)) return "";
    const std::size_t length = static_cast<std::size_t>(Int(1, static_cast<int>(capacity)));
    std::string s;
    while (s.size() < length) {
      const int c = Chance(10) ? Int(0x80, 0xFE) : Int(0x20, 0x7E);
      if (c == ' ' && s.empty()) continue;
      s += static_cast<char>(c);
    }
    return s;
  }

  // One blank-free word, avoiding the given characters.
  std::string Word(std::size_t capacity, std::string_view avoid = "", int emptyPercent = 20) {
    if (Chance(emptyPercent)) return "";
    const std::size_t length = static_cast<std::size_t>(Int(1, static_cast<int>(capacity)));
    std::string s;
    while (s.size() < length) {
      const char c = static_cast<char>(Int(0x21, 0x7E));
      if (avoid.find(c) == std::string_view::npos) s += c;
    }
    return s;
  }

  NetAddress Address() {
    const auto part = [this] { return static_cast<std::uint16_t>(Chance(20) ? 0 : Int(0, 65535)); };
    NetAddress a;
    a.zone = Chance(25) ? 0 : static_cast<std::uint16_t>(Int(1, 65535));
    a.net = part();
    a.node = part();
    a.point = Chance(50) ? 0 : part();
    return a;
  }

 private:
  std::mt19937 rng_;
};

// Every numeric setting: the writer's threshold, the value it has when not
// in the file, and what the reader makes of a written value.
struct Number16 {
  std::int16_t ConfigRecord::*field;
  std::int32_t minimum;
  std::int16_t unset;
  std::int32_t (*readBack)(std::int32_t written);
};
struct Number32 {
  std::int32_t ConfigRecord::*field;
  std::int32_t minimum;
};

std::int32_t Same(std::int32_t v) { return v; }
std::int32_t PortRange(std::int32_t v) { return v > 16 ? 0 : v; }
std::int32_t FifoSizes(std::int32_t v) { return v == 1 || v == 4 || v == 8 || v == 14 ? v : -1; }
std::int32_t BufferRange(std::int32_t v) { return v > 16384 ? -1 : v; }
std::int32_t LevelRange(std::int32_t v) { return v > 255 ? -1 : v; }

using R = ConfigRecord;
const Number16 kNumbers16[] = {
    {&R::ComPort, 1, -1, PortRange},          {&R::UseFifo, 1, -1, FifoSizes},
    {&R::ComReadSize, 1, -1, BufferRange},    {&R::ComWriteSize, 1, -1, BufferRange},
    {&R::CommandDelay, 0, -1, Same},          {&R::FaxLevel, 1, -1, LevelRange},
    {&R::VoiceLevel, 1, -1, LevelRange},      {&R::MaxRINGING, 1, -1, Same},
    {&R::RingTimer, 1, -1, Same},             {&R::WaitCarrier, 1, -1, Same},
    {&R::BBSLevel, 1, -1, Same},              {&R::WaitBBSCaller, 1, -1, Same},
    {&R::CostTimeOffset, 0, -1, Same},        {&R::FosChargeUnit, 0, -1, Same},
    {&R::MaxSearchTime, 1, -1, Same},         {&R::UnknownReqTime, 1, -1, Same},
    {&R::KnownReqTime, 1, -1, Same},          {&R::ProtectReqTime, 1, -1, Same},
    {&R::MaxHistory, 0, -1, Same},            {&R::AlertSound, 1, -1, Same},
    {&R::HydraBlockLen, 1, 0, Same},          {&R::HydraTxWin, 1, 0, Same},
    {&R::HydraRxWin, 1, 0, Same},             {&R::Scottishmode, 1, -1, Same},
    {&R::HandshakeFailureTries, 0, -1, Same}, {&R::SessionFailureTries, 0, -1, Same},
    {&R::NoCarrierTries, 0, -1, Same},        {&R::AliveTime, 0, -1, Same},
    {&R::StartUpScanDelay, 0, -1, Same},
};
const Number32 kNumbers32[] = {
    {&R::Baudrate, 1},     {&R::UnknownReqSize, 1}, {&R::KnownReqSize, 1},
    {&R::ProtectReqSize, 1}, {&R::MaxSpeed, 0},     {&R::MaxCallBaud, 1},
    {&R::MinCallBaud, 0},
};

template <class Slot, std::size_t N>
void FillTexts(std::array<Slot, N>& list, RandomValues& random, int emptyPercent = 50) {
  for (Slot& slot : list) slot = random.Text(Slot::kCapacity, emptyPercent);
}

ConfigRecord RandomRecord(unsigned seed) {
  RandomValues random(seed);
  ConfigRecord r = writer_test::FreshRecord();
  for (const Number16& n : kNumbers16) r.*n.field = static_cast<std::int16_t>(random.Number(false));
  for (const Number32& n : kNumbers32) r.*n.field = random.Number(true);

  for (bool* flag : {&r.PortLocked, &r.NoFossil, &r.FosHot, &r.SlowModem, &r.SlowDisk,
                     &r.NoModem, &r.CallCollision, &r.NoBBSnext, &r.NoMailFlash,
                     &r.NoPersMailScan, &r.NoBusyScan, &r.NoRoute, &r.Version7, &r.OldStyle,
                     &r.NoFosCharge, &r.FirstMatch, &r.NoRequestOnUs, &r.NoRemoteScreen,
                     &r.NoTransferSize, &r.ShortLog, &r.AkaMatching, &r.DvTaskSwitch,
                     &r.NoSound, &r.NoHydra, &r.NoRH1, &r.NoDZA, &r.NoZAP, &r.HydraNoBell,
                     &r.HydraTELENET, &r.HydraCTLCHRS, &r.HydraXONXOFF, &r.HydraHIGHCTL,
                     &r.HydraHIGHBIT, &r.HydraCANBRK, &r.HydraCANASC, &r.HydraCANUUE,
                     &r.HydraCRC32, &r.HydraDEVICE, &r.NoNodelist, &r.ScaredMode,
                     &r.PWOverride}) {
    *flag = random.Chance(50);
  }
  for (Text70* text :
       {&r.ModemReset, &r.ModemAnswer, &r.ModemHangup, &r.RejectResponse, &r.ModemBusy,
        &r.ModemDial, &r.ModemSuffix, &r.ModemOk, &r.FaxResponse, &r.AfterFax,
        &r.VoiceResponse, &r.BBSBanner, &r.InEventBanner, &r.EventFile, &r.Outbound,
        &r.FaxOutbound, &r.Inbound, &r.SecureInbound, &r.UnKnownInbound, &r.FaxInbound,
        &r.DownloadPath, &r.NetMail, &r.PersMail, &r.RouteInfo, &r.Semaphor, &r.DefTransDir,
        &r.Nodelist, &r.CostDatFile, &r.MailFlag, &r.MailExitExt, &r.TranslatFile,
        &r.RequestCfg, &r.RequestFooter, &r.FailedReqFooter, &r.NoRequestBanner,
        &r.ReqProcessor, &r.LogFile, &r.SpcLogFile, &r.CostLogFile, &r.ErrLogFile,
        &r.TerminalCap, &r.Ticker, &r.NoCallFlags, &r.OnlyCallFlags, &r.PktViewer,
        &r.BBSViewer, &r.DoorSys, &r.BBSkick, &r.ExtDnProtocol, &r.ExtUpProtocol,
        &r.ExtTerminal, &r.NodedataFile, &r.PhoneBook}) {
    *text = random.Text(Text70::kCapacity);
  }
  r.RingCounter = random.Text(120);
  r.V7Flags = random.Text(100);
  r.V7NodeFlags = random.Text(100);
  r.KnownInfoText = random.Text(110);
  r.ProtectInfoText = random.Text(110);
  r.UnknownInfoText = random.Text(110);
  r.KbdLock = random.Text(30);
  r.Sysop = random.Text(60);
  r.Site = random.Text(60);
  r.Location = random.Text(60);
  r.Flags = random.Text(60);
  r.Phone = random.Text(60);
  r.TimeZone = random.Text(5);
  r.TaskKey = random.Text(16);

  FillTexts(r.ModemInit, random);
  FillTexts(r.TerminalInit, random);
  FillTexts(r.ModemDeInit, random);
  FillTexts(r.ModemReject, random);
  FillTexts(r.ModemInfo, random);
  FillTexts(r.ModemIgnore, random);
  FillTexts(r.Domain, random, 80);
  FillTexts(r.Dial, random, 80);
  FillTexts(r.Include, random);
  for (ExternalMailSlot& slot : r.ExternalMail) {
    slot.text = random.Word(70, "", 50);
    slot.errorlevel = static_cast<std::int16_t>(random.Number(false));
  }
  for (AkaSlot& slot : r.AKA) {
    if (random.Chance(80)) continue;
    slot.address = random.Address();
    slot.domain = random.Word(30, ";@", 40);
  }
  for (FlagTransSlot& slot : r.FlagTrans) {
    if (random.Chance(70)) continue;
    slot.flag = random.Word(10, "", 20);
    slot.prefix = random.Word(40);
    slot.suffix = random.Word(40);
  }
  for (NodedataSlot& slot : r.Nodedata) {
    if (random.Chance(70)) continue;
    slot.active = random.Chance(50);
    slot.address = random.Address();
    slot.password = random.Word(8);
    slot.phone = random.Word(70);
    slot.flags = random.Word(70);
  }
  for (KeyFSlot& slot : r.KeyF) {
    slot.title = random.Word(70, ",", 40);
    slot.command = random.Text(70, 40);
  }
  FillTexts(r.KeySF, random, 40);

  for (DriveSpaceSlot& slot : r.MinDrvSpace) {
    if (random.Chance(60)) slot.bytes = random.Number(true);
  }
  const auto delimiter = [&random] {
    return random.Chance(15) ? ' ' : static_cast<char>(random.Int(0x21, 0x7E));
  };
  r.Currency = {delimiter(), delimiter(), static_cast<std::int16_t>(random.Number(false)),
                static_cast<std::int16_t>(random.Number(false))};
  for (LogLetterSet* set : {&r.LogLevel, static_cast<LogLetterSet*>(&r.ScrLogLevel),
                            &r.SpcLoglevel}) {
    const int percent = random.Chance(25) ? 0 : random.Int(1, 100);
    for (bool& on : set->on) on = random.Chance(percent);
  }
  // Other characters of the screen set: none of them a log letter.
  r.ScrLogLevel.others = random.Word(15, std::string(kLogLetters), 50);

  r.FosDebugline = static_cast<std::int16_t>(random.Int(-1, 3));
  // The line character is often one of code page 437's line drawing bytes.
  r.FosDbglineChar = random.Chance(30)   ? 0
                     : random.Chance(20) ? ' '
                                         : static_cast<char>(random.Int(0x21, 0xFE));
  r.Environment = static_cast<std::int16_t>(random.Int(-1, 10));
  r.SliceDuringTransfer = static_cast<std::int16_t>(random.Int(-1, 3));
  r.VideoMode = static_cast<std::int16_t>(random.Int(-1, 3));
  r.ScreenBlank = static_cast<std::int16_t>(random.Chance(20) ? 0 : random.Number(false));
  r.ScreenBlankBlank = random.Chance(50);
  for (bool& on : r.DefaultIEMSI) on = random.Chance(40);
  r.colourState = static_cast<std::uint8_t>(random.Int(0, 3));
  for (ColorItem& item : r.Color) {
    item.foreground = static_cast<std::uint8_t>(random.Int(0, 255));
    item.background = static_cast<std::uint8_t>(random.Int(0, 255));
  }
  return r;
}

// Used slots move to the front in their order; the rest take the start value.
template <class Slot, std::size_t N, class Used>
void Compact(std::array<Slot, N>& list, Used used, const Slot& empty) {
  std::size_t next = 0;
  for (std::size_t i = 0; i < N; ++i) {
    if (used(list[i])) list[next++] = list[i];
  }
  for (; next < N; ++next) list[next] = empty;
}

// What reading the written file gives for a record: the expected normalisation.
ConfigRecord Normalise(const ConfigRecord& r, bool withComments) {
  ConfigRecord n = r;
  n.writeComments = withComments;  // a session field: the reading session's own
  // Numbers below their threshold are samples, so they read back unset; the
  // reader's own range checks apply to the others.
  for (const Number16& x : kNumbers16) {
    const std::int32_t v = n.*x.field;
    n.*x.field = static_cast<std::int16_t>(v < x.minimum ? x.unset : x.readBack(v));
  }
  for (const Number32& x : kNumbers32) {
    if (n.*x.field < x.minimum) n.*x.field = -1;
  }
  // Choices without a line of their own read back as the start value.
  if (n.FosDebugline != 1 && n.FosDebugline != 2) n.FosDebugline = 0;
  if (n.Environment < 1 || n.Environment > 8) n.Environment = kEnvironmentAutodetect;
  if (n.SliceDuringTransfer != 1 && n.SliceDuringTransfer != 2) n.SliceDuringTransfer = -1;
  if (n.VideoMode != 1 && n.VideoMode != 2) n.VideoMode = -1;
  // A blank line character is lost with the blanks in front of the value.
  if (n.FosDbglineChar == ' ') n.FosDbglineChar = 0;
  // BLANK is taken only behind a timer above 0.
  if (n.ScreenBlank < 0) n.ScreenBlank = -1;
  if (n.ScreenBlank <= 0) n.ScreenBlankBlank = false;
  const CurrencyInfo& c = n.Currency;
  if (c.decimalDelimiter == ' ' || c.thousandsDelimiter == ' ' || c.divisor < 1 ||
      c.decimalDigits < 0) {
    n.Currency = CurrencyInfo{};
  }
  for (DriveSpaceSlot& slot : n.MinDrvSpace) {
    if (slot.bytes <= 0) slot.bytes = -1;
  }
  if (n.colourState != kColorTableInUse) {
    n.colourState = kBuiltInColors;
    n.Color = {};
  }
  // Lists lose their gaps.
  const auto text = [](const Text70& t) { return IsSlotUsed(t); };
  for (auto* list : {&n.ModemInit, &n.TerminalInit, &n.ModemDeInit, &n.ModemInfo,
                     &n.ModemIgnore}) {
    Compact(*list, text, Text70{});
  }
  Compact(n.ModemReject, text, Text70{});
  Compact(n.Domain, text, Text70{});
  Compact(n.Dial, text, Text70{});
  Compact(n.Include, text, Text70{});
  const auto used = [](const auto& slot) { return IsSlotUsed(slot); };
  Compact(n.ExternalMail, used, ExternalMailSlot{});
  Compact(n.AKA, used, AkaSlot{});
  Compact(n.FlagTrans, used, FlagTransSlot{});
  Compact(n.Nodedata, used, NodedataSlot{});
  // Node data parts are words: an empty one is written, and read, as "-".
  for (NodedataSlot& slot : n.Nodedata) {
    if (!IsSlotUsed(slot)) continue;
    for (auto* part : {&slot.phone, &slot.flags}) {
      if (part->empty()) *part = "-";
    }
    if (slot.password.empty()) slot.password = "-";
  }
  // Flag translations are words too: with no prefix, the suffix is read as it.
  for (FlagTransSlot& slot : n.FlagTrans) {
    if (slot.prefix.empty()) {
      slot.prefix = slot.suffix.str();
      slot.suffix.clear();
    }
  }
  return n;
}

// Names the first line at which two records' files differ, for the message.
std::string WhereTheyDiffer(const ConfigRecord& expected, const ConfigRecord& actual) {
  return FirstDifference(Write(expected, true), Write(actual, true));
}

TEST(ConfigWriterRoundTrip, RandomRecordsReadBackAsTheirNormalisedSelves) {
  for (unsigned seed = 1; seed <= 150; ++seed) {
    for (bool withComments : {true, false}) {
      SCOPED_TRACE("seed " + std::to_string(seed) + (withComments ? ", comments" : ", commands"));
      const ConfigRecord record = RandomRecord(seed);
      const std::string file = Write(record, withComments);
      const ConfigRecord read = writer_test::ReadRecord(file, withComments);
      const ConfigRecord expected = Normalise(record, withComments);
      ASSERT_TRUE(read == expected) << WhereTheyDiffer(expected, read);

      // A record read from a file is one the file can hold: writing and
      // reading it again gives the same bytes, and the same record but for
      // the values that its reading itself turned into unset ones (ComPort
      // 17 reads as 0, which is below the threshold).
      const std::string rewritten = Write(read);
      const ConfigRecord reread = writer_test::ReadRecord(rewritten, withComments);
      const std::string third = Write(reread);
      ASSERT_TRUE(third == rewritten) << FirstDifference(rewritten, third);
      EXPECT_TRUE(reread == Normalise(read, withComments)) << WhereTheyDiffer(read, reread);
    }
  }
}

TEST(ConfigWriterRoundTrip, FreshAndDemoRecordsAreStable) {
  for (bool withComments : {true, false}) {
    const ConfigRecord fresh = writer_test::FreshRecord(withComments);
    EXPECT_TRUE(writer_test::ReadRecord(Write(fresh), withComments) == fresh)
        << "every line of a fresh record's file must be a comment";
  }
}

}  // namespace
}  // namespace tvr
