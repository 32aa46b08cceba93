#pragma once

#include <cstdint>

#include "money/currency.h"

namespace kevo {

// Currency products and quotients that the withholding formulas need beyond
// sums: computed exactly, then rounded to four decimals, halves to even, as
// every conversion into money is. Throw std::overflow_error when the result
// leaves the money range or the divisor is 0.

// a * b / divisor, both amounts in money (a percent held as money, say).
Currency MulDiv(Currency a, Currency b, std::int64_t divisor);
// a / divisor.
Currency Divide(Currency a, std::int64_t divisor);

}  // namespace kevo
