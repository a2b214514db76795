/*
 * Checks how an address text becomes the four 16-bit numbers zone, net, node and point, and how
 * such addresses are printed, compared and sorted. Zone 0 marks an empty address throughout: it
 * prints as an empty text, drops out of a list and is passed over by the sort. The cases are
 * mostly tables walked by a loop, so a new case is one more row.
 */
#include "config/net_address.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "config/config_record.h"

namespace tvr {
namespace {

// A part that is no number reads as 0 and leaves its neighbours alone: 3:633/x9 keeps 3 and 633.
// The node 123456 is cut to 12345 at the end of the text, but before a point it wraps to 123456 -
// 65536 = 57920.
TEST(NetAddress, ParseTakesFourPartsAndReadsBadPartsAsZero) {
  struct Case {
    std::string text;
    NetAddress address;
  } const cases[] = {
      {"3:633/9", {3, 633, 9, 0}},
      {"3:633/9.0", {3, 633, 9, 0}},
      {"3:633/9.4", {3, 633, 9, 4}},
      {"3:633/x9", {3, 633, 0, 0}},
      {"", {0, 0, 0, 0}},
      {"0:633/9", {0, 633, 9, 0}},
      {"65535:1/1", {65535, 1, 1, 0}},
      {"2: 100/ 3", {2, 100, 3, 0}},
      {"2:100/3 ", {2, 100, 0, 0}},        // the blank is part of the node
      {"3:633/123456", {3, 633, 12345, 0}},  // five characters make the node
      {"3:633/9.123456", {3, 633, 9, 12345}},
      {"3:633/123456.7", {3, 633, 57920, 7}},  // before a point: all of it, low 16 bits
      {"3:633/9.", {3, 633, 9, 0}},
      {"633/9", {0, 633, 9, 0}},
      {"3:633", {3, 633, 0, 0}},
      {"garbage", {0, 0, 0, 0}},
      {"-1:2/3", {65535, 2, 3, 0}},
      {"+1:2/3", {0, 2, 3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("text: '" + c.text + "'");
    EXPECT_EQ(ParseAddress(c.text), c.address);
  }
  EXPECT_TRUE(ParseAddress("0:633/9").empty());
  EXPECT_TRUE(ParseAddress("").empty());
}

TEST(NetAddress, PartsFitWhileNoneIsAbove65535) {
  for (const char* fits : {"", "2:240/1", "65535:65535/65535.65535", "0065535", "2:240/"}) {
    EXPECT_TRUE(AddressPartsFit(fits)) << fits;
  }
  // 4294967297 is 2^32 + 1 and would pass as 1 if the sum wrapped at 32 bits before the
  // comparison.
  for (const char* spoilt : {"65536", "2:240/70000", "2:99999/1", "1:1/1.4294967297"}) {
    EXPECT_FALSE(AddressPartsFit(spoilt)) << spoilt;
  }
}

TEST(NetAddress, FormatShowsThePointOnlyWhenSet) {
  struct Case {
    NetAddress address;
    std::string text;
  } const cases[] = {
      {{3, 633, 9, 0}, "3:633/9"},
      {{3, 633, 9, 4}, "3:633/9.4"},
      {{65535, 65535, 65535, 65535}, "65535:65535/65535.65535"},
      {{0, 633, 9, 4}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatAddress(c.address), c.text);

  EXPECT_EQ(FormatAddress(ParseAddress("3:633/9.0")), "3:633/9");
  // The two empty entries must leave no extra blank, neither between the addresses nor at the end.
  const std::vector<NetAddress> list = {{2, 1, 1, 0}, {}, {2, 1, 1, 5}, {}};
  EXPECT_EQ(FormatAddressList(list), "2:1/1 2:1/1.5");
  EXPECT_EQ(FormatAddressList({}), "");
}

// Zone 65535 has to rank above zone 1; read as signed 16-bit numbers it would be -1 and rank
// below.
TEST(NetAddress, CompareOrdersByZoneNetNodePointUnsigned) {
  struct Case {
    NetAddress a;
    NetAddress b;
    int order;
  } const cases[] = {
      {{1, 9, 9, 9}, {2, 0, 0, 0}, -1},
      {{2, 5, 9, 9}, {2, 6, 0, 0}, -1},
      {{2, 5, 3, 9}, {2, 5, 4, 0}, -1},
      {{2, 5, 4, 1}, {2, 5, 4, 0}, 1},
      {{2, 5, 4, 1}, {2, 5, 4, 1}, 0},
      {{65535, 0, 0, 0}, {1, 0, 0, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(FormatAddress(c.a) + " vs " + FormatAddress(c.b));
    const int order = CompareAddresses(c.a, c.b);
    // Only the sign of the result counts, so it is reduced to -1, 0 or 1 first.
    EXPECT_EQ((order > 0) - (order < 0), c.order);
  }
}

TEST(NetAddress, SortGathersUsedSlotsInOrderWithTheirData) {
  std::array<AkaSlot, 6> slots{};
  slots[1] = {{2, 1, 2, 0}, "first"};
  slots[2] = {{1, 1, 1, 0}, "low"};
  slots[3] = {{0, 9, 9, 0}, "free"};  // zone 0: never chosen
  slots[4] = {{2, 1, 2, 0}, "second"};
  slots[5] = {{65535, 0, 0, 0}, "high"};
  SortAddressSlots(std::span<AkaSlot>(slots), [](const AkaSlot& s) -> const NetAddress& {
    return s.address;
  });
  // Slots 1 and 4 hold the same address, so "first" before "second" shows that equal addresses
  // keep their order.
  const std::vector<std::string> domains = {slots[0].domain.str(), slots[1].domain.str(),
                                            slots[2].domain.str(), slots[3].domain.str()};
  EXPECT_EQ(domains, (std::vector<std::string>{"low", "first", "second", "high"}));
  EXPECT_EQ(slots[3].address, (NetAddress{65535, 0, 0, 0}));
  EXPECT_TRUE(slots[4].address.empty());
  EXPECT_TRUE(slots[5].address.empty());

  // A sub-range leaves the slots outside it alone.
  std::array<AkaSlot, 3> ranged{};
  // 9:9/9 would move to the end if the sort reached beyond its span.
  ranged[0] = {{9, 9, 9, 0}, "outside"};
  ranged[1] = {{5, 1, 1, 0}, "b"};
  ranged[2] = {{4, 1, 1, 0}, "a"};
  SortAddressSlots(std::span<AkaSlot>(ranged).subspan(1),
                   [](const AkaSlot& s) -> const NetAddress& { return s.address; });
  EXPECT_EQ(ranged[0].domain.str(), "outside");
  EXPECT_EQ(ranged[1].domain.str(), "a");
  EXPECT_EQ(ranged[2].domain.str(), "b");
}

}  // namespace
}  // namespace tvr
