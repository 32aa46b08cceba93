// --wait SECONDS: a command waits that long for the data lock instead of
// refusing at once.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "data/payroll_data.h"
#include "support/cli_run.h"
#include "support/data_builders.h"
#include "support/temp_dir.h"

namespace kevo {
namespace {

using test::RunCli;
using test::TempDir;

// Goes after the directory of a compute command. With --store the command writes a paycheck, so
// even a reader's shared lock makes it wait or refuse.
const std::vector<std::string> kStore = {"--ssn", "123456789", "--date", "1995-04-07", "--hours", "40", "--store"};

// Takes the first list by value and returns it extended, so callers can pass a braced list and
// kStore stays unchanged.
std::vector<std::string> Args(std::vector<std::string> first, const std::vector<std::string>& more = {}) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

// The lock another program holds: the window program's exclusive one, or
// the shared one of a dump.
RecordFile Hold(const TempDir& dir, RecordFile::Lock lock) {
  // The check below is an EXPECT because ASSERT works only in functions that return void. The lock
  // stays with the object handed back, so a caller must keep it for as long as the data should be
  // in use.
  RecordFile held;
  const auto access = lock == RecordFile::Lock::kExclusive ? RecordFile::Access::kReadWrite : RecordFile::Access::kReadOnly;
  EXPECT_TRUE(RecordFile::Open(dir.File("KEVO.PRC"), PaycheckRecord::kSize, access, lock, false, held).ok());
  return held;
}

TEST(Wait, ACommandWaitsForTheLockAndThenWorks) {
  struct Case {
    const char* name;
    RecordFile::Lock held;
    std::vector<std::string> args;  // after "--wait 60 COMMAND DIR"
  };
  const Case cases[] = {
      {"dump beside the window program", RecordFile::Lock::kExclusive, {}},
      {"store beside a dump", RecordFile::Lock::kShared, kStore},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    ASSERT_EQ(RunCli({"sample", dir.path()}).status, 0);
    RecordFile held = Hold(dir, c.held);
    // The child's output goes to a directory of its own, so no stray files appear in the client
    // directory it works on.
    TempDir io;
    const std::string command = c.args.empty() ? "dump" : "compute";
    const pid_t pid =
        test::SpawnCli(Args({"--wait", "60", command, dir.path()}, c.args), io.File("out"), io.File("err"));
    // Without waiting it would have ended at once with "Data already in use.".
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    int status = 0;
    // With WNOHANG waitpid returns 0 while the child still runs. An ended child would give its pid
    // here.
    ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << "it did not wait";
    // Released before the child is waited for. In the other order the test would block until the
    // child's 60 seconds ran out, and the command would then fail.
    ASSERT_TRUE(held.Close().ok());
    EXPECT_EQ(test::WaitCli(pid), 0);
    const auto out = test::ReadBytes(io.File("out"));
    EXPECT_TRUE(nlohmann::json::accept(out.begin(), out.end()));
  }
}

// The option is tried before and after the command, with a wait that runs out and with 0, which
// gives up without waiting. Each form must end with status 3 and print nothing on standard output.
TEST(Wait, AfterTheWaitTheDataIsStillInUse) {
  TempDir dir;
  ASSERT_EQ(RunCli({"sample", dir.path()}).status, 0);
  RecordFile held = Hold(dir, RecordFile::Lock::kExclusive);
  const auto checks = test::ReadBytes(dir.File("KEVO.PRC"));
  for (const auto& args : {std::vector<std::string>{"--wait", "0.2", "dump", dir.path()},
                           Args({"compute", dir.path(), "--wait", "0.2"}, kStore),
                           std::vector<std::string>{"--wait", "0", "dump", dir.path()}}) {
    const auto run = RunCli(args);
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "Data already in use.\n");
    EXPECT_TRUE(run.out.empty());
  }
  // The refused compute --store must leave the paycheck file byte for byte as it was.
  EXPECT_EQ(test::ReadBytes(dir.File("KEVO.PRC")), checks);
}

}  // namespace
}  // namespace kevo
