/*
 * Fills a DirectoryList from a host directory or from the records of FILES.RA, and puts such a
 * list into one of four orders. Both sources produce the same entry type, so one sort serves
 * either. ReadFilesRa only fetches the bytes and leaves their meaning to ParseFilesRa. The readers
 * empty the list before anything can fail, so no entry or mark of an earlier listing survives, and
 * they keep the order of their source until SortDirectoryList is called.
 */
#include "managers/request_directory.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include "managers/request_compare.h"
#include "platform/directory_list.h"
#include "platform/dos_path.h"

namespace tvr {

namespace {

constexpr std::size_t kExtLength = 3;

// FILES.RA: the area name and the area path as length-prefixed strings.
constexpr std::size_t kAreaNameAt = 4;
constexpr std::size_t kAreaPathAt = 46;
// The 1 taken off is the length byte itself: 46 - 4 - 1 leaves 41 bytes for the name, and 168 - 46
// - 1 leaves 121 for the path.
constexpr std::size_t kAreaNameField = kAreaPathAt - kAreaNameAt - 1;
constexpr std::size_t kAreaPathField = kFilesRaRecordSize - kAreaPathAt - 1;

std::string LowerCase(std::string_view text) {
  std::string s(text);
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

DirectoryEntry EntryOf(const DirectoryItem& item) {
  DirectoryEntry e;
  e.fullName = item.name;
  e.IsDir = item.isDirectory;
  e.Size = item.size;
  e.Time = item.dosTime;
  // ".." has to be caught before the split, which would cut it at its first dot into an empty Name
  // and the Ext ".".
  if (item.name == "..") {
    e.Name = "..";
    return e;
  }
  // The first dot splits, not the last: "a.tar.gz" becomes Name "a" and Ext "tar". Without a dot,
  // npos makes substr take the whole name.
  const std::size_t dot = item.name.find('.');
  std::string name = item.name.substr(0, dot);
  std::string ext = dot == std::string::npos ? "" : item.name.substr(dot + 1, kExtLength);
  if (!e.IsDir) {
    name = LowerCase(name);
    ext = LowerCase(ext);
  }
  e.Name = name;
  e.Ext = ext;
  return e;
}

std::string_view LengthPrefixed(std::string_view record, std::size_t at, std::size_t field) {
  // The record must be a whole one, since record[at] is read unchecked. A length byte of 200
  // before the name yields 41 characters. The result is a view into the record and lives no longer
  // than its bytes.
  const std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(record[at]), field);
  return record.substr(at + 1, length);
}

// The key of the name order: Name followed by Ext, ".." a single 0 byte.
// Read a byte at a time so that ordering needs no copies of the keys.
struct NameKey {
  explicit NameKey(const DirectoryEntry& e)
      : name(e.IsParent() ? std::string_view("\0", 1) : std::string_view(e.Name)),
        ext(e.IsParent() ? std::string_view() : std::string_view(e.Ext)) {}
  std::size_t size() const { return name.size() + ext.size(); }
  // The index must be below size(). With Name "ab" and Ext "txt", index 2 gives the "t" of the
  // extension. Unsigned bytes put characters from 0x80 up behind ASCII.
  unsigned char operator[](std::size_t i) const {
    return static_cast<unsigned char>(i < name.size() ? name[i] : ext[i - name.size()]);
  }
  std::string_view name;
  std::string_view ext;
};

// Only the length of the shorter key counts, so "ab" ties with both "abc" and "abd" although those
// two differ. Such ties do not carry over from pair to pair, which std::sort requires; the
// selection sort below works without that.
bool NameBefore(const DirectoryEntry& a, const DirectoryEntry& b) {
  const NameKey x(a);
  const NameKey y(b);
  const std::size_t n = std::min(x.size(), y.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (x[i] != y[i]) return x[i] < y[i];
  }
  return false;
}

// An empty extension comes before every other one.
bool ExtBefore(const DirectoryEntry& a, const DirectoryEntry& b) {
  if (a.Ext.empty() || b.Ext.empty()) return a.Ext.empty() && !b.Ext.empty();
  return CompareUpToShorter(a.Ext, b.Ext) < 0;
}

// A selection sort from position first on: a later entry is taken only when
// it is strictly better, and (keepDirectories) never a file over a directory.
template <class Better>
void SelectionSort(std::vector<DirectoryEntry>& entries, std::size_t first, bool keepDirectories,
                   Better better) {
  for (std::size_t i = first; i < entries.size(); ++i) {
    std::size_t best = i;
    for (std::size_t j = i + 1; j < entries.size(); ++j) {
      if (!better(entries[j], entries[best])) continue;
      if (keepDirectories && entries[best].IsDir && !entries[j].IsDir) continue;
      best = j;
    }
    // The swap carries entry i to the place of the better one, so entries that tie can change
    // their order among themselves.
    if (best != i) std::swap(entries[i], entries[best]);
  }
}

}  // namespace

bool ReadDirectoryList(const std::string& hostPath, bool atRoot, DirectoryList& list) {
  list = DirectoryList{};
  std::vector<DirectoryItem> items;
  if (!ListDirectory(hostPath, items)) return false;
  for (const DirectoryItem& item : items) {
    // The limit counts entries kept, so hidden items and the ".." of a root take no room.
    if (static_cast<int>(list.entries.size()) >= kDirectoryEntries) break;
    if (item.hidden || (item.name == ".." && atRoot)) continue;
    list.entries.push_back(EntryOf(item));
  }
  return true;
}

void ParseFilesRa(std::string_view bytes, DirectoryList& list) {
  list = DirectoryList{};
  // The division drops an incomplete record at the end: 400 bytes give two records and leave 64
  // unread.
  const std::size_t records = bytes.size() / kFilesRaRecordSize;
  for (std::size_t i = 0; i < records; ++i) {
    if (static_cast<int>(list.entries.size()) >= kBbsAreas) break;
    const std::string_view record = bytes.substr(i * kFilesRaRecordSize, kFilesRaRecordSize);
    const std::string_view name = LengthPrefixed(record, kAreaNameAt, kAreaNameField);
    const std::string_view path = LengthPrefixed(record, kAreaPathAt, kAreaPathField);
    if (name.empty() || path.empty()) continue;
    DirectoryEntry e;
    e.Name = path;
    e.Ext = name;
    e.fullName = std::string(path);
    // Numbers the areas kept, so a record passed over leaves no gap: if the second of three is
    // skipped, the third gets 2.
    e.Size = static_cast<std::int64_t>(list.entries.size()) + 1;
    // The low byte comes first: 0x05 0x01 gives 5 + 256 = 261. IsDir stays false, so no area
    // counts as the parent entry, whatever its path.
    e.Time = static_cast<unsigned char>(record[0]) | (static_cast<unsigned char>(record[1]) << 8);
    list.entries.push_back(std::move(e));
  }
}

void ReadFilesRa(std::string_view raDirectory, DirectoryList& list) {
  list = DirectoryList{};
  std::string name(raDirectory);
  if (!name.ends_with('\\') && !name.ends_with('/')) name += '\\';
  name += "FILES.RA";
  const std::optional<std::string> host = HostPath(name);
  if (!host) return;
  std::ifstream in(*host, std::ios::binary);
  if (!in) return;
  std::string bytes(kFilesRaRecordSize * kBbsAreas, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A file shorter than the buffer ends the read in a failed state, but gcount still tells what
  // arrived. Cutting to it keeps a broken last record from being filled up with zeros and parsed
  // as a whole one.
  bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  ParseFilesRa(bytes, list);
}

void SortDirectoryList(DirectoryList& list, DirectoryOrder order) {
  std::vector<DirectoryEntry>& entries = list.entries;
  // The name order is the base of the others as well. It also brings ".." to the front, where the
  // next test looks for it.
  SelectionSort(entries, 0, false, NameBefore);
  // ".." keeps its first place in the other orders too.
  const std::size_t first = !entries.empty() && entries.front().IsParent() ? 1 : 0;
  switch (order) {
    case DirectoryOrder::kName:
      break;
    case DirectoryOrder::kExtension:
      SelectionSort(entries, first, true, ExtBefore);
      break;
    case DirectoryOrder::kTime:
      SelectionSort(entries, first, true,
                    [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.Time > b.Time; });
      break;
    // Largest first. For BBS areas Size is the area number, so this order runs from the highest
    // number down.
    case DirectoryOrder::kSize:
      SelectionSort(entries, first, true,
                    [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.Size > b.Size; });
      break;
  }
}

}  // namespace tvr
