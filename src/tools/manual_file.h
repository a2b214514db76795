#pragma once
// The manual as the viewer reads it: a file of bytes whose lines end with
// carriage return and line feed, read a window of at most 4096 bytes at a
// time. Every position it hands out lies within the file.
#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tvr {

inline constexpr std::size_t kManualWindow = 4096;
inline constexpr int kManualRows = 21;

class ManualFile {
 public:
  bool Open(const std::string& hostPath);
  std::uint32_t size() const { return size_; }

  // Reads up to out.size() bytes from offset; the number read (0 past the end).
  std::size_t Read(std::uint32_t offset, std::span<char> out);

  // Where the last 21 lines begin: just after the 21st line end counted back
  // from the end within the last 4096 bytes. With fewer line ends there, the
  // first line that begins in those bytes (their first byte when none but the
  // file's last line end lies in them); 0 when they are the whole file.
  std::uint32_t LastScreenful();
  // The start of the line after the one at offset; past the window's line
  // ends, the end of the window.
  std::uint32_t NextLineStart(std::uint32_t offset);
  // The last line start before offset (0 at the start of the file), however
  // long the line in between is.
  std::uint32_t PreviousLineStart(std::uint32_t offset);

  // The first occurrence of text at or after from, letters a-z of both
  // compared as upper case, or nullopt. keepGoing is asked now and then
  // during a long search; false stops it.
  std::optional<std::uint32_t> Find(std::string_view text, std::uint32_t from,
                                    const std::function<bool()>& keepGoing = {});

 private:
  std::ifstream file_;
  std::uint32_t size_ = 0;
};

// The CRC-32 of zlib (reflected, all-ones start, complemented) of a host
// file read in blocks of 32000 bytes; nullopt when it cannot be read.
std::optional<std::uint32_t> FileCrc32(const std::string& hostPath);
std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0);

}  // namespace tvr
