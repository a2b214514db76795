#include "managers/request_table.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "managers/request_compare.h"
#include "ui/line_functions.h"
#include "ui/line_source.h"

namespace tvr {

namespace {

// --- reading -------------------------------------------------------------------

struct ReadState {
  RequestTable& table;
  int next = 1;          // the entry the next line takes
  int notLoaded = 0;     // entry lines that found the table full
  char type = kNoType;   // the section the lines stand in
  bool indexed = false;  // between ":BeginIDX" and ":EndIDX"
};

// The next entry with its type; lines before any section line are unknown-session
// entries. Null once the table is full (the line is counted as not loaded).
RequestEntry* TakeEntry(ReadState& s, char type) {
  if (s.next > kRequestEntries) {
    ++s.notLoaded;
    return nullptr;
  }
  if (s.type == kNoType) s.type = kUnknownType;
  RequestEntry& entry = s.table.at(s.next++);
  entry.Type = type == kNoType ? s.type : type;
  return &entry;
}

struct SectionWord {
  std::string_view word;
  char type;  // kNoType: not a session type
  int indexing;  // 1 on, 0 off, -1 unchanged
  bool entry;    // the whole line becomes an entry
};

constexpr SectionWord kSectionWords[] = {
    {":PROTECTED", kProtectedType, -1, false},
    {":KNOWN", kKnownType, -1, false},
    {":UNKNOWN", kUnknownType, -1, false},
    {":BEGINIDX", kNoType, 1, false},
    {":ENDIDX", kNoType, 0, false},
    {":INCLUDE", kNoType, -1, true},
    {":MERGERIX", kNoType, -1, true},
};

void ReadSectionLine(ReadState& s, std::string_view line) {
  const std::string word = UpperCase(WordAt(line, 1));
  for (const SectionWord& section : kSectionWords) {
    if (word != section.word) continue;
    if (section.type != kNoType) s.type = section.type;
    if (section.indexing >= 0) s.indexed = section.indexing == 1;
    if (section.entry) {
      if (RequestEntry* entry = TakeEntry(s, kNoType)) {
        entry->Path = line;
        entry->Indexed = s.indexed;
      }
    }
    return;
  }
}

void ReadMagicLine(ReadState& s, std::string_view line) {
  // "@" without a name is no magic; taken as one it would be written as a
  // path line and read back as another entry.
  const std::string name = std::string(std::string_view(WordAt(line, 1)).substr(1));
  if (name.empty()) return;
  RequestEntry* entry = TakeEntry(s, kNoType);
  if (entry == nullptr) return;
  entry->Magic = name;
  std::string paths;
  for (int n = 2;; ++n) {
    const std::string word = WordAt(line, n);
    if (word.empty()) break;
    if (word.front() == '!') {
      entry->Password = std::string_view(word).substr(1);
    } else {
      if (!paths.empty()) paths += ' ';
      paths += word;
    }
  }
  entry->Path = CutToField(paths, decltype(entry->Path)::kCapacity);
  // The file cannot mark a magic as indexed: magics are written before the
  // index blocks, so one read between ":BeginIDX" and ":EndIDX" stays unindexed
  // and reads back the same after a save.
  entry->Indexed = false;
}

void ReadPathLine(ReadState& s, std::string_view line) {
  // A line of separators only (0xFF counts as a blank) holds no path.
  const std::string path = WordAt(line, 1);
  if (path.empty()) return;
  RequestEntry* entry = TakeEntry(s, kNoType);
  if (entry == nullptr) return;
  entry->Path = path;
  // Only a word marked with "!" is a password: an inline comment or any other
  // word behind the path protects nothing.
  const std::string second = WordAt(line, 2);
  if (!second.empty() && second.front() == '!') entry->Password = std::string_view(second).substr(1);
  entry->Indexed = s.indexed;
}

// --- ordering --------------------------------------------------------------------

// Free entries sort behind every type.
int TypeRank(char type) { return type == kNoType ? 256 : static_cast<unsigned char>(type); }

// The order of entries within a type: by path, then by magic name, each
// compared byte by byte; an empty text comes after every other. The order is
// total: a path and its prefix (C:\P\ and C:\P\SUB\) are ordered too, the
// shorter first, and entries alike in both by password and indexing. Were any
// two of them equal, the order they come back in after a save (the writer
// groups magics and index blocks) would decide, and every save could write
// another file.
bool OrderedBefore(const RequestEntry& a, const RequestEntry& b) {
  const auto key = [](const RequestEntry& e) {
    return std::tuple(e.Path.empty(), std::string_view(e.Path), e.Magic.empty(),
                      std::string_view(e.Magic), std::string_view(e.Password), e.Indexed);
  };
  return key(a) < key(b);
}

// By type: trash, known, protected, unknown; free entries behind every type.
void SortByType(RequestTable& table) {
  for (int i = 1; i <= kRequestEntries; ++i) {
    int best = i;
    for (int j = i + 1; j <= kRequestEntries; ++j) {
      if (TypeRank(table.at(j).Type) < TypeRank(table.at(best).Type)) best = j;
    }
    if (best != i) std::swap(table.at(i), table.at(best));
  }
}

// Within one type by path and magic name, the first of equal entries staying
// first, so that an ordered table is left as it is; section lines keep out
// of the way.
void SortWithinType(RequestTable& table, char type) {
  // A section line kept as an entry (":Include ...") holds its line as the
  // path; a magic's paths may begin with anything.
  const auto sorted = [type](const RequestEntry& e) {
    return e.Type == type && (!e.Magic.empty() || e.Path.empty() || e.Path[0] != ':');
  };
  for (int i = 1; i <= kRequestEntries; ++i) {
    if (table.at(i).Type != type) continue;
    int best = 0;
    for (int j = i; j <= kRequestEntries; ++j) {
      const RequestEntry& e = table.at(j);
      if (sorted(e) && (best == 0 || OrderedBefore(e, table.at(best)))) best = j;
    }
    if (best != 0 && best != i) std::swap(table.at(i), table.at(best));
  }
}

// --- writing ---------------------------------------------------------------------

constexpr std::string_view kLineEnd = "\r\n";
constexpr int kPasswordColumn = 50;  // paths with a password are padded to this width
constexpr int kMagicWidth = 14;      // "@" and the magic name

const std::string kRule = ";" + std::string(75, '=');

struct Section {
  char type;
  std::string_view line;
};

constexpr Section kSections[] = {
    {kProtectedType, ":Protected"},
    {kKnownType, ":Known"},
    {kUnknownType, ":Unknown"},
};

class Writer {
 public:
  void Line(std::string_view text) {
    out_ += text;
    out_ += kLineEnd;
  }
  // ";", the line, ";": how section lines stand out.
  void Framed(std::string_view text) {
    Line(";");
    Line(text);
    Line(";");
  }
  std::string& text() { return out_; }

