#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/civil_date.h"

namespace kevo {

// Dates are kept as day numbers: day 0 is 30 December 1899, so 29221 is
// 1 January 1980 and 35079 is 15 January 1996.
using DayNumber = std::int32_t;

DayNumber DayFromDate(const CivilDate& date);
CivilDate DateFromDay(DayNumber day);
bool IsValidDate(const CivilDate& date);

// The dates a paycheck may carry: 1 January 1900 to 31 December 2079, the
// years that a two-digit year reaches. Outside them a day number may mean
// something else: day -1 marks a free paycheck slot.
constexpr CivilDate kFirstCheckDate{1900, 1, 1};
constexpr CivilDate kLastCheckDate{2079, 12, 31};
bool IsCheckDate(DayNumber day);

// "YYYY-MM-DD", a real calendar day; anything else gives nothing.
std::optional<DayNumber> ParseIsoDate(std::string_view text);
std::string FormatIsoDate(DayNumber day);
// "mm/dd/yy", the short form the checks and reports print.
std::string FormatShortDate(DayNumber day);

}  // namespace kevo
