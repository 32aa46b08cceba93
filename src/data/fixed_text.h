#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "data/cp1252.h"

namespace kevo {

// A fixed-width text field as it lies in a record: N Windows-1252 bytes,
// right-padded with blanks. The raw bytes are kept as read, so a record
// written back unchanged is byte for byte what was read.
template <std::size_t N>
class FixedText {
 public:
  static constexpr std::size_t kWidth = N;

  constexpr FixedText() { bytes_.fill(' '); }
  constexpr FixedText(std::string_view cp1252) { Set(cp1252); }  // NOLINT: fields take text directly

  // Cut to the width, padded with blanks.
  constexpr void Set(std::string_view cp1252) {
    bytes_.fill(' ');
    std::copy_n(cp1252.begin(), std::min(N, cp1252.size()), bytes_.begin());
  }
  void SetUtf8(std::string_view utf8) { Set(Utf8ToCp1252(utf8)); }

  // The value without trailing blanks; a field of zero bytes (never written)
  // is empty text.
  std::string_view View() const {
    std::size_t n = N;
    // Eight bytes at a time while all are blanks or zeros (a byte is one of
    // the two exactly when it or 0x20 gives 0x20): names fill a field by
    // half.
    for (std::uint64_t word; n >= 8; n -= 8) {
      std::memcpy(&word, bytes_.data() + n - 8, 8);
      if ((word | 0x2020202020202020u) != 0x2020202020202020u) break;
    }
    while (n > 0 && (bytes_[n - 1] == ' ' || bytes_[n - 1] == '\0')) --n;
    return {bytes_.data(), n};
  }
  std::string Str() const { return std::string(View()); }
  std::string Utf8() const { return Cp1252ToUtf8(View()); }
  bool Empty() const { return View().empty(); }

  const std::array<char, N>& Bytes() const { return bytes_; }
  std::array<char, N>& Bytes() { return bytes_; }

  friend bool operator==(const FixedText& a, const FixedText& b) { return a.bytes_ == b.bytes_; }

 private:
  std::array<char, N> bytes_;
};

}  // namespace kevo
