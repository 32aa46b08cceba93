/*
 * Checks how amounts and rates become text and how amounts are rounded to cents. Halves do not go
 * the same way throughout: FixedRight takes them away from zero and RoundCents upwards, so -2.345
 * gives -2.35 in the first and -2.34 in the second.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "money/money_text.h"

namespace kevo {
namespace {

// The result of Parse is dereferenced unchecked, so text must be a valid amount with at most four
// decimals.
Currency Amount(const char* text) { return *Currency::Parse(text); }

TEST(AmountInWords, WorkedExamples) {
  struct Case {
    const char* amount;
    const char* words;
  };
  // Zero dollars give no number word and zero cents no fraction, so 0.00 leaves the bare
  // "Dollars". The last amount's words are too long for "Dollars" and end in a blank instead.
  const Case cases[] = {
      {"1234.56", "One Thousand Two Hundred Thirty Four and 56/100 Dollars"},
      {"15.00", "Fifteen Dollars"},
      {"110.00", "One Hundred Ten Dollars"},
      {"1000000.00", "One Million Dollars"},
      {"1000123.00", "One Million One Hundred Twenty Three Dollars"},
      {"0.50", "and 50/100 Dollars"},
      {"0.00", "Dollars"},
      {"-12.00", "Minus Twelve Dollars"},
      {"100", "One Hundred Dollars"},
      {"19.01", "Nineteen and 01/100 Dollars"},
      {"12019.19", "Twelve Thousand Nineteen and 19/100 Dollars"},
      {"999999999.99",
       "Nine Hundred Ninety Nine Million Nine Hundred Ninety Nine Thousand Nine Hundred Ninety Nine and 99/100 "},
  };
  for (const Case& c : cases) EXPECT_EQ(AmountInWords(Amount(c.amount)), c.words) << c.amount;
}

TEST(AmountInWords, SixtyCharactersOrMoreGetNoDollars) {
  const std::string words = AmountInWords(Amount("777777.77"));
  EXPECT_EQ(words, "Seven Hundred Seventy Seven Thousand Seven Hundred Seventy Seven and 77/100 ");
  // The count includes the trailing blank, which stays when "Dollars" is left out.
  EXPECT_EQ(words.size(), 76u);
}

TEST(FixedRight, TwoDecimalsRightAligned) {
  struct Case {
    const char* value;
    int width;
    const char* text;
  };
  // The width is a minimum: "-3.00" has five characters, so width 6 puts one blank before it.
  const Case cases[] = {
      {"1234.5", 12, "     1234.50"}, {"-3", 6, " -3.00"},  {"0.5", 4, "0.50"},
      {"123456.78", 5, "123456.78"},  // longer than the width: whole
      // Four decimals to two: 2.345 is a half, away from zero; 1234.5649 is
      // below the half.
      {"2.345", 5, " 2.35"}, {"-2.345", 6, " -2.35"}, {"1234.5649", 8, " 1234.56"},
  };
  for (const Case& c : cases) EXPECT_EQ(FixedRight(Amount(c.value), c.width), c.text) << c.value;
}

// Two decimals are the least shown; a third comes only when two do not read back as the same
// float. 99999.99 does read back, while neither 10.12 nor 10.13 is 10.125.
TEST(RateText, TheDecimalsTheRateHoldsUpToThree) {
  struct Case {
    float rate;
    const char* text;
  } cases[] = {
      {10.125f, "10.125"}, {7.25f, "7.25"},   {12.5f, "12.50"}, {8, "8.00"},
      {0, "0.00"},         {-5.5f, "-5.50"},  {10.1234f, "10.123"},
      {10.1236f, "10.124"},                    // 10.12360001: up
      {0.0005f, "0.001"},                      // 0.000500000024: above the half
      {2.675f, "2.675"},                       // 2.67499995, though two decimals give 2.67
      {99999.99f, "99999.99"},                 // 99999.9921875 reads back from two decimals
      {54321.99f, "54321.99"},                 // 54321.98828125
  };
  for (const Case& c : cases) EXPECT_EQ(RateText(c.rate), c.text) << c.rate;
}

// 1.00000012f is the next float above 1: seven digits make it 1.000000, and the zeros and the
// point are then dropped. In larger values the digits past the seventh become zeros.
TEST(GeneralText, SevenDigitsWithoutAnExponent) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {
      {0, "0"},           {12.5f, "12.5"},       {-2.5f, "-2.5"},         {1.00000012f, "1"},
      {0.1f, "0.1"},      {1234567.0f, "1234567"}, {12345678.0f, "12345680"},  // eight digits: seven kept
      {1e20f, "100000000000000000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(GeneralText(c.value), c.text) << c.value;
}

// Upwards means towards positive infinity: -0.005 is a half and gives 0.00, while -0.0051 lies
// past the half and gives -0.01.
TEST(RoundCents, HalvesUpwards) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {{"2.345", "2.35"},   {"-2.345", "-2.34"}, {"0.005", "0.01"}, {"0.0049", "0.00"},
                        {"-0.0051", "-0.01"}, {"7.25", "7.25"},   {"-0.005", "0.00"}};
  for (const Case& c : cases) EXPECT_EQ(RoundCents(Amount(c.in)), Amount(c.out)) << c.in;
}

// Amounts far beyond any paycheck round without overflowing on the way.
TEST(RoundCents, LargeAmountsRoundWithoutOverflow) {
  struct Case {
    std::int64_t in, out;  // ten-thousandths
  };
  // A cent is 100 of these units and half a cent 50. Adding 50 to INT64_MAX before dividing would
  // overflow, so the first row fails for a rounding done that way.
  const Case cases[] = {
      {INT64_MAX, INT64_MAX - 7},           // ...5807 -> ...5800
      {INT64_MIN, INT64_MIN + 8},           // ...5808 below 0 -> ...5800 below 0
      {920000000000000050, 920000000000000100},  // half a cent up
      {-920000000000000050, -920000000000000000},
      {920000000000000049, 920000000000000000},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundCents(Currency::FromRaw(c.in)), Currency::FromRaw(c.out)) << c.in;
}

}  // namespace
}  // namespace kevo
