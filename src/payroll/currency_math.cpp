#include "payroll/currency_math.h"

#include <stdexcept>

namespace kevo {

namespace {

__extension__ typedef __int128 Wide;

// numerator / denominator to the nearest whole number, halves to even.
std::int64_t RoundedQuotient(Wide numerator, Wide denominator) {
  if (denominator == 0) throw std::overflow_error("division by zero in a money amount");
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  Wide q = numerator / denominator;
  Wide r = numerator % denominator;
  if (r < 0) {  // floor
    q -= 1;
    r += denominator;
  }
  if (2 * r > denominator || (2 * r == denominator && q % 2 != 0)) q += 1;
  const Wide kMax = INT64_MAX;
  if (q > kMax || q < -kMax - 1) throw std::overflow_error("amount out of the money range");
  return static_cast<std::int64_t>(q);
}

}  // namespace

Currency MulDiv(Currency a, Currency b, std::int64_t divisor) {
  // Raw a * raw b carries the scale twice; one of them goes with the divisor.
  return Currency::FromRaw(RoundedQuotient(static_cast<Wide>(a.Raw()) * b.Raw(),
                                           static_cast<Wide>(divisor) * Currency::kScale));
}

Currency Divide(Currency a, std::int64_t divisor) {
  return Currency::FromRaw(RoundedQuotient(a.Raw(), divisor));
}

}  // namespace kevo
