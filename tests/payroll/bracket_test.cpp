#include <gtest/gtest.h>

#include "payroll/bracket.h"
#include "payroll/tax_table.h"

namespace kevo {
namespace {

TEST(AddBracket, TaxesThePartAboveTheFloorAndMovesIt) {
  // (23500 - 2600) * .15 = 3135; the next bracket lies above the wage.
  TaxWorking w{23500.0f, 2600.0f, 0.0f};
  AddBracket(w, 24750.0f, 0.15f);
  EXPECT_FLOAT_EQ(w.T, 3135.0f);
  EXPECT_EQ(w.P, 24750.0f);
  AddBracket(w, 51950.0f, 0.28f);
  EXPECT_FLOAT_EQ(w.T, 3135.0f);
  EXPECT_EQ(w.P, 51950.0f);
}

TEST(AddBracket, AddsNothingBelowTheFloor) {
  TaxWorking w{2000.0f, 2600.0f, 0.0f};
  AddBracket(w, 24750.0f, 0.15f);
  AddBracket(w, 1e10f, 0.396f);
  EXPECT_EQ(w.T, 0.0f);
}

TEST(AddBracket, AOneUnitBracketAddsAFixedStep) {
  // P = 24000, W = 35000: 6000 * .01125 = 67.5, then the whole step 137.22.
  TaxWorking w{35000.0f, 24000.0f, 0.0f};
  AddBracket(w, 30000.0f, 0.01125f);
  AddBracket(w, 30001.0f, 137.22f);
  EXPECT_FLOAT_EQ(w.T, 67.5f + 137.22f);
  // Half-way through the unit: 67.5 + .5 * 137.22 = 136.11.
  TaxWorking half{30000.5f, 24000.0f, 0.0f};
  AddBracket(half, 30000.0f, 0.01125f);
  AddBracket(half, 30001.0f, 137.22f);
  EXPECT_FLOAT_EQ(half.T, 136.11f);
}

TEST(AddBracket, ALimitBelowTheFloorStillMovesIt) {
  TaxWorking w{50000.0f, 40000.0f, 0.0f};
  AddBracket(w, 30000.0f, 0.5f);
  EXPECT_EQ(w.T, 0.0f);
  EXPECT_EQ(w.P, 30000.0f);
}

TEST(ApplyTable, StretchesFloorAndLimitsButNotTheTop) {
  static constexpr Bracket brackets[] = {{1000.0f, 0.1f}, {kTopLimit, 0.2f}};
  const TaxTable table{500.0f, brackets};
  // Limits * 2 + 100: floor 1100, first limit 2100; W = 5000:
  // 1000 * .1 + 2900 * .2 = 100 + 580 = 680
  TaxWorking w{5000.0f, 0.0f, 0.0f};
  ApplyTable(w, table, {.limitScale = 2.0f, .limitOffset = 100.0f});
  EXPECT_FLOAT_EQ(w.T, 680.0f);
  EXPECT_EQ(w.P, kTopLimit);
  // Rates * 3 capped at .5: floor 500: 500 * .3 + 4000 * .5 = 150 + 2000
  TaxWorking r{5000.0f, 0.0f, 0.0f};
  ApplyTable(r, table, {.rateScale = 3.0f, .rateCap = 0.5f});
  EXPECT_FLOAT_EQ(r.T, 2150.0f);
}

}  // namespace
}  // namespace kevo
