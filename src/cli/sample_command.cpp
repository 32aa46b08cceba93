#include <filesystem>
#include <iostream>

#include "cli/commands.h"
#include "cli/options.h"
#include "data/code_tables.h"
#include "data/payroll_data.h"
#include "money/day_number.h"
#include "payroll/new_paycheck.h"
#include "platform/locations.h"

namespace kevo::cli {

namespace {

struct SampleEmployee {
  const char* name;
  const char* address;
  const char* cityStateZip;
  const char* sortCode;
  std::int32_t ssn;
  float payRate;
  const char* status;
  std::int16_t dependents;
  const char* state;
  std::int16_t salaried;
};

// A small shop with people in several states, hourly and salaried, single
// and married, so every window and report has something real to show.
constexpr SampleEmployee kEmployees[] = {
    {"Maria Alvarez", "41 Orchard Lane", "Albany, NY 12203", "ALVAREZ", 123456789, 12.50f, "S", 1, "NY", 0},
    {"James O'Brien", "907 Market Street", "Philadelphia, PA 19107", "OBRIEN", 212334455, 15.75f, "M", 3, "PA", 0},
    {"Linda Chen", "18 Harbor View", "Oakland, CA 94607", "CHEN", 345678901, 1250.00f, "M", 2, "CA", 1},
    {"Robert Kowalski", "5520 Lake Shore Dr", "Chicago, IL 60637", "KOWALSKI", 456789012, 9.80f, "S", 0, "IL", 0},
    {"Denise Washington", "230 Peachtree Rd", "Atlanta, GA 30303", "WASHINGTON", 567890123, 18.25f, "H", 2, "GA", 0},
    {"Thomas Brennan", "77 West 84th St", "New York, NY 10024", "BRENNAN", 678901234, 22.00f, "M", 1, "NY", 0},
};

void FillConfig(ConfigRecord& c) {
  c.EmployerName1.Set("Acme Plumbing & Heating");
  c.EmployerName2.Set("A Division of Acme Trades, Inc.");
  c.EmployerAddress.Set("1200 Industrial Parkway");
  c.EmployerCityStateZip.Set("Albany, NY 12205");
  c.FederalId.Set("14-1234567");
  c.StateId.Set("NY-0098765");
  c.PayPeriods = 52;
  c.OtherIncomeType = {kIncomeBonus, kIncomeExpenseReimbursement, kIncomeNotUsed, kIncomeNotUsed};
  c.DeductionType = {kDeductionStateWh, kDeductionMedicalInsurance, kDeductionNotUsed, kDeductionNotUsed};
  c.DeductionLimit = {ConfigRecord::kNoLimit, ConfigRecord::kNoLimit, ConfigRecord::kNoLimit,
                      ConfigRecord::kNoLimit};
  c.DeductionPercent = {0, 0, 0, 0};
  c.LedgerTaxName = {FixedText<7>("FUTA"), FixedText<7>("SUTA"), FixedText<7>(""), FixedText<7>("")};
  c.LedgerTaxLimit = {7000, 8000, ConfigRecord::kNoLimit, ConfigRecord::kNoLimit};
  c.LedgerTaxPercent = {0.8f, 2.7f, 0, 0};
  c.CheckType = kCheckForm9039;
}

// A quarter of weekly checks, Fridays from 6 January 1995, computed and
// stored the way the paycheck window does it: hourly people work 40 hours
// with some overtime now and then; salaried pay is the rate per period.
Status WriteSampleQuarter(PayrollData& data) {
  const DayNumber firstFriday = DayFromDate({1995, 1, 6});
  int checkNo = 1001;
  for (int week = 0; week < 13; ++week) {
    for (int e = 1; e <= data.EmployeeCount(); ++e) {
      const EmployeeRecord& employee = data.EmployeeTable(e);
      PaycheckRecord check;
      check.CheckDate = firstFriday + 7 * week;
      check.CheckNo.Set(std::to_string(checkNo++));
      if (employee.Salaried == 0) {
        // Total hours count the overtime hours too.
        check.OvertimeHours = static_cast<float>((week + e) % 4 == 0 ? 4 : 0);
        check.TotalHours = 40 + check.OvertimeHours;
      }
      if (week == 12) check.OtherIncome[0] = 100;  // a quarter-end bonus
      if (Status s = ComputeNewPaycheck(data, e, check); !s.ok()) return s;
      int position = 0;
      if (Status s = StorePaycheck(data, employee.SSN, check, true, position); !s.ok()) return s;
    }
  }
  return Status::Ok();
}

}  // namespace

int RunSample(const std::vector<std::string>& args, const CommonOptions& common) {
  if (args.size() > 1) {
    std::cerr << "usage: kevo-cli sample [DIR]\n";
    return kExitUsage;
  }
  // Without DIR, the sample goes where the program keeps it.
  const std::string dir = args.empty() ? SampleClientDirectory() : args[0];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  PayrollData data;
  if (int rc = OpenDataDirectory(dir, common, data); rc != kExitOk) return rc;
  // A sample never overwrites a real client.
  for (const std::string& file : {data.files.Employees(), data.files.Paychecks(), data.files.Config()}) {
    if (std::filesystem::exists(file, ec)) {
      std::cerr << "kevo-cli: " << file << " already exists; the sample needs an empty directory\n";
      return kExitFailure;
    }
  }
  if (Status s = LoadData(data); !s.ok()) return ReportFailure(s);

  FillConfig(data.Config);
  if (Status s = SaveConfig(data); !s.ok()) return ReportFailure(s);

  std::vector<EmployeeRecord> employees;
  for (const SampleEmployee& e : kEmployees) {
    EmployeeRecord r;
    r.Name.Set(e.name);
    r.Address.Set(e.address);
    r.CityStateZip.Set(e.cityStateZip);
    r.SortCode.Set(e.sortCode);
    r.SSN = e.ssn;
    r.PayRate = e.payRate;
    r.Status.Set(e.status);
    r.Dependents = e.dependents;
    r.Department = 1;
    r.StateTable.Set(e.state);
    r.Salaried = e.salaried;
    r.MemoLine.Set("Thank you for your work this week.");
    employees.push_back(r);
  }
  for (const EmployeeRecord& r : employees) data.EmployeeTable.Insert(r);
  data.CurrentEmployee = 1;
  data.EmployeesChanged = true;
  if (Status s = SaveEmployees(data); !s.ok()) return ReportFailure(s);
  if (Status s = OpenPaycheckFile(data); !s.ok()) return ReportFailure(s);
  if (Status s = WriteSampleQuarter(data); !s.ok()) return ReportFailure(s);
  std::cout << "Sample client written to " << dir << "\n";
  return kExitOk;
}

}  // namespace kevo::cli
