#pragma once
// The configuration record: every setting of one task's main configuration
// file, named after the keyword the writer writes for it, plus the session
// fields that steer the setup program. Numbers hold -1 when unset, texts are
// empty when unset, switches are off by default; lists are fixed slot arrays
// whose slots may be used in any pattern (see the IsSlotUsed helpers).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "config/bounded_string.h"
#include "config/net_address.h"

namespace tvr {

using Text70 = BoundedString<70>;

// The log letters in their fixed order; a letter set holds one switch per
// letter in this order, and the writer writes the letters in it.
inline constexpr std::string_view kLogLetters = "+-?!~#&$=FRMDEVYHZXA";
inline constexpr std::size_t kLogLetterCount = kLogLetters.size();

// The position of a log letter (exact case) in kLogLetters, or -1.
constexpr int LogLetterIndex(char letter) {
  for (std::size_t i = 0; i < kLogLetterCount; ++i) {
    if (kLogLetters[i] == letter) return static_cast<int>(i);
  }
  return -1;
}

struct LogLetterSet {
  std::array<bool, kLogLetterCount> on{};

  bool Has(char letter) const {
    const int i = LogLetterIndex(letter);
    return i >= 0 && on[static_cast<std::size_t>(i)];
  }
  // Switches the class on; false when the character is no log letter.
  bool Add(char letter) {
    const int i = LogLetterIndex(letter);
    if (i < 0) return false;
    on[static_cast<std::size_t>(i)] = true;
    return true;
  }
  bool Any() const {
    for (bool b : on) {
      if (b) return true;
    }
    return false;
  }
  // The letters switched on, in the fixed order.
  std::string Letters() const {
    std::string s;
    for (std::size_t i = 0; i < kLogLetterCount; ++i) {
      if (on[i]) s += kLogLetters[i];
    }
    return s;
  }

  friend bool operator==(const LogLetterSet&, const LogLetterSet&) = default;
};

// The screen log set also keeps the characters of its lines that are no log
// letters (blanks included).
struct ScreenLogLetterSet : LogLetterSet {
  BoundedString<15> others;

  friend bool operator==(const ScreenLogLetterSet&, const ScreenLogLetterSet&) = default;
};

// Drive space slots cover the drives C to Z.
inline constexpr char kFirstSpaceDrive = 'C';
inline constexpr std::size_t kDriveSpaceSlots = 24;

struct DriveSpaceSlot {
  char drive = kFirstSpaceDrive;
  std::int32_t bytes = -1;

  friend bool operator==(const DriveSpaceSlot&, const DriveSpaceSlot&) = default;
};

struct CurrencyInfo {
  char decimalDelimiter = ' ';
  char thousandsDelimiter = ' ';
  std::int16_t divisor = 1;
  std::int16_t decimalDigits = -1;

  friend bool operator==(const CurrencyInfo&, const CurrencyInfo&) = default;
};

struct ExternalMailSlot {
  Text70 text;                    // the modem string that makes the mailer exit
  std::int16_t errorlevel = -1;

  friend bool operator==(const ExternalMailSlot&, const ExternalMailSlot&) = default;
};

struct AkaSlot {
  NetAddress address;
  BoundedString<30> domain;

  friend bool operator==(const AkaSlot&, const AkaSlot&) = default;
};

struct FlagTransSlot {
  BoundedString<10> flag;
  BoundedString<40> prefix;
  BoundedString<40> suffix;

  friend bool operator==(const FlagTransSlot&, const FlagTransSlot&) = default;
};

// The IEMSI option names in their fixed order (one switch each in DefaultIEMSI).
inline constexpr std::array<std::string_view, 8> kIemsiOptions = {
    "NEWS", "MAIL", "FILE", "HOT", "CLR", "HUSH", "MORE", "FSED"};

// The 18 colour items of the mailer's screen, in the order of the Color line.
inline constexpr std::size_t kColorItems = 18;

struct ColorItem {
  std::uint8_t foreground = 0;
  std::uint8_t background = 0;

  friend bool operator==(const ColorItem&, const ColorItem&) = default;
};

struct NodedataSlot {
  bool active = true;
  NetAddress address;
  BoundedString<8> password;
  Text70 phone;
  Text70 flags;

  friend bool operator==(const NodedataSlot&, const NodedataSlot&) = default;
};

struct KeyFSlot {
  Text70 title;
  Text70 command;

