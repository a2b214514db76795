/*
 * Resolves DOS-style names against the host file system and adds checks and text helpers around
 * that. The drive map is one process-wide value, which has to be set before HostPath can resolve a
 * name with a drive letter. HostPath picks a starting directory, splits the rest into components
 * and looks each one up in the directory found so far. The existence and creation functions for
 * DOS names hand its result to a system call.
 */
#include "platform/dos_path.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace tvr {

namespace {

DriveMap gDrives;

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Only a to z are folded, whatever the locale; other bytes must be equal.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  }
  return true;
}

bool Exists(const std::string& path) {
  struct stat st{};
  return ::lstat(path.c_str(), &st) == 0;
}

// The entry of directory dir whose name matches component: the exact name when
// it exists, else the first entry equal but for case, else the name as written.
std::string FindComponent(const std::string& dir, const std::string& component) {
  const std::string exact = dir.empty() ? component : dir + "/" + component;
  if (component == "." || component == ".." || Exists(exact)) return component;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) return component;
  std::string found = component;
  while (const dirent* entry = ::readdir(d)) {
    if (SameNameIgnoringCase(entry->d_name, component)) {
      found = entry->d_name;
      break;
    }
  }
  ::closedir(d);
  return found;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

void SetDriveMap(DriveMap map) { gDrives = std::move(map); }
const DriveMap& CurrentDriveMap() { return gDrives; }

bool AddDrivesFromSetting(DriveMap& map, std::string_view setting) {
  bool allGood = true;
  // Given "C=/a;;d = /b;X", C and D are added, the empty part is skipped and X makes the result
  // false.
  while (!setting.empty()) {
    const std::size_t end = setting.find(';');
    const std::string_view part = Trim(setting.substr(0, end));
    setting = end == std::string_view::npos ? std::string_view{} : setting.substr(end + 1);
    if (part.empty()) continue;
    const std::size_t eq = part.find('=');
    const std::string_view letter = eq == std::string_view::npos ? part : Trim(part.substr(0, eq));
    const std::string_view path = eq == std::string_view::npos ? "" : Trim(part.substr(eq + 1));
    const char drive = letter.size() == 1 ? UpperAscii(letter[0]) : '\0';
    if (drive < 'A' || drive > 'Z' || path.empty()) {
      allGood = false;
      continue;
    }
    map[drive] = std::string(path);
  }
  return allGood;
}

std::optional<std::string> HostPath(std::string_view dosName) {
  std::string base;  // host directory the components are relative to; empty = current
  std::string_view rest = dosName;
  if (rest.size() >= 2 && rest[1] == ':' && UpperAscii(rest[0]) >= 'A' &&
      UpperAscii(rest[0]) <= 'Z') {
    const auto it = gDrives.find(UpperAscii(rest[0]));
    if (it == gDrives.end()) return std::nullopt;
    base = it->second;
    // What follows the colon starts at the drive's directory with or without a slash: "C:X" and
    // "C:\X" are the same.
    rest.remove_prefix(2);
    // An empty base would mean the current directory further down, so a drive mapped to an empty
    // path starts at the root instead.
    if (base.empty()) base = "/";
  } else if (!rest.empty() && (rest[0] == '/' || rest[0] == '\\')) {
    base = "/";
  }

  std::vector<std::string> components;
  std::string current;
  for (const char c : rest) {
    if (c == '\\' || c == '/') {
      if (!current.empty()) components.push_back(std::move(current));
      // A moved-from string has no guaranteed contents; without the clear the next component could
      // begin with leftovers.
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  if (!current.empty()) components.push_back(std::move(current));

  std::string path = base;
  for (const std::string& component : components) {
    // Order matters, as each lookup needs the real name of the directory above. With C on /srv/c
    // holding Tvr/out, "C:\TVR\OUT\X.TXT" becomes /srv/c/Tvr/out/X.TXT when X.TXT is new.
    const std::string name = FindComponent(path, component);
    if (path.empty()) {
      path = name;
    } else if (path.back() == '/') {
      path += name;
    } else {
      path += "/" + name;
    }
  }
  if (path.empty()) path = ".";
  return path;
}

std::string WithExtension(std::string_view name, std::string_view extension) {
  const std::size_t separator = name.find_last_of("\\/");
  const std::size_t dot = name.find_last_of('.');
  // In "C:\A.B\FILE" the dot at 4 lies before the separator at 6, so an extension is appended, not
  // swapped in.
  const bool hasExtension = dot != std::string_view::npos &&
                            (separator == std::string_view::npos || dot > separator);
  return std::string(hasExtension ? name.substr(0, dot) : name) + "." + std::string(extension);
}

std::string_view WithoutSwitches(std::string_view command) {
  // Starting at 1 leaves a leading slash alone as the start of a path.
  for (std::size_t i = 1; i < command.size(); ++i) {
    if (command[i] == '/' && (command[i - 1] == ' ' || command[i - 1] == '\t')) {
      return Trim(command.substr(0, i));
    }
  }
  return command;
}

bool DosDirectoryExists(std::string_view dosName) {
  const auto path = HostPath(dosName);
  if (!path) return false;
  struct stat st{};
  return ::stat(path->c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool DosFileExists(std::string_view dosName) {
  const auto path = HostPath(dosName);
  return path && HostFileExists(*path);
}

bool HostFileExists(const std::string& hostPath) {
  struct stat st{};
  return ::stat(hostPath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DosMakeDirectory(std::string_view dosName) {
  const auto path = HostPath(dosName);
  if (!path) return false;
  // HostPath has already found an existing name in another case, so making NEW where new exists
  // fails instead of adding a second directory.
  return ::mkdir(path->c_str(), 0777) == 0;
}

}  // namespace tvr
