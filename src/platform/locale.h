#pragma once

#include <cstdint>
#include <string>

#include "platform/clock.h"

namespace kevo {

// The system's short date for a day, from the C library's LC_TIME. Without
// a national locale ("C", "POSIX", "C.UTF-8") it is the month/day/two-digit
// year form without leading zeros (1/15/96), the program's own default.
std::string ShortDate(const CivilDate& date);

// An amount of whole cents in the system's currency format, from LC_MONETARY.
// Without a national locale it is a dollar sign, thousands separators and two
// decimals, negative amounts in parentheses: $1,234.56, ($3.00).
std::string CurrencyText(std::int64_t cents);

}  // namespace kevo
