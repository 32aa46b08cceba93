#pragma once

#include <string>

#include "cli/commands.h"
#include "data/payroll_data.h"
#include "platform/status.h"

namespace kevo::cli {

// Points data at DIR with the common options' file names. An unusable
// directory gets a one-line message and a non-zero status.
int OpenDataDirectory(const std::string& dir, const CommonOptions& common, PayrollData& data);

// Prints the failure on standard error and gives the matching exit status
// (kExitInUse for "Data already in use.").
int ReportFailure(const Status& status);

}  // namespace kevo::cli
