// A change written beside takes its range from the caller and copies the
// rest of the old file a bounded piece at a time. In a file much longer than
// such a piece, every byte before and behind the range must arrive intact.

#include <gtest/gtest.h>

#include <functional>

#include "data/payroll_data.h"
#include "fault_data_dir.h"

namespace kevo {
namespace {

using testing::Check;
using testing::DataDir;

constexpr std::int32_t kAnn = 123456789;
constexpr int kChecks = 6000;  // 726,000 bytes: more than two pieces on each side of the middle
constexpr int kMiddle = 3001;

std::vector<PaycheckRecord> Year() {
  std::vector<PaycheckRecord> checks;
  for (int i = 0; i < kChecks; ++i) checks.push_back(Check(kAnn, std::to_string(10000 + i), 35065 + i / 10, 1000 + i));
  return checks;
}

TEST(RewriteBeside, EveryByteAroundTheRangeOfALongFileIsKept) {
  struct Case {
    const char* name;
    std::function<Status(PayrollData&)> run;
    std::function<void(std::vector<PaycheckRecord>&)> expect;
  };
  const PaycheckRecord edited = Check(kAnn, "EDIT", 35065 + (kMiddle - 1) / 10, 777);
  const Case cases[] = {
      {"a check rewritten where it stands", [&](PayrollData& d) { return WritePaycheck(d, kMiddle, edited); },
       [&](std::vector<PaycheckRecord>& v) { v[kMiddle - 1] = edited; }},
      {"a check deleted from the middle",
       [](PayrollData& d) {
         int position = kMiddle;
         return DeletePaycheck(d, position);
       },
       [](std::vector<PaycheckRecord>& v) {
         PaycheckRecord freed = v.back();
         freed.CheckDate = PaycheckRecord::kFreeSlot;
         v.erase(v.begin() + (kMiddle - 1));
         v.push_back(freed);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataDir dir;
    const DataFiles& f = dir.Files();
    DataDir::Write(f.Employees(), testing::FileOf(std::vector<EmployeeRecord>{testing::Employee("ANN", "A", kAnn)}));
    std::vector<PaycheckRecord> expected = Year();
    DataDir::Write(f.Paychecks(), testing::FileOf(expected));
    PayrollData data;
    data.files = f;
    data.Rewrite = kRewriteAlways;
    ASSERT_TRUE(LoadData(data).ok());

    ASSERT_TRUE(c.run(data).ok());
    c.expect(expected);
    EXPECT_TRUE(DataDir::Read(f.Paychecks()) == testing::FileOf(expected));
    EXPECT_FALSE(DataDir::Exists(f.Journal()));
    EXPECT_FALSE(DataDir::Exists(RewritePathOf(f.Paychecks())));
  }
}

}  // namespace
}  // namespace kevo
