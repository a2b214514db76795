// The demo installation's control files are exactly what the editors write:
// opened and saved unchanged, each comes back byte for byte.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "forms/routing_file.h"
#include "managers/event_file.h"
#include "managers/event_schedule.h"
#include "managers/node_data_file.h"
#include "managers/nodelist_file.h"
#include "managers/phone_book_file.h"
#include "managers/request_table.h"
#include "support/demo_file.h"

namespace tvr {
namespace {

using testing::DemoFile;

// Joins a reader and a writer into one function from bytes to bytes, which hides the table type so
// that unlike tables fit in one array of cases. The parameters are plain function pointers, so the
// lambdas passed in must capture nothing, and callers name Table because it can't be deduced from
// a lambda.
template <class Table>
std::function<std::string(const std::string&)> ReadAndWrite(
    void (*read)(const std::string&, Table&), std::string (*write)(const Table&)) {
  return [read, write](const std::string& bytes) {
    // Each call gets its own table, so nothing read for one file reaches another.
    auto table = std::make_unique<Table>();
    read(bytes, *table);
    return write(*table);
  };
}

TEST(DemoFiles, EachControlFileIsInTheLayoutItsEditorWrites) {
  const struct {
    const char* file;
    std::function<std::string(const std::string&)> roundTrip;
  } cases[] = {
      {"c/TVR/TOVRIN1.EVT",
       ReadAndWrite<EventSchedule>(
           [](const std::string& b, EventSchedule& s) {
             // Puts the standard event in place before the file's own lines are read.
             InitEventSchedule(s);
             ParseEventFile(b, s);
           },
           [](const EventSchedule& s) { return FormatEventFile(s); })},
      {"c/TVR/NODEDATA.CFG",
       ReadAndWrite<NodeDataTable>([](const std::string& b, NodeDataTable& t) { ParseNodeDataFile(b, t); },
                                   [](const NodeDataTable& t) { return NodeDataFileText(t); })},
      {"c/TVR/PHONE.CFG",
       ReadAndWrite<PhoneBookTable>([](const std::string& b, PhoneBookTable& t) { ParsePhoneBook(b, t); },
                                    [](const PhoneBookTable& t) { return FormatPhoneBook(t); })},
      {"c/TVR/ROUTE.CFG",
       ReadAndWrite<RouteTable>([](const std::string& b, RouteTable& t) { ParseRoutes(b, t); },
                                [](const RouteTable& t) { return RouteFileText(t); })},
      {"TVRNODE.CFG",
       ReadAndWrite<NodeListConfig>([](const std::string& b, NodeListConfig& c) { ParseNodeConfig(b, c); },
                                    [](const NodeListConfig& c) { return NodeConfigText(c); })},
      {"c/TVR/REQUEST.CFG",
       ReadAndWrite<RequestTable>(
           [](const std::string& b, RequestTable& t) {
             ParseRequestFile(b, t);
             // The text is written from the sorted table, so a demo file with its entries in
             // another order would not match.
             SortRequestTable(t);
           },
           [](const RequestTable& t) { return RequestFileText(t, true); })},
      {"REQCDROM.CFG",
       ReadAndWrite<RequestTable>(
           [](const std::string& b, RequestTable& t) {
             // Read and sorted like REQUEST.CFG, but written with the header switched off.
             ParseRequestFile(b, t);
             SortRequestTable(t);
           },
           [](const RequestTable& t) { return RequestFileText(t, false); })},
  };
  for (const auto& c : cases) {
    const std::string shipped = DemoFile(c.file);
    // Stops the whole test here, because empty text could otherwise match an empty result and pass
    // unnoticed.
    ASSERT_FALSE(shipped.empty()) << c.file;
    // A mismatch doesn't end the loop, so one run names every file that differs.
    EXPECT_EQ(c.roundTrip(shipped), shipped) << c.file;
  }
}

}  // namespace
}  // namespace tvr
