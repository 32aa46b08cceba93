/*
 * Runs ChangePaycheckSsn and StorePaycheck on real files in a scratch directory and compares the
 * outcome on disk and in the loaded index. Client writes the employee and paycheck files first and
 * only then loads them, so index and file agree at the start of each test. A test then makes one
 * call and reads the paycheck file back record by record.
 */
#include <gtest/gtest.h>

#include "data/payroll_data.h"
#include "fault_data_dir.h"

namespace kevo {
namespace {

using testing::Check;
using testing::DataDir;

constexpr std::int32_t kAnn = 123456789;
constexpr std::int32_t kBob = 234567890;
constexpr std::int32_t kNew = 987654321;

struct Client {
  // Declared before data, so the directory outlives the PayrollData that works in it.
  DataDir dir;
  PayrollData data;
  explicit Client(const std::vector<PaycheckRecord>& checks) {
    // The order in the file gives the employee numbers: ANN is 1, BOB is 2.
    DataDir::Write(dir.Files().Employees(), testing::FileOf(std::vector<EmployeeRecord>{
                                                testing::Employee("ANN", "A", kAnn), testing::Employee("BOB", "B", kBob)}));
    DataDir::Write(dir.Files().Paychecks(), testing::FileOf(checks));
    data.files = dir.Files();
    // Fatal gtest assertions cannot be used in a constructor, so a failed load ends the whole run.
    if (!LoadData(data).ok()) std::abort();
  }
  std::vector<PaycheckRecord> Records() {
    std::vector<PaycheckRecord> out;
    const auto bytes = DataDir::Read(dir.Files().Paychecks());
    // Free slots are returned too, so out[k] is record k + 1 of the file; a tail shorter than one
    // record is dropped.
    for (std::size_t at = 0; at + PaycheckRecord::kSize <= bytes.size(); at += PaycheckRecord::kSize) {
      out.push_back(Decode<PaycheckRecord>(std::span<const std::uint8_t, PaycheckRecord::kSize>(bytes.data() + at,
                                                                                                PaycheckRecord::kSize)));
    }
    return out;
  }
};

TEST(ChangePaycheckSsn, RenumbersEveryCheckOfTheEmployeeAndNothingElse) {
  // The free slot carries Ann's number on purpose: a change that went by SSN alone would renumber
  // it as well.
  PaycheckRecord freeSlot = Check(kAnn, "9", PaycheckRecord::kFreeSlot, 0);
  Client c({Check(kAnn, "1", 35079, 1000), Check(kBob, "2", 35079, 2000), Check(kAnn, "3", 35093, 1000),
            Check(kBob, "4", 35093, 2000), freeSlot});
  ASSERT_EQ(c.data.PaycheckCount(), 4);
  ASSERT_TRUE(ChangePaycheckSsn(c.data, kAnn, kNew).ok());
  const auto records = c.Records();
  ASSERT_EQ(records.size(), 5u);
  const std::int32_t want[] = {kNew, kBob, kNew, kBob, kAnn};  // the free slot is no check
  for (int k = 0; k < 5; ++k) EXPECT_EQ(records[k].SSN, want[k]) << "record " << k + 1;
  // PaycheckIndex counts from 1 and want from 0, hence k - 1; the index must follow the file
  // without a reload.
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(c.data.PaycheckIndex(k).SSN, want[k - 1]) << "entry " << k;
  EXPECT_EQ(records[0].Amount[0], Currency::FromCents(1000));
  EXPECT_FALSE(DataDir::Exists(c.dir.Files().Journal()));
}

TEST(ChangePaycheckSsn, AnEmployeeWithoutChecksChangesNothing) {
  Client c({Check(kBob, "2", 35079, 2000)});
  const auto before = DataDir::Read(c.dir.Files().Paychecks());
  EXPECT_TRUE(ChangePaycheckSsn(c.data, kAnn, kNew).ok());
  EXPECT_EQ(DataDir::Read(c.dir.Files().Paychecks()), before);
}

// The block move leaves what a walk of one record at a time leaves, even in
// a file whose dates are out of order: a new check dated 35080 walks from
// the end past 35107 and stops behind 35079, never reaching 35093.
TEST(StorePaycheckBlockMove, FollowsTheWalkInAnUnsortedFile) {
  Client c({Check(kBob, "1", 35093, 1), Check(kBob, "2", 35079, 2), Check(kBob, "3", 35107, 3)});
  c.data.CurrentEmployee = 1;
  // The SSN of 0 is replaced by the one passed to StorePaycheck, which is why record 3 ends up as
  // Ann's.
  PaycheckRecord added = Check(0, "4", 35080, 4);
  int position = 0;
  ASSERT_TRUE(StorePaycheck(c.data, c.data.EmployeeTable(c.data.CurrentEmployee).SSN, added, true, position).ok());
  EXPECT_EQ(position, 3);
  const auto records = c.Records();
  ASSERT_EQ(records.size(), 4u);
  const std::int32_t dates[] = {35093, 35079, 35080, 35107};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(records[k].CheckDate, dates[k]) << "record " << k + 1;
  EXPECT_EQ(records[2].SSN, kAnn);
  EXPECT_EQ(c.data.PaycheckIndex(4), (PaycheckIndexEntry{kBob, 35107}));
}

// Among checks of one date the check number decides, as text: an edited
// check numbered "15" moves towards the end past "10" and "12" and stops in
// front of "2" ("15" < "2" as text).
TEST(StorePaycheckBlockMove, EqualDatesAreOrderedByCheckNumberText) {
  Client c({Check(kAnn, "1", 35079, 1), Check(kAnn, "10", 35079, 2), Check(kAnn, "12", 35079, 3),
            Check(kAnn, "2", 35079, 4), Check(kAnn, "3", 35079, 5)});
  c.data.CurrentEmployee = 2;
  PaycheckRecord edited = Check(0, "15", 35079, 9);
  // On entry this is the record being edited. Checks "10" and "12" each move up one place, which
  // leaves record 3 for "15".
  int position = 1;
  ASSERT_TRUE(StorePaycheck(c.data, c.data.EmployeeTable(c.data.CurrentEmployee).SSN, edited, false, position).ok());
  EXPECT_EQ(position, 3);
  const auto records = c.Records();
  const char* numbers[] = {"10", "12", "15", "2", "3"};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(records[k].CheckNo.Str(), numbers[k]) << "record " << k + 1;
  EXPECT_EQ(records[2].SSN, kBob);
}

}  // namespace
}  // namespace kevo
