#include "reports/report_table.h"

#include "reports/check_listing.h"
#include "reports/employee_listing.h"
#include "reports/federal_liability.h"
#include "reports/payroll_ledger.h"
#include "reports/quarterly_listing.h"

namespace kevo {

const std::array<ReportEntry, 6>& ReportLayouts() {
  static const std::array<ReportEntry, 6> layouts = {{
      {kPayrollCheckListing, "Payroll Check Listing", 10,
       [](ReportContext& c) { PrintCheckListing(c, kCheckListingTitle); }},
      {kPayrollLedger, "Payroll Ledger", 10, PrintPayrollLedger},
      {kFederalLiability, "Federal Liability", 10, PrintFederalLiability, true},
      {kQuarterlyListing, "Quarterly Listing", 12, PrintQuarterlyListing, true},
      {kEmployeeListing, "Employee Listing", 10, PrintEmployeeListing},
      {kEmployeeHistory, "Employee History", 10, [](ReportContext& c) { PrintCheckListing(c, kEmployeeHistoryTitle); }},
  }};
  return layouts;
}

const ReportEntry& ReportLayout(ReportNumber number) {
  return ReportLayouts().at(static_cast<std::size_t>(number) - 1);
}

}  // namespace kevo
