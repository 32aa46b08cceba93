#include "data/employee_list.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace kevo {

namespace {

// Byte order of the codes: trailing blanks do not count, so "SMITH" sorts
// before "SMITHA" as the padded field would.
int CompareCodes(const EmployeeRecord& a, const EmployeeRecord& b) {
  const std::string_view x = a.SortCode.View();
  const std::string_view y = b.SortCode.View();
  const std::size_t n = std::min(x.size(), y.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto cx = static_cast<unsigned char>(x[i]);
    const auto cy = static_cast<unsigned char>(y[i]);
    if (cx != cy) return cx < cy ? -1 : 1;
  }
  return x.size() == y.size() ? 0 : x.size() < y.size() ? -1 : 1;
}

}  // namespace

void EmployeeList::Assign(std::vector<EmployeeRecord> records) {
  if (records.size() > static_cast<std::size_t>(kMaxEmployees)) records.resize(kMaxEmployees);
  records_ = std::move(records);
}

int EmployeeList::Insert(const EmployeeRecord& record) {
  if (Full()) return 0;
  records_.push_back(record);
  return Settle(Count());
}

int EmployeeList::Replace(int i, const EmployeeRecord& record) {
  records_[static_cast<std::size_t>(i - 1)] = record;
  return Settle(i);
}

void EmployeeList::Remove(int i) {
  if (i < 1 || i > Count()) return;
  records_.erase(records_.begin() + (i - 1));
}

// The record moves up past the codes that sort after it, then down past
// those that sort before it; equal codes keep their order.
int EmployeeList::Settle(int i) {
  auto at = [this](int k) -> EmployeeRecord& { return records_[static_cast<std::size_t>(k - 1)]; };
  while (i > 1 && CompareCodes(at(i), at(i - 1)) < 0) {
    std::swap(at(i), at(i - 1));
    --i;
  }
  while (i < Count() && CompareCodes(at(i), at(i + 1)) > 0) {
    std::swap(at(i), at(i + 1));
    ++i;
  }
  return i;
}

}  // namespace kevo
