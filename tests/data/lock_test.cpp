#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "data/payroll_data.h"
#include "support/data_builders.h"
#include "support/temp_dir.h"

namespace kevo {
namespace {

using test::DataIn;
using test::TempDir;

// What LoadData says in a second process on the same directory: 0 loaded,
// 3 "Data already in use.", 1 anything else.
int LoadInOtherProcess(const TempDir& dir, bool readOnly = false) {
  const pid_t pid = fork();
  if (pid == 0) {
    PayrollData data = DataIn(dir);
    LoadOptions options;
    options.readOnly = readOnly;
    Status s = LoadData(data, options);
    _exit(s.ok() ? 0 : s.code() == StatusCode::kInUse && s.message() == "Data already in use." ? 3 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PaycheckLock, KeepsAnotherProcessOutWhileHeld) {
  TempDir dir;
  PayrollData holder = DataIn(dir);
  ASSERT_TRUE(LoadData(holder).ok());
  EXPECT_EQ(LoadInOtherProcess(dir), 3);
  EXPECT_EQ(LoadInOtherProcess(dir, /*readOnly=*/true), 3);

  // Backup and year rollover open the same file again inside the holder; a
  // classic process lock would be dropped when they close it.
  {
    RecordFile again;
    ASSERT_TRUE(RecordFile::Open(dir.File("KEVO.PRC"), 121, RecordFile::Access::kReadOnly,
                                 RecordFile::Lock::kNone, false, again)
                    .ok());
    ASSERT_TRUE(again.Close().ok());
    std::ifstream copy(dir.File("KEVO.PRC"), std::ios::binary);
    copy.close();
  }
  EXPECT_EQ(LoadInOtherProcess(dir), 3);

  // Saving closes the paycheck file and with it the lock...
  ASSERT_TRUE(SaveEmployees(holder).ok());
  EXPECT_EQ(LoadInOtherProcess(dir), 0);
  // ...which reopening takes again.
  ASSERT_TRUE(OpenPaycheckFile(holder).ok());
  EXPECT_EQ(LoadInOtherProcess(dir), 3);
}

TEST(PaycheckLock, ReloadingInTheHolderKeepsWorking) {
  TempDir dir;
  PayrollData data = DataIn(dir);
  ASSERT_TRUE(LoadData(data).ok());
  // A reload (data path change, new year) must not trip over its own lock.
  ASSERT_TRUE(LoadData(data).ok());
  EXPECT_TRUE(data.PaycheckFile.IsOpen());
  EXPECT_EQ(LoadInOtherProcess(dir), 3);
}

TEST(PaycheckLock, ADeadHolderLeavesNoLock) {
  TempDir dir;
  const pid_t pid = fork();
  if (pid == 0) {
    PayrollData data = DataIn(dir);
    if (!LoadData(data).ok()) _exit(1);
    _exit(0);  // dies holding the file open
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  PayrollData data = DataIn(dir);
  EXPECT_TRUE(LoadData(data).ok());
}

}  // namespace
}  // namespace kevo
