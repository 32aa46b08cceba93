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

// To whole cents, halves upwards: floor(amount * 100 + 0.5) / 100, so 2.345
// gives 2.35 and -2.345 gives -2.34.
Currency RoundCents(Currency amount);

}  // namespace kevo
