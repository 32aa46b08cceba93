#pragma once

#include <span>
#include <string_view>

#include "data/records.h"
#include "money/currency.h"
#include "payroll/bracket.h"

namespace kevo {

enum class StateRounding { kCents, kDimes, kDollars };

// The codes that have a formula, "AL" to "WV" and "NX" (New York City).
std::span<const std::string_view> StateTaxCodes();
// How the per-period tax of a code is rounded; cents for a code without a
// formula.
StateRounding StateRoundingOf(std::string_view code);

// The withholding formula of employee.StateTable, applied to work.W, the
// annual taxable wage. federalWh is the paycheck's federal withholding
// (Amount(1)); a formula that uses the annual figure takes it times
// payPeriods. On return work.T holds the tax of one pay period, rounded as
// the code says and never negative; a code without a formula gives 0. Some
// formulas lower employee.Dependents, which the caller's later steps of
// the same computation see.
void ComputeStateTax(TaxWorking& work, EmployeeRecord& employee, Currency federalWh, int payPeriods);

}  // namespace kevo
