/*
 * Supplies the bracket data for the state withholding formulas that use a graduated schedule, and
 * picks the schedule for a state code and filing status. The bracket lists feed the rows of
 * kStateTables, which join each list to its code, the statuses it serves and a leading amount.
 * FindStateTable searches those rows and gives back a pointer into them, and the formula then has
 * the table applied with its own factors for limits and rates. All of it is constant, so the
 * pointer stays valid for the whole run and nothing has to be set up first. States taxed at a flat
 * rate have no row, and a lookup for them gives nullptr.
 */
#pragma once

#include <string_view>

#include "payroll/tax_table.h"

namespace kevo {

// Annual state and New York City withholding brackets, 1995. Where a
// formula stretches a table by a status factor (limits times m, rates times
// m), the table holds the factor-1 values.
namespace state_brackets {

// Closes every list, leaving its last rate open at the top. Limits must rise within a list,
// because each is the upper end of its own bracket and the lower end of the next.
inline constexpr float kTop = kTopLimit;

// A married employee with at least one allowance gets these limits doubled, to 1,000 and 6,000;
// the rates stay the same.
inline constexpr Bracket kAl[] = {{500.0f, 0.02f}, {3000.0f, 0.04f}, {kTop, 0.05f}};
inline constexpr Bracket kAr[] = {{3000.0f, 0.01f},  {6000.0f, 0.025f},  {9000.0f, 0.035f},
                                  {15000.0f, 0.045f}, {25000.0f, 0.06f}, {kTop, 0.07f}};
// Doubled for status M, so the 1% bracket then ends at 9,444 instead of 4,722.
inline constexpr Bracket kCa[] = {{4722.0f, 0.01f},  {11192.0f, 0.02f},  {17662.0f, 0.04f},   {24519.0f, 0.06f},
                                  {30987.0f, 0.08f}, {107464.0f, 0.093f}, {214929.0f, 0.1f}, {kTop, 0.11f}};
// This is not kCa doubled, although the first two limits agree with that: the third is 28,852
// here, while 17,662 doubled is 35,324. The two lists therefore have to be maintained separately.
inline constexpr Bracket kCaHead[] = {{9444.0f, 0.01f},  {22384.0f, 0.02f},   {28852.0f, 0.04f},
                                      {35709.0f, 0.06f}, {42179.0f, 0.08f},   {146274.0f, 0.093f},
                                      {292550.0f, 0.1f}, {kTop, 0.11f}};
// The one-unit brackets carry a fixed amount in place of a rate.
inline constexpr Bracket kCt[] = {{30000.0f, 0.01125f}, {30001.0f, 137.22f},  {40000.0f, 0.0251f},
                                  {40001.0f, 194.58f},  {48000.0f, 0.031f},   {50000.0f, 0.095f},
                                  {50001.0f, 126.76f},  {72000.0f, 0.07732f}, {96000.0f, 0.0405f},
                                  {96001.0f, 477.04f},  {100000.0f, 0.03375f}, {kTop, 0.045f}};
// The one-unit brackets work as steps here too: between 24,000 and 24,001 the rate 119.29 applies
// to one dollar and so adds 119.29. That holds only while the limits are used unscaled; a limit
// factor of 2 would make the step two dollars wide and double the amount.
inline constexpr Bracket kCtHead[] = {{24000.0f, 0.01125f}, {24001.0f, 119.29f}, {34000.0f, 0.0252f},
                                      {34001.0f, 184.46f},  {38000.0f, 0.025f},  {44000.0f, 0.077f},
                                      {44001.0f, 162.58f},  {57000.0f, 0.074f},  {74000.0f, 0.0411f},
                                      {74001.0f, 377.82f},  {100000.0f, 0.043271f}, {kTop, 0.045f}};
inline constexpr Bracket kDe[] = {{5000.0f, 0.032f},  {10000.0f, 0.05f}, {20000.0f, 0.06f}, {25000.0f, 0.066f},
                                  {30000.0f, 0.07f},  {40000.0f, 0.076f}, {kTop, 0.077f}};
// Used exactly as it stands for status S, whereas the limits of kGa are scaled by the formula.
inline constexpr Bracket kGaSingle[] = {{750.0f, 0.01f},  {2250.0f, 0.02f}, {3750.0f, 0.03f},
                                        {5250.0f, 0.04f}, {7000.0f, 0.05f}, {kTop, 0.06f}};
// Status 2 uses these limits unchanged. M and the remaining statuses double them, so the 5%
// bracket then ends at 10,000.
inline constexpr Bracket kGa[] = {{500.0f, 0.01f},  {1500.0f, 0.02f}, {2500.0f, 0.03f},
                                  {3500.0f, 0.04f}, {5000.0f, 0.05f}, {kTop, 0.06f}};
// Status M doubles the limits, so the first bracket then ends at 3,000.
inline constexpr Bracket kHi[] = {{1500.0f, 0.02f},   {2500.0f, 0.04f},    {3500.0f, 0.06f},  {5500.0f, 0.0725f},
                                  {10500.0f, 0.08f},  {15500.0f, 0.0875f}, {20500.0f, 0.095f}, {kTop, 0.1f}};
inline constexpr Bracket kIa[] = {{1060.0f, 0.004f},   {2120.0f, 0.008f},   {4240.0f, 0.027f},
                                  {9540.0f, 0.054f},   {15900.0f, 0.0725f}, {21200.0f, 0.0775f},
                                  {31800.0f, 0.0835f}, {47700.0f, 0.0935f}, {kTop, 0.0998f}};
// Status M applies both a limit factor of 2 and a limit offset of 1,000, so the married limits are
// not a plain doubling of these.
inline constexpr Bracket kId[] = {{2500.0f, 0.02f},  {3500.0f, 0.04f},  {4500.0f, 0.045f},  {5500.0f, 0.055f},
                                  {6500.0f, 0.065f}, {9000.0f, 0.075f}, {21500.0f, 0.078f}, {kTop, 0.082f}};
inline constexpr Bracket kKsMarried[] = {{35000.0f, 0.035f}, {65000.0f, 0.0625f}, {kTop, 0.0645f}};
inline constexpr Bracket kKs[] = {{23000.0f, 0.044f}, {33000.0f, 0.075f}, {kTop, 0.0775f}};
inline constexpr Bracket kKy[] = {{3000.0f, 0.02f}, {4000.0f, 0.03f}, {5000.0f, 0.04f}, {8000.0f, 0.05f},
                                  {kTop, 0.06f}};
// The factor is 1 or 3, never 2: for status M with two or more allowances the change from 2% to 3%
// moves from 5,000 to 15,000.
inline constexpr Bracket kLa[] = {{5000.0f, 0.02f}, {kTop, 0.03f}};
// These are the state's rates alone; the formula raises them by the county's percentage and caps
// the result at 9%. At 60 percent the factor is 1.6, so 0.05 becomes 0.08, while 0.06 would become
// 0.096 and is held at 0.09.
inline constexpr Bracket kMd[] = {{1000.0f, 0.02f}, {2000.0f, 0.03f}, {3000.0f, 0.04f}, {100000.0f, 0.05f},
                                  {kTop, 0.06f}};
// Status M doubles the limits, status 2 takes them as they are, and other statuses shift them by
// an offset of -500.
inline constexpr Bracket kMe[] = {{5950.0f, 0.021f},   {10050.0f, 0.04725f}, {18300.0f, 0.0735f},
                                  {39300.0f, 0.08925f}, {kTop, 0.0989f}};
inline constexpr Bracket kMnMarried[] = {{26890.0f, 0.06f}, {94810.0f, 0.08f}, {kTop, 0.085f}};
inline constexpr Bracket kMn[] = {{17020.0f, 0.06f}, {52730.0f, 0.08f}, {kTop, 0.085f}};
inline constexpr Bracket kMo[] = {{1000.0f, 0.015f}, {2000.0f, 0.02f},  {3000.0f, 0.025f}, {4000.0f, 0.03f},
                                  {5000.0f, 0.035f}, {6000.0f, 0.04f},  {7000.0f, 0.045f}, {8000.0f, 0.05f},
                                  {9000.0f, 0.055f}, {kTop, 0.06f}};
inline constexpr Bracket kMs[] = {{5000.0f, 0.03f}, {10000.0f, 0.04f}, {kTop, 0.05f}};
inline constexpr Bracket kMt[] = {{8230.0f, 0.026f}, {18250.0f, 0.044f}, {40000.0f, 0.061f}, {kTop, 0.065f}};
// The factors here shrink the limits: 0.75 for status S gives 12,750 and 60,000, and 0.625 for M
// gives 10,625 and 50,000. Other statuses use the limits as written.
inline constexpr Bracket kNc[] = {{17000.0f, 0.06f}, {80000.0f, 0.07f}, {kTop, 0.0775f}};
inline constexpr Bracket kNeMarried[] = {{8000.0f, 0.0262f},  {22150.0f, 0.0365f}, {35200.0f, 0.056f},
                                         {42700.0f, 0.0692f}, {58000.0f, 0.0735f}, {75000.0f, 0.076f},
                                         {kTop, 0.0775f}};
inline constexpr Bracket kNe[] = {{4300.0f, 0.0262f},  {15400.0f, 0.0365f}, {22650.0f, 0.056f},
                                  {28000.0f, 0.0692f}, {54000.0f, 0.0735f}, {75000.0f, 0.076f},
                                  {kTop, 0.0775f}};
// Serves status H as well as M, so a change here affects both.
inline constexpr Bracket kNjMarried[] = {{20000.0f, 0.019f}, {50000.0f, 0.024f},  {70000.0f, 0.033f},
                                         {80000.0f, 0.047f}, {150000.0f, 0.067f}, {kTop, 0.072f}};
inline constexpr Bracket kNj[] = {{20000.0f, 0.019f}, {35000.0f, 0.024f}, {40000.0f, 0.047f},
                                  {75000.0f, 0.067f}, {kTop, 0.072f}};
inline constexpr Bracket kNmMarried[] = {{11900.0f, 0.022f}, {19900.0f, 0.032f}, {27900.0f, 0.047f},
                                         {39900.0f, 0.06f},  {51900.0f, 0.071f}, {67900.0f, 0.079f},
                                         {kTop, 0.085f}};
inline constexpr Bracket kNm[] = {{6850.0f, 0.017f},  {12350.0f, 0.03f},  {17350.0f, 0.047f}, {27350.0f, 0.06f},
                                  {32550.0f, 0.071f}, {42950.0f, 0.079f}, {kTop, 0.085f}};
// The last rate, 0.0809, is lower than the one before it, so code that uses these lists must not
// assume that rates rise along with the limits.
inline constexpr Bracket kNy[] = {{6500.0f, 0.0455f},  {9500.0f, 0.0555f},   {12500.0f, 0.0655f},
                                  {90000.0f, 0.0759f}, {100000.0f, 0.0817f}, {150000.0f, 0.0867f},
                                  {kTop, 0.0809f}};
inline constexpr Bracket kNx[] = {{8000.0f, 0.022f},   {8700.0f, 0.0308f},  {15000.0f, 0.0363f},
                                  {25000.0f, 0.0435f}, {60000.0f, 0.0457f}, {kTop, 0.0468f}};
inline constexpr Bracket kOh[] = {{5000.0f, 0.00808f},  {10000.0f, 0.01615f}, {15000.0f, 0.0323f},
                                  {20000.0f, 0.04038f}, {40000.0f, 0.04845f}, {80000.0f, 0.05653f},
                                  {100000.0f, 0.0646f}, {kTop, 0.08075f}};
// Status H shares this list with M.
inline constexpr Bracket kOkMarried[] = {{2000.0f, 0.005f},  {5000.0f, 0.01f},  {7500.0f, 0.02f},
                                         {8900.0f, 0.03f},   {10400.0f, 0.04f}, {12000.0f, 0.05f},
                                         {13250.0f, 0.06f},  {15000.0f, 0.07f}, {18000.0f, 0.08f},
                                         {kTop, 0.09f}};
inline constexpr Bracket kOk[] = {{1000.0f, 0.005f}, {2500.0f, 0.01f},  {3750.0f, 0.02f},  {4900.0f, 0.03f},
                                  {6100.0f, 0.04f},  {7500.0f, 0.05f},  {9000.0f, 0.06f},  {10500.0f, 0.07f},
                                  {12500.0f, 0.08f}, {16000.0f, 0.09f}, {kTop, 0.1f}};
inline constexpr Bracket kOrWide[] = {{13000.0f, 0.07f}, {kTop, 0.09f}};
inline constexpr Bracket kOr[] = {{6800.0f, 0.07f}, {kTop, 0.09f}};
inline constexpr Bracket kSc[] = {{2000.0f, 0.02f}, {4000.0f, 0.03f},  {6000.0f, 0.04f},
                                  {8000.0f, 0.05f}, {10000.0f, 0.06f}, {kTop, 0.07f}};
inline constexpr Bracket kUtMarried[] = {{1870.0f, 0.026f},  {2620.0f, 0.0355f}, {3370.0f, 0.045f},
                                         {4120.0f, 0.0545f}, {4870.0f, 0.064f},  {kTop, 0.0735f}};
inline constexpr Bracket kUt[] = {{4700.0f, 0.026f},  {6200.0f, 0.0355f}, {7700.0f, 0.045f},
                                  {9200.0f, 0.0545f}, {10700.0f, 0.064f}, {kTop, 0.0735f}};
inline constexpr Bracket kVa[] = {{3000.0f, 0.02f}, {5000.0f, 0.03f}, {17000.0f, 0.05f}, {kTop, 0.0575f}};
inline constexpr Bracket kVtMarried[] = {{43050.0f, 0.0375f}, {86550.0f, 0.07f}, {147650.0f, 0.0775f},
                                         {260550.0f, 0.09f},  {kTop, 0.099f}};
inline constexpr Bracket kVt[] = {{24750.0f, 0.0375f}, {51950.0f, 0.07f}, {119350.0f, 0.0775f},
                                  {257900.0f, 0.09f},  {kTop, 0.099f}};
// The Wisconsin formula takes nothing off the wage before this lookup. Rates climb to 0.08316 and
// then fall to 0.0693 in the open bracket.
inline constexpr Bracket kWiMarried[] = {{10000.0f, 0.049f}, {12167.0f, 0.0588f}, {18417.0f, 0.0786f},
                                         {35500.0f, 0.08316f}, {kTop, 0.0693f}};
inline constexpr Bracket kWi[] = {{7500.0f, 0.049f},    {10982.0f, 0.05488f}, {17679.0f, 0.07336f},
                                  {40000.0f, 0.07616f}, {kTop, 0.0693f}};
inline constexpr Bracket kWv[] = {{10000.0f, 0.03f}, {25000.0f, 0.04f}, {40000.0f, 0.045f}, {60000.0f, 0.06f},
                                  {kTop, 0.065f}};

}  // namespace state_brackets

// Which table a state code uses for a filing status. statuses lists the
// one-letter codes the table serves; "*" serves every status no other table
// of the code names (the single table for most codes).
struct StateTableEntry {
  // Compared whole and with case, so it must be spelled exactly as the formula passes it.
  std::string_view code;
  // Read as a set of letters, not as a word: "MH" serves M and also H. A letter belongs in only
  // one row of a code, since the first row naming it wins.
  std::string_view statuses;
  // The leading amount can depend on the status just as the brackets do: Kansas has 5,000 for M
  // and 3,000 for the rest. A new row needs both parts.
  TaxTable table;
};

// Each code here has a "*" row, and the formulas depend on it, because they use the table found
// without testing for nullptr. A named row may stand before or after the "*" row. For CA, status H
// finds kCaHead, while M is named by no CA row and falls back to kCa.
inline constexpr StateTableEntry kStateTables[] = {
    {"AL", "*", {0.0f, state_brackets::kAl}},
    {"AR", "*", {0.0f, state_brackets::kAr}},
    {"CA", "H", {0.0f, state_brackets::kCaHead}},
    {"CA", "*", {0.0f, state_brackets::kCa}},
    {"CT", "H", {19000.0f, state_brackets::kCtHead}},
    {"CT", "*", {24000.0f, state_brackets::kCt}},
    {"DE", "*", {2000.0f, state_brackets::kDe}},
    {"GA", "S", {0.0f, state_brackets::kGaSingle}},
    {"GA", "*", {0.0f, state_brackets::kGa}},
    {"HI", "*", {0.0f, state_brackets::kHi}},
    {"IA", "*", {0.0f, state_brackets::kIa}},
    {"ID", "*", {1500.0f, state_brackets::kId}},
    {"KS", "M", {5000.0f, state_brackets::kKsMarried}},
    {"KS", "*", {3000.0f, state_brackets::kKs}},
    {"KY", "*", {0.0f, state_brackets::kKy}},
    {"LA", "*", {0.0f, state_brackets::kLa}},
    {"MD", "*", {0.0f, state_brackets::kMd}},
    {"ME", "*", {1800.0f, state_brackets::kMe}},
    {"MN", "M", {4050.0f, state_brackets::kMnMarried}},
    {"MN", "*", {1400.0f, state_brackets::kMn}},
    {"MO", "*", {0.0f, state_brackets::kMo}},
    {"MS", "*", {0.0f, state_brackets::kMs}},
    {"MT", "*", {0.0f, state_brackets::kMt}},
    {"NC", "*", {0.0f, state_brackets::kNc}},
    {"NE", "M", {5000.0f, state_brackets::kNeMarried}},
    {"NE", "*", {2100.0f, state_brackets::kNe}},
    {"NJ", "MH", {0.0f, state_brackets::kNjMarried}},
    {"NJ", "*", {0.0f, state_brackets::kNj}},
    {"NM", "M", {3900.0f, state_brackets::kNmMarried}},
    {"NM", "*", {1350.0f, state_brackets::kNm}},
    {"NY", "*", {0.0f, state_brackets::kNy}},
    {"NX", "*", {0.0f, state_brackets::kNx}},
    {"OH", "*", {0.0f, state_brackets::kOh}},
    {"OK", "MH", {0.0f, state_brackets::kOkMarried}},
    {"OK", "*", {0.0f, state_brackets::kOk}},
    // Oregon's wide table also serves more than two allowances at any status.
    {"OR", "M", {2860.0f, state_brackets::kOrWide}},
    {"OR", "*", {1090.0f, state_brackets::kOr}},
    {"SC", "*", {0.0f, state_brackets::kSc}},
    {"UT", "M", {1120.0f, state_brackets::kUtMarried}},
    {"UT", "*", {3200.0f, state_brackets::kUt}},
    {"VA", "*", {0.0f, state_brackets::kVa}},
    {"VT", "M", {6400.0f, state_brackets::kVtMarried}},
    {"VT", "*", {2600.0f, state_brackets::kVt}},
    {"WI", "M", {5100.0f, state_brackets::kWiMarried}},
    {"WI", "*", {3900.0f, state_brackets::kWi}},
    {"WV", "*", {0.0f, state_brackets::kWv}},
};

// The table of code for the one-letter status: the one naming the status,
// else the code's "*" table; nullptr when the code has no table.
const TaxTable* FindStateTable(std::string_view code, std::string_view status);

}  // namespace kevo
