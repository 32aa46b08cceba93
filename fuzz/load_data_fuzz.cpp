// Loads a data directory made of arbitrary bytes (see SplitDirectory).

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "fuzz_entries.h"

namespace {

// One directory for the whole run, on a memory file system when there is one.
const std::string& Directory() {
  static const std::string dir = [] {
    std::string pattern = std::string(std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp") + "/kevo-fuzz-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string broken = kevo::fuzz::CheckLoadDirectory(data, size, Directory());
  if (!broken.empty()) {
    std::fprintf(stderr, "%s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
