// The sample client is written whole or not at all: a full disk part way
// through leaves nothing that dump would show as a client.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/cli_run.h"
#include "support/temp_dir.h"

namespace kevo {
namespace {

using test::RunCli;
using test::TempDir;

std::vector<std::string> Names(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// No file of the process may grow past `bytes`, as on a disk that is full
// then: a write beyond fails (EFBIG) instead of ending the process.
std::function<void()> DiskFullAfter(rlim_t bytes) {
  return [bytes] {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
  };
}

TEST(Sample, AFullDiskLeavesNoPartOfAClient) {
  // The configuration is 303 bytes, the employee file 1158, the paycheck
  // file 9438: each limit stops the sample in another file.
  for (rlim_t limit : {400, 1200, 5000, 9000}) {
    for (bool existing : {false, true}) {
      SCOPED_TRACE("limit " + std::to_string(limit) + (existing ? ", into an empty directory" : ", a new directory"));
      TempDir parent;
      const std::string dir = parent.File("client");
      if (existing) std::filesystem::create_directory(dir);
      const auto before = Names(parent.path());
      const auto run = RunCli({"sample", dir}, DiskFullAfter(limit));
      EXPECT_EQ(run.status, 1);
      EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
      EXPECT_EQ(Names(parent.path()), before);
      EXPECT_EQ(std::filesystem::exists(dir), existing);
      if (existing) {
        EXPECT_TRUE(std::filesystem::is_empty(dir));
      }
      EXPECT_NE(RunCli({"dump", dir}).status, 0);
    }
  }
  // With room enough the same command writes the whole client.
  TempDir parent;
  ASSERT_EQ(RunCli({"sample", parent.File("client")}, DiskFullAfter(20000)).status, 0);
  EXPECT_EQ(Names(parent.File("client")), (std::vector<std::string>{"KEVO.CFG", "KEVO.EMP", "KEVO.PRC"}));
  EXPECT_EQ(Names(parent.path()), std::vector<std::string>{"client"});
}

}  // namespace
}  // namespace kevo
