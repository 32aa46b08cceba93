#include "payroll/bracket.h"

#include <algorithm>

namespace kevo {

void AddBracket(TaxWorking& work, float limit, float rate) {
  work.T = work.T + std::max((std::min(work.W, limit) - work.P) * rate, 0.0f);
  work.P = limit;
}

void ApplyBrackets(TaxWorking& work, std::span<const Bracket> table, const BracketScale& scale) {
  for (const Bracket& b : table) {
    // The top limit stays as it is: it only has to lie above every wage.
    const float limit = b.limit == kTopLimit ? b.limit : b.limit * scale.limitScale + scale.limitOffset;
    AddBracket(work, limit, std::min(b.rate * scale.rateScale, scale.rateCap));
  }
}

}  // namespace kevo
