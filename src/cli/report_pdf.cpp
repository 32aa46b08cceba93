#include "cli/report_pdf.h"

#include <iostream>

#include "cli/commands.h"
#ifdef KEVO_CLI_PDF
#include "platform/qt/pdf_file.h"
#endif
#include "reports/printer_offsets.h"

namespace kevo::cli {

bool PdfOutputBuilt() {
#ifdef KEVO_CLI_PDF
  return true;
#else
  return false;
#endif
}

#ifdef KEVO_CLI_PDF
int WriteReportPdf(const PayrollData& data, const ReportRequest& request, ReportHost& host,
                   ReportTotalsCache& totals, const std::string& path) {
  ReportRequest onPaper = request;
  onPaper.ToScreen = false;
  ReportRunResult result;
  // Not RunPrint: that saves the employees and opens the paycheck file for
  // writing under its lock first, and this command only reads. The run
  // after those steps is the same, onto the same printer.
  const PdfOutcome outcome = PrintToPdfFile(path, [&](Printer& pages) {
    PrinterOffsetState margins;  // the PDF paper's own, as Save as PDF... measures them
    PrinterOffsets(pages, margins);
    ReportOutput out(pages, data.Config.PrinterFont, margins);
    result = RunReports(data, onPaper, out, host, totals);
    return !result.Aborted;
  });
  for (const std::string& f : result.Failures) std::cerr << "kevo-cli report: " << f << "\n";
  switch (outcome) {
    case PdfOutcome::kWritten: return result.Failures.empty() ? kExitOk : kExitFailure;
    case PdfOutcome::kStopped: return kExitFailure;
    case PdfOutcome::kNothingPrinted:
      std::cerr << "kevo-cli report: There is nothing to print for this choice; no PDF was written.\n";
      return kExitUsage;
    case PdfOutcome::kNotWritten: break;
  }
  std::cerr << "kevo-cli report: cannot write " << path << ": the PDF could not be written there\n";
  return kExitFailure;
}
#else
// Refused with the options already.
int WriteReportPdf(const PayrollData&, const ReportRequest&, ReportHost&, ReportTotalsCache&, const std::string&) {
  return kExitUsage;
}
#endif

}  // namespace kevo::cli
