/*
 * Converts the control file's text to a NodeListConfig and back. ParseNodeConfig picks lines by
 * keyword and has NodeListOf or PointListOf split them by word position, so the layout
 * AppendEntries writes must keep those positions. Comments and lines with other keywords are not
 * stored: a save replaces them with the fixed header and footer.
 */
#include "managers/nodelist_file.h"

#include "ui/line_functions.h"
#include "ui/line_source.h"

namespace tvr {

namespace {

constexpr std::string_view kSeparator =
    ";===========================================================================";

// Each line starts with ";", which makes ParseNodeConfig skip it when the file is read again.
constexpr std::string_view kHeader[] = {
    kSeparator,
    "; Tvr-Node Configfile",
    kSeparator,
    ";",
    "; NodeListPath <path>  [<zones to add to the FidouserList>]",
    ";",
    "; NodeList <domain> <default zone>:[<net>] <nlist1.#> [<nlist2.#>] ...",
    ";",
    ";  If you don't use domains in tvr.cfg you must use \"nodex\" as the domainname.",
    ";",
    ";  Example:",
    ";  NodeList nodex  2  nodelist.# region24.# gernet.# prgnet.#",
    ";",
    ";",
    ";",
    "; PointList <default zone> <plist1.#> [<plist2.#>] ...",
    ";",
    ";  PointLists were added to the _Fidouserlist only_!!!",
    ";  TvrNode can handle the 3d and the 4d-Boss format at the moment.",
    ";",
    ";  Example:",
    ";  PointList  2  points24.# gerpoint.#",
    ";",
    ";",
    ";",
    "; Parameters:",
    ";",
    ";  /F  -  to force compile, even old nodelists.",
    ";  /U  -  to create a Fidouserlist (is used for nodelistbrowsing)",
    ";  /UC -  to create a Fidouserlist (compatible to some Msg-Editors)",
    ";  /D  -  to delete old nodelistfiles",
    ";",
    ";",
    ";",
    ";",
};

constexpr std::string_view kFooter[] = {kSeparator, ";EOF", kSeparator};

// Upper case, because the reader compares them with the keyword after UpperCase.
constexpr std::string_view kPathKeyword = "NODELISTPATH";
constexpr std::string_view kNodeListKeyword = "NODELIST";
constexpr std::string_view kPointListKeyword = "POINTLIST";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kNetDigits = 5;
// One more than the eight characters a domain can have, so a blank always separates it from the
// zone.
constexpr int kDomainColumns = 9;
// Colon and five digits take six columns; the seventh keeps a blank before the files. Zone 2 with
// net 240 gives "2:240" and three blanks.
constexpr int kZoneColumns = 7;  // behind the zone: ":" and the net, or blanks

// A 16-bit number of the file; text that is none gives 0.
std::uint16_t FileNumber(std::string_view text) {
  const auto number = ParseNumber(text);
  // The range is tested before the cast, which would turn 65537 into 1.
  if (!number || *number < 0 || *number > 0xFFFF) return 0;
  return static_cast<std::uint16_t>(*number);
}

// "NodeList nodex 2:240 nodelist.#" gives domain nodex, zone 2, net 240 and files "nodelist.#".
NodeListEntry NodeListOf(std::string_view line) {
  NodeListEntry entry;
  entry.type = kNodeList;
  entry.domain = WordAt(line, 2);
  const std::string zone = WordAt(line, 3);
  const std::size_t colon = zone.find(':');
  // Without a colon, colon is npos and substr takes the whole word as the zone.
  entry.zone = FileNumber(std::string_view(zone).substr(0, colon));
  if (colon != std::string::npos) {
    // Only five characters behind the colon are looked at: "2:1234567" is read as net 12345.
    entry.net = FileNumber(std::string_view(zone).substr(colon + 1, kNetDigits));
  }
  entry.files = CutToField(WordsFrom(line, 4), decltype(entry.files)::kCapacity);
  return entry;
}

// There is no domain word, so zone and files each stand one word earlier than in a NodeList line.
// Anything behind a colon in the zone is dropped, and domain and net keep their empty defaults.
NodeListEntry PointListOf(std::string_view line) {
  NodeListEntry entry;
  entry.type = kPointList;
  const std::string zone = WordAt(line, 2);
  entry.zone = FileNumber(std::string_view(zone).substr(0, zone.find(':')));
  entry.files = CutToField(WordsFrom(line, 3), decltype(entry.files)::kCapacity);
  return entry;
}

void AppendLine(std::string& text, std::string_view line) {
  text += line;
  text += kLineEnd;
}

// The zone and what follows it up to the files: ":" and the net, or blanks.
std::string ZoneAndNet(const NodeListEntry& entry) {
  const std::string net = entry.net != 0 ? ":" + std::to_string(entry.net) : "";
  return std::to_string(entry.zone) + PadRight(net, kZoneColumns);
}

// Takes one type per call; empty slots match neither type and are left out. The empty domain of a
// pointlist becomes nine blanks, which keeps the zones of both kinds in one column.
void AppendEntries(std::string& text, const NodeListConfig& config, std::uint8_t type,
                   std::string_view keyword) {
  for (const NodeListEntry& entry : config.entries) {
    if (entry.type != type) continue;
    AppendLine(text, std::string(keyword) + PadRight(entry.domain, kDomainColumns) +
                         ZoneAndNet(entry) + entry.files.str());
  }
}

}  // namespace

int ParseNodeConfig(std::string_view bytes, NodeListConfig& config) {
  config = NodeListConfig{};
  std::size_t filled = 0;
  int notLoaded = 0;
  LineSource lines(bytes);
  std::string text;
  while (lines.ReadLine(text)) {
    const std::string_view line = TrimLeft(text);
    if (line.starts_with(';')) continue;
    const std::string keyword = UpperCase(LineKeyword(line));
    if (keyword == kPathKeyword) {
      // Everything behind the keyword is kept, including zones after the directory. A later
      // NodeListPath line replaces an earlier one.
      config.path = TrimLeft(line.substr(kPathKeyword.size()));
      continue;
    }
    if (keyword != kNodeListKeyword && keyword != kPointListKeyword) continue;
    // A nodelist without its domain would be written as a line whose zone
    // reads back as the domain: it is not taken.
    if (keyword == kNodeListKeyword && WordAt(line, 2).empty()) continue;
    // Tested after the domain check, so notLoaded counts only lines that more room would have let
    // in.
    if (filled == config.entries.size()) {
      ++notLoaded;
      continue;
    }
    config.entries[filled++] = keyword == kNodeListKeyword ? NodeListOf(line) : PointListOf(line);
  }
  return notLoaded;
}

// Grouping by type can change the order of the table: a pointlist in slot 1 and a nodelist in slot
// 2 come back swapped after saving and reading.
std::string NodeConfigText(const NodeListConfig& config) {
  std::string text;
  for (const std::string_view line : kHeader) AppendLine(text, line);
  AppendLine(text, "NodeListPath " + config.path.str());
  AppendLine(text, ";");
  AppendEntries(text, config, kNodeList, "NodeList  ");
  AppendEntries(text, config, kPointList, "PointList ");
  for (const std::string_view line : kFooter) AppendLine(text, line);
  return text;
}

ControlFileRead ReadNodeConfig(std::string_view fileName, NodeListConfig& config, int& notLoaded) {
  std::string bytes;
  const ControlFileRead read = ReadControlFile(fileName, bytes);
  // After a failed read config keeps what the caller passed in; otherwise ParseNodeConfig clears
  // it first.
  notLoaded = read == ControlFileRead::kFailed ? 0 : ParseNodeConfig(bytes, config);
  return read;
}

bool WriteNodeConfig(std::string_view fileName, const NodeListConfig& config) {
  return SaveControlFile(fileName, NodeConfigText(config));
}

}  // namespace tvr
