#pragma once

#include <span>

namespace kevo {

// The working values of one annualized percentage-method computation: the
// annual wage W the brackets apply to, the floor P (the limit of the bracket
// applied last) and the annual tax T accumulated so far. All 32-bit floats:
// the last cent of a withholding depends on it.
struct TaxWorking {
  float W = 0;
  float P = 0;
  float T = 0;
};

// A table's last limit, so that its top rate applies to all remaining wage.
inline constexpr float kTopLimit = 1e10f;

struct Bracket {
  float limit;
  float rate;
};

// Adds the tax of one bracket, T += max((min(W, limit) - P) * rate, 0), and
// moves the floor to the limit. Called with a money amount as the rate on a
// bracket one unit wide, it adds that amount as a fixed step.
void AddBracket(TaxWorking& work, float limit, float rate);

// How a table is stretched for a filing status: every limit but the top one
// becomes limit * limitScale + limitOffset, every rate min(rate * rateScale,
// rateCap).
struct BracketScale {
  float limitScale = 1;
  float limitOffset = 0;
  float rateScale = 1;
  float rateCap = kTopLimit;
};

// AddBracket for each bracket of the table, lowest limit first.
void ApplyBrackets(TaxWorking& work, std::span<const Bracket> table, const BracketScale& scale = {});

}  // namespace kevo
