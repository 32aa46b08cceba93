#include <sys/stat.h>

#include <cerrno>

#include "data/payroll_data.h"

namespace kevo {

namespace {

// Whether the file at path exists and holds exactly these bytes; a file
// that exists but cannot be read is an error.
Status FileHolds(const std::string& path, const std::vector<std::uint8_t>& bytes, FileIo& io, bool& holds) {
  holds = false;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return Status::Ok();
  RecordFile file;
  if (Status s = RecordFile::Open(path, 1, RecordFile::Access::kReadOnly, RecordFile::Lock::kNone, false, file, io);
      !s.ok()) {
    return s;
  }
  if (file.Length() != static_cast<std::int64_t>(bytes.size())) return Status::Ok();
  std::vector<std::uint8_t> found(bytes.size());
  if (Status s = file.Read(1, found, file.Length()); !s.ok()) return s;
  holds = found == bytes;
  return Status::Ok();
}

}  // namespace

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
  // Storing the same record again leaves the file as it is.
  bool unchanged = false;
  Status s = FileHolds(data.files.Config(), bytes, *data.io, unchanged);
  if (s.ok() && unchanged) return s;
  if (s.ok()) s = ReplaceFile(data.files.Config(), bytes, *data.io);
  if (!s.ok()) {
    return {s.code(), "The configuration was not saved; the previous one is kept. " + s.message()};
  }
  return Status::Ok();
}

}  // namespace kevo
