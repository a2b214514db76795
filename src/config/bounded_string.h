#pragma once
// A text with a fixed maximum length: whatever is assigned is cut to N
// characters, so no setting can ever hold more than the file format allows.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tvr {

template <std::size_t N>
class BoundedString {
 public:
  static constexpr std::size_t kCapacity = N;

  BoundedString() = default;
  BoundedString(std::string_view s) { assign(s); }  // NOLINT: implicit like a text field
  BoundedString(const char* s) { assign(s); }       // NOLINT

  BoundedString& operator=(std::string_view s) {
    assign(s);
    return *this;
  }
  BoundedString& operator=(const char* s) {
    assign(s);
    return *this;
  }
  BoundedString& operator=(const std::string& s) {
    assign(s);
    return *this;
  }

  void assign(std::string_view s) {
    s = s.substr(0, N);
    // Readers assign fields by the thousand: clearing and appending is the
    // short way; a view into this very text needs the careful one.
    const std::less_equal<const char*> notAfter;
    if (notAfter(text_.data(), s.data()) && notAfter(s.data(), text_.data() + text_.size())) {
      text_.assign(s);
    } else {
      text_.clear();
      text_.append(s);
    }
  }
  void clear() { text_.clear(); }

  const std::string& str() const { return text_; }
  operator std::string_view() const { return text_; }  // NOLINT
  const char* c_str() const { return text_.c_str(); }
  std::size_t size() const { return text_.size(); }
  bool empty() const { return text_.empty(); }
  char operator[](std::size_t i) const { return text_[i]; }

  friend bool operator==(const BoundedString& a, const BoundedString& b) {
    return a.text_ == b.text_;
  }
  friend bool operator==(const BoundedString& a, std::string_view b) { return a.text_ == b; }
  friend bool operator==(const BoundedString& a, const char* b) { return a.text_ == b; }

 private:
  std::string text_;
};

}  // namespace tvr
