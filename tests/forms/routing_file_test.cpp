// The route file without the screen: what the reader takes from hand-written
// and overfilled files, what the writer makes of a table, and the table moves
// of the list (room for an insertion, closing up after a deletion).
#include "forms/routing_file.h"

#include <gtest/gtest.h>

#include <string>

#include "forms/routing_table.h"

namespace tvr {
namespace {

RouteEntry Route(std::int16_t kind, std::int16_t flavour, std::string_view to,
                 std::string_view forNodes) {
  RouteEntry e;
  e.kind = kind;
  e.flavour = flavour;
  e.toNode = to;
  e.forNodes = forNodes;
  return e;
}

RouteEntry Comment(std::string_view text) {
  return Route(kRouteComment, kCommentFlavour, "", text);
}

// The lines between the header and the footer of a written file.
std::string Body(const std::string& file) {
  const std::string headerEnd = "; Here is an example of my routing\r\n" + std::string(";") +
                                std::string(75, '=') + "\r\n;\r\n";
  const std::size_t start = file.find(headerEnd);
  const std::string footer = ";" + std::string(75, '=') + "\r\n;EOF\r\n";
  const std::size_t end = file.rfind(footer);
  if (start == std::string::npos || end == std::string::npos) return "<no header or footer>";
  return file.substr(start + headerEnd.size(), end - start - headerEnd.size());
}

TEST(RouteFileTest, ReadsHandWrittenLinesAndWritesThemInItsOwnForm) {
  struct Case {
    const char* line;
    RouteEntry entry;
    const char* written;  // "" when the line gives no entry
  };
  const Case cases[] = {
      {"files  crs\t2:240/1   2:240/* 3:*", Route(kFileRoute, kCrash, "2:240/1", "2:240/* 3:*"),
       "FILES CRS 2:240/1 2:240/* 3:*"},
      {"  \tnrm 2:2448/0 1:* !2:2448/5", Route(kMailRoute, kNormal, "2:2448/0", "1:* !2:2448/5"),
       "NRM 2:2448/0 1:* !2:2448/5"},
      {"HLD 1:1/1.2 1:1/1.?", Route(kMailRoute, kHold, "1:1/1.2", "1:1/1.?"),
       "HLD 1:1/1.2 1:1/1.?"},
      {"Dir a b", Route(kMailRoute, kDirect, "a", "b"), "DIR a b"},
      {"IMM hub", Route(kMailRoute, kImmediate, "hub", ""), "IMM hub "},
      {";;  my own routes", Comment("my own routes"), ";; my own routes"},
      {";;", Comment(""), ";; "},
      {"; a plain comment", RouteEntry{}, ""},
      {"", RouteEntry{}, ""},
      {"XXX 2:240/1 2:240/2", RouteEntry{}, ""},
      {"FILES 2:240/1 2:240/2", RouteEntry{}, ""},
      {"FILESCRS 2:240/1 2:240/2", RouteEntry{}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    RouteTable table;
    EXPECT_EQ(ParseRoutes(std::string(c.line) + "\r\n", table), 0);
    EXPECT_EQ(table[0], c.entry);
    EXPECT_EQ(table[1], RouteEntry{});
    const std::string written = *c.written ? std::string(c.written) + "\r\n" : "";
    EXPECT_EQ(Body(RouteFileText(table)), written);
  }
}

TEST(RouteFileTest, LinesThatGiveNoEntryLeaveTheOthersAlone) {
  RouteTable table;
  ParseRoutes("CRS 2:240/1 2:240/1.*\n\nBAD 1 2\n; skipped\nFILES HLD 2:240/2 *\n", table);
  EXPECT_EQ(table[0], Route(kMailRoute, kCrash, "2:240/1", "2:240/1.*"));
  EXPECT_EQ(table[1], Route(kFileRoute, kHold, "2:240/2", "*"));
  EXPECT_FALSE(table[2].Used());
}

TEST(RouteFileTest, WrittenFileIsTheHeaderTheUsedEntriesAndTheFooter) {
  RouteTable table;
  table[2] = Route(kMailRoute, kHold, "2:240/5", "2:240/5.*");
  table[7] = Comment("behind a gap");
  const std::string file = RouteFileText(table);
  const std::string sep = ";" + std::string(75, '=') + "\r\n";
  EXPECT_TRUE(file.starts_with(sep + "; Route-Configfile for Tovrin\r\n" + sep +
                               ";\r\n"
                               "; <flavour> <node> [nodes...]\r\n;\r\n"));
  EXPECT_NE(file.find(";  HLD - Hold\r\n;  NRM - Normal\r\n;  DIR - Direct (Normal)\r\n"
                      ";  CRS - Crash\r\n;  IMM - Immidiat\r\n"),
            std::string::npos);
  EXPECT_TRUE(file.ends_with(sep + ";EOF\r\n" + sep));
  EXPECT_EQ(Body(file), "HLD 2:240/5 2:240/5.*\r\n;; behind a gap\r\n");
  // Every header line is a comment the reader skips: only the two entries come back.
  RouteTable again;
  EXPECT_EQ(ParseRoutes(file, again), 0);
  EXPECT_EQ(again[0], table[2]);
  EXPECT_EQ(again[1], table[7]);
  EXPECT_FALSE(again[2].Used());
}

// 250 entries of every kind and flavour, the longest fields included.
RouteTable FullTable() {
  RouteTable table;
  for (int i = 0; i < kRouteEntries; ++i) {
    const std::string n = std::to_string(i + 1);
    if (i % 7 == 6) {
      table[static_cast<std::size_t>(i)] = Comment("comment " + n);
    } else {
      table[static_cast<std::size_t>(i)] =
          Route(static_cast<std::int16_t>(i % 2), static_cast<std::int16_t>(i % 5 + 1),
                "2:" + n + "/1", "2:" + n + "/* !2:" + n + "/9");
    }
  }
  table[0] = Route(kFileRoute, kImmediate, std::string(23, 'T'),
                   std::string(110, 'a') + " " + std::string(110, 'b'));
  table[6] = Comment(std::string(221, 'c'));
  return table;
}

TEST(RouteFileTest, FullTableComesBackUnchanged) {
  const RouteTable table = FullTable();
  RouteTable again;
  EXPECT_EQ(ParseRoutes(RouteFileText(table), again), 0);
  EXPECT_EQ(again, table);
}

TEST(RouteFileTest, ForNodesCutAtABlankAreWrittenAsTheNextReadTakesThem) {
  // 220 characters of nodes, a blank at the field's end, then more nodes.
  const std::string line = "CRS 2:240/1 " + std::string(220, 'n') + " 2:240/2\r\n";
  RouteTable first;
  ParseRoutes(line, first);
  const std::string written = RouteFileText(first);
  RouteTable second;
  ParseRoutes(written, second);
  EXPECT_EQ(second, first);
  EXPECT_EQ(RouteFileText(second), written);
}

TEST(RouteFileTest, OverfilledFileKeepsTheFirst250AndCountsTheRest) {
  std::string file;
  for (int i = 1; i <= 253; ++i) {
    file += "NRM 2:240/" + std::to_string(i) + " 2:" + std::to_string(i) + ":*\r\n";
  }
  file += ";; a comment line is an entry too\r\n; a plain one is not\r\nBAD line\r\n";
  RouteTable table;
  EXPECT_EQ(ParseRoutes(file, table), 4);
  EXPECT_EQ(table[0].toNode, "2:240/1");
  EXPECT_EQ(table[249].toNode, "2:240/250");
  EXPECT_EQ(table[249].forNodes, "2:250:*");
}

TEST(RouteFileTest, GarbageReadsWithoutHarmAndWhatIsWrittenReadsBackTheSame) {
  std::string garbage;
  for (int i = 0; i < 4096; ++i) garbage.push_back(static_cast<char>((i * 37 + i / 256) % 256));
  const std::string inputs[] = {
      garbage,
      "HLD " + std::string(400, 'x') + " y\r\n" + std::string("CRS\0a b\r\n", 10) + "IMM a\xFF" "b c\r\n",
      ";;\t\t" + std::string(300, ';') + "\nFILES\n\n\r\r\nfiles\tnrm\ta",
  };
  for (const std::string& input : inputs) {
    RouteTable table;
    ParseRoutes(input, table);
    const std::string written = RouteFileText(table);
    RouteTable again;
    EXPECT_EQ(ParseRoutes(written, again), 0);
    EXPECT_EQ(again, table);
    EXPECT_EQ(RouteFileText(again), written);
  }
}

// Used entries are marked with their number as to-node.
RouteTable Numbered(std::initializer_list<int> used) {
  RouteTable table;
  for (const int e : used) RouteAt(table, e) = Route(kMailRoute, kNormal, std::to_string(e), "x");
  return table;
}

std::string UsedList(const RouteTable& table) {
  std::string list;
  for (int e = 1; e <= kRouteEntries; ++e) {
    if (RouteAt(table, e).Used()) {
      list += std::to_string(e) + "=" + RouteAt(table, e).toNode.str() + " ";
    }
  }
  return list;
}

TEST(RouteTableTest, RoomForAnInsertionNeverPushesAnEntryOffTheEnd) {
  // Entries 1-3 and 5-6: room at 2 shifts 2 and 3 into the free entry 4.
  RouteTable gap = Numbered({1, 2, 3, 5, 6});
  EXPECT_EQ(MakeRouteRoom(gap, 2), 2);
  EXPECT_EQ(UsedList(gap), "1=1 3=2 4=3 5=5 6=6 ");
  // A free entry at the cursor is the room itself.
  EXPECT_EQ(MakeRouteRoom(gap, 2), 2);

  // 1-248 and 250 used (250 made with Enter): the only free entry, 249, lies
  // before the cursor on 250, so 250 stays and the new entry is 249.
  RouteTable late;
  for (int e = 1; e <= 248; ++e) {
    RouteAt(late, e) = Route(kMailRoute, kHold, std::to_string(e), "x");
  }
  RouteAt(late, 250) = Route(kMailRoute, kHold, "250", "x");
  EXPECT_EQ(MakeRouteRoom(late, 250), 249);
  EXPECT_FALSE(RouteAt(late, 249).Used());
  EXPECT_EQ(RouteAt(late, 250).toNode, "250");
  EXPECT_EQ(RouteAt(late, 248).toNode, "248");

  // The free entry further up: the entries between it and the cursor move up.
  RouteTable far;
  for (int e = 1; e <= kRouteEntries; ++e) {
    if (e != 240) RouteAt(far, e) = Route(kMailRoute, kHold, std::to_string(e), "x");
  }
  EXPECT_EQ(MakeRouteRoom(far, 245), 244);
  EXPECT_EQ(RouteAt(far, 240).toNode, "241");
  EXPECT_EQ(RouteAt(far, 243).toNode, "244");
  EXPECT_FALSE(RouteAt(far, 244).Used());
  EXPECT_EQ(RouteAt(far, 245).toNode, "245");
  EXPECT_EQ(RouteAt(far, 250).toNode, "250");
}

TEST(RouteTableTest, ClosingUpPacksTheUsedEntriesInTheirOrder) {
  RouteTable table = Numbered({2, 5, 6, 250});
  CloseUpRoutes(table);
  EXPECT_EQ(UsedList(table), "1=2 2=5 3=6 4=250 ");
  EXPECT_EQ(FirstFreeRoute(table), 5);
  EXPECT_EQ(FirstFreeRoute(FullTable()), 0);
}

}  // namespace
}  // namespace tvr
