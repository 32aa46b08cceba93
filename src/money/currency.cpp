#include "money/currency.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace kevo {

namespace {

// Round-half-even of an exact binary value that already carries the scale.
Currency FromScaled(long double scaled) {
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2233720368547758e18L) {
    throw std::overflow_error("amount out of the money range");
  }
  long double whole = std::floor(scaled);
  long double frac = scaled - whole;
  if (frac > 0.5L || (frac == 0.5L && std::fmod(whole, 2.0L) != 0.0L)) whole += 1.0L;
  return Currency::FromRaw(static_cast<std::int64_t>(whole));
}

}  // namespace

Currency Currency::FromLargeScaled(double scaled) { return FromScaled(static_cast<long double>(scaled)); }

Currency Currency::FromDouble(double value) {
  // 64 significant bits hold a double times 10000 exactly only for most
  // values; the long double product is as close as this platform gets.
  return FromScaled(static_cast<long double>(value) * 10000.0L);
}

std::optional<Currency> Currency::Parse(std::string_view text) {
  bool negative = false;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::int64_t whole = 0;
  int digits = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
    if (whole > 922337203685477) return std::nullopt;
    whole = whole * 10 + (text[i] - '0');
  }
  std::int64_t frac = 0;
  int decimals = 0;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++decimals) {
      if (decimals == 4) return std::nullopt;
      frac = frac * 10 + (text[i] - '0');
    }
  }
  if (i != text.size() || digits + decimals == 0 || whole > 922337203685477) return std::nullopt;
  for (int d = decimals; d < 4; ++d) frac *= 10;
  // The magnitude goes through unsigned: the text may name one more than
  // the largest amount (an error) or the most negative one, -2^63.
  const std::uint64_t magnitude = static_cast<std::uint64_t>(whole) * kScale + static_cast<std::uint64_t>(frac);
  const std::uint64_t limit = static_cast<std::uint64_t>(INT64_MAX) + (negative ? 1 : 0);
  if (magnitude > limit) return std::nullopt;
  return Currency(static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude));
}

char* Currency::ToChars4(char* buf) const {
  // Through unsigned so that the most negative amount has a magnitude too.
  std::uint64_t magnitude = raw_ < 0 ? 0 - static_cast<std::uint64_t>(raw_) : static_cast<std::uint64_t>(raw_);
  char* p = buf;
  if (raw_ < 0) *p++ = '-';
  p = std::to_chars(p, buf + kMaxText4 - 5, magnitude / kScale).ptr;
  *p++ = '.';
  std::uint64_t frac = magnitude % kScale;
  for (int i = 3; i >= 0; --i, frac /= 10) p[i] = static_cast<char>('0' + frac % 10);
  return p + 4;
}

std::string Currency::ToString4() const {
  char buf[kMaxText4];
  return std::string(buf, ToChars4(buf));
}

}  // namespace kevo
