#include "data/payroll_data.h"

namespace kevo {

namespace {

Status ReadRecord(const PayrollData& data, int k, PaycheckRecord& out) {
  std::array<std::uint8_t, PaycheckRecord::kSize> bytes{};
  if (Status s = data.PaycheckFile.Read(k, bytes); !s.ok()) return s;
  out = Decode<PaycheckRecord>(bytes);
  return Status::Ok();
}

Status WriteRecord(PayrollData& data, int k, const PaycheckRecord& record) {
  const auto bytes = Encode(record);
  return data.PaycheckFile.Write(k, bytes);
}

Status CheckPosition(const PayrollData& data, int k) {
  if (!data.PaycheckFile.IsOpen()) return {StatusCode::kRefused, "The paycheck file is not open."};
  if (k < 1 || k > data.PaycheckCount) {
    return {StatusCode::kRefused, "There is no paycheck record " + std::to_string(k) + "."};
  }
  return Status::Ok();
}

void SetIndex(PayrollData& data, int k, const PaycheckRecord& record) {
  data.PaycheckIndex[static_cast<std::size_t>(k)] = {record.SSN, record.CheckDate};
}

// What a failed move leaves in memory is put back, so the index never
// disagrees with a count or capacity it was not built for.
struct IndexSnapshot {
  explicit IndexSnapshot(const PayrollData& d)
      : index(d.PaycheckIndex), count(d.PaycheckCount), capacity(d.PaycheckCapacity) {}
  Status Restore(PayrollData& d, Status failure) {
    d.PaycheckIndex = std::move(index);
    d.PaycheckCount = count;
    d.PaycheckCapacity = capacity;
    return failure;
  }
  std::vector<PaycheckIndexEntry> index;
  int count;
  int capacity;
};

}  // namespace

bool PaycheckPrecedes(const PaycheckRecord& a, const PaycheckRecord& b) {
  if (a.CheckDate != b.CheckDate) return a.CheckDate < b.CheckDate;
  return a.CheckNo.View() < b.CheckNo.View();
}

Status ReadPaycheck(const PayrollData& data, int k, PaycheckRecord& out) {
  if (Status s = CheckPosition(data, k); !s.ok()) return s;
  return ReadRecord(data, k, out);
}

Status WritePaycheck(PayrollData& data, int k, const PaycheckRecord& record) {
  if (Status s = CheckPosition(data, k); !s.ok()) return s;
  if (Status s = WriteRecord(data, k, record); !s.ok()) return s;
  SetIndex(data, k, record);
  return Status::Ok();
}

Status StorePaycheck(PayrollData& data, PaycheckRecord& record, bool adding, int& position) {
  if (!data.PaycheckFile.IsOpen()) return {StatusCode::kRefused, "The paycheck file is not open."};
  if (data.CurrentEmployee < 1 || data.CurrentEmployee > data.EmployeeCount) {
    return {StatusCode::kRefused, "No employee is selected."};
  }
  if (adding && data.PaycheckCount >= kMaxPaychecks) return {StatusCode::kRefused, "Maximum capacity reached."};
  if (!adding) {
    if (Status s = CheckPosition(data, position); !s.ok()) return s;
  }
  IndexSnapshot snapshot(data);
  int pos = position;
  if (adding) {
    ++data.PaycheckCount;
    pos = data.PaycheckCount;
    if (data.PaycheckCount == data.PaycheckCapacity) {
      data.PaycheckCapacity = data.PaycheckCapacity >= 32000 ? kMaxPaychecks : data.PaycheckCapacity + 500;
      data.PaycheckIndex.resize(static_cast<std::size_t>(data.PaycheckCapacity) + 1);
    }
  }
  PaycheckRecord neighbour;
  // Towards the end, past every check it now follows...
  while (pos < data.PaycheckCount) {
    if (Status s = ReadRecord(data, pos + 1, neighbour); !s.ok()) return snapshot.Restore(data, s);
    if (!PaycheckPrecedes(neighbour, record)) break;
    if (Status s = WriteRecord(data, pos, neighbour); !s.ok()) return snapshot.Restore(data, s);
    data.PaycheckIndex[static_cast<std::size_t>(pos)] = data.PaycheckIndex[static_cast<std::size_t>(pos) + 1];
    ++pos;
  }
  // ...or towards the start, past every check it now precedes.
  while (pos > 1) {
    if (Status s = ReadRecord(data, pos - 1, neighbour); !s.ok()) return snapshot.Restore(data, s);
    if (!PaycheckPrecedes(record, neighbour)) break;
    if (Status s = WriteRecord(data, pos, neighbour); !s.ok()) return snapshot.Restore(data, s);
    data.PaycheckIndex[static_cast<std::size_t>(pos)] = data.PaycheckIndex[static_cast<std::size_t>(pos) - 1];
    --pos;
  }
  record.SSN = data.EmployeeTable[static_cast<std::size_t>(data.CurrentEmployee)].SSN;
  if (Status s = WriteRecord(data, pos, record); !s.ok()) return snapshot.Restore(data, s);
  SetIndex(data, pos, record);
  position = pos;
  return Status::Ok();
}

Status DeletePaycheck(PayrollData& data, int& position) {
  if (Status s = CheckPosition(data, position); !s.ok()) return s;
  IndexSnapshot snapshot(data);
  --data.PaycheckCount;
  PaycheckRecord last;
  if (Status s = ReadRecord(data, position, last); !s.ok()) return snapshot.Restore(data, s);
  for (int i = position; i <= data.PaycheckCount; ++i) {
    data.PaycheckIndex[static_cast<std::size_t>(i)] = data.PaycheckIndex[static_cast<std::size_t>(i) + 1];
    if (Status s = ReadRecord(data, i + 1, last); !s.ok()) return snapshot.Restore(data, s);
    if (Status s = WriteRecord(data, i, last); !s.ok()) return snapshot.Restore(data, s);
  }
  // The freed last record keeps its length in the file, marked free.
  last.CheckDate = PaycheckRecord::kFreeSlot;
  if (Status s = WriteRecord(data, data.PaycheckCount + 1, last); !s.ok()) return snapshot.Restore(data, s);
  SetIndex(data, data.PaycheckCount + 1, last);
  if (position > data.PaycheckCount) position = data.PaycheckCount;
  return Status::Ok();
}

}  // namespace kevo
