#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/payroll_data.h"
#include "platform/file_io.h"
#include "platform/printer.h"
#include "reports/printer_offsets.h"
#include "reports/report_context.h"
#include "reports/report_table.h"

namespace kevo {

// What the user chose in the report window for one run.
struct PrintRequest {
  std::array<bool, kReportCount> ticked{};  // report numbers 0..6
  bool toScreen = false;                    // Print to Screen
  std::optional<PeriodKind> period;         // none when nothing is selected
  DayNumber ending = 0;                     // the date of "Period Ending:"
  ReportChoices choices;
  std::string memo;                         // CheckMemo
};

// What the report window keeps between runs: the per-employee totals stay
// valid for later runs of the same period until the period choice changes.
struct ReportCache {
  bool TotalsValid = false;
  ReportTotals totals;
  int first = 0, last = 0;  // the range the totals belong to
};

// The report window's side of a run.
class PrintRunHost : public ReportHost {
 public:
  // Closes the screen viewer if it is open (a screen run rewrites its file).
  virtual void CloseViewer() = 0;
};

struct PrintRunResult {
  bool aborted = false;
  bool showViewer = false;  // a screen run of more than one line ended normally
  std::string screenPath;
  ScreenLines lines;
  std::vector<std::string> failures;  // steps and reports that failed, for the user
};

// Whether the report has a layout to print with; a box without one stays
// disabled.
bool ReportAvailable(ReportNumber number);

// The print run: saves the employees, measures the printer offsets when
// unknown, reopens the paycheck file, fixes the period's range, opens the
// screen file for a screen run, sums the totals when a ticked report needs
// them, prints the checks (printer only) and then the ticked reports in
// their fixed order, each its own print job, and cleans up: an aborted
// printer job is cancelled, the screen file is closed. A failing step, or
// the rest of a failing report, is skipped and named in the result (and to
// the user once at the end); only Abort, Cancel at the check number, a
// screen file that cannot be made, or a paycheck file that cannot be read
// end the run early. `layouts` are the reports 1..6 in their order.
PrintRunResult RunPrint(PayrollData& data, Printer& printer, PrinterOffsetState& offsets, const PrintRequest& request,
                        ReportCache& cache, PrintRunHost& host, FileIo& io = FileIo::System(),
                        std::span<const ReportEntry> layouts = ReportLayouts());

}  // namespace kevo
