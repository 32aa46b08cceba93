#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "reports/report_context.h"

namespace kevo {

// What the report window holds when Start Printing is pressed.
struct ReportRequest {
  std::array<bool, kReportCount> Ticked{};  // the report boxes, by report number
  PeriodKind Period = PeriodKind::kPeriod;  // "Report for:"
  DayNumber Ending = 0;                     // the date of "Period Ending:"
  ReportChoices Choices;
};

// The per-employee totals the window keeps between runs: they stay valid
// while the period choice does not change.
struct ReportTotalsCache {
  ReportTotals Totals;
  bool TotalsValid = false;
};

struct ReportRunResult {
  ReportPeriod Period;
  bool Aborted = false;
  // The employee the reports looked at last, for the employee and paycheck
  // windows.
  int CurrentEmployee = 0;
  // Printer and file failures: each ended its step or report, and the run
  // went on. The window shows none of them.
  std::vector<std::string> Failures;
};

// The check printing of a printer run, which the window supplies (it writes
// the check numbers back and asks for the first one).
using PrintChecksStep = std::function<void(ReportContext&)>;

// The print run from the period on, as Start Printing does it once the
// employees are saved and the paycheck file is open again: fixes the range
// of the period, opens the screen file (once for all reports) when `out`
// goes there, sums the per-employee totals when the checks, the ledger or
// the quarterly listing need them and they are not valid, prints the checks
// (printer only), then every ticked report 1..6 in their fixed order (on the
// printer each its own document at its own font size), and finally closes
// the screen file, or cancels the printer document after an abort. The
// window and kevo-cli both print through here, so a screen file is the same
// whichever of them writes it.
ReportRunResult RunReports(const PayrollData& data, const ReportRequest& request, ReportOutput& out,
                           ReportHost& host, ReportTotalsCache& cache, const PrintChecksStep& printChecks = {});

}  // namespace kevo
