#include "reports/payroll_ledger.h"

#include <algorithm>
#include <bit>
#include <span>
#include <vector>

#include "data/cp1252.h"
#include "data/employee_table.h"
#include "reports/report_columns.h"
#include "reports/report_items.h"
#include "reports/report_text.h"
#include "reports/ssn_table.h"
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

// The period's checks employee by employee. One walk of the index groups the
// record numbers by Social Security number; the records themselves are read
// for a run of employees at a time in one forward pass over the file, as a
// read for each check would cost a system call each. A run holds at most
// kBatch checks (or one employee's, when they have more), so memory stays
// the same however long the year.
class LedgerChecks {
 public:
  explicit LedgerChecks(const ReportContext& c) : c_(c), first_(c.period.FirstCheck) {
    const int count = std::max(0, c.period.LastCheck - first_ + 1);
    // The numbers grouped by a counting sort: each number's group, the
    // groups' sizes, then the numbers in place, in file order.
    std::vector<int> groupOf(static_cast<std::size_t>(count));
    groups_.Reserve(static_cast<std::size_t>(c.data.EmployeeCount()));
    int groups = 0;
    std::vector<int> sizes(1, 0);
    dateOf_.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      const PaycheckIndexEntry& entry = c.data.Index(first_ + i);
      const int g = groups_.Add(entry.SSN, groups + 1);
      if (g > groups) {
        ++groups;
        sizes.push_back(0);
      }
      ++sizes[static_cast<std::size_t>(g)];
      groupOf[static_cast<std::size_t>(i)] = g;
      // A pay date's checks stand together: its text is made once.
      if (dates_.empty() || dates_.back().day != entry.CheckDate) dates_.push_back({entry.CheckDate, {}});
      dateOf_[static_cast<std::size_t>(i)] = static_cast<int>(dates_.size()) - 1;
    }
    for (Date& d : dates_) d.text = FormatShortDate(d.day);
    starts_.assign(static_cast<std::size_t>(groups) + 2, 0);
    for (int g = 1; g <= groups; ++g)
      starts_[static_cast<std::size_t>(g) + 1] = starts_[static_cast<std::size_t>(g)] + sizes[static_cast<std::size_t>(g)];
    numbers_.resize(static_cast<std::size_t>(count));
    std::vector<int> filled(starts_.begin(), starts_.end() - 1);
    for (int i = 0; i < count; ++i)
      numbers_[static_cast<std::size_t>(filled[static_cast<std::size_t>(groupOf[static_cast<std::size_t>(i)])]++)] =
          first_ + i;
    marked_.assign((static_cast<std::size_t>(count) + 63) / 64, 0);
    slot_.resize(static_cast<std::size_t>(count));
  }

  // Record numbers of the employee's checks in the period, in file order.
  std::span<const int> Numbers(const EmployeeRecord& employee) const {
    const auto g = static_cast<std::size_t>(groups_.Find(employee.SSN));
    if (g == 0) return {};
    return std::span<const int>(numbers_).subspan(static_cast<std::size_t>(starts_[g]),
                                                  static_cast<std::size_t>(starts_[g + 1] - starts_[g]));
  }

  // The short date of record k's check.
  const std::string& DateText(int k, DayNumber day) {
    const Date& d = dates_[static_cast<std::size_t>(dateOf_[static_cast<std::size_t>(k - first_)])];
    if (d.day == day) return d.text;
    other_ = FormatShortDate(day);  // the record no longer has the index's date
    return other_;
  }

  // Record k, one of employee e's numbers; employees are asked for in
  // table order.
  const PaycheckRecord& Check(int e, int k) {
    if (e >= runEnd_) ReadRun(e);
    return records_[static_cast<std::size_t>(slot_[static_cast<std::size_t>(k - first_)])];
  }
  // Asks the processor for record k of employee e ahead of Check: the
  // ledger takes the records of a run in another order than the file's.
  void Prefetch(int e, int k) const {
    if (e >= runEnd_) return;
    const auto place = static_cast<std::size_t>(slot_[static_cast<std::size_t>(k - first_)]);
    const auto* at = reinterpret_cast<const char*>(&records_[place]);
    __builtin_prefetch(at);
    __builtin_prefetch(at + sizeof(PaycheckRecord) - 1);
  }

 private:
  static constexpr std::size_t kBatch = 16384;
  static constexpr int kBlock = 1024;  // records read at once

  struct Date {
    DayNumber day;
    std::string text;
  };

  void ReadRun(int from) {
    // The run's records, marked over the period and collected in order.
    std::size_t count = 0;
    int e = from;
    for (; e <= c_.data.EmployeeCount(); ++e) {
      const std::span<const int> numbers = Numbers(c_.data.Employee(e));
      if (e > from && count + numbers.size() > kBatch) break;
      for (int k : numbers) {
        const auto i = static_cast<std::size_t>(k - first_);
        marked_[i / 64] |= std::uint64_t{1} << (i % 64);
      }
      count += numbers.size();
    }
    runEnd_ = e;
    wanted_.clear();
    for (std::size_t w = 0; w < marked_.size(); ++w) {
      for (std::uint64_t bits = marked_[w]; bits != 0; bits &= bits - 1) {
        const std::size_t i = 64 * w + static_cast<std::size_t>(std::countr_zero(bits));
        slot_[i] = static_cast<int>(wanted_.size());
        wanted_.push_back(first_ + static_cast<int>(i));
      }
      marked_[w] = 0;
    }
    records_.clear();  // made anew record by record: filling it first would cost a pass
    records_.reserve(wanted_.size());
    for (std::size_t i = 0; i < wanted_.size();) {
      const int block = wanted_[i];
      std::size_t j = i;
      while (j + 1 < wanted_.size() && wanted_[j + 1] - block < kBlock) ++j;
      c_.data.ReadCheckBytes(block, wanted_[j] - block + 1, bytes_);
      for (; i <= j; ++i) {
        const auto at = static_cast<std::size_t>(wanted_[i] - block) * PaycheckRecord::kSize;
        records_.push_back(Decode<PaycheckRecord>(
            std::span<const std::uint8_t, PaycheckRecord::kSize>(bytes_.data() + at, PaycheckRecord::kSize)));
      }
    }
  }

  const ReportContext& c_;
  const int first_;  // the period's first record
  SsnTable groups_;  // Social Security number to group 1..
  std::vector<int> starts_;   // by group: where its numbers start in numbers_
  std::vector<int> numbers_;  // the period's record numbers, group by group
  std::vector<Date> dates_;   // the pay dates in record order
  std::vector<int> dateOf_;   // by record of the period: its pay date in dates_
  std::string other_;
  int runEnd_ = 0;  // employees before it are read
  std::vector<std::uint64_t> marked_;  // by record of the period: wanted in this run
  std::vector<int> slot_;     // by record of the run: where records_ holds it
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

    const std::span<const int> numbers = checks.Numbers(employee);
    for (std::size_t n = 0; n < numbers.size(); ++n) {
      const int k = numbers[n];
      if (n + 1 < numbers.size()) checks.Prefetch(e, numbers[n + 1]);
      if (c.Yield()) return;
      if (PastPageEnd(c, kCheckMargin)) {
        if (c.Yield()) return;
        out.NewPage();
        if (!PrintLedgerHeading(c)) return;
      }
      const PaycheckRecord& check = checks.Check(e, k);
      out.PrintAt(0, checks.DateText(k, check.CheckDate));
      // "#" and the check number's bytes, as the screen file takes them.
      char number[1 + sizeof check.CheckNo.Bytes()] = {'#'};
      const std::string_view checkNo = check.CheckNo.View();
      std::copy(checkNo.begin(), checkNo.end(), number + 1);
      out.PrintCp1252At(kCheckNoX, std::string_view(number, 1 + checkNo.size()));
      if (AddInRange(period, check.Amount)) {
        PrintMoneyRow(out, check.Amount);
      } else {  // the row stops where the sum leaves the range
        for (std::size_t i = 0; i < 9; ++i) {
          period[i] += check.Amount[i];
          out.PrintAmount(MoneyColumn(static_cast<int>(i)), check.Amount[i]);
        }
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
