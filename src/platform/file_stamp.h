#pragma once
// What tells whether a file was changed since it was read: the file itself
// (device and inode, so that a file replaced by another under the same name
// counts), its size and its modification time to the nanosecond.
#include <sys/types.h>

#include <cstdint>
#include <string>

namespace tvr {

struct FileStamp {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedSeconds = 0;
  long modifiedNanoseconds = 0;

  bool operator==(const FileStamp&) const = default;
};

// The stamp of an open file, and of the file a host path names now (following
// a symbolic link); exists is false when there is none.
FileStamp StampOfOpenFile(int fd);
FileStamp StampOfPath(const std::string& hostPath);

}  // namespace tvr
