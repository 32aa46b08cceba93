#include <gtest/gtest.h>

#include "calc/calc_number.h"

namespace kevo {
namespace {

Currency Raw(std::int64_t tenThousandths) { return Currency::FromRaw(tenThousandths); }

TEST(CalcNumber, TooLarge) {
  struct Case {
    std::int64_t raw;
    bool tooLarge;
  };
  const Case cases[] = {
      {0, false},
      {999999999900, false},    // 99999999.99
      {-999999999900, true},    // "-99999999.99" is 12 characters
      {-99999999900, false},    // "-9999999.99", 11
      {1000000000000, true},    // 100,000,000
      {999999999901, true},     // above 99,999,999.99
      {52500, false},           // 5.25
      {52510, true},            // 5.251: three decimals
      {1, true},                // 0.0001
      {-123456789000, false},   // "-12345678.9", 11
      {-123456789900, true},    // "-12345678.99", 12
  };
  for (const Case& c : cases) EXPECT_EQ(TooLarge(Raw(c.raw)), c.tooLarge) << c.raw;
}

TEST(CalcNumber, DisplayText) {
  struct Case {
    std::int64_t raw;
    const char* text;
  };
  const Case cases[] = {
      {0, "0."},        {120000, "12."},     {125000, "12.5"}, {-32500, "-3.25"},
      {500, "0.05"},    {10050, "1.01"},     // 1.005 rounds half away from zero
      {-10050, "-1.01"}, {999999999900, "99999999.99"}, {-49, "0."},
  };
  for (const Case& c : cases) EXPECT_EQ(DisplayText(Raw(c.raw)), c.text) << c.raw;
}

TEST(CalcNumber, EntryValueReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    std::int64_t raw;
  };
  const Case cases[] = {
      {"0.", 0},        {"12.", 120000}, {"-0.05", -500}, {"05", 50000}, {"-05", -50000},
      {"5.251", 52510}, {"", 0},         {"abc", 0},      {"-", 0},      {"Overflow     ", 0},
      {"3.5x", 35000},  {".75", 7500},
  };
  for (const Case& c : cases) EXPECT_EQ(EntryValue(c.text).Raw(), c.raw) << c.text;
}

TEST(CalcNumber, ResultTextHasTwoDecimals) {
  struct Case {
    const char* display;
    const char* text;
  };
  const Case cases[] = {
      {"30.", "30.00"}, {"15.", "15.00"}, {"-3.25", "-3.25"}, {"0.", "0.00"},
      {"5.0", "5.00"},  {"-0.", "0.00"},  {"12.5", "12.50"},  {"0.05", "0.05"},
  };
  for (const Case& c : cases) EXPECT_EQ(ResultText(c.display), c.text) << c.display;
}

}  // namespace
}  // namespace kevo
