#include "reports/print_run.h"

#include <memory>

#include "reports/print_checks.h"
#include "reports/report_error.h"
#include "reports/report_table.h"

namespace kevo {

namespace {

constexpr const char* kScreenFile = "Temp.Txt";

bool NeedsTotals(const PrintRequest& r) {
  return r.ticked[kPayrollChecks] || r.ticked[kPayrollLedger] || r.ticked[kQuarterlyListing];
}

bool ReportsFollowChecks(const PrintRequest& r, std::span<const ReportEntry> layouts) {
  for (const ReportEntry& entry : layouts)
    if (r.ticked[static_cast<std::size_t>(entry.number)] && entry.print != nullptr) return true;
  return false;
}

class Run {
 public:
  Run(PayrollData& data, Printer& printer, PrinterOffsetState& offsets, const PrintRequest& request,
      ReportCache& cache, PrintRunHost& host, FileIo& io, std::span<const ReportEntry> layouts)
      : data_(data), printer_(printer), offsets_(offsets), request_(request), cache_(cache), host_(host), io_(io),
        layouts_(layouts) {}

  PrintRunResult Go() {
    Steps();
    Finish();
    if (!result_.failures.empty()) {
      std::string text = "These steps of the print run failed:";
      for (const std::string& f : result_.failures) text += "\n" + f;
      host_.ShowMessage(text, false, true);
    }
    return result_;
  }

 private:
  bool Aborted() const { return context_ ? context_->AbortPrinting : aborted_; }
  void Abort() {
    aborted_ = true;
    if (context_) context_->AbortPrinting = true;
  }

  void Steps() {
    // 1.
    if (Status s = SaveEmployees(data_); !s.ok()) {
      result_.failures.push_back("The employees were not saved: " + s.message());
    }
    if (offsets_.PrinterOffsetX == 0) PrinterOffsets(printer_, offsets_);
    // 2.
    const bool toPrinter = !request_.toScreen;
    if (!toPrinter) host_.CloseViewer();
    // 3. Without the paycheck file nothing can be printed.
    if (Status s = OpenPaycheckFile(data_); !s.ok()) {
      host_.ShowMessage("The paychecks cannot be read, so nothing is printed.\n" + s.message(), false, true);
      Abort();
      return;
    }
    // 5.
    if (!request_.period) return;
    const ReportData view(data_);
    const ReportPeriod period = PeriodRange(view, *request_.period, request_.ending);
    // 6.
    if (toPrinter) {
      out_ = std::make_unique<ReportOutput>(printer_, data_.Config.PrinterFont, offsets_);
    } else {
      result_.screenPath = data_.files.Path(kScreenFile);
      out_ = std::make_unique<ReportOutput>(result_.screenPath, offsets_, io_);
      if (Status s = out_->BeginOutput(10); !s.ok()) {
        host_.ShowMessage(s.message(), false, true);
        Abort();
        return;
      }
    }
    // 7.
    const bool current = cache_.TotalsValid && cache_.first == period.FirstCheck && cache_.last == period.LastCheck;
    if (!current && NeedsTotals(request_)) {
      cache_.TotalsValid = false;
      try {
        const bool done = ReadChecks(view, period.FirstCheck, period.LastCheck, cache_.totals, [this](int percent) {
          host_.SetStatus("Reading Checks ... " + std::to_string(percent) + " %");
          return host_.LetEventsRun();
        });
        if (!done) {
          Abort();
          return;
        }
      } catch (const ReportError& e) {
        host_.ShowMessage(std::string("The paychecks cannot be read, so nothing is printed.\n") + e.what(), false,
                          true);
        Abort();
        return;
      }
      cache_.TotalsValid = true;
      cache_.first = period.FirstCheck;
      cache_.last = period.LastCheck;
    }
    context_ = std::make_unique<ReportContext>(data_, period, cache_.totals, request_.choices, *out_, host_);
    // 8.
    if (request_.ticked[kPayrollChecks] && toPrinter) {
      printer_.SetJobName("Payroll Checks");
      try {
        PrintChecks(*context_, data_, request_.memo, ReportsFollowChecks(request_, layouts_));
      } catch (const ReportError& e) {
        Failed("Payroll Checks", e.what());
        EndJob();
      }
      if (Aborted()) return;
    }
    // 9.
    for (const ReportEntry& entry : layouts_) {
      if (!request_.ticked[static_cast<std::size_t>(entry.number)] || entry.print == nullptr) continue;
      if (toPrinter) {
        printer_.SetJobName(entry.title);
        if (Status s = out_->BeginOutput(entry.printerPoints); !s.ok()) Failed(entry.title, s.message());
      }
      try {
        entry.print(*context_);
      } catch (const ReportError& e) {
        Failed(entry.title, e.what());
      }
      if (Aborted()) return;
      if (toPrinter) EndJob();
    }
  }

  // 11.
  void Finish() {
    result_.aborted = Aborted();
    if (context_) data_.CurrentEmployee = context_->CurrentEmployee;
    if (!request_.toScreen) {
      if (result_.aborted) {
        printer_.CancelDocument();
        printer_.EndDocument();
      }
    } else if (out_) {
      if (Status s = out_->CloseScreenFile(); !s.ok()) Failed("Print to Screen", s.message());
      result_.lines = out_->Lines();
    }
    result_.showViewer = request_.toScreen && !result_.aborted && result_.lines.ScreenLineCount > 1;
  }

  void EndJob() {
    if (!printer_.EndDocument()) Failed("Printer", "The print job could not be finished.");
  }

  void Failed(const std::string& what, const std::string& why) { result_.failures.push_back(what + ": " + why); }

  PayrollData& data_;
  Printer& printer_;
  PrinterOffsetState& offsets_;
  const PrintRequest& request_;
  ReportCache& cache_;
  PrintRunHost& host_;
  FileIo& io_;
  std::span<const ReportEntry> layouts_;
  std::unique_ptr<ReportOutput> out_;
  std::unique_ptr<ReportContext> context_;
  bool aborted_ = false;
  PrintRunResult result_;
};

}  // namespace

bool ReportAvailable(ReportNumber number) {
  return number == kPayrollChecks || ReportLayout(number).print != nullptr;
}

PrintRunResult RunPrint(PayrollData& data, Printer& printer, PrinterOffsetState& offsets, const PrintRequest& request,
                        ReportCache& cache, PrintRunHost& host, FileIo& io, std::span<const ReportEntry> layouts) {
  return Run(data, printer, offsets, request, cache, host, io, layouts).Go();
}

}  // namespace kevo
