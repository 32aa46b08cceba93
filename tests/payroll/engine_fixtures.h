#pragma once

#include <ostream>
#include <string>

#include "data/records.h"
#include "money/currency.h"
#include "payroll/paycheck_engine.h"

namespace kevo {

inline void PrintTo(const Currency& c, std::ostream* os) { *os << c.ToString4(); }

namespace test {

inline Currency Money(const char* text) { return *Currency::Parse(text); }

// Weekly pay, overtime at time and a half on top, no items or slots in use.
inline ConfigRecord WeeklyConfig() {
  ConfigRecord c;
  c.PayPeriods = 52;
  c.OvertimeAsExcess = 0;
  c.OtherIncomeType = {0, 0, 0, 0};
  c.DeductionType = {0, 0, 0, 0};
  c.DeductionLimit.fill(ConfigRecord::kNoLimit);
  c.DeductionPercent.fill(0);
  return c;
}

inline EmployeeRecord Hourly(float rate, const char* status, std::int16_t allowances) {
  EmployeeRecord e;
  e.SSN = 123456789;
  e.PayRate = rate;
  e.Status.Set(status);
  e.Dependents = allowances;
  return e;
}

inline PaycheckRecord Hours(float total, float overtime = 0) {
  PaycheckRecord p;
  p.TotalHours = total;
  p.OvertimeHours = overtime;
  return p;
}

}  // namespace test
}  // namespace kevo
