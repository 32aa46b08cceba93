#include "payroll/year_to_date.h"

#include <algorithm>
#include <stdexcept>

#include "data/employee_table.h"
#include "money/day_number.h"

namespace kevo {

std::string EmployeeInWords(const PayrollData& data, std::int32_t ssn) {
  const int i = LastEmployeeWithSsn(data, ssn);
  const std::string number = "SSN " + SsnText(ssn);
  const std::string name = i == 0 ? "" : data.EmployeeTable(i).Name.Utf8();
  return name.empty() ? number : name + " (" + number + ")";
}

Status LoadYearToDate(const PayrollData& data, std::int32_t ssn, int n, MoneyColumns& ytdTotals) {
  ytdTotals.fill(Currency());
  const int last = std::clamp(n, 0, data.PaycheckCount());
  for (int k = 1; k <= last; ++k) {
    if (data.PaycheckIndex(k).SSN != ssn) continue;
    PaycheckRecord record;
    if (Status s = ReadPaycheck(data, k, record); !s.ok()) return s;
    // Sums past the money range would make every cumulative amount of the
    // next check nonsense; the check that takes them there is named.
    bool inRange = true;
    try {
      for (std::size_t c = 0; c < ytdTotals.size(); ++c) {
        ytdTotals[c] += record.Amount[c];
        inRange = inRange && InMoneyRange(ytdTotals[c]);
      }
    } catch (const std::overflow_error&) {
      inRange = false;
    }
    if (!inRange) {
      ytdTotals.fill(Currency());
      return {StatusCode::kRefused, "The year-to-date sums of " + EmployeeInWords(data, ssn) +
                                        " leave the money range at check " + record.CheckNo.Utf8() + " of " +
                                        FormatShortDate(record.CheckDate) + " (paycheck record " +
                                        std::to_string(k) + "); no paycheck is computed over them."};
    }
  }
  return Status::Ok();
}

}  // namespace kevo
