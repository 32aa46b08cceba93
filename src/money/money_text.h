#pragma once

#include <string>

#include "money/currency.h"

namespace kevo {

// A check amount written out: "One Thousand Two Hundred Thirty Four and
// 56/100 Dollars". Whole dollars up to 999,999,999.
std::string AmountInWords(Currency amount);

// The amount with two decimals (rounded, halves away from zero) and no
// thousands separators, right-aligned in width characters; a longer text is
// returned whole.
std::string FixedRight(Currency value, int width);

// A rate (a Single) with the decimals it holds: two when they give the
// rate back, else three, rounded: "10.125", "7.25", "12.50", "54321.99"
// (though that float is 54321.98828125), "10.123" for 10.1234. Any float has
// a text; none throws.
std::string RateText(float rate);

// The general form of a Single, as a plain number shows it: seven
// significant digits at most, no exponent, no trailing zeros ("0", "12.5",
// "-2.5", "100000000000000000000" for 1E+20).
std::string GeneralText(float value);

// Both write a point whatever the locale.

// To whole cents, halves upwards: floor(amount * 100 + 0.5) / 100, so 2.345
// gives 2.35 and -2.345 gives -2.34.
Currency RoundCents(Currency amount);

}  // namespace kevo
