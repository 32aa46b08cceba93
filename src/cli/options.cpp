#include "cli/options.h"

#include <filesystem>
#include <iostream>

namespace kevo::cli {

int OpenDataDirectory(const std::string& dir, const CommonOptions& common, PayrollData& data) {
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    std::cerr << "kevo-cli: " << dir << " is not a directory\n";
    return kExitFailure;
  }
  data.files.dir = dir;
  data.files.name = common.name;
  return kExitOk;
}

int ReportFailure(const Status& status) {
  std::cerr << (status.code() == StatusCode::kInUse ? "" : "kevo-cli: ") << status.message() << "\n";
  return status.code() == StatusCode::kInUse ? kExitInUse : kExitFailure;
}

}  // namespace kevo::cli
