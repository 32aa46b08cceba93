#include "reports/payroll_ledger.h"

#include <algorithm>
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

// The period's checks employee by employee. One walk of the index finds the
// record numbers of each Social Security number; the records themselves are
// read for a run of employees at a time in one forward pass over the file,
// as a read for each check would cost a system call each. A run holds at
// most kBatch checks (or one employee's, when they have more), so memory
// stays the same however long the year.
class LedgerChecks {
 public:
  explicit LedgerChecks(const ReportContext& c) : c_(c) {
    for (int k = c.period.FirstCheck; k <= c.period.LastCheck; ++k) bySsn_[c.data.Index(k).SSN].push_back(k);
  }

  // Record numbers of the employee's checks in the period, in file order.
  const std::vector<int>& Numbers(const EmployeeRecord& employee) const {
    static const std::vector<int> kNoChecks;
    const auto found = bySsn_.find(employee.SSN);
    return found == bySsn_.end() ? kNoChecks : found->second;
  }

  // The short date of a check: a year has few pay dates, each made once.
  const std::string& DateText(DayNumber day) {
    auto [at, added] = dateTexts_.try_emplace(day);
    if (added) at->second = FormatShortDate(day);
    return at->second;
  }

  // Record k, one of employee e's numbers; employees are asked for in
  // table order.
  const PaycheckRecord& Check(int e, int k) {
    if (e >= runEnd_) ReadRun(e);
    const auto at = std::lower_bound(wanted_.begin(), wanted_.end(), k);
    return records_[static_cast<std::size_t>(at - wanted_.begin())];
  }

 private:
  static constexpr std::size_t kBatch = 8192;
  static constexpr int kBlock = 1024;  // records read at once

  void ReadRun(int from) {
    // The run's records, marked over the period and collected in order.
    const int first = c_.period.FirstCheck;
    marked_.assign(static_cast<std::size_t>(std::max(0, c_.period.LastCheck - first + 1)), false);
    std::size_t count = 0;
    int e = from;
    for (; e <= c_.data.EmployeeCount(); ++e) {
      const std::vector<int>& numbers = Numbers(c_.data.Employee(e));
      if (e > from && count + numbers.size() > kBatch) break;
      for (int k : numbers) marked_[static_cast<std::size_t>(k - first)] = true;
      count += numbers.size();
    }
    runEnd_ = e;
    wanted_.clear();
    for (std::size_t i = 0; i < marked_.size(); ++i)
      if (marked_[i]) wanted_.push_back(first + static_cast<int>(i));
    records_.resize(wanted_.size());
    for (std::size_t i = 0; i < wanted_.size();) {
      const int block = wanted_[i];
      std::size_t j = i;
      while (j + 1 < wanted_.size() && wanted_[j + 1] - block < kBlock) ++j;
      c_.data.ReadCheckBytes(block, wanted_[j] - block + 1, bytes_);
      for (; i <= j; ++i) {
        const auto at = static_cast<std::size_t>(wanted_[i] - block) * PaycheckRecord::kSize;
        records_[i] = Decode<PaycheckRecord>(
            std::span<const std::uint8_t, PaycheckRecord::kSize>(bytes_.data() + at, PaycheckRecord::kSize));
      }
    }
  }

  const ReportContext& c_;
  std::unordered_map<std::int32_t, std::vector<int>> bySsn_;
  std::unordered_map<DayNumber, std::string> dateTexts_;
  int runEnd_ = 0;  // employees before it are read
  std::vector<bool> marked_;  // by record of the period: wanted in this run
  std::vector<int> wanted_;   // record numbers of the run, ascending
  std::vector<PaycheckRecord> records_;
  std::vector<std::uint8_t> bytes_;
};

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
  LedgerChecks checks(c);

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
    out.PrintAt(0, employee.Name);
    out.EndLine();
    out.PrintAt(0, SsnText(employee.SSN));
    out.EndLine();
    MoneyColumns forward{};
    for (std::size_t i = 0; i < 9; ++i) forward[i] = ytd[i] - inPeriod[i];
    Row(out, "Bal Fwd", forward, &employee);

    for (int k : checks.Numbers(employee)) {
      if (c.Yield()) return;
      if (PastPageEnd(c, kCheckMargin)) {
        if (c.Yield()) return;
        out.NewPage();
        if (!PrintLedgerHeading(c)) return;
      }
      const PaycheckRecord& check = checks.Check(e, k);
      out.PrintAt(0, checks.DateText(check.CheckDate));
      // "#" and the check number's bytes, as the screen file takes them.
      char number[1 + sizeof check.CheckNo.Bytes()] = {'#'};
      const std::string_view checkNo = check.CheckNo.View();
      std::copy(checkNo.begin(), checkNo.end(), number + 1);
      out.PrintCp1252At(kCheckNoX, std::string_view(number, 1 + checkNo.size()));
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
