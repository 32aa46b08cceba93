// What kevo-cli says must be what happened.

#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/cli_run.h"
#include "support/data_builders.h"
#include "support/temp_dir.h"

namespace kevo {
namespace {

using test::RunCli;
using test::TempDir;

// File permissions mean nothing to root: the command runs as nobody then.
void AsOrdinaryUser() {
  if (geteuid() != 0) return;
  if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(126);
}

// Output that cannot be written (a full device) is a failure, whatever the
// command; a store that was done says so.
TEST(Messages, OutputThatCannotBeWrittenIsAFailureForEveryCommand) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  TempDir dir;
  ASSERT_EQ(RunCli({"sample", dir.path()}).status, 0);
  const std::vector<std::string> compute = {"compute", dir.path(), "--ssn", "123456789", "--date", "1995-04-07"};
  std::vector<std::string> store = compute;
  store.push_back("--store");
  TempDir fresh;
  struct Case {
    std::vector<std::string> args;
    std::string said;
  };
  const Case cases[] = {
      {{"dump", dir.path()}, "the dump could not be written"},
      {compute, "the computed check could not be written"},
      {store, "the check was stored as record 79, but its figures could not be written"},
      {{"recover", dir.path()}, "what was done could not be written"},
      {{"sample", fresh.File("client")}, "the confirmation could not be written"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0]);
    TempDir io;
    const int status = test::WaitCli(test::SpawnCli(c.args, "/dev/full", io.File("err")));
    const auto err = test::ReadBytes(io.File("err"));
    const std::string text(err.begin(), err.end());
    EXPECT_EQ(status, 1);
    EXPECT_EQ(text, "kevo-cli: " + c.said + " to standard output\n");
  }
}

// A directory that cannot be looked at is not called "not a directory".
TEST(Messages, ADirectoryThatCannotBeReachedSaysPermissionDenied) {
  TempDir locked;
  const std::string dir = locked.File("client");
  ASSERT_EQ(RunCli({"sample", dir}).status, 0);
  ASSERT_EQ(::chmod(locked.path().c_str(), 0700), 0);
  if (geteuid() != 0) {
    ASSERT_EQ(::chmod(locked.path().c_str(), 0), 0);
  }
  for (const char* command : {"dump", "recover", "sample"}) {
    const auto run = RunCli({command, dir}, AsOrdinaryUser);
    EXPECT_EQ(run.status, 1) << command;
    EXPECT_EQ(run.err, "kevo-cli: " + dir + ": Permission denied\n") << command;
  }
  ::chmod(locked.path().c_str(), 0700);
}

// compute --store writes only the paycheck file: employee and configuration
// files it may only read do not stop it.
TEST(Messages, AStoreNeedsOnlyThePaycheckFileWritable) {
  TempDir dir;
  ASSERT_EQ(RunCli({"sample", dir.path()}).status, 0);
  ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
  ASSERT_EQ(::chmod(dir.File("KEVO.PRC").c_str(), 0666), 0);
  ASSERT_EQ(::chmod(dir.File("KEVO.EMP").c_str(), 0444), 0);
  ASSERT_EQ(::chmod(dir.File("KEVO.CFG").c_str(), 0444), 0);
  const auto run =
      RunCli({"compute", dir.path(), "--ssn", "123456789", "--date", "1995-04-07", "--hours", "40", "--store"},
             AsOrdinaryUser);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(test::ReadAllChecks(dir.File("KEVO.PRC")).size(), 79u);
}

}  // namespace
}  // namespace kevo
