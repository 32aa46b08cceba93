#pragma once

#include <cstdint>
#include <string_view>

namespace kevo {

// How every window reads a number field: blanks anywhere are ignored, then
// the longest leading part that is a decimal number counts (an optional
// sign, digits, a point and digits). Empty text, or text that does not start
// with a number, reads as 0: "12.5x" is 12.5, "1 200" is 1200, "-" is 0.
double NumberValue(std::string_view text);

// To the nearest integer, halves to the even one: 2.5 gives 2, 3.5 gives 4,
// -2.5 gives -2.
std::int64_t RoundHalfEven(double value);

// A field read and rounded into an Integer record field; values beyond its
// range stop at its ends rather than wrap.
std::int16_t IntegerValue(std::string_view text);

}  // namespace kevo
