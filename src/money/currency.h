#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kevo {

// Money: a signed 64-bit count of ten-thousandths of a dollar. Sums and
// differences are exact; every way in from a binary float is one named,
// explicitly rounding call, so no cent can drift in through a conversion.
class Currency {
 public:
  static constexpr std::int64_t kScale = 10000;

  constexpr Currency() = default;

  static constexpr Currency FromRaw(std::int64_t tenThousandths) { return Currency(tenThousandths); }
  static constexpr Currency FromCents(std::int64_t cents) { return Currency(Times(cents, 100)); }
  static constexpr Currency FromDollars(std::int64_t dollars) { return Currency(Times(dollars, kScale)); }
  // Rounds the float's exact value to four decimals, halves to even. Throws
  // std::overflow_error when the value (or NaN) has no Currency form.
  static Currency FromFloat(float value) {
    // A float has 24 significant bits and 10000 needs 14, so the product is
    // exact in a double: the rounding sees the float's true value. Below
    // 2^51 adding and taking away 1.5 x 2^52 leaves it rounded to a whole
    // number, halves to even in the default rounding mode; reports convert
    // seven floats a check, so this case is inline and the rest out of line.
    const double scaled = static_cast<double>(value) * 10000.0;
    constexpr double kQuickLimit = 2251799813685248.0;  // 2^51
    constexpr double kRounder = 6755399441055744.0;     // 1.5 x 2^52
    if (scaled > -kQuickLimit && scaled < kQuickLimit) {
      return Currency(static_cast<std::int64_t>((scaled + kRounder) - kRounder));
    }
    return FromLargeScaled(scaled);
  }
  // The same rounding for a double (its exact value, halves to even).
  static Currency FromDouble(double value);
  // Reads "-1234.5", "12", ".75": an optional sign, digits, at most four
  // decimals. Anything else gives nothing.
  static std::optional<Currency> Parse(std::string_view text);

  constexpr std::int64_t Raw() const { return raw_; }
  double ToDouble() const { return static_cast<double>(raw_) / kScale; }
  // The nearest float to the amount, as a Single variable receives it.
  float ToFloat() const { return static_cast<float>(ToDouble()); }
  // Exactly four decimals: "1234.5600", "-3.2500", "0.0000".
  std::string ToString4() const;
  // The same text into buf, which holds kMaxText4 characters; returns its
  // end.
  static constexpr std::size_t kMaxText4 = 32;
  char* ToChars4(char* buf) const;

  // Sums, differences and products are checked: one that leaves the range
  // throws std::overflow_error instead of wrapping to another amount.
  constexpr Currency operator-() const { return Currency(Minus(0, raw_)); }
  constexpr Currency& operator+=(Currency o) { raw_ = Plus(raw_, o.raw_); return *this; }
  constexpr Currency& operator-=(Currency o) { raw_ = Minus(raw_, o.raw_); return *this; }
  friend constexpr Currency operator+(Currency a, Currency b) { return a += b; }
  friend constexpr Currency operator-(Currency a, Currency b) { return a -= b; }
  friend constexpr Currency operator*(Currency a, std::int64_t k) { return Currency(Times(a.raw_, k)); }
  friend constexpr auto operator<=>(Currency, Currency) = default;

 private:
  constexpr explicit Currency(std::int64_t raw) : raw_(raw) {}
  // FromFloat's product at 2^51 and beyond, or NaN: the long rounding.
  static Currency FromLargeScaled(double scaled);
  [[noreturn]] static void OutOfRange() { throw std::overflow_error("amount out of the money range"); }
  static constexpr std::int64_t Plus(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r)) OutOfRange();
    return r;
  }
  static constexpr std::int64_t Minus(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_sub_overflow(a, b, &r)) OutOfRange();
    return r;
  }
  static constexpr std::int64_t Times(std::int64_t a, std::int64_t b) {
    std::int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r)) OutOfRange();
    return r;
  }
  std::int64_t raw_ = 0;
};

}  // namespace kevo
