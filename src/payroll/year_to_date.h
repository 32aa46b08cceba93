#pragma once

#include <cstdint>
#include <string>

#include "data/payroll_data.h"
#include "payroll/paycheck_engine.h"

namespace kevo {

// The sums of the nine money columns over paycheck records 1..n (within
// 1..PaycheckCount()) of the employee with this Social Security number, read
// from the open paycheck file. The paycheck file is in date order, so n =
// PaycheckCount gives a new check's year to date and n = k - 1 that of the
// stored check k.
Status LoadYearToDate(const PayrollData& data, std::int32_t ssn, int n, MoneyColumns& ytdTotals);

}  // namespace kevo
