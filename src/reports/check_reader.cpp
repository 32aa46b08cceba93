#include "reports/check_reader.h"

#include <algorithm>

namespace kevo {

const PaycheckRecord& CheckReader::At(int k) {
  if (block_.empty() || k < first_ || k >= first_ + static_cast<int>(block_.size())) {
    first_ = k;
    block_ = data_.ReadChecks(k, std::max(1, std::min(kBlock, last_ - k + 1)));
  }
  return block_[static_cast<std::size_t>(k - first_)];
}

}  // namespace kevo
