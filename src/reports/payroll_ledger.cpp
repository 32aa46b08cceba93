#include "reports/payroll_ledger.h"

#include <unordered_map>
#include <vector>

#include "data/cp1252.h"
#include "data/employee_table.h"
#include "reports/report_columns.h"
#include "reports/report_items.h"
#include "reports/report_text.h"
#include "reports/tax_liability.h"

namespace kevo {

namespace {

constexpr int kTitleX = 4920;
constexpr int kStateTitleX = 4488;
constexpr int kPageX = 8280;
constexpr int kCheckNoX = 960;
constexpr int kEmployeeMargin = 1200;  // an employee block starts a page when this near the bottom
constexpr int kCheckMargin = 720;
constexpr int kCompanyHeight = 4400;   // the company rows and the liability block

void AddTo(MoneyColumns& sum, const MoneyColumns& amounts) {
  for (std::size_t i = 0; i < 9; ++i) sum[i] += amounts[i];
}

// A line of the export: what it is, the employee (none for the company's
// totals), the check's date and number when it is one, the nine amounts.
void Item(ReportOutput& out, const char* line, const EmployeeRecord* employee, const PaycheckRecord* check,
          const MoneyColumns& amounts) {
  LineItems* items = out.Items();
  if (items == nullptr) return;
  ItemRow row = {line, employee != nullptr ? employee->Name.Utf8() : "",
                 employee != nullptr ? SsnText(employee->SSN) : ""};
  row.push_back(check != nullptr ? ItemCell::Date(check->CheckDate) : ItemCell(""));
  row.emplace_back(check != nullptr ? Trimmed(check->CheckNo.Utf8()) : "");
  AddMoney(row, amounts);
  items->Row(row);
}

void Row(ReportOutput& out, const char* caption, const MoneyColumns& amounts, const EmployeeRecord* employee) {
  out.PrintAt(0, caption);
  PrintMoneyRow(out, amounts);
  out.EndLine();
  Item(out, caption, employee, nullptr, amounts);
}

// The record numbers of the period's checks by Social Security number, in
// file order: one walk of the index serves every employee.
std::unordered_map<std::int32_t, std::vector<int>> ChecksBySsn(const ReportContext& c) {
  std::unordered_map<std::int32_t, std::vector<int>> bySsn;
  for (int k = c.period.FirstCheck; k <= c.period.LastCheck; ++k) bySsn[c.data.Index(k).SSN].push_back(k);
  return bySsn;
}

}  // namespace

bool PrintLedgerHeading(ReportContext& c) {
  ReportOutput& out = c.out;
  if (out.PageNumber() > 1) c.Status("Payroll Ledger Page " + std::to_string(out.PageNumber()) + " ...");
  if (c.Yield()) return false;
  GoToFirstLine(c);
  out.PrintAt(0, c.data.Config().EmployerName1.Utf8());
  if (c.choices.StateEntries <= 1 || c.choices.AllStates()) {
    out.PrintAt(kTitleX, "PAYROLL LEDGER");
  } else {
    out.PrintAt(kStateTitleX, "PAYROLL LEDGER for " + Cp1252ToUtf8(c.choices.State));
  }
  if (c.ToPrinter()) out.PrintAt(kPageX, "Page" + SignedText(static_cast<long>(out.PageNumber())));
  PrintHeadingDate(c);
  out.EndLine();
  out.EndLine();
  out.PrintAt(0, "Name / Soc Sec #");
  PrintMoneyCaptions(out, c.data.Config());
  out.EndLine();
  out.PrintRule();
  return true;
}

void PrintPayrollLedger(ReportContext& c) {
  ReportOutput& out = c.out;
  const ConfigRecord& config = c.data.Config();
  c.Status("Preparing Payroll Ledger ...");
  if (LineItems* items = out.Items())
    items->Table("Payroll Ledger",
                 WithMoneyHeadings({"Line", "Employee Name", "Soc Sec #", "Date", "Check #"}, config));
  MoneyColumns current{}, quarter{}, year{};
  TaxableWages wages;
  if (!PrintLedgerHeading(c)) return;
  const auto bySsn = ChecksBySsn(c);
  static const std::vector<int> kNoChecks;

  for (int e = 1; e <= c.data.EmployeeCount(); ++e) {
    if (c.Yield()) return;
    const EmployeeRecord& employee = c.data.Employee(e);
    if (!c.choices.InState(employee)) continue;
    if (PastPageEnd(c, kEmployeeMargin)) {
      out.NewPage();
      if (!PrintLedgerHeading(c)) return;
    }
    const MoneyColumns& ytd = RowOf(c.totals.YtdByEmployee, e);
    const MoneyColumns& qtd = RowOf(c.totals.QtdByEmployee, e);
    const MoneyColumns& inPeriod = RowOf(c.totals.PeriodByEmployee, e);
    MoneyColumns period{};
    out.PrintAt(0, employee.Name.Utf8());
    out.EndLine();
    out.PrintAt(0, SsnText(employee.SSN));
    out.EndLine();
    MoneyColumns forward{};
    for (std::size_t i = 0; i < 9; ++i) forward[i] = ytd[i] - inPeriod[i];
    Row(out, "Bal Fwd", forward, &employee);

    const auto found = bySsn.find(employee.SSN);
    for (int k : found == bySsn.end() ? kNoChecks : found->second) {
      if (c.Yield()) return;
      if (PastPageEnd(c, kCheckMargin)) {
        if (c.Yield()) return;
        out.NewPage();
        if (!PrintLedgerHeading(c)) return;
      }
      const PaycheckRecord check = c.data.ReadCheck(k);
      out.PrintAt(0, FormatShortDate(check.CheckDate));
      out.PrintAt(kCheckNoX, "#" + check.CheckNo.Utf8());
      for (std::size_t i = 0; i < 9; ++i) {
        period[i] += check.Amount[i];
        out.PrintAmount(MoneyColumn(static_cast<int>(i)), check.Amount[i]);
      }
      out.EndLine();
      Item(out, "Check", &employee, &check, check.Amount);
    }
    Row(out, "Quarter", qtd, &employee);
    AddTo(current, period);
    AddTo(quarter, qtd);
    AddTo(year, ytd);
    Row(out, "Year to Date", ytd, &employee);
    out.EndLine();
    AddTaxableWages(wages, employee, qtd[0], ytd[0], config);
  }

  out.EndLine();
  if (out.PageHeight() - out.CurrentY() < kCompanyHeight) {
    out.NewPage();
    if (!PrintLedgerHeading(c)) return;
  }
  Row(out, "Current", current, nullptr);
  Row(out, "Quarter", quarter, nullptr);
  Row(out, "Year to Date", year, nullptr);
  PrintTaxLiability(out, config, wages, quarter);
}

}  // namespace kevo
