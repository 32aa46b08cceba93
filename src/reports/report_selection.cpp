#include "reports/report_selection.h"

#include <algorithm>
#include <cctype>

namespace kevo {

namespace {

bool CaseBlindLess(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::vector<std::string> StateChoices(const ReportData& data) {
  std::vector<std::string> codes;
  for (int e = 1; e <= data.EmployeeCount(); ++e) {
    std::string code = data.Employee(e).StateTable.Utf8();
    if (code.find_first_not_of(' ') == std::string::npos) code = ReportChoices::kNoState;
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
  }
  codes.push_back(ReportChoices::kAllStates);
  std::stable_sort(codes.begin(), codes.end(), CaseBlindLess);
  return codes;
}

bool StateChoiceShown(int stateEntries, const std::array<bool, kReportCount>& ticked) {
  return StarsShown(stateEntries) &&
         (ticked[kPayrollCheckListing] || ticked[kPayrollLedger] || ticked[kQuarterlyListing]);
}

int HistoryEmployee(int currentEmployee, int employeeCount) {
  if (currentEmployee >= 1 && currentEmployee <= employeeCount) return currentEmployee;
  return employeeCount > 0 ? 1 : 0;
}

}  // namespace kevo
