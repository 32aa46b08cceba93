#include "reports/report_totals.h"

#include <algorithm>

namespace kevo {

namespace {
constexpr int kBlock = 1024;  // records read at once
}  // namespace

bool ReadChecks(const ReportData& data, int first, int last, ReportTotals& totals, const ReadProgress& progress) {
  const auto rows = static_cast<std::size_t>(data.EmployeeCount()) + 1;
  totals.YtdByEmployee.assign(rows, MoneyColumns{});
  totals.QtdByEmployee.assign(rows, MoneyColumns{});
  totals.PeriodByEmployee.assign(rows, MoneyColumns{});
  const int quarter = data.QuarterOf(last);
  int shown = 0;
  std::vector<std::uint8_t> bytes;  // one block's records, the same buffer for every block
  for (int start = 1; start <= last; start += kBlock) {
    const int count = std::min(kBlock, last - start + 1);
    data.ReadCheckBytes(start, count, bytes);
    for (int j = 0; j < count; ++j) {
      const int k = start + j;
      const int percent = static_cast<int>(static_cast<long long>(k) * 100 / last);
      if (percent != shown) {
        shown = percent;
        if (progress && progress(percent)) return false;
      }
      const PaycheckRecord check = Decode<PaycheckRecord>(std::span<const std::uint8_t, PaycheckRecord::kSize>(
          bytes.data() + static_cast<std::size_t>(j) * PaycheckRecord::kSize, PaycheckRecord::kSize));
      const int e = data.FirstEmployeeWithSsn(check.SSN);
      if (e == 0) continue;
      const bool inQuarter = data.QuarterOf(k) == quarter;
      for (std::size_t i = 0; i < 9; ++i) {
        totals.YtdByEmployee[static_cast<std::size_t>(e)][i] += check.Amount[i];
        if (k >= first) totals.PeriodByEmployee[static_cast<std::size_t>(e)][i] += check.Amount[i];
        if (inQuarter) totals.QtdByEmployee[static_cast<std::size_t>(e)][i] += check.Amount[i];
      }
    }
  }
  return true;
}

}  // namespace kevo
