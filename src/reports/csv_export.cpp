#include "reports/csv_export.h"

#include "reports/csv_items.h"

namespace kevo {

namespace {
// The screen layout's text is made and dropped.
constexpr const char* kNowhere = "/dev/null";
}  // namespace

CsvExport ExportCsv(const PayrollData& data, const ReportRequest& request, ReportHost& host,
                    ReportTotalsCache& cache) {
  ReportRequest r = request;
  r.Ticked[kPayrollChecks] = false;
  r.ToScreen = true;
  ReportOutput out(kNowhere, {});
  CsvItems items;
  out.SetItems(&items);
  CsvExport result;
  result.run = RunReports(data, r, out, host, cache);
  result.run.Lines = {};
  result.csv = items.Text();
  return result;
}

}  // namespace kevo
