#pragma once
// Opening a configuration or control file for reading. Only a regular file
// is one: a FIFO without a writer would block the open forever, a device such
// as /dev/zero would be read without end, and a directory is no file.
#include <cstdio>
#include <string>

namespace tvr {

struct OpenedForReading {
  int fd = -1;          // the open file, or -1
  bool missing = false; // -1 because nothing is there at all
  std::string reason;   // why not, when fd is -1
};

// Opens hostPath for reading without waiting; refuses what is not a regular
// file. The descriptor is blocking again once opened, and close-on-exec.
OpenedForReading OpenRegularFile(const std::string& hostPath);

// OpenRegularFile as a stdio stream (nullptr with reason and missing set).
std::FILE* OpenRegularStream(const std::string& hostPath, std::string& reason, bool& missing);

}  // namespace tvr
