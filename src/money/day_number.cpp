/*
 * Turns calendar dates into day numbers and back by way of a day count from 1970-01-01, which a
 * fixed shift moves to day 0 at 1899-12-30. The checks, the parser and the two formatters all rest
 * on this pair of conversions, and validity itself is a round trip through them.
 */
#include "money/day_number.h"

#include <cstdio>

namespace kevo {

namespace {

// Days between 1970-01-01 and 1899-12-30.
constexpr std::int64_t kEpochShift = 25569;

// Proleptic Gregorian days since 1970-01-01 (the era-based method: 400-year
// eras of 146097 days, years counted from March so leap days fall last).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // January and February belong to the year before, since years start in March here: 2000-03-01
  // opens year 2000, 2000-02-29 closes 1999.
  y -= m <= 2;
  // Division truncates towards zero, so negative years are moved down by 399 first: year -1 then
  // falls in era -1 with yoe 399, never negative.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // (153 * mp + 2) / 5 gives the days before month mp counted from March: 31 for April (mp 1).
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

CivilDate CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing by 365. The last day of an era, 146096, becomes 145999
  // and so stays in year 399.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
  return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

}  // namespace

DayNumber DayFromDate(const CivilDate& date) {
  return static_cast<DayNumber>(DaysFromCivil(date.year, static_cast<unsigned>(date.month),
                                              static_cast<unsigned>(date.day)) + kEpochShift);
}

CivilDate DateFromDay(DayNumber day) { return CivilFromDays(static_cast<std::int64_t>(day) - kEpochShift); }

bool IsValidDate(const CivilDate& date) {
  if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31) return false;
  // A day the month lacks rolls over and comes back different: 1996-02-30 returns as 1996-03-01.
  return DateFromDay(DayFromDate(date)) == date;
}

bool IsCheckDate(DayNumber day) { return day >= DayFromDate(kFirstCheckDate) && day <= DayFromDate(kLastCheckDate); }

std::optional<DayNumber> ParseIsoDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto number = [&](std::size_t from, std::size_t len) -> int {
    int v = 0;
    for (std::size_t i = from; i < from + len; ++i) {
      if (text[i] < '0' || text[i] > '9') return -1;
      v = v * 10 + (text[i] - '0');
    }
    return v;
  };
  CivilDate date{number(0, 4), number(5, 2), number(8, 2)};
  // The lambda's -1 for a non-digit is caught by IsValidDate in month and day, but year -1 would
  // pass there and needs its own test.
  if (date.year < 0 || !IsValidDate(date)) return std::nullopt;
  return DayFromDate(date);
}

std::string FormatIsoDate(DayNumber day) {
  CivilDate d = DateFromDay(day);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
  return buf;
}

// Reports print a date on every check line: two digits each by hand, not
// through a printf format.
std::string FormatShortDate(DayNumber day) {
  const CivilDate d = DateFromDay(day);
  // The second remainder keeps a negative year's digits from going below zero: -1 gives 99.
  const int parts[3] = {d.month, d.day, ((d.year % 100) + 100) % 100};
  std::string text(8, '/');
  for (std::size_t i = 0; i < 3; ++i) {
    text[3 * i] = static_cast<char>('0' + parts[i] / 10);
    text[3 * i + 1] = static_cast<char>('0' + parts[i] % 10);
  }
  return text;
}

}  // namespace kevo
