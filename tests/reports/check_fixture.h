#pragma once

#include "data/payroll_data.h"
#include "money/day_number.h"
#include "support/data_builders.h"

namespace kevo::testing {

inline Currency Cents(std::int64_t c) { return Currency::FromCents(c); }

// The employer of the check tests: a bonus as other income 1, State WH as
// deduction 1 and Med Ins as deduction 3, Courier New (position 1 of the
// recording printer's fonts).
inline ConfigRecord CheckConfig(int checkType) {
  ConfigRecord c;
  c.CheckType = static_cast<std::int16_t>(checkType);
  c.PrinterFont = 1;
  c.OtherIncomeType = {3, 0, 0, 0};
  c.DeductionType = {2, 0, 5, 0};
  return c;
}

inline EmployeeRecord Smith() {
  EmployeeRecord e = test::Employee("JOHN SMITH", 123456789);
  e.Status.Set("M");
  e.Dependents = 2;
  e.PayRate = 7.25f;
  e.Address.Set("1 MAIN ST");
  e.CityStateZip.Set("ANYTOWN, OH 43210");
  e.ExtraFedWh = 5;
  e.MemoLine.Set("UNION DUES");
  e.StateTable.Set("OH");
  return e;
}

inline PaycheckRecord SmithCheck(const char* number = "1001") {
  PaycheckRecord c;
  c.SSN = 123456789;
  c.CheckNo.Set(number);
  c.CheckDate = DayFromDate({1995, 6, 9});
  c.TotalHours = 40;
  c.OvertimeHours = 2;
  c.RegularPay = 290;
  c.OvertimePay = 21.75f;
  c.OtherIncome = {50, 0, 0, 0};
  c.Amount = {Cents(36175), Cents(4000), Cents(2243), Cents(525), Cents(1000),
              Cents(0),     Cents(1200), Cents(0),    Cents(27207)};
  return c;
}

}  // namespace kevo::testing
