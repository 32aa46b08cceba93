#include <gtest/gtest.h>

#include "payroll/check_date_box.h"

namespace kevo {
namespace {

DayNumber Day(int y, int m, int d) { return DayFromDate({y, m, d}); }

TEST(CheckDateBox, SeparatorOfTheSystemShortDate) {
  EXPECT_EQ(DateSeparatorOf("12/25/80"), '/');
  EXPECT_EQ(DateSeparatorOf("25.12.3980"), '.');
  EXPECT_EQ(DateSeparatorOf("25-12-80"), '-');
  // A form that starts with the year: its third character is a digit.
  EXPECT_EQ(DateSeparatorOf("3980-12-25"), '-');
  EXPECT_EQ(DateSeparatorOf(""), '/');
}

TEST(CheckDateBox, FormatsMonthDayYear) {
  EXPECT_EQ(FormatCheckDate(35079, '/'), "01/15/96");  // 15 January 1996
  EXPECT_EQ(FormatCheckDate(Day(2005, 3, 4), '.'), "03.04.05");
}

TEST(CheckDateBox, ReadsTwoDigitYearsAsTheBoxRuleSays) {
  struct Case {
    const char* text;
    std::optional<DayNumber> day;
  };
  const Case cases[] = {
      {"01/15/96", 35079},
      {"01/15/05", Day(2005, 1, 15)},
      {"12/31/79", Day(2079, 12, 31)},
      {"01/01/80", Day(1980, 1, 1)},
      {"1/5/96", Day(1996, 1, 5)},
      {"02/29/00", Day(2000, 2, 29)},  // 2000 is a leap year
      {"02/29/96", Day(1996, 2, 29)},
      {"1/15/1905", Day(2005, 1, 15)},  // a year before 1980 moves a century on
      {"1/15/1996", 35079},
      {"01-15-96", 35079},
      {" 01/15/96 ", 35079},
      {"02/29/97", std::nullopt},
      {"13/01/96", std::nullopt},
      {"00/10/96", std::nullopt},
      {"01/15", std::nullopt},
      {"01/15/96/1", std::nullopt},
      {"01/1x/96", std::nullopt},
      {"01/15/996", std::nullopt},
      {"1/1/2080", std::nullopt},  // past the two-digit-year window: never a check date
      {"1/15/1979", Day(2079, 1, 15)},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadCheckDate(c.text, '/'), c.day) << c.text;
  EXPECT_EQ(ReadCheckDate("15.01.96", '.'), std::nullopt);  // month first, whatever the separator
  EXPECT_EQ(ReadCheckDate("01.15.96", '.'), 35079);
}

// Keys pressed one after the other on the box's text, the part the keys
// work on as left by the previous ones.
struct KeyCase {
  const char* name;
  const char* start;
  std::vector<DateKey> keys;
  const char* text;
  TextSelection selection;
};

class DateKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DateKeys, ChangeTheSelectedPart) {
  const KeyCase& c = GetParam();
  CheckDateBox box('/');
  std::string text = c.start;
  TextSelection selection = box.Enter();
  for (DateKey key : c.keys) {
    const auto edit = box.Key(key, text, selection);
    ASSERT_TRUE(edit.has_value());
    text = edit->text;
    selection = edit->selection;
  }
  EXPECT_EQ(text, c.text);
  EXPECT_EQ(selection, c.selection);
}

using K = DateKey;
INSTANTIATE_TEST_SUITE_P(
    CheckDateBox, DateKeys,
    ::testing::Values(
        KeyCase{"EnteringSelectsTheDay", "02/28/96", {}, "02/28/96", {3, 2}},
        KeyCase{"DownIntoTheLeapDayThenWraps", "02/28/96", {K::kDown, K::kDown}, "02/01/96", {3, 2}},
        KeyCase{"DownOnce", "02/28/96", {K::kDown}, "02/29/96", {3, 2}},
        KeyCase{"FebruaryOfACommonYear", "02/28/97", {K::kDown}, "02/01/97", {3, 2}},
        KeyCase{"UpLowersAndWrapsToTheHighest", "04/02/96", {K::kUp, K::kUp}, "04/30/96", {3, 2}},
        KeyCase{"EndAndHome", "09/15/96", {K::kEnd}, "09/30/96", {3, 2}},
        KeyCase{"HomeOfTheDay", "09/15/96", {K::kHome}, "09/01/96", {3, 2}},
        KeyCase{"LeftToTheMonth", "09/15/96", {K::kLeft}, "09/15/96", {0, 2}},
        KeyCase{"LeftStopsAtTheMonth", "09/15/96", {K::kLeft, K::kLeft, K::kDown}, "10/15/96", {0, 2}},
        KeyCase{"MonthWraps", "12/15/96", {K::kLeft, K::kDown}, "01/15/96", {0, 2}},
        KeyCase{"MonthUpFromJanuary", "01/15/96", {K::kLeft, K::kUp}, "12/15/96", {0, 2}},
        KeyCase{"RightToTheYear", "09/15/96", {K::kRight, K::kRight}, "09/15/96", {6, 2}},
        KeyCase{"YearWrapsToZero", "09/15/99", {K::kRight, K::kDown}, "09/15/00", {6, 2}},
        KeyCase{"YearOneGoesToZero", "09/15/01", {K::kRight, K::kUp}, "09/15/00", {6, 2}},
        KeyCase{"YearZeroGoesToTheHighest", "09/15/00", {K::kRight, K::kUp}, "09/15/99", {6, 2}},
        KeyCase{"YearHomeAndEnd", "09/15/96", {K::kRight, K::kHome}, "09/15/00", {6, 2}},
        KeyCase{"ShortPartsAreWrittenWithTwoDigits", "1/5/96", {K::kLeft, K::kDown}, "02/5/96", {0, 2}},
        KeyCase{"DayOfAShortText", "1/5/96", {K::kDown}, "1/06/96", {2, 2}},
        KeyCase{"ADayPastTheMonthsLastGoesToItsLast", "04/31/96", {K::kUp}, "04/30/96", {3, 2}}),
    [](const ::testing::TestParamInfo<KeyCase>& p) { return std::string(p.param.name); });

TEST(CheckDateBox, KeysWithoutASelectionOrSeparatorsAreTheBoxs) {
  CheckDateBox box('/');
  box.Enter();
  EXPECT_FALSE(box.Key(DateKey::kDown, "02/28/96", {3, 0}).has_value());
  EXPECT_FALSE(box.Key(DateKey::kHome, "02/28/96", {0, 8}).has_value());
  EXPECT_FALSE(box.Key(DateKey::kLeft, "022896", {3, 2}).has_value());
  // Left and Right choose a part whatever is selected.
  EXPECT_TRUE(box.Key(DateKey::kLeft, "02/28/96", {0, 0}).has_value());
  EXPECT_EQ(box.Part(), 1);
}

}  // namespace
}  // namespace kevo
