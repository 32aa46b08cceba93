/*
 * Keeps paycheck entries in memory by position counted from 1, entry k lying at k - 1, beside a
 * capacity figure separate from the vector's own.
 */
#include "data/paycheck_index.h"

#include <algorithm>
#include <utility>

namespace kevo {

namespace {
constexpr int kGrowthStep = 500;
constexpr int kLastStep = 32000;  // past this, the next step is the file's limit
}  // namespace

void PaycheckIndexTable::Assign(std::vector<PaycheckIndexEntry> entries, int fileRecords) {
  entries_ = std::move(entries);
  capacity_ = fileRecords + kGrowthStep;
  // 31500 records give 32000, which stays; 31501 give kMaxPaychecks.
  if (capacity_ > kLastStep) capacity_ = kMaxPaychecks;
}

void PaycheckIndexTable::Append(const PaycheckIndexEntry& entry) {
  entries_.push_back(entry);
  Grow();
}

void PaycheckIndexTable::Move(int from, int to) {
  const auto first = entries_.begin();
  if (from < to) {
    // From 2 to 4, A B C D becomes A C D B.
    std::rotate(first + (from - 1), first + from, first + to);
  } else if (to < from) {
    std::rotate(first + (to - 1), first + (from - 1), first + from);
  }
}

void PaycheckIndexTable::Remove(int k) {
  if (k < 1 || k > Count()) return;
  entries_.erase(entries_.begin() + (k - 1));
}

void PaycheckIndexTable::Grow() {
  // Equality is enough because Append adds one entry at a time.
  if (Count() == capacity_) capacity_ = capacity_ >= kLastStep ? kMaxPaychecks : capacity_ + kGrowthStep;
}

}  // namespace kevo