 private:
  std::string out_;
};

std::string WithPassword(std::string_view path, const RequestEntry& e) {
  if (e.Password.empty()) return std::string(path);
  return PadRight(path, kPasswordColumn) + " !" + e.Password.str();
}

void WriteHeader(Writer& w) {
  w.Line(kRule);
  w.Line("; Request-Configfile for Tovrin");
  w.Line(kRule);
  w.Line(";");
  w.Line("; Sessiontyp definitions has to begin with \":\"");
  w.Line("; Magics has to begin with \"@\" and must stay before normal pathdefinitions.");
  w.Line("; Passwords are the last entry in a line. See examples.");
  w.Line("; (passwords are caseinseinsitive. Max 8 chars)");
  w.Line("; Trash-Filenames has to begin with '#' and must stay before all other");
  w.Line("; definitions. (No wildcards allowed for fast access!)");
  w.Line(";");
  w.Line("; If no part of a filename is given at the end of pathentries, *.* is used.");
  w.Line(";");
  w.Line(kRule);
}

template <class Pick>
bool Any(const RequestTable& table, Pick pick) {
  return std::any_of(table.entries.begin(), table.entries.end(), pick);
}

void WriteMagics(Writer& w, const RequestTable& table, const Section& section) {
  const auto isMagic = [&](const RequestEntry& e) { return e.Type == section.type && !e.Magic.empty(); };
  if (!Any(table, isMagic)) return;
  w.Framed(section.line);
  for (const RequestEntry& e : table.entries) {
    if (isMagic(e)) w.Line(PadRight("@" + e.Magic.str(), kMagicWidth) + WithPassword(e.Path, e));
  }
}

void WritePaths(Writer& w, const RequestTable& table, const Section& section) {
  const auto isPath = [&](const RequestEntry& e) { return e.Type == section.type && e.Magic.empty(); };
  if (!Any(table, isPath)) return;
  w.Framed(section.line);
  for (const RequestEntry& e : table.entries) {
    if (isPath(e) && !e.Indexed) w.Line(WithPassword(e.Path, e));
  }
  const auto isIndexed = [&](const RequestEntry& e) { return isPath(e) && e.Indexed; };
  if (!Any(table, isIndexed)) return;
  w.Framed(":BeginIDX");
  for (const RequestEntry& e : table.entries) {
    if (isIndexed(e)) w.Line(WithPassword(e.Path, e));
  }
  w.Framed(":EndIDX");
}

}  // namespace

void ClearRequestEntry(RequestTable& table, int number) {
  if (number >= 1 && number <= kRequestEntries) table.at(number) = RequestEntry{};
}

void ClearRequestTable(RequestTable& table) { table.entries.fill(RequestEntry{}); }

int UsedRequestEntries(const RequestTable& table) {
  return static_cast<int>(std::count_if(table.entries.begin(), table.entries.end(),
                                        [](const RequestEntry& e) { return e.used(); }));
}

int ParseRequestFile(std::string_view bytes, RequestTable& table) {
  ClearRequestTable(table);
  ReadState s{table};
  LineSource source(bytes);
  std::string raw;
  while (source.ReadLine(raw)) {
    const std::string_view line = TrimLeft(raw);
    if (line.empty()) continue;
    switch (line.front()) {
      case ';':
        break;
      case '#':
        if (RequestEntry* entry = TakeEntry(s, kTrashType)) entry->Path = line.substr(1);
        break;
      case ':':
        ReadSectionLine(s, line);
        break;
      case '@':
        ReadMagicLine(s, line);
        break;
      default:
        ReadPathLine(s, line);
        break;
    }
  }
  return s.notLoaded;
}

void SortRequestTable(RequestTable& table) {
  SortByType(table);
  for (const char type : {kTrashType, kKnownType, kProtectedType, kUnknownType}) {
    SortWithinType(table, type);
  }
}

std::string RequestFileText(const RequestTable& table, bool withHeader) {
  Writer w;
  if (withHeader) WriteHeader(w);
  for (const RequestEntry& e : table.entries) {
    if (e.Type == kTrashType) w.Line("#" + e.Path.str());
  }
  for (const Section& section : kSections) WriteMagics(w, table, section);
  for (const Section& section : kSections) WritePaths(w, table, section);
  w.Line(kRule);
  w.Line(";EOF");
  w.Line(kRule);
  return std::move(w.text());
}

}  // namespace tvr
