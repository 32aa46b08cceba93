#include "reports/print_checks.h"

#include "reports/check_layout.h"
#include "reports/check_numbers.h"
#include "reports/report_text.h"

namespace kevo {

namespace {
constexpr const char* kStartPrompt =
    "Press <Enter> to accept the starting check number or enter a new number below.";
constexpr const char* kPlainPaper =
    "Remaining reports use plain paper.  When printer stops, change to plain paper and press <Enter>.";
constexpr int kCheckNoLength = 5;
}  // namespace

void PrintChecks(ReportContext& context, PayrollData& payroll, const std::string& memo, bool plainPaperFollows,
                 bool writeNumbers) {
  const ReportPeriod& period = context.period;
  if (period.Empty()) return;
  const int count = period.LastCheck - period.FirstCheck + 1;
  const std::vector<PaycheckRecord> checks = context.data.ReadChecks(period.FirstCheck, count);

  std::string n = context.host.InputText(kStartPrompt, Trimmed(checks.front().CheckNo.Utf8()), kCheckNoLength);
  if (n.empty()) {
    context.AbortPrinting = true;
    return;
  }
  context.Status("Preparing Payroll Checks ...");

  // The numbers, as the loop below hands them out.
  std::vector<std::string> numbers;
  std::vector<int> employees;
  for (const PaycheckRecord& check : checks) {
    const int e = context.data.FirstEmployeeWithSsn(check.SSN);
    numbers.push_back(n);
    employees.push_back(e);
    if (e != 0) n = NextCheckNumber(n);
  }
  if (context.Yield()) return;
  if (!writeNumbers) context.data.ShowCheckNumbers(period.FirstCheck, numbers);
  if (Status s = writeNumbers ? RenumberChecks(payroll, period.FirstCheck, numbers) : Status::Ok(); !s.ok()) {
    context.host.ShowMessage("The check numbers could not be written, so no check was printed.\n" + s.message(),
                             false, true);
    context.AbortPrinting = true;
    return;
  }

  bool printed = false;
  for (std::size_t j = 0; j < checks.size(); ++j) {
    if (context.Yield()) return;
    const int e = employees[j];
    if (e == 0) continue;
    context.CurrentEmployee = e;
    PaycheckRecord check = checks[j];
    check.CheckNo.SetUtf8(numbers[j]);
    // Each check on a page of its own, and no empty form after the last.
    if (printed) context.out.NewPage();
    PrintCheck(context.out, context.data.Config(),
               {context.data.Employee(e), check, context.totals.YtdByEmployee.at(static_cast<std::size_t>(e)), memo});
    printed = true;
    context.Status("Payroll Check Number " + Trimmed(check.CheckNo.Utf8()) + " ...");
    if (context.Yield()) return;
  }
  context.out.EndDocument();
  if (plainPaperFollows) context.host.ShowMessage(kPlainPaper, false, true);
}

}  // namespace kevo
