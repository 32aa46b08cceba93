#include <filesystem>
#include <iostream>

#include "cli/commands.h"
#include "cli/options.h"
#include "data/backup.h"
#include "data/payroll_data.h"

namespace kevo::cli {

namespace {

// A directory without any current data file is no client: backing it up
// would remove the year files of the backup already on the target.
bool HoldsData(const DataFiles& files) {
  for (const std::string& path : {files.Employees(), files.Paychecks(), files.Config()}) {
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return true;
  }
  return false;
}

}  // namespace

int RunBackup(const std::vector<std::string>& args, const CommonOptions& common) {
  if (args.size() != 2 || args[1].empty()) {
    std::cerr << "usage: kevo-cli backup DIR TARGET\n";
    return kExitUsage;
  }
  PayrollData data;
  if (int rc = OpenDataDirectory(args[0], common, data); rc != kExitOk) return rc;
  if (!HoldsData(data.files)) {
    std::cerr << "kevo-cli: " << args[0] << " holds no " << common.name << " data files\n";
    return kExitFailure;
  }
  // Under the paycheck lock, with an interrupted change or change of year
  // finished first, as the window program works.
  if (Status s = LoadData(data); !s.ok()) return ReportFailure(s);
  const BackupResult result = BackupData(data, args[1]);
  if (!result.ok()) {
    std::cerr << result.message;
    if (!result.detail.empty()) std::cerr << " (" << result.detail << ")";
    std::cerr << "\n";
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace kevo::cli
