#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "data/code_tables.h"
#include "data/journal.h"
#include "data/payroll_data.h"

namespace kevo {

namespace {

constexpr std::size_t kSsnOffset = FieldOffset<PaycheckRecord>("SSN");
constexpr std::size_t kDateOffset = FieldOffset<PaycheckRecord>("CheckDate");
static_assert(kDateOffset == 9);

// Length of a file, or -1 when it does not exist.
Status ExistingLength(const std::string& path, std::int64_t& length) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    length = st.st_size;
    return Status::Ok();
  }
  if (errno == ENOENT) {
    length = -1;
    return Status::Ok();
  }
  return {StatusCode::kUnreadable, "Cannot read " + path + ": " + std::strerror(errno)};
}

// A file that is there must be one the load can open: found only after a
// missing one was created, it would leave that one behind.
Status CheckOpenable(const std::string& path, bool readOnly) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return Status::Ok();
    return {StatusCode::kUnreadable, "Cannot read " + path + ": " + std::strerror(errno)};
  }
  if (!S_ISREG(st.st_mode)) return {StatusCode::kUnreadable, path + " is not a data file."};
  if (::access(path.c_str(), readOnly ? R_OK : R_OK | W_OK) != 0) {
    return {StatusCode::kUnreadable, "Cannot open " + path + ": " + std::strerror(errno)};
  }
  return Status::Ok();
}

// A directory the program cannot trust is refused before anything is
// created or opened for writing.
Status CheckCapacities(const DataFiles& files, bool readOnly) {
  for (const std::string& path : {files.Employees(), files.Paychecks(), files.Config()}) {
    if (Status s = CheckOpenable(path, readOnly); !s.ok()) return s;
  }
  std::int64_t length = 0;
  if (Status s = ExistingLength(files.Employees(), length); !s.ok()) return s;
  if (length / static_cast<std::int64_t>(EmployeeRecord::kSize) > kMaxEmployees) {
    return {StatusCode::kOverCapacity,
            files.Employees() + " holds more than " + std::to_string(kMaxEmployees) + " employees."};
  }
  if (Status s = ExistingLength(files.Paychecks(), length); !s.ok()) return s;
  if (length / static_cast<std::int64_t>(PaycheckRecord::kSize) > kMaxPaychecks) {
    return {StatusCode::kOverCapacity,
            files.Paychecks() + " holds more than " + std::to_string(kMaxPaychecks) + " paychecks."};
  }
  if (Status s = ExistingLength(files.Config(), length); !s.ok()) return s;
  return Status::Ok();
}

// Opens a file for reading; in read-only mode a missing file is no error and
// leaves `file` closed, to be read as empty.
Status OpenForLoad(const std::string& path, std::size_t recordLength, bool readOnly, RecordFile& file,
                   FileIo& io) {
  if (readOnly) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 && errno == ENOENT) return Status::Ok();
    return RecordFile::Open(path, recordLength, RecordFile::Access::kReadOnly, RecordFile::Lock::kNone, false,
                            file, io);
  }
  return RecordFile::Open(path, recordLength, RecordFile::Access::kReadWrite, RecordFile::Lock::kNone, true, file,
                          io);
}

Status LoadEmployees(PayrollData& into, bool readOnly) {
  RecordFile file;
  if (Status s = OpenForLoad(into.files.Employees(), EmployeeRecord::kSize, readOnly, file, *into.io); !s.ok()) {
    return s;
  }
  const auto count = file.RecordCount();
  if (count > kMaxEmployees) {
    return {StatusCode::kOverCapacity,
            into.files.Employees() + " holds more than " + std::to_string(kMaxEmployees) + " employees."};
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count) * EmployeeRecord::kSize);
  if (count > 0) {
    if (Status s = file.Read(1, bytes, count); !s.ok()) return s;
  }
  std::vector<EmployeeRecord> records;
  records.reserve(static_cast<std::size_t>(count));
  for (std::int64_t i = 0; i < count; ++i) {
    records.push_back(Decode<EmployeeRecord>(std::span<const std::uint8_t, EmployeeRecord::kSize>(
        bytes.data() + i * EmployeeRecord::kSize, EmployeeRecord::kSize)));
  }
  into.EmployeeTable.Assign(std::move(records));
  return file.Close();
}

Status LoadConfig(PayrollData& into, const LoadOptions& options) {
  RecordFile file;
  if (Status s = OpenForLoad(into.files.Config(), ConfigRecord::kSize, options.readOnly, file, *into.io); !s.ok()) {
    return s;
  }
  std::array<std::uint8_t, ConfigRecord::kSize> bytes{};
  const bool empty = file.Length() == 0;
  if (!empty) {
    if (Status s = file.Read(1, bytes); !s.ok()) return s;
  }
  into.Config = Decode<ConfigRecord>(bytes);
  if (empty) {
    // A new client's defaults; they reach the file when the configuration
    // is first saved.
    into.Config.OtherIncomeType[0] = kIncomeOther;
    into.Config.CheckType = kCheckForm9039;
    into.Config.PrinterFont = 0;
    if (options.printerFonts) {
      const auto fonts = options.printerFonts();
      const auto arial = std::find(fonts.begin(), fonts.end(), "Arial");
      if (arial != fonts.end()) into.Config.PrinterFont = static_cast<std::int16_t>(arial - fonts.begin());
    }
  }
  if (into.Config.PayPeriods == 0) into.Config.PayPeriods = 26;
  return file.Close();
}

