#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "data/payroll_data.h"
#include "support/data_builders.h"
#include "support/temp_dir.h"

namespace kevo {
namespace {

using test::TempDir;

ino_t InodeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_ino;
}

// The configuration window stores the record each time it closes, and Save
// closes it after storing: the same record twice must not replace the file
// again (a replaced file is a new one, so its inode tells).
TEST(SaveConfig, LeavesAFileThatHoldsTheRecordAlone) {
  TempDir dir;
  const std::string path = dir.File("KEVO.CFG");
  ConfigRecord config;
  config.EmployerName1.Set("ACME PLUMBING");
  config.PayPeriods = 26;  // 0 would be read as 26, a change
  test::WriteRecords(path, std::vector{config});
  std::vector<std::uint8_t> withTail = test::ReadBytes(path);
  withTail.insert(withTail.end(), {'t', 'a', 'i', 'l'});  // bytes past record 1
  test::WriteBytes(path, withTail);

  PayrollData data = test::DataIn(dir);
  ASSERT_TRUE(LoadData(data).ok());
  const ino_t loaded = InodeOf(path);
  ASSERT_TRUE(SaveConfig(data).ok());
  EXPECT_EQ(InodeOf(path), loaded);
  EXPECT_EQ(test::ReadBytes(path), withTail);

  data.Config.EmployerName1.Set("ACME PLUMBING & HEATING");
  ASSERT_TRUE(SaveConfig(data).ok());
  const ino_t changed = InodeOf(path);
  EXPECT_NE(changed, loaded);
  const std::vector<std::uint8_t> bytes = test::ReadBytes(path);
  ASSERT_EQ(bytes.size(), withTail.size());
  EXPECT_EQ(std::string(bytes.end() - 4, bytes.end()), "tail");
  EXPECT_EQ(test::ReadRecords<ConfigRecord>(path).at(0).EmployerName1.Str(), "ACME PLUMBING & HEATING");

  ASSERT_TRUE(SaveConfig(data).ok());
  EXPECT_EQ(InodeOf(path), changed);
}

}  // namespace
}  // namespace kevo
