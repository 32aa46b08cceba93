// kevo-cli backup DIR TARGET, as a nightly job runs it.

#include <gtest/gtest.h>

#include "cli/small_client.h"
#include "data/payroll_data.h"
#include "support/cli_run.h"
#include "support/data_builders.h"
#include "support/temp_dir.h"

namespace kevo {
namespace {

using test::Cli;
using test::CliRun;
using test::ReadBytes;
using test::TempDir;

TEST(BackupCli, CopiesTheDataFilesAndRemovesStaleOnes) {
  TempDir data;
  TempDir target;
  MakeClient(data);
  test::WriteBytes(target.File("NKEVO.EMP"), {1, 2, 3});
  const CliRun run = Cli("backup " + data.path() + " " + target.path());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  for (const char* name : {"KEVO.EMP", "KEVO.PRC", "KEVO.CFG", "PRKEVO.PRC"}) {
    EXPECT_EQ(ReadBytes(target.File(name)), ReadBytes(data.File(name))) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(target.File("NKEVO.EMP")));
  EXPECT_FALSE(std::filesystem::exists(target.File("PRKEVO.EMP")));
}

TEST(BackupCli, FailuresHaveTheirMessagesAndExitStatuses) {
  TempDir data;
  TempDir target;
  MakeClient(data);

  CliRun run = Cli("backup " + data.path() + " " + target.File("missing"));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err.rfind(target.File("missing") + "/ is not a valid path.", 0), 0u) << run.err;

  // Another program works on the data: nothing is copied.
  {
    PayrollData holder = test::DataIn(data);
    ASSERT_TRUE(LoadData(holder).ok());
    run = Cli("backup " + data.path() + " " + target.path());
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "Data already in use.\n");
    EXPECT_FALSE(std::filesystem::exists(target.File("KEVO.EMP")));
  }

  // A directory without data is no client: its "backup" would empty the
  // target of the year files.
  TempDir empty;
  test::WriteBytes(target.File("PRKEVO.PRC"), {1});
  run = Cli("backup " + empty.path() + " " + target.path());
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(std::filesystem::exists(target.File("PRKEVO.PRC")));
  EXPECT_FALSE(std::filesystem::exists(empty.File("KEVO.CFG")));

  run = Cli("backup " + data.path());
  EXPECT_EQ(run.status, 2);
}

}  // namespace
}  // namespace kevo
