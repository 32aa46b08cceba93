#include "reports/report_table.h"

namespace kevo {

// Each layout plugs in by naming its function in its row, for example
//   [](ReportContext& c) { PrintCheckListing(c, "Payroll Check Listing"); }
// A row without one keeps its box in the report window disabled.
const std::array<ReportEntry, 6>& ReportLayouts() {
  static const std::array<ReportEntry, 6> layouts = {{
      {kPayrollCheckListing, "Payroll Check Listing", 10, nullptr},
      {kPayrollLedger, "Payroll Ledger", 10, nullptr},
      {kFederalLiability, "Federal Liability", 10, nullptr},
      {kQuarterlyListing, "Quarterly Listing", 12, nullptr},
      {kEmployeeListing, "Employee Listing", 10, nullptr},
      {kEmployeeHistory, "Employee History", 10, nullptr},
  }};
  return layouts;
}

const ReportEntry& ReportLayout(ReportNumber number) {
  return ReportLayouts().at(static_cast<std::size_t>(number) - 1);
}

}  // namespace kevo