Status OpenPaychecks(PayrollData& data, bool readOnly) {
  // Every write to it was flushed when it was made: closing loses nothing.
  static_cast<void>(data.PaycheckFile.Close());
  if (readOnly) {
    struct stat st {};
    if (::stat(data.files.Paychecks().c_str(), &st) != 0 && errno == ENOENT) return Status::Ok();
    return RecordFile::Open(data.files.Paychecks(), PaycheckRecord::kSize, RecordFile::Access::kReadOnly,
                            RecordFile::Lock::kShared, false, data.PaycheckFile, *data.io);
  }
  return RecordFile::Open(data.files.Paychecks(), PaycheckRecord::kSize, RecordFile::Access::kReadWrite,
                          RecordFile::Lock::kExclusive, true, data.PaycheckFile, *data.io);
}

Status LoadPaycheckIndex(PayrollData& into) {
  const auto count = into.PaycheckFile.RecordCount();
  if (count > kMaxPaychecks) {
    return {StatusCode::kOverCapacity,
            into.files.Paychecks() + " holds more than " + std::to_string(kMaxPaychecks) + " paychecks."};
  }
  std::vector<PaycheckIndexEntry> entries(static_cast<std::size_t>(count));

  // Only the two index fields are taken from each record; the records are
  // read in large blocks.
  constexpr std::int64_t kBlock = 4096;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::min(kBlock, count)) * PaycheckRecord::kSize);
  for (std::int64_t first = 1; first <= count; first += kBlock) {
    const std::int64_t n = std::min(kBlock, count - first + 1);
    if (Status s = into.PaycheckFile.Read(first, bytes, n); !s.ok()) return s;
    for (std::int64_t j = 0; j < n; ++j) {
      const std::uint8_t* rec = bytes.data() + j * PaycheckRecord::kSize;
      PaycheckIndexEntry& entry = entries[static_cast<std::size_t>(first - 1 + j)];
      std::memcpy(&entry.SSN, rec + kSsnOffset, sizeof entry.SSN);
      std::memcpy(&entry.CheckDate, rec + kDateOffset, sizeof entry.CheckDate);
    }
  }
  // Free slots at the end are not counted.
  while (!entries.empty() && entries.back().CheckDate == PaycheckRecord::kFreeSlot) entries.pop_back();
  into.PaycheckIndex.Assign(std::move(entries), static_cast<int>(count));
  return Status::Ok();
}

// A journal left behind means a change of the paycheck file in place was cut
// off. Under the paycheck lock (a journal of a copy that is still running is
// not ours to touch), a whole journal puts the old bytes back; a torn one
// belongs to a change that never began and is only removed. Read-only, the
// files are not changed: a torn journal is ignored, a whole one refused.
Status RecoverJournal(const PayrollData& data, bool readOnly) {
  const std::string& journal = data.files.Journal();
  struct stat st {};
  if (::stat(journal.c_str(), &st) != 0) {
    if (errno == ENOENT) return Status::Ok();
    return {StatusCode::kUnreadable, "Cannot read " + journal + ": " + std::strerror(errno)};
  }
  const std::string& paychecks = data.files.Paychecks();
  if (::stat(paychecks.c_str(), &st) != 0) {
    return {StatusCode::kUnreadable,
            journal + " holds an unfinished change of " + paychecks + ", which cannot be found."};
  }
  RecordFile file;
  if (Status s = RecordFile::Open(paychecks, PaycheckRecord::kSize,
                                  readOnly ? RecordFile::Access::kReadOnly : RecordFile::Access::kReadWrite,
                                  readOnly ? RecordFile::Lock::kShared : RecordFile::Lock::kExclusive, false, file,
                                  *data.io);
      !s.ok()) {
    return s;
  }
  JournalState state = JournalState::kNone;
  JournalImage image;
  if (Status s = ReadJournal(journal, *data.io, state, image); !s.ok()) return s;
  if (state == JournalState::kNone) return Status::Ok();
  if (readOnly) {
    if (state == JournalState::kTorn) return Status::Ok();
    return {StatusCode::kRefused, paychecks + " has an unfinished change (" + journal +
                                      "); open the data directory for writing once to roll it back."};
  }
  if (state == JournalState::kValid) {
    // A change never shortens the file; a shorter one is not the file the
    // journal was written for.
    if (file.Length() < image.fileLength) {
      return {StatusCode::kUnreadable, journal + " does not belong to " + paychecks + "; both are left as they are."};
    }
    if (Status s = ApplyJournal(file, image); !s.ok()) return s;
  }
  if (Status s = RemoveJournal(journal, *data.io); !s.ok()) return s;
  return file.Close();
}

}  // namespace

Status LoadData(PayrollData& data, const LoadOptions& options) {
  // The previous load's handle would conflict with the new lock; every
  // write to it was flushed when it was made, so closing loses nothing.
  static_cast<void>(data.PaycheckFile.Close());
  if (Status s = RecoverJournal(data, options.readOnly); !s.ok()) return s;
  if (Status s = CheckCapacities(data.files, options.readOnly); !s.ok()) return s;

  PayrollData loaded;
  loaded.files = data.files;
  loaded.io = data.io;
  if (Status s = LoadEmployees(loaded, options.readOnly); !s.ok()) return s;
  if (Status s = LoadConfig(loaded, options); !s.ok()) return s;
  if (Status s = OpenPaychecks(loaded, options.readOnly); !s.ok()) return s;
  if (Status s = LoadPaycheckIndex(loaded); !s.ok()) return s;

  data.EmployeeTable = std::move(loaded.EmployeeTable);
  if (data.EmployeeCount() > 0) data.CurrentEmployee = 1;
  data.Config = loaded.Config;
  data.PaycheckFile = std::move(loaded.PaycheckFile);
  data.PaycheckIndex = std::move(loaded.PaycheckIndex);
  return Status::Ok();
}

Status OpenPaycheckFile(PayrollData& data) { return OpenPaychecks(data, false); }

}  // namespace kevo
