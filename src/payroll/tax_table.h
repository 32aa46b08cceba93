#pragma once

#include <span>

#include "payroll/bracket.h"

namespace kevo {

// One status's brackets of an annual table: the top of its zero bracket
// (the floor P starts there) and its brackets in ascending order, ending
// with the top limit.
struct TaxTable {
  float floor;
  std::span<const Bracket> brackets;
};

// Sets P to the table's floor and applies its brackets; the scale stretches
// the floor like the limits.
inline void ApplyTable(TaxWorking& work, const TaxTable& table, const BracketScale& scale = {}) {
  work.P = table.floor * scale.limitScale + scale.limitOffset;
  ApplyBrackets(work, table.brackets, scale);
}

}  // namespace kevo
