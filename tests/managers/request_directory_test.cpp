// What the directory panel lists without the screen: a host directory, the
// areas of FILES.RA, the four orders, and the walk of a directory tree.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "managers/request_directory.h"
#include "managers/request_walk.h"
#include "support/scratch_dir.h"

namespace tvr {
namespace {

using testing::ScratchDir;

// The stream is a temporary, so it is flushed and closed at the end of the statement and the whole
// size is on disk when the function returns. An existing file is cut to the new content.
void Touch(const std::string& path, std::size_t size = 0) {
  std::ofstream(path, std::ios::binary) << std::string(size, 'x');
}

// Rebuilds the text from the two column fields rather than from fullName, so a name that was cut
// for the columns shows up cut here. The dot is added only when there is an extension.
std::vector<std::string> Names(const DirectoryList& list) {
  std::vector<std::string> names;
  for (const DirectoryEntry& e : list.entries) {
    names.push_back(e.Ext.empty() ? e.Name.str() : e.Name.str() + "." + e.Ext.str());
  }
  return names;
}

TEST(DirectoryListTest, HostNamesAreSplitForTheColumnsAndKeptWhole) {
  ScratchDir dir("reqlist");
  ::mkdir((dir.path() + "/Archive.Old").c_str(), 0755);
  Touch(dir.path() + "/README.TXT", 5);
  Touch(dir.path() + "/archive.tar.gz");
  Touch(dir.path() + "/a-rather-long-file-name-beyond-forty-characters.text");
  Touch(dir.path() + "/.hidden");

  for (const bool atRoot : {false, true}) {
    DirectoryList list;
    ASSERT_TRUE(ReadDirectoryList(dir.path(), atRoot, list));
    SortDirectoryList(list, DirectoryOrder::kName);
    // The split falls at the first dot, with the name held to 40 characters and the extension to
    // three: "archive.tar.gz" gives "archive" and "tar", and "text" becomes "tex". README.TXT
    // comes out in lower case while the mixed-case Archive.Old stays as it is, and .hidden is left
    // out.
    std::vector<std::string> expected = {"Archive.Old", "a-rather-long-file-name-beyond-forty-cha.tex",
                                         "archive.tar", "readme.txt"};
    if (!atRoot) expected.insert(expected.begin(), "..");
    EXPECT_EQ(Names(list), expected) << atRoot;
    // Without ".." every index is one lower, so the tar file is at 2 in a root and at 3 elsewhere.
    const DirectoryEntry& tar = list.entries[atRoot ? 2 : 3];
    EXPECT_EQ(tar.fullName, "archive.tar.gz");
    EXPECT_FALSE(tar.IsDir);
    EXPECT_TRUE(list.entries[atRoot ? 0 : 1].IsDir);
    EXPECT_EQ(list.entries.back().Size, 5);
  }
  DirectoryList missing;
  EXPECT_FALSE(ReadDirectoryList(dir.path() + "/nothing", false, missing));
  EXPECT_TRUE(missing.entries.empty());
}

DirectoryEntry Listed(std::string_view name, std::string_view ext, std::int64_t size,
                      std::int64_t time, bool dir = false) {
  DirectoryEntry e;
  e.Name = name;
  e.Ext = ext;
  e.Size = size;
  e.Time = time;
  e.IsDir = dir;
  e.fullName = ext.empty() ? std::string(name) : std::string(name) + "." + std::string(ext);
  return e;
}

TEST(DirectoryOrderTest, FourOrdersWithAndWithoutParent) {
  // ".." and SUB stand among the files here, so the sort has to bring them forward. SUB has the
  // newest time and size 0, yet it must stay second in all four orders.
  const std::vector<DirectoryEntry> entries = {
      Listed("zeta", "zip", 300, 10), Listed("SUB", "", 0, 50, true), Listed("alpha", "", 100, 30),
      Listed("beta", "arj", 900, 20), Listed("..", "", 0, 5, true), Listed("gamma", "txt", 200, 40),
  };
  struct Case {
    DirectoryOrder order;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {DirectoryOrder::kName, {"..", "SUB", "alpha", "beta.arj", "gamma.txt", "zeta.zip"}},
      {DirectoryOrder::kExtension, {"..", "SUB", "alpha", "beta.arj", "gamma.txt", "zeta.zip"}},
      {DirectoryOrder::kTime, {"..", "SUB", "gamma.txt", "alpha", "beta.arj", "zeta.zip"}},
      {DirectoryOrder::kSize, {"..", "SUB", "beta.arj", "zeta.zip", "gamma.txt", "alpha"}},
  };
  for (const Case& c : cases) {
    DirectoryList list{entries, 0};
    SortDirectoryList(list, c.order);
    EXPECT_EQ(Names(list), c.expected) << static_cast<int>(c.order);

    // In a root there is no ".."; the first entry takes part in the order.
    std::vector<DirectoryEntry> rootEntries = entries;
    // Index 4 is ".." in the list above; moving that entry there means changing this number too.
    rootEntries.erase(rootEntries.begin() + 4);
    DirectoryList root{rootEntries, 0};
    SortDirectoryList(root, c.order);
    std::vector<std::string> rootExpected(c.expected.begin() + 1, c.expected.end());
    EXPECT_EQ(Names(root), rootExpected) << static_cast<int>(c.order);
  }
}

// Lays out one record by hand: the word at 0 with its low byte first, the name length at 4 and its
// text from 5, the path length at 46 and its text from 47. A 41-character name ends at byte 45 and
// a 121-character path at byte 167, so the longest texts just fit. Each replace swaps equal
// lengths and keeps the record size.
std::string Record(std::uint16_t firstWord, std::uint8_t nameLength, std::string_view name,
                   std::uint8_t pathLength, std::string_view path) {
  std::string r(kFilesRaRecordSize, '\0');
  r[0] = static_cast<char>(firstWord & 0xFF);
  r[1] = static_cast<char>(firstWord >> 8);
  r[4] = static_cast<char>(nameLength);
  r.replace(5, name.size(), name);
  r[46] = static_cast<char>(pathLength);
  r.replace(47, path.size(), path);
  return r;
}

TEST(FilesRaTest, AreasWithNameAndPathEveryLengthHeldToItsField) {
  const std::string longPath(121, 'P');
  const std::string bytes = Record(0x0102, 5, "Games", 10, "C:\\GAMES\\X") +
                            Record(7, 0, "", 5, "C:\\NO") +         // no name: passed over
                            Record(8, 4, "Tool", 0, "") +           // no path: passed over
                            Record(9, 255, std::string(41, 'N'), 255, longPath) +
                            std::string(100, 'z');                  // a record cut short
  DirectoryList list;
  ParseFilesRa(bytes, list);
  ASSERT_EQ(list.entries.size(), 2u);
  EXPECT_EQ(list.entries[0].Name, "C:\\GAMES\\X");
  EXPECT_EQ(list.entries[0].Ext, "Games");
  // Size carries a running number of the areas kept, not of the records read: the fourth record
  // becomes area 2 because two before it were passed over.
  EXPECT_EQ(list.entries[0].Size, 1);
  EXPECT_EQ(list.entries[0].Time, 0x0102);
  // Name takes the path cut to 40 characters and Ext the area name cut to 18, while fullName keeps
  // all 121 characters for later use.
  EXPECT_EQ(list.entries[1].Name.size(), 40u);
  EXPECT_EQ(list.entries[1].Ext.size(), 18u);
  EXPECT_EQ(list.entries[1].fullName, longPath);
  EXPECT_EQ(list.entries[1].Size, 2);

  // Nothing at all, one byte less than a record, and 29 whole records with a rest of 128 bytes.
  // Only the length limit is checked, since the content has no meaning.
  for (const std::string& junk : {std::string(), std::string(167, '\xFF'), std::string(5000, '\xFF')}) {
    DirectoryList any;
    ParseFilesRa(junk, any);
    for (const DirectoryEntry& e : any.entries) EXPECT_LE(e.fullName.size(), 121u);
  }
}

TEST(DirectoryWalkTest, DeepestFirstEachDirectoryOnceNoLoops) {
  ScratchDir dir("reqwalk");
  const std::string root = dir.path() + "/TOP";
  // mkdir makes one level at a time, so the top and A must come before A/DEEP. B is made before A,
  // yet the walk is expected to give A first.
  for (const char* sub : {"", "/B", "/A", "/A/DEEP", "/.hidden"}) ::mkdir((root + sub).c_str(), 0755);
  Touch(root + "/A/file.txt");
  // A link back to the top and a second name of A must not be walked again.
  ASSERT_EQ(::symlink(root.c_str(), (root + "/A/DEEP/up").c_str()), 0);
  ASSERT_EQ(::symlink((root + "/A").c_str(), (root + "/C").c_str()), 0);

  std::vector<std::string> visited;
  WalkDirectoryTree(root, "C:\\TOP", '\\', [&](const std::string& p) {
    visited.push_back(p);
    return true;
  });
  EXPECT_EQ(visited, (std::vector<std::string>{"C:\\TOP\\A\\DEEP", "C:\\TOP\\A", "C:\\TOP\\B",
                                               "C:\\TOP"}));

  visited.clear();
  // The first call returns true with one path stored and the second returns false with two, so the
  // remaining two directories are not reported.
  WalkDirectoryTree(root, "C:\\TOP", '\\', [&](const std::string& p) {
    visited.push_back(p);
    return visited.size() < 2;
  });
  EXPECT_EQ(visited.size(), 2u) << "the walk ends when the visitor says so";

  visited.clear();
  WalkDirectoryTree(root + "/missing", "X", '\\', [&](const std::string& p) {
    visited.push_back(p);
    return true;
  });
  EXPECT_TRUE(visited.empty());
}

}  // namespace
}  // namespace tvr
