/*
 * Takes a file's stamp by descriptor or by path; both go through one conversion, so their results
 * can be compared directly.
 */
#include "platform/file_stamp.h"

#include <sys/stat.h>

namespace tvr {

namespace {

FileStamp FromStat(const struct stat& st) {
  FileStamp stamp;
  stamp.exists = true;
  stamp.device = st.st_dev;
  stamp.inode = st.st_ino;
  stamp.size = st.st_size;
  stamp.modifiedSeconds = st.st_mtim.tv_sec;
  stamp.modifiedNanoseconds = st.st_mtim.tv_nsec;
  return stamp;
}

}  // namespace

FileStamp StampOfOpenFile(int fd) {
  struct stat st{};
  // A failed call gives the default stamp, and two such stamps compare equal.
  if (::fstat(fd, &st) != 0) return {};
  return FromStat(st);
}

FileStamp StampOfPath(const std::string& hostPath) {
  struct stat st{};
  if (::stat(hostPath.c_str(), &st) != 0) return {};
  return FromStat(st);
}

}  // namespace tvr
