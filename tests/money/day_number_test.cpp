/*
 * Checks that dates and day numbers convert both ways and that ISO text is read strictly. Day 0 is
 * 30 December 1899, and days before it are negative.
 */
#include <gtest/gtest.h>

#include "money/day_number.h"

namespace kevo {
namespace {

TEST(DayNumber, KnownDays) {
  struct Case {
    CivilDate date;
    DayNumber day;
  };
  const Case cases[] = {
      {{1899, 12, 30}, 0},     {{1899, 12, 31}, 1},     {{1900, 1, 1}, 2},
      {{1980, 1, 1}, 29221},   {{1996, 1, 15}, 35079},  {{1996, 2, 29}, 35124},
      {{2000, 3, 1}, 36586},   {{1899, 12, 29}, -1},    {{1970, 1, 1}, 25569},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DayFromDate(c.date), c.day) << c.day;
    EXPECT_EQ(DateFromDay(c.day), c.date) << c.day;
  }
}

// The round trip alone would miss an error both conversions share; comparing each date with the
// one before catches a skipped or repeated day. After December, 12 % 12 + 1 gives month 1.
TEST(DayNumber, EveryDayOfFourCenturiesRoundTrips) {
  CivilDate previous = DateFromDay(DayFromDate({1900, 1, 1}) - 1);
  for (DayNumber d = DayFromDate({1900, 1, 1}); d < DayFromDate({2300, 1, 1}); ++d) {
    CivilDate date = DateFromDay(d);
    ASSERT_EQ(DayFromDate(date), d);
    ASSERT_TRUE(IsValidDate(date));
    // Consecutive days: the next day of the month, or the first of the next.
    ASSERT_TRUE((date.day == previous.day + 1 && date.month == previous.month) ||
                (date.day == 1 && (date.month == previous.month % 12 + 1)));
    previous = date;
  }
}

TEST(DayNumber, ParseAndFormat) {
  EXPECT_EQ(ParseIsoDate("1996-01-15"), 35079);
  EXPECT_EQ(ParseIsoDate("1996-02-29"), 35124);
  // Every field needs its full count of digits, and a well-formed text such as 1995-02-29 still
  // fails when no such day exists.
  for (const char* bad : {"1995-02-29", "1996-13-01", "1996-1-15", "96-01-15", "1996/01/15", "abcd-ef-gh", ""}) {
    EXPECT_FALSE(ParseIsoDate(bad).has_value()) << bad;
  }
  EXPECT_EQ(FormatIsoDate(35079), "1996-01-15");
  EXPECT_EQ(FormatShortDate(35079), "01/15/96");
  EXPECT_EQ(FormatShortDate(DayFromDate({2003, 7, 4})), "07/04/03");
}

}  // namespace
}  // namespace kevo
