/*
 * Turns a paycheck's indexed CheckDate into its quarter: May gives (5 - 1) / 3 = 1.
 */
#include "data/payroll_data.h"
#include "money/day_number.h"

namespace kevo {

int QuarterOf(const PayrollData& data, int i) {
  return (DateFromDay(data.PaycheckIndex(i).CheckDate).month - 1) / 3;
}

}  // namespace kevo
