/*
 * Reads directories through POSIX calls and translates between host paths and mapped drives.
 * DriveRoot resolves the links of a drive's directory and confirms that it is reachable;
 * DosNameOfHostPath runs it for each mapped letter and compares the result with the given path as
 * text, so that path must be absolute, with its links resolved, to match. Failures come back as
 * false, an empty optional or a fallback value.
 */
#include "platform/directory_list.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "platform/dos_path.h"

namespace tvr {

namespace {

std::string Join(const std::string& dir, const std::string& name) {
  return dir.ends_with('/') ? dir + name : dir + "/" + name;
}

std::optional<std::string> RealPath(const std::string& path) {
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) == nullptr) return std::nullopt;
  return std::string(resolved);
}

}  // namespace

bool ListDirectory(const std::string& hostPath, std::vector<DirectoryItem>& items) {
  items.clear();
  DIR* d = ::opendir(hostPath.c_str());
  if (d == nullptr) return false;
  while (const dirent* entry = ::readdir(d)) {
    const std::string name = entry->d_name;
    if (name == ".") continue;
    DirectoryItem item;
    item.name = name;
    item.hidden = name.front() == '.' && name != "..";
    struct stat st{};
    const std::string path = Join(hostPath, name);
    // A link that leads nowhere is shown as the link itself.
    if (::stat(path.c_str(), &st) == 0 || ::lstat(path.c_str(), &st) == 0) {
      // stat follows links, so a link to a directory counts as a directory. When both calls fail
      // the item stays listed, with zero size and time.
      item.isDirectory = S_ISDIR(st.st_mode);
      item.size = item.isDirectory ? 0 : static_cast<std::int64_t>(st.st_size);
      item.dosTime = PackDosTime(st.st_mtime);
    }
    items.push_back(std::move(item));
  }
  ::closedir(d);
  return true;
}

std::optional<DirectoryIdentity> IdentifyDirectory(const std::string& hostPath) {
  struct stat st{};
  if (::stat(hostPath.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
  return DirectoryIdentity{static_cast<std::uint64_t>(st.st_dev),
                           static_cast<std::uint64_t>(st.st_ino)};
}

std::string CurrentHostDirectory() {
  char cwd[PATH_MAX];
  if (::getcwd(cwd, sizeof cwd) == nullptr) return "/";
  return cwd;
}

std::optional<std::string> DriveRoot(char drive) {
  const DriveMap& drives = CurrentDriveMap();
  // The letter is matched as given, so it must have the case of the map's keys.
  const auto it = drives.find(drive);
  if (it == drives.end()) return std::nullopt;
  std::optional<std::string> root = RealPath(it->second);
  if (!root || !IdentifyDirectory(*root)) return std::nullopt;
  return root;
}

std::optional<std::string> DosNameOfHostPath(const std::string& hostPath) {
  std::optional<std::string> best;
  std::size_t bestLength = 0;
  for (const auto& [letter, directory] : CurrentDriveMap()) {
    const std::optional<std::string> root = DriveRoot(letter);
    if (!root) continue;
    // The slash keeps /srv/fido from claiming /srv/fido2; a root of "/" already ends in one.
    const std::string prefix = root->ends_with('/') ? *root : *root + "/";
    const bool inside = hostPath == *root || hostPath.starts_with(prefix);
    // Of two letters with equally long roots, the first in map order stays.
    if (!inside || (best && root->size() <= bestLength)) continue;
    std::string rest = hostPath == *root ? std::string() : hostPath.substr(prefix.size());
    for (char& c : rest) {
      if (c == '/') c = '\\';
    }
    best = std::string(1, letter) + ":\\" + rest;
    bestLength = root->size();
  }
  return best;
}

std::uint32_t PackDosTime(std::time_t time) {
  std::tm t{};
  // The fields are local time, so the packed value depends on the time zone of the process.
  if (::localtime_r(&time, &t) == nullptr) return 0;
  const int year = t.tm_year + 1900;
  if (year < 1980) return (1u << 21) | (1u << 16);  // 1 January 1980, 00:00
  if (year > 2107) return (127u << 25) | (12u << 21) | (31u << 16) | (23u << 11) | (59u << 5) | 29u;
  // 15 March 2024, 13:45:30 packs as 44, 3, 15, 13, 45 and 15; tm_mon counts from 0, hence the +
  // 1.
  return (static_cast<std::uint32_t>(year - 1980) << 25) |
         (static_cast<std::uint32_t>(t.tm_mon + 1) << 21) |
         (static_cast<std::uint32_t>(t.tm_mday) << 16) |
         (static_cast<std::uint32_t>(t.tm_hour) << 11) |
         (static_cast<std::uint32_t>(t.tm_min) << 5) | static_cast<std::uint32_t>(t.tm_sec / 2);
}

}  // namespace tvr
