/*
 * Recurses through a directory tree and reports a directory after its subdirectories, carrying the
 * host name for disk access and the request name for the callback side by side. One Walk record is
 * shared by all levels: it remembers the identities already met and whether the callback has asked
 * to stop.
 */
#include "managers/request_walk.h"

#include <algorithm>
#include <set>
#include <vector>

#include "platform/directory_list.h"

namespace tvr {

namespace {

struct Walk {
  char separator;
  const std::function<bool(const std::string&)>& visit;
  std::set<DirectoryIdentity> seen;
  bool stopped = false;
};

std::string Join(const std::string& dir, char separator, const std::string& name) {
  return !dir.empty() && dir.back() == separator ? dir + name : dir + separator + name;
}

void WalkOne(Walk& walk, const std::string& hostPath, const std::string& requestPath) {
  const std::optional<DirectoryIdentity> id = IdentifyDirectory(hostPath);
  // The identity is recorded before descending, so a link back to an ancestor ends here instead of
  // recursing forever.
  if (!id || !walk.seen.insert(*id).second) return;
  std::vector<DirectoryItem> items;
  if (!ListDirectory(hostPath, items)) return;
  std::vector<std::string> subdirectories;
  for (const DirectoryItem& item : items) {
    // Following ".." would climb out of the tree.
    if (item.isDirectory && !item.hidden && item.name != "..") subdirectories.push_back(item.name);
  }
  std::sort(subdirectories.begin(), subdirectories.end());
  for (const std::string& name : subdirectories) {
    WalkOne(walk, Join(hostPath, '/', name), Join(requestPath, walk.separator, name));
    // After a stop the parents still open are not visited either.
    if (walk.stopped) return;
  }
  if (!walk.visit(requestPath)) walk.stopped = true;
}

}  // namespace

void WalkDirectoryTree(const std::string& hostPath, const std::string& requestPath,
                       char separator,
                       const std::function<bool(const std::string& requestPath)>& visit) {
  Walk walk{separator, visit, {}, false};
  WalkOne(walk, hostPath, requestPath);
}

}  // namespace tvr
