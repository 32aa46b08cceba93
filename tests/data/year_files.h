#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/data_files.h"
#include "data/payroll_data.h"
#include "data/records.h"
#include "fault_data_dir.h"

namespace kevo::testing {

// The data files of a client directory, by name; a file that is not there
// has no entry. Equal snapshots are byte for byte the same directory.
using YearFiles = std::map<std::string, Bytes>;

inline const std::vector<std::string>& YearFileNames() {
  static const std::vector<std::string> names = {"KEVO.EMP",   "KEVO.PRC",   "KEVO.CFG", "PRKEVO.EMP",
                                                 "PRKEVO.PRC", "NKEVO.EMP", "NKEVO.PRC"};
  return names;
}

inline YearFiles TakeYearFiles(const DataFiles& f) {
  YearFiles files;
  for (const std::string& name : YearFileNames()) {
    if (DataDir::Exists(f.Path(name))) files[name] = DataDir::Read(f.Path(name));
  }
  return files;
}

inline void PutYearFiles(const DataFiles& f, const YearFiles& files) {
  for (const auto& [name, bytes] : files) DataDir::Write(f.Path(name), bytes);
}

// The names in a directory, sorted.
inline std::vector<std::string> Listing(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// The client of a directory holding `files`, loaded through io.
inline PayrollData LoadedClient(const DataFiles& f, const YearFiles& files, FileIo& io) {
  PutYearFiles(f, files);
  PayrollData data;
  data.files = f;
  data.io = &io;
  const Status loaded = LoadData(data);
  EXPECT_TRUE(loaded.ok()) << loaded.message();
  return data;
}

constexpr std::int32_t kAnnSsn = 123456789;
constexpr std::int32_t kBobSsn = 234567890;
constexpr std::int32_t kCalSsn = 345678901;

inline EmployeeRecord Former(EmployeeRecord e) {
  e.ExEmployee = 1;
  return e;
}

// One year of a client: Ann and Bob, Bob a former employee, and three
// checks of January 1996 (day 35079 is 15 January 1996).
struct Year {
  Bytes employees;
  Bytes paychecks;
};

inline Year Year1996() {
  return {FileOf(std::vector<EmployeeRecord>{Employee("ADAMS, ANN", "ADAMS", kAnnSsn),
                                             Former(Employee("BAKER, BOB", "BAKER", kBobSsn))}),
          FileOf(std::vector<PaycheckRecord>{Check(kAnnSsn, "101", 35079, 100000), Check(kBobSsn, "102", 35079, 110000),
                                             Check(kAnnSsn, "103", 35093, 100000)})};
}

// The year before: Ann and Cal, two checks of 1995 (day 34714 is
// 15 January 1995).
inline Year Year1995() {
  return {FileOf(std::vector<EmployeeRecord>{Employee("ADAMS, ANN", "ADAMS", kAnnSsn),
                                             Employee("COLE, CAL", "COLE", kCalSsn)}),
          FileOf(std::vector<PaycheckRecord>{Check(kAnnSsn, "51", 34714, 90000), Check(kCalSsn, "52", 34714, 95000)})};
}

inline Bytes AcmeConfig() {
  ConfigRecord config;
  config.EmployerName1.Set("ACME TOOL");
  config.PayPeriods = 26;
  return FileOf(std::vector<ConfigRecord>{config});
}

// 1996 the current year, 1995 kept as the previous one.
inline YearFiles TwoYears() {
  const Year y95 = Year1995();
  const Year y96 = Year1996();
  return {{"KEVO.EMP", y96.employees}, {"KEVO.PRC", y96.paychecks}, {"KEVO.CFG", AcmeConfig()},
          {"PRKEVO.EMP", y95.employees}, {"PRKEVO.PRC", y95.paychecks}};
}

// Gone back to 1995: 1996 set aside as the later year.
inline YearFiles WentBack() {
  const Year y95 = Year1995();
  const Year y96 = Year1996();
  return {{"KEVO.EMP", y95.employees}, {"KEVO.PRC", y95.paychecks}, {"KEVO.CFG", AcmeConfig()},
          {"NKEVO.EMP", y96.employees}, {"NKEVO.PRC", y96.paychecks}};
}

}  // namespace kevo::testing
