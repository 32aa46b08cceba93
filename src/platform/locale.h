#pragma once

#include <string>

#include "platform/clock.h"

namespace kevo {

// The system's short date for a day, from the C library's LC_TIME. Without
// a national locale ("C", "POSIX", "C.UTF-8") it is the month/day/two-digit
// year form without leading zeros (1/15/96), the program's own default.
std::string ShortDate(const CivilDate& date);

}  // namespace kevo
