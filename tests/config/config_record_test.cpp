/*
 * Checks the record on its own, without reading a file: the start values InitConfigRecord gives,
 * the rule that tells a used list slot from a free one, the order of log letters, and the lookup
 * of drive slots. The reader tests build on these rules, as they compare against an initialised
 * record and ask the same slot function.
 */
#include "config/config_record.h"

#include <gtest/gtest.h>

#include <string>

namespace tvr {
namespace {

TEST(ConfigRecord, InitSetsStartValuesAndKeepsDirectoryAndTask) {
  ConfigRecord record;
  // Dirty the record the way a session would.
  record.ComPort = 2;
  record.HydraBlockLen = 2048;
  record.ModemInit[3] = "ATZ";
  record.AKA[7] = {{2, 100, 3, 0}, "net"};
  record.Nodedata[0].active = false;
  record.MinDrvSpace[1] = {'X', 5};
  record.LogLevel.Add('+');
  record.ScrLogLevel.others = "12";
  record.colourState = kColorTableInUse;
  record.changed = true;
  record.writeComments = false;
  record.configDirectory = "C:\\TVR\\";
  record.task = 7;

  // Must reset what was dirtied above, except for the directory and the task, which are compared
  // at the end.
  InitConfigRecord(record);

  // Start values are not uniform: -1 stands for unset in many fields, but the Hydra values start
  // at 0 and Environment at 2.
  EXPECT_EQ(record.ComPort, -1);
  EXPECT_EQ(record.Baudrate, -1);
  EXPECT_EQ(record.FaxLevel, -1);
  EXPECT_EQ(record.HydraBlockLen, 0);
  EXPECT_EQ(record.HydraTxWin, 0);
  EXPECT_EQ(record.HydraRxWin, 0);
  EXPECT_EQ(record.FosDebugline, 0);
  EXPECT_EQ(record.FosDbglineChar, '\0');
  EXPECT_EQ(record.Environment, 2);
  EXPECT_EQ(record.VideoMode, -1);
  EXPECT_EQ(record.Currency, (CurrencyInfo{' ', ' ', 1, -1}));
  EXPECT_TRUE(record.ModemInit[3].empty());
  EXPECT_FALSE(IsSlotUsed(record.AKA[7]));
  EXPECT_TRUE(record.AKA[7].domain.empty());
  EXPECT_FALSE(record.LogLevel.Any());
  EXPECT_TRUE(record.ScrLogLevel.others.empty());
  for (std::size_t i = 0; i < kDriveSpaceSlots; ++i) {
    EXPECT_EQ(record.MinDrvSpace[i].drive, static_cast<char>('C' + i));
    EXPECT_EQ(record.MinDrvSpace[i].bytes, -1);
  }
  EXPECT_EQ(record.MinDrvSpace.back().drive, 'Z');
  for (const NodedataSlot& slot : record.Nodedata) {
    // A free slot starts out active, so an entry is inactive only when something marks it so.
    EXPECT_TRUE(slot.active);
    EXPECT_TRUE(slot.address.empty());
  }
  EXPECT_FALSE(record.saveConfirmed);
  EXPECT_FALSE(record.quitRequested);
  EXPECT_TRUE(record.writeComments);
  EXPECT_FALSE(record.changed);
  EXPECT_EQ(record.colourState, kBuiltInColors);
  EXPECT_EQ(record.configDirectory.str(), "C:\\TVR\\");
  EXPECT_EQ(record.task, 7);
}

TEST(ConfigRecord, SlotUseFollowsTheFirstTextOrTheZone) {
  // Net, node and domain do not count without a zone, while a zone alone is enough.
  EXPECT_FALSE(IsSlotUsed(AkaSlot{{0, 100, 3, 0}, "othernet"}));
  EXPECT_TRUE(IsSlotUsed(AkaSlot{{2, 0, 0, 0}, ""}));
  NodedataSlot node;
  node.password = "secret";
  node.phone = "123";
  EXPECT_FALSE(IsSlotUsed(node));
  node.address = {1, 2, 3, 0};
  EXPECT_TRUE(IsSlotUsed(node));
  // For a key, either part makes the slot used, unlike FlagTrans, where only the flag counts.
  EXPECT_TRUE(IsSlotUsed(KeyFSlot{"", "cmd"}));
  EXPECT_TRUE(IsSlotUsed(KeyFSlot{"title", ""}));
  EXPECT_FALSE(IsSlotUsed(KeyFSlot{}));
  EXPECT_FALSE(IsSlotUsed(FlagTransSlot{"", "pre", "suf"}));
  EXPECT_FALSE(IsSlotUsed(ExternalMailSlot{"", 5}));
  EXPECT_FALSE(IsSlotUsed(DriveSpaceSlot{'D', 0}));
  EXPECT_TRUE(IsSlotUsed(DriveSpaceSlot{'D', 1}));
}

TEST(ConfigRecord, LogLetterSetsKeepTheFixedOrder) {
  LogLetterSet set;
  // Add tells whether the character is one of the log letters; case matters, so f is refused while
  // F is taken.
  for (char c : std::string("A=F+")) EXPECT_TRUE(set.Add(c));
  EXPECT_FALSE(set.Add('f'));
  EXPECT_FALSE(set.Add(' '));
  EXPECT_EQ(set.Letters(), "+=FA");
  EXPECT_TRUE(set.Has('='));
  EXPECT_FALSE(set.Has('?'));
  EXPECT_EQ(kLogLetters.size(), 20u);
}

TEST(ConfigRecord, DriveSpaceSlotsByLetter) {
  ConfigRecord record;
  // The result points into the record itself, so writing through it changes the record.
  EXPECT_EQ(DriveSpaceFor(record, 'c'), &record.MinDrvSpace[0]);
  EXPECT_EQ(DriveSpaceFor(record, 'Z'), &record.MinDrvSpace[23]);
  EXPECT_EQ(DriveSpaceFor(record, 'B'), nullptr);
  // The bracket directly follows Z in ASCII and so tests the upper end of the range.
  EXPECT_EQ(DriveSpaceFor(record, '['), nullptr);
  // A byte above 127 is negative where char is signed, and its low seven bits are the letter D; it
  // must not find a slot.
  EXPECT_EQ(DriveSpaceFor(record, '\xC4'), nullptr);
}

}  // namespace
}  // namespace tvr
