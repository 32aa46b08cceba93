#pragma once

#include "data/payroll_data.h"
#include "support/data_builders.h"
#include "support/temp_dir.h"

namespace kevo {

// A small client for the commands that copy data files: one employee, a
// check of this year and one of the previous year, ACME's configuration.
inline void MakeClient(const test::TempDir& dir) {
  test::WriteRecords(dir.File("KEVO.EMP"), std::vector<EmployeeRecord>{test::Employee("ADAMS", 123456789)});
  test::WriteRecords(dir.File("KEVO.PRC"), std::vector<PaycheckRecord>{test::Check(123456789, 35079, "101")});
  test::WriteRecords(dir.File("PRKEVO.PRC"), std::vector<PaycheckRecord>{test::Check(123456789, 34714, "9")});
  ConfigRecord config;
  config.EmployerName1.Set("ACME");
  test::WriteRecords(dir.File("KEVO.CFG"), std::vector<ConfigRecord>{config});
}

}  // namespace kevo
