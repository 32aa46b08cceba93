#include "reports/report_run.h"

#include <exception>

#include "reports/report_error.h"
#include "reports/report_table.h"

namespace kevo {

namespace {

// The reports that read the per-employee totals: the checks' stubs, the
// ledger and the quarterly listing.
bool NeedsTotals(const ReportRequest& request) {
  return request.Ticked[kPayrollChecks] || request.Ticked[kPayrollLedger] || request.Ticked[kQuarterlyListing];
}

}  // namespace

ReportRunResult RunReports(const PayrollData& data, const ReportRequest& request, ReportOutput& out,
                           ReportHost& host, ReportTotalsCache& cache, const PrintChecksStep& printChecks) {
  ReportRunResult result;
  result.Period = PeriodRange(ReportData(data), request.Period, request.Ending);
  ReportContext context(data, result.Period, cache.Totals, request.Choices, out, host);
  const auto failed = [&](const std::string& step, const std::exception& e) {
    result.Failures.push_back(step + ": " + e.what());
  };

  if (!out.ToPrinter()) {
    if (Status s = out.BeginOutput(10); !s.ok()) {
      host.ShowMessage(s.message(), false, true);
      result.Failures.push_back(s.message());
      context.AbortPrinting = true;
    }
  }

  if (!context.AbortPrinting && !cache.TotalsValid && NeedsTotals(request)) {
    try {
      const bool done = ReadChecks(context.data, result.Period.FirstCheck, result.Period.LastCheck, cache.Totals,
                                   [&](int percent) {
                                     host.SetStatus("Reading Checks ... " + std::to_string(percent) + " %");
                                     return host.LetEventsRun();
                                   });
      if (done) {
        cache.TotalsValid = true;
      } else {
        context.AbortPrinting = true;
      }
    } catch (const std::exception& e) {
      failed("Reading Checks", e);
    }
  }

  if (!context.AbortPrinting && request.Ticked[kPayrollChecks] && out.ToPrinter() && printChecks) {
    try {
      printChecks(context);
    } catch (const std::exception& e) {
      failed("Payroll Checks", e);
    }
  }

  for (const ReportEntry& entry : ReportLayouts()) {
    if (context.AbortPrinting) break;
    if (!request.Ticked[entry.number] || entry.print == nullptr) continue;
    try {
      if (out.ToPrinter()) {
        out.SetJobName(entry.title);
        if (Status s = out.BeginOutput(entry.printerPoints); !s.ok()) throw ReportError(s.message());
      }
      entry.print(context);
    } catch (const std::exception& e) {
      failed(entry.title, e);
    }
    if (context.AbortPrinting) break;
    try {
      out.EndDocument();
    } catch (const std::exception& e) {
      failed(entry.title, e);
    }
  }

  if (out.ToPrinter()) {
    if (context.AbortPrinting) {
      try {
        out.CancelDocument();
      } catch (const std::exception& e) {
        failed("Cancel", e);
      }
    }
  } else if (Status s = out.CloseScreenFile(); !s.ok()) {
    result.Failures.push_back(s.message());
  }
  result.Aborted = context.AbortPrinting;
  result.CurrentEmployee = context.CurrentEmployee;
  return result;
}

}  // namespace kevo
