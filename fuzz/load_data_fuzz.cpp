// Loads a data directory made of arbitrary bytes (see SplitDirectory).

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "fuzz_entries.h"

namespace {

// One directory for the whole run, on a memory file system when there is
// one; removed when the run ends.
struct ScratchDirectory {
  std::string path;
  ScratchDirectory() {
    path = std::string(std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp") + "/kevo-fuzz-XXXXXX";
    if (::mkdtemp(path.data()) == nullptr) std::abort();
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

const std::string& Directory() {
  static const ScratchDirectory dir;
  return dir.path;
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
