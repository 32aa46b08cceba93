/*
 * Reads today's date in local time, through one clock object built on the first call and shared by
 * later callers.
 */
#include <ctime>

#include "platform/clock.h"

namespace kevo {

namespace {

class SystemClock : public Clock {
 public:
  CivilDate Today() override {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
  }
};

}  // namespace

Clock& Clock::System() {
  static SystemClock clock;
  return clock;
}

}  // namespace kevo