  friend bool operator==(const KeyFSlot&, const KeyFSlot&) = default;
};

// Colour state values.
inline constexpr std::uint8_t kColorTableInUse = 1;
inline constexpr std::uint8_t kBuiltInColors = 2;

// Environment values (the multitasker the mailer slices for).
inline constexpr std::int16_t kEnvironmentAutodetect = 2;

constexpr std::array<DriveSpaceSlot, kDriveSpaceSlots> MakeDriveSpaceTable() {
  std::array<DriveSpaceSlot, kDriveSpaceSlots> table{};
  for (std::size_t i = 0; i < kDriveSpaceSlots; ++i) {
    table[i].drive = static_cast<char>(kFirstSpaceDrive + static_cast<int>(i));
  }
  return table;
}

struct ConfigRecord {
  // --- Port and modem ---
  std::int16_t ComPort = -1;
  std::int32_t Baudrate = -1;
  bool PortLocked = false;
  bool NoFossil = false;
  bool FosHot = false;
  std::int16_t UseFifo = -1;
  std::int16_t ComReadSize = -1;
  std::int16_t ComWriteSize = -1;
  std::int16_t FosDebugline = 0;  // 0 none, 1 8th screen line, 2 last screen line
  char FosDbglineChar = 0;        // 0 none
  bool SlowModem = false;
  std::int16_t CommandDelay = -1;
  bool SlowDisk = false;
  bool NoModem = false;
  Text70 ModemReset;
  std::array<Text70, 4> ModemInit;
  std::array<Text70, 4> TerminalInit;
  std::array<Text70, 4> ModemDeInit;
  Text70 ModemAnswer;
  Text70 ModemHangup;
  std::array<Text70, 2> ModemReject;
  Text70 RejectResponse;
  Text70 ModemBusy;
  Text70 ModemDial;
  Text70 ModemSuffix;
  Text70 ModemOk;
  std::array<Text70, 4> ModemInfo;
  std::array<Text70, 4> ModemIgnore;
  Text70 FaxResponse;
  std::int16_t FaxLevel = -1;
  Text70 AfterFax;
  Text70 VoiceResponse;
  std::int16_t VoiceLevel = -1;
  std::array<ExternalMailSlot, 10> ExternalMail;
  std::int16_t MaxRINGING = -1;
  BoundedString<120> RingCounter;
  std::int16_t RingTimer = -1;
  std::int16_t WaitCarrier = -1;
  bool CallCollision = false;
  std::int16_t BBSLevel = -1;
  Text70 BBSBanner;
  Text70 InEventBanner;
  std::int16_t WaitBBSCaller = -1;
  bool NoBBSnext = false;

  // --- Paths, files, requests and logging ---
  Text70 EventFile;
  Text70 Outbound;
  Text70 FaxOutbound;
  Text70 Inbound;
  Text70 SecureInbound;
  Text70 UnKnownInbound;
  Text70 FaxInbound;
  Text70 DownloadPath;
  Text70 NetMail;
  Text70 PersMail;
  bool NoMailFlash = false;
  bool NoPersMailScan = false;
  bool NoBusyScan = false;
  std::array<DriveSpaceSlot, kDriveSpaceSlots> MinDrvSpace = MakeDriveSpaceTable();
  Text70 RouteInfo;
  bool NoRoute = false;
  Text70 Semaphor;
  Text70 DefTransDir;
  Text70 Nodelist;
  bool Version7 = false;
  bool OldStyle = false;
  BoundedString<100> V7Flags;
  BoundedString<100> V7NodeFlags;
  Text70 CostDatFile;
  std::int16_t CostTimeOffset = -1;
  std::int16_t FosChargeUnit = -1;
  bool NoFosCharge = false;
  CurrencyInfo Currency;
  Text70 MailFlag;
  Text70 MailExitExt;
  Text70 TranslatFile;
  BoundedString<110> KnownInfoText;
  BoundedString<110> ProtectInfoText;
  BoundedString<110> UnknownInfoText;
  Text70 RequestCfg;
  Text70 RequestFooter;
  Text70 FailedReqFooter;
  Text70 NoRequestBanner;
  std::int16_t MaxSearchTime = -1;
  std::int16_t UnknownReqTime = -1;
  std::int32_t UnknownReqSize = -1;
  std::int16_t KnownReqTime = -1;
  std::int32_t KnownReqSize = -1;
  std::int16_t ProtectReqTime = -1;
  std::int32_t ProtectReqSize = -1;
  bool FirstMatch = false;
  bool NoRequestOnUs = false;
  Text70 ReqProcessor;
  bool NoRemoteScreen = false;
  bool NoTransferSize = false;
  Text70 LogFile;
  Text70 SpcLogFile;
  Text70 CostLogFile;
  Text70 ErrLogFile;
  Text70 TerminalCap;
  LogLetterSet LogLevel;
  ScreenLogLetterSet ScrLogLevel;
  LogLetterSet SpcLoglevel;

