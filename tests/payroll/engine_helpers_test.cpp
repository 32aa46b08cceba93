#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "payroll/currency_math.h"
#include "payroll/engine_fixtures.h"

namespace kevo {
namespace {

using test::Money;

TEST(CurrencyMath, RoundsToFourDecimalsHalvesToEven) {
  // 53 * 20 / 100 = 10.6
  EXPECT_EQ(MulDiv(Money("53"), Money("20"), 100), Money("10.6"));
  // 0.0001 * 0.5 = 0.00005 -> 0.0000 (even); 0.0003 * 0.5 = 0.00015 -> 0.0002
  EXPECT_EQ(MulDiv(Money("0.0001"), Money("0.5"), 1), Money("0"));
  EXPECT_EQ(MulDiv(Money("0.0003"), Money("0.5"), 1), Money("0.0002"));
  EXPECT_EQ(MulDiv(Money("-0.0003"), Money("0.5"), 1), Money("-0.0002"));
  // 1000 / 3 = 333.33333 -> 333.3333; 2 / 3 = 0.66667 -> 0.6667; -2 / 3 -> -0.6667
  EXPECT_EQ(Divide(Money("1000"), 3), Money("333.3333"));
  EXPECT_EQ(Divide(Money("2"), 3), Money("0.6667"));
  EXPECT_EQ(Divide(Money("-2"), 3), Money("-0.6667"));
  EXPECT_THROW(Divide(Money("1"), 0), std::overflow_error);
  // A product beyond the money range is refused, not wrapped.
  EXPECT_THROW(MulDiv(Currency::FromRaw(std::numeric_limits<std::int64_t>::max()), Money("2"), 1),
               std::overflow_error);
}

TEST(ComputePaycheck, RefusesAmountsNoPaycheckHas) {
  const ConfigRecord config = test::WeeklyConfig();
  const MoneyColumns ytd{};
  PaycheckRecord p = test::Hours(1e12f);
  EXPECT_THROW(ComputePaycheck(p, test::Hourly(12.50f, "S", 1), config, ytd), std::overflow_error);
  EXPECT_EQ(p.Amount[0], Currency());
  EmployeeRecord e = test::Hourly(12.50f, "S", 1);
  e.ExtraFedWh = std::numeric_limits<float>::quiet_NaN();
  p = test::Hours(40);
  EXPECT_THROW(ComputePaycheck(p, e, config, ytd), std::overflow_error);
}

}  // namespace
}  // namespace kevo
