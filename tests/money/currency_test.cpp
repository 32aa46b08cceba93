#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <stdexcept>

#include "money/currency.h"

namespace kevo {
namespace {

TEST(Currency, FromFloatRoundsTheFloatsExactValueHalvesToEven) {
  struct Case {
    float in;
    std::int64_t raw;
  };
  const Case cases[] = {
      {7.25f, 72500},
      {-3.25f, -32500},
      // 0.1f is 0.100000001490116...; scaled 1000.0000149 -> 1000.
      {0.1f, 1000},
      // 1234.56f is 10113516 / 8192 = 1234.56005859375; scaled
      // 12345600.5859375 -> 12345601: the float's own value decides.
      {1234.56f, 12345601},
      // 2^-13 = 0.0001220703125; scaled 1.2207 -> 1.
      {0x1p-13f, 1},
      // Exact ties: 1/32 = 0.03125 scales to 312.5 -> 312 (even);
      // 3/32 = 0.09375 scales to 937.5 -> 938 (even).
      {0.03125f, 312},
      {0.09375f, 938},
      {-0.03125f, -312},
      // Whole floats on both sides of a scaled 2^51, where the quick
      // rounding hands over to the long one: 2^37 and 2^38 times 10000.
      {0x1p37f, 1374389534720000},
      {-0x1p37f, -1374389534720000},
      {0x1p38f, 2748779069440000},
      {-0x1p38f, -2748779069440000},
  };
  for (const Case& c : cases) EXPECT_EQ(Currency::FromFloat(c.in).Raw(), c.raw) << c.in;
}

TEST(Currency, FromDoubleRoundsHalvesToEven) {
  EXPECT_EQ(Currency::FromDouble(1.23456).Raw(), 12346);
  EXPECT_EQ(Currency::FromDouble(-1.23454).Raw(), -12345);
  EXPECT_EQ(Currency::FromDouble(0.03125).Raw(), 312);
  EXPECT_EQ(Currency::FromDouble(0.09375).Raw(), 938);
}

TEST(Currency, FromFloatOutOfRangeThrows) {
  EXPECT_THROW(Currency::FromFloat(1e30f), std::overflow_error);
  EXPECT_THROW(Currency::FromFloat(std::numeric_limits<float>::quiet_NaN()), std::overflow_error);
}

TEST(Currency, ToString4AndParse) {
  struct Case {
    std::int64_t raw;
    const char* text;
  };
  const Case cases[] = {{12345600, "1234.5600"}, {-32500, "-3.2500"}, {0, "0.0000"},
                        {1, "0.0001"},           {-1, "-0.0001"},     {INT64_MIN, "-922337203685477.5808"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Currency::FromRaw(c.raw).ToString4(), c.text);
    if (c.raw != INT64_MIN) {
      EXPECT_EQ(Currency::Parse(c.text)->Raw(), c.raw) << c.text;
    }
  }
  EXPECT_EQ(Currency::Parse("12")->Raw(), 120000);
  EXPECT_EQ(Currency::Parse(".75")->Raw(), 7500);
  EXPECT_EQ(Currency::Parse("-1234.5")->Raw(), -12345000);
  // The ends of the range: 2^63 - 1 and -2^63 ten-thousandths; one more
  // has no Currency form.
  EXPECT_EQ(Currency::Parse("922337203685477.5807")->Raw(), INT64_MAX);
  EXPECT_EQ(Currency::Parse("-922337203685477.5808")->Raw(), INT64_MIN);
  for (const char* bad : {"", "-", ".", "1.23456", "12a", "1,000", " 1", "1e3", "922337203685477.5808",
                          "-922337203685477.5809", "922337203685478"}) {
    EXPECT_FALSE(Currency::Parse(bad).has_value()) << bad;
  }
}

TEST(Currency, SumsAndDifferencesAreExact) {
  Currency total;
  for (int i = 0; i < 10; ++i) total += Currency::FromRaw(1000);  // ten times 0.10
  EXPECT_EQ(total, Currency::FromDollars(1));
  EXPECT_EQ(Currency::FromCents(401) - Currency::FromCents(1), Currency::FromDollars(4));
  EXPECT_EQ(Currency::FromCents(-5) * 3, Currency::FromCents(-15));
}

// A sum, difference or product past the money range throws instead of
// wrapping round to an amount of the other sign.
TEST(Currency, ArithmeticPastTheRangeThrows) {
  const Currency top = Currency::FromRaw(std::numeric_limits<std::int64_t>::max());
  const Currency bottom = Currency::FromRaw(std::numeric_limits<std::int64_t>::min());
  const Currency tenth = Currency::FromRaw(1000);
  EXPECT_THROW(top + tenth, std::overflow_error);
  EXPECT_THROW(bottom - tenth, std::overflow_error);
  EXPECT_THROW(-bottom, std::overflow_error);
  EXPECT_THROW(top * 2, std::overflow_error);
  EXPECT_THROW(bottom * -1, std::overflow_error);
  EXPECT_THROW(Currency::FromCents(std::numeric_limits<std::int64_t>::max() / 50), std::overflow_error);
  EXPECT_THROW(Currency::FromDollars(922337203685478), std::overflow_error);
  Currency sum = top;
  EXPECT_THROW(sum += tenth, std::overflow_error);
  EXPECT_EQ(sum, top);
  // At the edges themselves all is exact.
  EXPECT_EQ(top - top, Currency());
  EXPECT_EQ(bottom + top, Currency::FromRaw(-1));
  EXPECT_EQ(-top, Currency::FromRaw(-std::numeric_limits<std::int64_t>::max()));
  EXPECT_EQ(Currency::FromDollars(922337203685477), Currency::FromRaw(9223372036854770000));
}

}  // namespace
}  // namespace kevo
