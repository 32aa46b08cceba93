#include "calc/calc_number.h"

#include <cstdint>

namespace kevo {

namespace {

constexpr std::int64_t kLargestRaw = 999999999999;  // 99,999,999.99 in ten-thousandths

std::string Digits(std::uint64_t n) { return std::to_string(n); }

std::uint64_t Magnitude(std::int64_t raw) {
  return raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
}

// Whole cents, halves away from zero.
std::int64_t Cents(Currency x) {
  auto magnitude = static_cast<std::int64_t>((Magnitude(x.Raw()) + 50) / 100);
  return x.Raw() < 0 ? -magnitude : magnitude;
}

}  // namespace

bool TooLarge(Currency x) {
  std::uint64_t magnitude = Magnitude(x.Raw());
  if (magnitude > static_cast<std::uint64_t>(kLargestRaw)) return true;
  std::uint64_t frac = magnitude % Currency::kScale;
  int decimals = 4;
  while (decimals > 0 && frac % 10 == 0) {
    frac /= 10;
    --decimals;
  }
  std::size_t length = (x.Raw() < 0 ? 1 : 0) + Digits(magnitude / Currency::kScale).size() +
                       (decimals > 0 ? 1 + static_cast<std::size_t>(decimals) : 0);
  return decimals > 2 || length > 11;
}

std::string DisplayText(Currency x) {
  std::int64_t cents = Cents(x);
  std::uint64_t magnitude = Magnitude(cents);
  std::string text = (cents < 0 ? "-" : "") + Digits(magnitude / 100) + ".";
  std::uint64_t frac = magnitude % 100;
  if (frac != 0) {
    text += static_cast<char>('0' + frac / 10);
    if (frac % 10 != 0) text += static_cast<char>('0' + frac % 10);
  }
  return text;
}

Currency EntryValue(std::string_view text) {
  // Longest leading "-ddd.dddd" (at most four decimals, the money scale).
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  std::size_t digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    std::size_t point = i++;
    std::size_t decimals = 0;
    while (i < text.size() && decimals < 4 && text[i] >= '0' && text[i] <= '9') ++i, ++decimals;
    if (digits + decimals == 0) return Currency();
    if (decimals == 0) i = point;
  } else if (digits == 0) {
    return Currency();
  }
  return Currency::Parse(text.substr(0, i)).value_or(Currency());
}

std::string ResultText(std::string_view display) {
  std::int64_t cents = Cents(EntryValue(display));
  std::uint64_t magnitude = Magnitude(cents);
  std::string frac = Digits(magnitude % 100);
  return (cents < 0 ? "-" : "") + Digits(magnitude / 100) + "." + (frac.size() < 2 ? "0" : "") + frac;
}

}  // namespace kevo
