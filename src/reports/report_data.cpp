#include "reports/report_data.h"

#include "money/day_number.h"
#include "reports/report_error.h"

namespace kevo {

namespace {
const PaycheckIndexEntry kNoEntry{};
}  // namespace

const EmployeeRecord& ReportData::Employee(int e) const {
  if (e < 1 || e > data_.EmployeeCount()) throw ReportError("There is no employee " + std::to_string(e) + ".");
  return data_.EmployeeTable(e);
}

const PaycheckIndexEntry& ReportData::Index(int k) const {
  if (k < 1 || k > data_.PaycheckCount()) return kNoEntry;
  return data_.PaycheckIndex(k);
}

int ReportData::QuarterOf(int k) const { return (DateFromDay(Index(k).CheckDate).month - 1) / 3; }

PaycheckRecord ReportData::ReadCheck(int k) const {
  PaycheckRecord record;
  if (Status s = ReadPaycheck(data_, k, record); !s.ok()) throw ReportError(s.message());
  Renumbered(k, record);
  return record;
}

void ReportData::ShowCheckNumbers(int first, std::vector<std::string> numbers) {
  numberedFirst_ = first;
  numbers_ = std::move(numbers);
}

void ReportData::Renumbered(int k, PaycheckRecord& record) const {
  if (numbers_.empty() || k < numberedFirst_ || k - numberedFirst_ >= static_cast<int>(numbers_.size())) return;
  FixedText<5> number;
  number.SetUtf8(numbers_[static_cast<std::size_t>(k - numberedFirst_)]);
  // Trailing blanks do not make a number differ: the stored bytes stay.
  if (record.CheckNo.View() != number.View()) record.CheckNo = number;
}

std::vector<PaycheckRecord> ReportData::ReadChecks(int first, int count) const {
  std::vector<PaycheckRecord> records;
  if (count <= 0) return records;
  if (first < 1 || first + count - 1 > data_.PaycheckCount() || !data_.PaycheckFile.IsOpen()) {
    throw ReportError("There is no paycheck record " + std::to_string(first + count - 1) + ".");
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count) * PaycheckRecord::kSize);
  if (Status s = data_.PaycheckFile.Read(first, bytes, count); !s.ok()) throw ReportError(s.message());
  records.reserve(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
    records.push_back(Decode<PaycheckRecord>(
        std::span<const std::uint8_t, PaycheckRecord::kSize>(bytes.data() + i * PaycheckRecord::kSize,
                                                             PaycheckRecord::kSize)));
    if (!numbers_.empty()) Renumbered(first + static_cast<int>(i), records.back());
  }
  return records;
}

int ReportData::FirstEmployeeWithSsn(std::int32_t ssn) const {
  if (!indexed_) {
    for (int e = data_.EmployeeCount(); e >= 1; --e) firstBySsn_[Employee(e).SSN] = e;
    indexed_ = true;
  }
  const auto it = firstBySsn_.find(ssn);
  return it == firstBySsn_.end() ? 0 : it->second;
}

}  // namespace kevo
