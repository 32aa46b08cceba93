#include <iostream>

#include "cli/commands.h"
#include "cli/json_records.h"
#include "cli/options.h"
#include "data/payroll_data.h"

namespace kevo::cli {

int RunDump(const std::vector<std::string>& args, const CommonOptions& common) {
  PayrollData data;
  if (int rc = OpenClientDirectory(args, "kevo-cli dump DIR", common, data); rc != kExitOk) return rc;
  LoadOptions options;
  options.readOnly = true;
  if (Status s = LoadData(data, options); !s.ok()) return ReportFailure(s, data.files);
  PrintWarnings(data);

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
    if (Status s = ReadPaycheck(data, k, record); !s.ok()) return ReportFailure(s, data.files);
    nlohmann::ordered_json check;
    check["record"] = k;
    check.update(PaycheckToJson(record));
    out["paychecks"].push_back(std::move(check));
  }
  return WriteOutput(out.dump(1) + "\n", "the dump") ? kExitOk : kExitFailure;
}

}  // namespace kevo::cli
