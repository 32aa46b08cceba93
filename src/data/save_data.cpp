#include <sys/stat.h>

#include <cerrno>

#include "data/payroll_data.h"

namespace kevo {

Status SaveEmployees(PayrollData& data) {
  // Every open data file is closed, the paycheck file with its lock.
  Status closed = data.PaycheckFile.Close();
  if (!data.EmployeesChanged) return closed;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(data.EmployeeCount()) * EmployeeRecord::kSize);
  for (const EmployeeRecord& employee : data.EmployeeTable.Records()) {
    const auto record = Encode(employee);
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  if (Status s = ReplaceFile(data.files.Employees(), bytes, *data.io); !s.ok()) {
    return {s.code(), "The employee file was not saved; the previous one is kept. " + s.message()};
  }
  return closed;
}

Status SaveConfig(PayrollData& data) {
  // Bytes past record 1 (the program never writes any) are kept as found.
  std::vector<std::uint8_t> bytes(ConfigRecord::kSize);
  RecordFile old;
  struct stat st {};
  if (::stat(data.files.Config().c_str(), &st) == 0) {
    if (Status s = RecordFile::Open(data.files.Config(), 1, RecordFile::Access::kReadOnly, RecordFile::Lock::kNone,
                                    false, old, *data.io);
        !s.ok()) {
      return s;
    }
    const auto length = old.Length();
    if (length > static_cast<std::int64_t>(ConfigRecord::kSize)) {
      bytes.resize(static_cast<std::size_t>(length));
      if (Status s = old.Read(1, bytes, length); !s.ok()) return s;
    }
    static_cast<void>(old.Close());  // read only: nothing to lose
  }
  const auto record = Encode(data.Config);
  std::copy(record.begin(), record.end(), bytes.begin());
  if (Status s = ReplaceFile(data.files.Config(), bytes, *data.io); !s.ok()) {
    return {s.code(), "The configuration was not saved; the previous one is kept. " + s.message()};
  }
  return Status::Ok();
}

}  // namespace kevo
