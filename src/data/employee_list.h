#pragma once

#include <span>
#include <vector>

#include "data/records.h"

namespace kevo {

// The employee table: employees 1..Count(), kept in ascending SortCode order
// (compared byte by byte, trailing blanks not counting) by every change made
// through it, at most kMaxEmployees of them. Read as EmployeeTable(i).
class EmployeeList {
 public:
  int Count() const { return static_cast<int>(records_.size()); }
  bool Full() const { return Count() >= kMaxEmployees; }
  const EmployeeRecord& operator()(int i) const { return records_[static_cast<std::size_t>(i - 1)]; }
  std::span<const EmployeeRecord> Records() const { return records_; }

  // The table as a file holds it, in the file's order (a file sorted by an
  // older rule stays as it is). At most kMaxEmployees records.
  void Assign(std::vector<EmployeeRecord> records);
  // Adds an employee at the end and moves it to its sorted place; returns
  // that place, 0 when the table is full.
  int Insert(const EmployeeRecord& record);
  // Replaces employee i and moves it to its sorted place; returns that place.
  int Replace(int i, const EmployeeRecord& record);
  // Removes employee i; the later ones move up.
  void Remove(int i);

 private:
  int Settle(int i);
  std::vector<EmployeeRecord> records_;
};

}  // namespace kevo
