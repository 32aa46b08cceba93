#pragma once

#include <array>
#include <functional>
#include <vector>

#include "money/currency.h"
#include "reports/report_data.h"

namespace kevo {

// The per-employee sums the reports print, indexed by employee 0..
// EmployeeCount (0 unused): over checks 1..LastCheck (year to date), those
// of them in the quarter of LastCheck (quarter to date, up to the period's
// end even for a single pay date), and FirstCheck..LastCheck (the period).
// Checks after LastCheck are never counted.
struct ReportTotals {
  std::vector<MoneyColumns> YtdByEmployee;
  std::vector<MoneyColumns> QtdByEmployee;
  std::vector<MoneyColumns> PeriodByEmployee;
};

// Told the percentage of the records read each time it changes; returns
// true to stop (the user aborted).
using ReadProgress = std::function<bool(int percent)>;

// Builds the three tables for the period first..last. Checks whose Social
// Security number no employee has are left out. Returns false when progress
// asked to stop (the tables are then incomplete); a record that cannot be
// read throws ReportError.
bool ReadChecks(const ReportData& data, int first, int last, ReportTotals& totals, const ReadProgress& progress);

}  // namespace kevo
