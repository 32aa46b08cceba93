#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "data/records.h"

namespace kevo {

struct PaycheckIndexEntry {
  std::int32_t SSN = 0;
  std::int32_t CheckDate = 0;
  friend bool operator==(const PaycheckIndexEntry&, const PaycheckIndexEntry&) = default;
};

// One entry per paycheck record 1..Count(), in file order, read as
// PaycheckIndex(k). Capacity() is the room the index has grown to: 500
// beyond what it holds, in steps of 500 as checks are added, never above
// kMaxPaychecks. The data layer changes it together with the file.
class PaycheckIndexTable {
 public:
  int Count() const { return static_cast<int>(entries_.size()); }
  int Capacity() const { return capacity_; }
  const PaycheckIndexEntry& operator()(int k) const { return entries_[static_cast<std::size_t>(k - 1)]; }

  // The index of a freshly opened file of these records; its room is
  // measured from the records the file holds, free slots at its end included.
  void Assign(std::vector<PaycheckIndexEntry> entries, int fileRecords);
  void Assign(std::vector<PaycheckIndexEntry> entries) {
    const int n = static_cast<int>(entries.size());
    Assign(std::move(entries), n);
  }
  void Clear() { Assign({}); }
  void Set(int k, const PaycheckIndexEntry& entry) { entries_[static_cast<std::size_t>(k - 1)] = entry; }
  // A new record at the end.
  void Append(const PaycheckIndexEntry& entry);
  // Entry `from` moves to place `to`; the entries between shift by one.
  void Move(int from, int to);
  // Entry k goes; the later ones move up.
  void Remove(int k);

 private:
  void Grow();
  std::vector<PaycheckIndexEntry> entries_;
  int capacity_ = 500;
};

}  // namespace kevo
