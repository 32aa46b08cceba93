#include "money/number_input.h"

#include <gtest/gtest.h>

namespace kevo {
namespace {

TEST(NumberValue, LongestLeadingDecimalNumber) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},          {"   ", 0},       {"abc", 0},      {".", 0},
      {"-", 0},         {"7.25", 7.25},   {"12", 12},      {".75", 0.75},
      {"12.5x", 12.5},  {"1.2.3", 1.2},   {"3-4", 3},      {"-3.25", -3.25},
      {"+4", 4},        {" 1 200 ", 1200},  // blanks anywhere are ignored
      {"12.", 12},      {"0012", 12},     {"x12", 0},      {"--5", 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(NumberValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(RoundHalfEven, HalvesGoToTheEvenInteger) {
  struct Case {
    double value;
    std::int64_t rounded;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {2.49, 2}, {2.51, 3},
               {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {-2.6, -3}, {7, 7}};
  for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
}

TEST(IntegerValue, ReadsRoundsAndStopsAtTheFieldRange) {
  EXPECT_EQ(IntegerValue("2.5"), 2);
  EXPECT_EQ(IntegerValue("3.5"), 4);
  EXPECT_EQ(IntegerValue("."), 0);
  EXPECT_EQ(IntegerValue("99"), 99);
  EXPECT_EQ(IntegerValue("40000"), 32767);
  EXPECT_EQ(IntegerValue("-40000"), -32768);
}

}  // namespace
}  // namespace kevo
