#include "money/number_input.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace kevo {

double NumberValue(std::string_view text) {
  std::string packed;
  packed.reserve(text.size());
  for (char c : text)
    if (c != ' ' && c != '\t') packed.push_back(c);

  std::size_t i = 0;
  const bool negative = i < packed.size() && packed[i] == '-';
  if (i < packed.size() && (packed[i] == '-' || packed[i] == '+')) ++i;
  const std::size_t start = i;
  std::size_t digits = 0;
  for (; i < packed.size() && packed[i] >= '0' && packed[i] <= '9'; ++i) ++digits;
  if (i < packed.size() && packed[i] == '.') {
    ++i;
    for (; i < packed.size() && packed[i] >= '0' && packed[i] <= '9'; ++i) ++digits;
  }
  if (digits == 0) return 0;
  // from_chars rather than strtod: the user's locale must not change what a
  // point means.
  double value = 0;
  std::from_chars(packed.data() + start, packed.data() + i, value);
  return negative && value != 0 ? -value : value;
}

std::int64_t RoundHalfEven(double value) {
  if (!std::isfinite(value)) return 0;
  double whole = std::floor(value);
  const double rest = value - whole;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
  if (whole >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
  if (whole <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(whole);
}

std::int16_t IntegerValue(std::string_view text) {
  const std::int64_t n = RoundHalfEven(NumberValue(text));
  constexpr std::int64_t lo = std::numeric_limits<std::int16_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(n < lo ? lo : n > hi ? hi : n);
}

}  // namespace kevo
