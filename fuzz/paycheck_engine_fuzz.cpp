// Computes a paycheck from an arbitrary employee, configuration, paycheck and
// year to date (see SplitEngineInput).

#include <cstdio>
#include <cstdlib>

#include "engine_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string broken = kevo::fuzz::CheckPaycheckEngine(data, size);
  if (!broken.empty()) {
    std::fprintf(stderr, "%s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
