#pragma once

#include <string_view>

namespace kevo {

// A number as the program reads one out of text: leading blanks are
// skipped, then the longest leading part that is a decimal number (a sign,
// digits, a point and digits) counts; 0 when there is none.
double LeadingNumber(std::string_view text);

}  // namespace kevo
