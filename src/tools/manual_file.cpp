#include "tools/manual_file.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace tvr {

namespace {

constexpr char kCr = '\r', kLf = '\n';

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The failure function of Knuth, Morris and Pratt: after a mismatch past
// i + 1 matched characters, the match goes on with fail[i] of them, so no
// occurrence is skipped, overlapping ones included ("AAB" in "AAAB").
std::vector<std::size_t> FailureTable(std::string_view text) {
  std::vector<std::size_t> fail(text.size(), 0);
  std::size_t k = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    while (k > 0 && text[i] != text[k]) k = fail[k - 1];
    if (text[i] == text[k]) ++k;
    fail[i] = k;
  }
  return fail;
}

const std::array<std::uint32_t, 256>& CrcTable() {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

}  // namespace

bool ManualFile::Open(const std::string& hostPath) {
  file_.open(hostPath, std::ios::binary);
  if (!file_) return false;
  file_.seekg(0, std::ios::end);
  const std::streamoff end = file_.tellg();
  if (end < 0) return false;
  // Offsets are 32-bit; a larger file is shown up to its first 4 GB.
  size_ = static_cast<std::uint32_t>(
      std::min<std::streamoff>(end, std::numeric_limits<std::uint32_t>::max()));
  return true;
}

std::size_t ManualFile::Read(std::uint32_t offset, std::span<char> out) {
  if (offset >= size_ || out.empty()) return 0;
  const std::size_t n = std::min<std::size_t>(out.size(), size_ - offset);
  file_.clear();
  file_.seekg(offset);
  file_.read(out.data(), static_cast<std::streamsize>(n));
  return static_cast<std::size_t>(std::max<std::streamsize>(file_.gcount(), 0));
}

std::uint32_t ManualFile::LastScreenful() {
  std::array<char, kManualWindow> tail{};
  const std::uint32_t start = size_ > kManualWindow ? size_ - kManualWindow : 0;
  const std::size_t n = Read(start, tail);
  int pairs = 0;
  std::optional<std::uint32_t> earliest;
  for (std::size_t i = n; i >= 2; --i) {
    if (tail[i - 2] != kCr || tail[i - 1] != kLf) continue;
    earliest = start + static_cast<std::uint32_t>(i);
    if (++pairs == kManualRows) return *earliest;
    --i;  // the carriage return belongs to this pair
  }
  if (start == 0) return 0;
  // Too few line ends: the first line that begins in the tail, or the
  // tail itself when only the file's last line end lies in it.
  return earliest && *earliest < size_ ? *earliest : start;
}

std::uint32_t ManualFile::NextLineStart(std::uint32_t offset) {
  std::array<char, kManualWindow> window{};
  const std::size_t n = Read(offset, window);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (window[i] == kCr && window[i + 1] == kLf) return offset + static_cast<std::uint32_t>(i + 2);
  }
  return offset + static_cast<std::uint32_t>(n);
}

std::uint32_t ManualFile::PreviousLineStart(std::uint32_t offset) {
  offset = std::min(offset, size_);
  // A line start q < offset: q is 0 or follows a CR LF pair whose line feed
  // lies at q - 1 <= offset - 2. Blocks are read backwards, overlapping by
  // one byte so that a pair split between two blocks is seen.
  if (offset < 2) return 0;
  std::uint32_t end = offset - 1;  // the bytes [.., end) may hold the pair's LF
  std::array<char, kManualWindow> block{};
  while (end >= 2) {
    const std::uint32_t start = end > kManualWindow ? end - kManualWindow : 0;
    const std::size_t n = Read(start, std::span<char>(block.data(), end - start));
    for (std::size_t i = n; i >= 2; --i) {
      if (block[i - 2] == kCr && block[i - 1] == kLf) return start + static_cast<std::uint32_t>(i);
    }
    if (start == 0) break;
    end = start + 1;
  }
  return 0;
}

std::optional<std::uint32_t> ManualFile::Find(std::string_view text, std::uint32_t from,
                                              const std::function<bool()>& keepGoing) {
  std::string pattern(text);
  for (char& c : pattern) c = Upper(c);
  if (pattern.empty()) return std::nullopt;
  const std::vector<std::size_t> fail = FailureTable(pattern);
  std::array<char, kManualWindow> block{};
  std::size_t matched = 0;
  for (std::uint32_t at = from; at < size_;) {
    if (keepGoing && !keepGoing()) return std::nullopt;
    const std::size_t n = Read(at, block);
    if (n == 0) break;
    for (std::size_t i = 0; i < n; ++i) {
      const char c = Upper(block[i]);
      while (matched > 0 && c != pattern[matched]) matched = fail[matched - 1];
      if (c == pattern[matched]) ++matched;
      if (matched == pattern.size()) {
        return at + static_cast<std::uint32_t>(i + 1 - pattern.size());
      }
    }
    at += static_cast<std::uint32_t>(n);
  }
  return std::nullopt;
}

std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc) {
  const auto& table = CrcTable();
  crc = ~crc;
  for (const char b : bytes) crc = table[(crc ^ static_cast<std::uint8_t>(b)) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

std::optional<std::uint32_t> FileCrc32(const std::string& hostPath) {
  std::ifstream in(hostPath, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<char> block(32000);
  std::uint32_t crc = 0;
  while (in) {
    in.read(block.data(), static_cast<std::streamsize>(block.size()));
    const std::streamsize n = in.gcount();
    if (n <= 0) break;
    crc = Crc32(std::string_view(block.data(), static_cast<std::size_t>(n)), crc);
  }
  if (in.bad()) return std::nullopt;
  return crc;
}

}  // namespace tvr
