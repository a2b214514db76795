#include "config/net_address.h"

namespace tvr {
namespace {

// The node takes at most this many characters after the "/" when no point
// follows, and the point at most this many after the ".".
constexpr std::size_t kNodeWidth = 5;
constexpr std::size_t kPointWidth = 5;

// One part of an address: leading blanks, an optional "-", then digits only.
// Anything else (or nothing) gives 0; the result keeps its low 16 bits.
std::uint16_t ReadPart(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && text[i] == '-') {
    negative = true;
    ++i;
  }
  if (i == text.size()) return 0;
  std::uint32_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return 0;
    value = (value * 10 + static_cast<std::uint32_t>(c - '0')) & 0xFFFFu;
  }
  if (negative) value = (0x10000u - value) & 0xFFFFu;
  return static_cast<std::uint16_t>(value);
}

}  // namespace

bool AddressPartsFit(std::string_view text) {
  std::uint32_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') {
      value = 0;
      continue;
    }
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
    if (value > 0xFFFFu) return false;
  }
  return true;
}

std::string FormatAddress(const NetAddress& address) {
  if (address.empty()) return {};
  std::string text = std::to_string(address.zone) + ':' + std::to_string(address.net) + '/' +
                     std::to_string(address.node);
  if (address.point != 0) text += '.' + std::to_string(address.point);
  return text;
}

NetAddress ParseAddress(std::string_view text) {
  NetAddress address;
  if (text.empty()) return address;

  // Without a ":" there is no zone, which leaves the address empty.
  std::string_view rest = text;
  if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
    address.zone = ReadPart(text.substr(0, colon));
    rest = text.substr(colon + 1);
  }

  const std::size_t slash = rest.find('/');
  if (slash == std::string_view::npos) {
    address.net = ReadPart(rest);
    return address;
  }
  address.net = ReadPart(rest.substr(0, slash));

  const std::string_view afterSlash = rest.substr(slash + 1);
  const std::size_t dot = afterSlash.find('.');
  if (dot == std::string_view::npos) {
    address.node = ReadPart(afterSlash.substr(0, kNodeWidth));
  } else {
    address.node = ReadPart(afterSlash.substr(0, dot));
    address.point = ReadPart(afterSlash.substr(dot + 1, kPointWidth));
  }
  return address;
}

std::string FormatAddressList(std::span<const NetAddress> addresses) {
  std::string text;
  for (const NetAddress& address : addresses) {
    if (address.empty()) continue;
    if (!text.empty()) text += ' ';
    text += FormatAddress(address);
  }
  return text;
}

int CompareAddresses(const NetAddress& a, const NetAddress& b) {
  const std::uint16_t left[] = {a.zone, a.net, a.node, a.point};
  const std::uint16_t right[] = {b.zone, b.net, b.node, b.point};
  for (int i = 0; i < 4; ++i) {
    if (left[i] != right[i]) return left[i] < right[i] ? -1 : 1;
  }
  return 0;
}

}  // namespace tvr
