#pragma once

#include <chrono>

#include "platform/file_io.h"

namespace kevo::cli {

// The system's file calls, except that a data lock held by another process
// is tried again until the deadline instead of refused at once: a script can
// run a store beside a dump, or a dump beside the window program.
class LockWaitingIo : public FileIo {
 public:
  explicit LockWaitingIo(std::chrono::steady_clock::time_point deadline) : deadline_(deadline) {}
  int Lock(int fd, bool exclusive) override;

 private:
  std::chrono::steady_clock::time_point deadline_;
};

}  // namespace kevo::cli
