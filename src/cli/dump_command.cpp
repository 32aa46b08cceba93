#include <iostream>

#include "cli/commands.h"
#include "cli/json_records.h"
#include "cli/options.h"
#include "data/payroll_data.h"

namespace kevo::cli {

int RunDump(const std::vector<std::string>& args, const CommonOptions& common) {
  if (args.size() != 1) {
    std::cerr << "usage: kevo-cli dump DIR\n";
    return kExitUsage;
  }
  PayrollData data;
  if (int rc = OpenDataDirectory(args[0], common, data); rc != kExitOk) return rc;
  LoadOptions options;
  options.readOnly = true;
  if (Status s = LoadData(data, options); !s.ok()) return ReportFailure(s);

  nlohmann::ordered_json out;
  out["EmployeeCount"] = data.EmployeeCount();
  out["PaycheckCount"] = data.PaycheckCount();
  out["PaycheckCapacity"] = data.PaycheckCapacity();
  out["config"] = ConfigToJson(data.Config);
  out["employees"] = nlohmann::ordered_json::array();
  for (int i = 1; i <= data.EmployeeCount(); ++i) {
    out["employees"].push_back(EmployeeToJson(data.EmployeeTable(i)));
  }
  out["paychecks"] = nlohmann::ordered_json::array();
  for (int k = 1; k <= data.PaycheckCount(); ++k) {
    PaycheckRecord record;
    if (Status s = ReadPaycheck(data, k, record); !s.ok()) return ReportFailure(s);
    nlohmann::ordered_json check;
    check["record"] = k;
    check.update(PaycheckToJson(record));
    out["paychecks"].push_back(std::move(check));
  }
  std::cout << out.dump(1) << "\n" << std::flush;
  if (!std::cout) {
    std::cerr << "kevo-cli: the dump could not be written to standard output\n";
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace kevo::cli
