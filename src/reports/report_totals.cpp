#include "reports/report_totals.h"

#include <algorithm>
#include <cstring>

#include "money/day_number.h"

namespace kevo {

namespace {
constexpr int kBlock = 1024;  // records read at once
constexpr std::size_t kAmountOffset = FieldOffset<PaycheckRecord>("Amount");

// Adds a check's nine amounts, as the file holds them, to a row. The sums
// are checked all at once: one that leaves the range throws as Currency's
// own sum does.
void AddAmounts(MoneyColumns& row, const std::int64_t (&amounts)[9]) {
  std::int64_t sums[9];
  std::uint64_t overflow = 0;
  for (std::size_t i = 0; i < 9; ++i) {
    const std::int64_t a = row[i].Raw();
    const std::int64_t b = amounts[i];
    const std::int64_t sum = static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
    overflow |= static_cast<std::uint64_t>((a ^ sum) & (b ^ sum));
    sums[i] = sum;
  }
  if (overflow >> 63 != 0) {
    for (std::size_t i = 0; i < 9; ++i) row[i] += Currency::FromRaw(amounts[i]);  // throws
    return;
  }
  for (std::size_t i = 0; i < 9; ++i) row[i] = Currency::FromRaw(sums[i]);
}

}  // namespace

bool ReadChecks(const ReportData& data, int first, int last, ReportTotals& totals, const ReadProgress& progress) {
  const auto rows = static_cast<std::size_t>(data.EmployeeCount()) + 1;
  totals.YtdByEmployee.assign(rows, MoneyColumns{});
  totals.QtdByEmployee.assign(rows, MoneyColumns{});
  totals.PeriodByEmployee.assign(rows, MoneyColumns{});
  const int quarter = data.QuarterOf(last);
  int shown = 0;
  // The record at which the percentage next changes, so that it is worked
  // out once a percent rather than once a record.
  auto nextPercentAt = [&] { return static_cast<int>((static_cast<long long>(shown + 1) * last + 99) / 100); };
  int next = nextPercentAt();
  std::vector<std::uint8_t> bytes;  // one block's records, the same buffer for every block
  DayNumber quarterDate = data.Index(1).CheckDate;
  bool inQuarter = data.QuarterOf(1) == quarter;
  for (int start = 1; start <= last; start += kBlock) {
    const int count = std::min(kBlock, last - start + 1);
    data.ReadCheckBytes(start, count, bytes);
    for (int j = 0; j < count; ++j) {
      const int k = start + j;
      if (k >= next) {
        const int percent = static_cast<int>(static_cast<long long>(k) * 100 / last);
        if (percent != shown) {
          shown = percent;
          if (progress && progress(percent)) return false;
        }
        next = nextPercentAt();
      }
      // The index holds the record's number; of the record only the
      // amounts are needed, taken straight from its bytes.
      const PaycheckIndexEntry& entry = data.Index(k);
      const int e = data.FirstEmployeeWithSsn(entry.SSN);
      if (e == 0) continue;
      std::int64_t amounts[9];
      std::memcpy(amounts, bytes.data() + static_cast<std::size_t>(j) * PaycheckRecord::kSize + kAmountOffset,
                  sizeof amounts);
      // The file is in date order: a pay date's checks stand together.
      if (entry.CheckDate != quarterDate) {
        quarterDate = entry.CheckDate;
        inQuarter = data.QuarterOf(k) == quarter;
      }
      const auto row = static_cast<std::size_t>(e);
      AddAmounts(totals.YtdByEmployee[row], amounts);
      if (k >= first) AddAmounts(totals.PeriodByEmployee[row], amounts);
      if (inQuarter) AddAmounts(totals.QtdByEmployee[row], amounts);
    }
  }
  return true;
}

}  // namespace kevo