  // --- Site, protocols and call control ---
  bool ShortLog = false;
  BoundedString<30> KbdLock;
  std::int16_t MaxHistory = -1;
  std::array<Text70, 40> Domain;
  std::array<AkaSlot, 256> AKA;  // slot 0 holds the main address
  bool AkaMatching = false;
  BoundedString<60> Sysop;
  BoundedString<60> Site;
  BoundedString<60> Location;
  std::int32_t MaxSpeed = -1;
  BoundedString<60> Flags;
  BoundedString<60> Phone;
  Text70 Ticker;
  BoundedString<5> TimeZone;
  std::array<Text70, 50> Dial;
  // 1 None, 2 autodetect, 3 OS/2, 4 Windows, 5 DesqView, 6 TopView,
  // 7 DoubleDOS, 8 PC-MOS.
  std::int16_t Environment = kEnvironmentAutodetect;
  std::int16_t SliceDuringTransfer = -1;  // 1 on, 2 dynamic, other values off
  bool DvTaskSwitch = false;
  bool NoSound = false;
  std::int16_t AlertSound = -1;
  bool NoHydra = false;
  bool NoRH1 = false;
  bool NoDZA = false;
  bool NoZAP = false;
  std::int16_t HydraBlockLen = 0;
  std::int16_t HydraTxWin = 0;
  std::int16_t HydraRxWin = 0;
  bool HydraNoBell = false;
  bool HydraTELENET = false;
  bool HydraCTLCHRS = false;
  bool HydraXONXOFF = false;
  bool HydraHIGHCTL = false;
  bool HydraHIGHBIT = false;
  bool HydraCANBRK = false;
  bool HydraCANASC = false;
  bool HydraCANUUE = false;
  bool HydraCRC32 = false;
  bool HydraDEVICE = false;
  std::int32_t MaxCallBaud = -1;
  std::int32_t MinCallBaud = -1;
  Text70 NoCallFlags;
  Text70 OnlyCallFlags;
  std::array<FlagTransSlot, 50> FlagTrans;
  bool NoNodelist = false;
  std::int16_t Scottishmode = -1;
  std::int16_t HandshakeFailureTries = -1;
  std::int16_t SessionFailureTries = -1;
  std::int16_t NoCarrierTries = -1;
  bool ScaredMode = false;
  bool PWOverride = false;
  std::int16_t ScreenBlank = -1;
  bool ScreenBlankBlank = false;  // the word BLANK behind the timer
  std::int16_t VideoMode = -1;    // 1 = 25 lines, 2 = 43/50 lines, other values unset
  std::int16_t AliveTime = -1;
  std::int16_t StartUpScanDelay = -1;
  Text70 PktViewer;
  Text70 BBSViewer;
  Text70 DoorSys;
  Text70 BBSkick;

  // --- Terminal, colours, node data and keys ---
  Text70 ExtDnProtocol;
  Text70 ExtUpProtocol;
  std::array<bool, kIemsiOptions.size()> DefaultIEMSI{};  // in kIemsiOptions order
  Text70 ExtTerminal;
  std::array<ColorItem, kColorItems> Color{};
  BoundedString<16> TaskKey;
  std::array<NodedataSlot, 100> Nodedata;
  Text70 NodedataFile;
  Text70 PhoneBook;
  std::array<KeyFSlot, 12> KeyF;    // KeyF1 .. KeyF12
  std::array<Text70, 12> KeySF;     // KeySF1 .. KeySF12
  std::array<Text70, 5> Include;

  // --- Session fields (never written to the file) ---
  bool saveConfirmed = false;
  bool quitRequested = false;
  bool writeComments = true;
  bool changed = false;
  std::uint8_t colourState = kBuiltInColors;
  BoundedString<255> configDirectory;
  std::int16_t task = 0;

  friend bool operator==(const ConfigRecord&, const ConfigRecord&) = default;
};

// Sets every setting and session field to its start value; the config
// directory and the task are start-up's and stay as they are.
void InitConfigRecord(ConfigRecord& record);

// Slot helpers: a text slot is used when not empty, an address slot when its
// zone is not 0, the others by their first text.
inline bool IsSlotUsed(std::string_view text) { return !text.empty(); }
inline bool IsSlotUsed(const ExternalMailSlot& slot) { return !slot.text.empty(); }
inline bool IsSlotUsed(const AkaSlot& slot) { return !slot.address.empty(); }
inline bool IsSlotUsed(const FlagTransSlot& slot) { return !slot.flag.empty(); }
inline bool IsSlotUsed(const NodedataSlot& slot) { return !slot.address.empty(); }
// A function key is set when its title or its command is not empty.
inline bool IsSlotUsed(const KeyFSlot& slot) { return !slot.title.empty() || !slot.command.empty(); }
// A drive counts as set when its minimum is above 0.
inline bool IsSlotUsed(const DriveSpaceSlot& slot) { return slot.bytes > 0; }

// The drive space slot of a drive letter C to Z in either case, or nullptr.
DriveSpaceSlot* DriveSpaceFor(ConfigRecord& record, char drive);

}  // namespace tvr
