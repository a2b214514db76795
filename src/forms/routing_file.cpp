/*
 * Turns the text of a route file into the route table and back. On reading, each line becomes an
 * entry through EntryOfLine, and ParseRoutes packs the used ones from the front of the table. On
 * writing, RouteFileText puts one line per used entry between the fixed header and footer. Flavour
 * 0 links both ways: it marks lines to skip and entries to leave out.
 */
#include "forms/routing_file.h"

#include <span>

#include "forms/routing_file_header.h"
#include "ui/line_functions.h"
#include "ui/line_source.h"

namespace tvr {

namespace {

// The order follows the flavour values: index 0 is flavour 1 (HLD) and index 4 is flavour 5 (IMM).
constexpr std::string_view kFlavourKeywords[kFlavourCount] = {"HLD", "NRM", "DIR", "CRS", "IMM"};
constexpr std::string_view kFilesKeyword = "FILES";
constexpr std::string_view kCommentMark = ";;";
constexpr std::string_view kLineEnd = "\r\n";

// The flavour of a keyword in any case, or kFreeRoute for a word that is none.
std::int16_t FlavourOf(std::string_view word) {
  const std::string upper = UpperCase(word);
  for (int f = 0; f < kFlavourCount; ++f) {
    if (kFlavourKeywords[f] == upper) return static_cast<std::int16_t>(f + 1);
  }
  return kFreeRoute;
}

// The first word for the FILES test: up to a blank, a tab or ";".
std::string_view LeadingWord(std::string_view line) {
  // Without a separator the search gives npos, and substr then returns the whole line.
  return line.substr(0, line.find_first_of(" \t;"));
}

// The entry a line stands for; an entry with flavour kFreeRoute for a line
// that is a plain comment or names no flavour.
RouteEntry EntryOfLine(std::string_view line) {
  RouteEntry entry;
  line = TrimLeft(line);
  if (line.starts_with(kCommentMark)) {
    entry.kind = kRouteComment;
    entry.flavour = kCommentFlavour;
    entry.forNodes = TrimLeft(line.substr(kCommentMark.size()));
    return entry;
  }
  // A line with a single ";" gives a free entry, so it is skipped on loading and is not written
  // back from the table. Only ";;" comments are kept.
  if (line.starts_with(';')) return entry;
  if (UpperCase(LeadingWord(line)) == kFilesKeyword) {
    entry.kind = kFileRoute;
    line = TrimLeft(line.substr(kFilesKeyword.size()));
  }
  // For "files crs A B C" the kind is already 1 and the line now starts at "crs", which gives
  // flavour 4, to-node "A" and for-nodes "B C".
  entry.flavour = FlavourOf(WordAt(line, 1));
  // A fresh entry is returned because kind may already be set to kFileRoute.
  if (!entry.Used()) return RouteEntry{};
  entry.toNode = WordAt(line, 2);
  entry.forNodes = CutToField(WordsFrom(line, 3), decltype(entry.forNodes)::kCapacity);
  return entry;
}

void AppendLine(std::string& text, std::string_view line) {
  text += line;
  text += kLineEnd;
}

std::string EntryLine(const RouteEntry& entry) {
  if (entry.kind == kRouteComment) return std::string(kCommentMark) + " " + entry.forNodes.str();
  std::string line = entry.kind == kFileRoute ? std::string(kFilesKeyword) + " " : std::string();
  line += FlavourKeyword(entry.flavour);
  line += " " + entry.toNode.str() + " " + entry.forNodes.str();
  return line;
}

}  // namespace

std::string_view FlavourKeyword(int flavour) {
  // Also keeps 0 (free) and 9 (comment) from being used as an index.
  if (flavour < 1 || flavour > kFlavourCount) return {};
  return kFlavourKeywords[flavour - 1];
}

int ParseRoutes(std::string_view bytes, RouteTable& table) {
  table.fill(RouteEntry{});
  std::size_t filled = 0;
  int notLoaded = 0;
  LineSource lines(bytes);
  std::string line;
  while (lines.ReadLine(line)) {
    RouteEntry entry = EntryOfLine(line);
    if (!entry.Used()) continue;
    // Reading goes on when the table is full, just to count: a file with 253 usable lines fills
    // 250 entries and returns 3.
    if (filled == table.size()) {
      ++notLoaded;
      continue;
    }
    table[filled++] = std::move(entry);
  }
  return notLoaded;
}

std::string RouteFileText(const RouteTable& table) {
  std::string text;
  for (const std::string_view line : RouteFileHeader()) AppendLine(text, line);
  for (const RouteEntry& entry : table) {
    if (entry.Used()) AppendLine(text, EntryLine(entry));
  }
  for (const std::string_view line : RouteFileFooter()) AppendLine(text, line);
  return text;
}

ControlFileRead ReadRouteFile(std::string_view fileName, RouteTable& table, int& notLoaded) {
  std::string bytes;
  const ControlFileRead read = ReadControlFile(fileName, bytes);
  // After a failed read the table is left untouched. Any other result goes through ParseRoutes,
  // which clears the table first.
  notLoaded = read == ControlFileRead::kFailed ? 0 : ParseRoutes(bytes, table);
  return read;
}

bool WriteRouteFile(const RouteTable& table, std::string_view fileName) {
  return SaveControlFile(fileName, RouteFileText(table));
}

}  // namespace tvr
