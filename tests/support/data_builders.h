#pragma once

#include <string>
#include <vector>

#include "data/payroll_data.h"
#include "money/day_number.h"
#include "support/temp_dir.h"

namespace kevo::test {

inline PaycheckRecord Check(std::int32_t ssn, DayNumber date, const char* checkNo) {
  PaycheckRecord r;
  r.SSN = ssn;
  r.CheckDate = date;
  r.CheckNo.Set(checkNo);
  return r;
}

inline EmployeeRecord Employee(const char* sortCode, std::int32_t ssn) {
  EmployeeRecord e;
  e.Name.Set(sortCode);
  e.SortCode.Set(sortCode);
  e.SSN = ssn;
  e.Status.Set("S");
  return e;
}

// A configuration that uses every kind of field: texts, every list, limits
// with and without a limit, percents with two and three decimals.
inline ConfigRecord SampleConfig() {
  ConfigRecord c = ZeroRecord<ConfigRecord>();
  c.EmployerName1.Set("ACME PLUMBING");
  c.EmployerName2.Set("A DIVISION OF ACME");
  c.EmployerAddress.Set("12 Water St");
  c.EmployerCityStateZip.Set("Anytown, OH 43210");
  c.FederalId.Set("31-1234567");
  c.StateId.Set("OH 998877");
  c.PayPeriods = 52;
  c.OtherIncomeType = {3, 11, 12, 0};
  c.DeductionType = {2, 9, 5, 10};
  c.DeductionLimit = {ConfigRecord::kNoLimit, 7000.0f, 1000000.0f, 12.5f};
  c.DeductionPercent = {0.0f, 1.5f, 0.125f, 3.4f};
  c.LedgerTaxName = {FixedText<7>("FUTA"), FixedText<7>("SUTA"), FixedText<7>("WKCOMP"), FixedText<7>("")};
  c.LedgerTaxLimit = {7000.0f, 8500.0f, ConfigRecord::kNoLimit, 0.0f};
  c.LedgerTaxPercent = {0.8f, 2.7f, 1.25f, 0.0f};
  c.CheckType = 5;
  c.OvertimeAsExcess = 1;
  c.PrinterFont = 2;
  return c;
}

// Writes records straight into a file, as another program (or an older
// run) would have left them.
template <class Record>
void WriteRecords(const std::string& path, const std::vector<Record>& records) {
  std::vector<std::uint8_t> bytes;
  for (const Record& r : records) {
    const auto b = Encode(r);
    bytes.insert(bytes.end(), b.begin(), b.end());
  }
  WriteBytes(path, bytes);
}

template <class Record>
std::vector<Record> ReadRecords(const std::string& path) {
  const auto bytes = ReadBytes(path);
  std::vector<Record> out;
  for (std::size_t i = 0; i + Record::kSize <= bytes.size(); i += Record::kSize) {
    out.push_back(Decode<Record>(std::span<const std::uint8_t, Record::kSize>(bytes.data() + i, Record::kSize)));
  }
  return out;
}

inline std::vector<PaycheckRecord> ReadAllChecks(const std::string& path) { return ReadRecords<PaycheckRecord>(path); }

// Changes employee i of a loaded table in place, as a test's shortcut past
// the employee window; its sorting code stays, so it keeps its place.
template <class Change>
void ChangeEmployee(PayrollData& data, int i, Change change) {
  EmployeeRecord record = data.EmployeeTable(i);
  change(record);
  data.EmployeeTable.Replace(i, record);
}

inline PayrollData DataIn(const TempDir& dir) {
  PayrollData data;
  data.files.dir = dir.path();
  return data;
}

}  // namespace kevo::test
