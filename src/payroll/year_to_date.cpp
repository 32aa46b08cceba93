#include "payroll/year_to_date.h"

#include <algorithm>

namespace kevo {

Status LoadYearToDate(const PayrollData& data, std::int32_t ssn, int n, MoneyColumns& ytdTotals) {
  ytdTotals.fill(Currency());
  const int last = std::clamp(n, 0, data.PaycheckCount());
  for (int k = 1; k <= last; ++k) {
    if (data.PaycheckIndex(k).SSN != ssn) continue;
    PaycheckRecord record;
    if (Status s = ReadPaycheck(data, k, record); !s.ok()) return s;
    for (std::size_t c = 0; c < ytdTotals.size(); ++c) ytdTotals[c] += record.Amount[c];
  }
  return Status::Ok();
}

}  // namespace kevo
