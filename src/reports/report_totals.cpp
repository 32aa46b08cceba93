#include "reports/report_totals.h"

#include <algorithm>
#include <cstring>

#include "money/day_number.h"

namespace kevo {

namespace {
constexpr int kBlock = 1024;  // records read at once
constexpr std::size_t kAmountOffset = FieldOffset<PaycheckRecord>("Amount");
}  // namespace

bool ReadChecks(const ReportData& data, int first, int last, ReportTotals& totals, const ReadProgress& progress) {
  const auto rows = static_cast<std::size_t>(data.EmployeeCount()) + 1;
  totals.YtdByEmployee.assign(rows, MoneyColumns{});
  totals.QtdByEmployee.assign(rows, MoneyColumns{});
  totals.PeriodByEmployee.assign(rows, MoneyColumns{});
  const int quarter = data.QuarterOf(last);
  int shown = 0;
  std::vector<std::uint8_t> bytes;  // one block's records, the same buffer for every block
  DayNumber quarterDate = data.Index(1).CheckDate;
  bool inQuarter = data.QuarterOf(1) == quarter;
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
      // The index holds the record's number; of the record only the
      // amounts are needed, taken straight from its bytes.
      const int e = data.FirstEmployeeWithSsn(data.Index(k).SSN);
      if (e == 0) continue;
      const std::uint8_t* amounts = bytes.data() + static_cast<std::size_t>(j) * PaycheckRecord::kSize + kAmountOffset;
      // The file is in date order: a pay date's checks stand together.
      const DayNumber date = data.Index(k).CheckDate;
      if (date != quarterDate) {
        quarterDate = date;
        inQuarter = data.QuarterOf(k) == quarter;
      }
      for (std::size_t i = 0; i < 9; ++i) {
        std::int64_t raw;
        std::memcpy(&raw, amounts + i * sizeof raw, sizeof raw);
        const Currency amount = Currency::FromRaw(raw);
        totals.YtdByEmployee[static_cast<std::size_t>(e)][i] += amount;
        if (k >= first) totals.PeriodByEmployee[static_cast<std::size_t>(e)][i] += amount;
        if (inQuarter) totals.QtdByEmployee[static_cast<std::size_t>(e)][i] += amount;
      }
    }
  }
  return true;
}

}  // namespace kevo
