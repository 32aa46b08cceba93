#include <gtest/gtest.h>

#include "money/day_number.h"
#include "payroll/engine_fixtures.h"
#include "payroll/new_paycheck.h"
#include "payroll/year_to_date.h"
#include "support/data_builders.h"
#include "support/temp_dir.h"

namespace kevo {
namespace {

using test::Money;
using test::TempDir;

constexpr std::int32_t kAnn = 111111111;
constexpr std::int32_t kBob = 222222222;

class StoredChecks : public ::testing::Test {
 protected:
  void SetUp() override {
    data_ = test::DataIn(dir_);
    ASSERT_TRUE(LoadData(data_).ok());
    data_.Config = test::WeeklyConfig();
    for (std::int32_t ssn : {kAnn, kBob}) {
      EmployeeRecord e = test::Hourly(12.50f, "S", 1);
      e.SSN = ssn;
      data_.EmployeeTable.Insert(e);
    }
  }

  // Stores a check of employee i (1 Ann, 2 Bob) with the given columns.
  void Store(int employee, int day, const char* checkNo, const MoneyColumns& amounts) {
    PaycheckRecord p = test::Check(0, DayFromDate({1995, 1, day}), checkNo);
    p.Amount = amounts;
    data_.CurrentEmployee = employee;
    int position = data_.PaycheckCount();
    ASSERT_TRUE(StorePaycheck(data_, data_.EmployeeTable(data_.CurrentEmployee).SSN, p, true, position).ok());
  }

  TempDir dir_;
  PayrollData data_;
};

MoneyColumns Columns(const char* gross, const char* socialSecurity, const char* medicare) {
  MoneyColumns c{};
  c[0] = Money(gross);
  c[2] = Money(socialSecurity);
  c[3] = Money(medicare);
  c[8] = c[0] - c[2] - c[3];
  return c;
}

TEST_F(StoredChecks, YearToDateSumsTheEmployeesChecksUpToN) {
  Store(1, 6, "1", Columns("100.00", "6.20", "1.45"));
  Store(2, 6, "2", Columns("999.00", "61.94", "14.49"));
  Store(1, 13, "3", Columns("200.00", "12.40", "2.90"));
  MoneyColumns ytd;
  ASSERT_TRUE(LoadYearToDate(data_, kAnn, data_.PaycheckCount(), ytd).ok());
  EXPECT_EQ(ytd[0], Money("300.00"));
  EXPECT_EQ(ytd[2], Money("18.60"));
  EXPECT_EQ(ytd[3], Money("4.35"));
  EXPECT_EQ(ytd[8], Money("277.05"));  // 92.35 + 184.70
  // Before the third record: the first check only.
  ASSERT_TRUE(LoadYearToDate(data_, kAnn, 2, ytd).ok());
  EXPECT_EQ(ytd[0], Money("100.00"));
  // Nothing before the first; a count past the file is the whole file.
  ASSERT_TRUE(LoadYearToDate(data_, kAnn, 0, ytd).ok());
  EXPECT_EQ(ytd[0], Currency());
  ASSERT_TRUE(LoadYearToDate(data_, kBob, 99, ytd).ok());
  EXPECT_EQ(ytd[0], Money("999.00"));
}

TEST_F(StoredChecks, ANewCheckCountsEveryStoredCheckOfItsEmployee) {
  // Ann has 61000 of gross and the matching taxes; Bob's check must not count.
  Store(1, 6, "1", Columns("61000.00", "3782.00", "884.50"));
  Store(2, 13, "2", Columns("500.00", "31.00", "7.25"));
  PaycheckRecord p = test::Hours(40);
  ASSERT_TRUE(ComputeNewPaycheck(data_, 1, p).ok());
  EXPECT_EQ(p.SSN, kAnn);
  // 61200 * .062 - 3782 = 12.40; 61500 * .0145 - 884.50 = 7.25
  EXPECT_EQ(p.Amount[2], Money("12.40"));
  EXPECT_EQ(p.Amount[3], Money("7.25"));
  EXPECT_FALSE(ComputeNewPaycheck(data_, 3, p).ok());
}

TEST_F(StoredChecks, ProposesTheNextCheckNumber) {
  std::string next = "x";
  ASSERT_TRUE(ProposeCheckNo(data_, next).ok());
  EXPECT_EQ(next, "");
  for (auto [last, expected] : {std::pair{"1001", "1002"}, std::pair{"A12", "A12"}, std::pair{"0", "0"},
                                std::pair{"99999", "10000"}}) {
    Store(1, 20, last, {});
    // The latest check sorts last only while its number does; start afresh.
    PaycheckRecord stored;
    ASSERT_TRUE(ReadPaycheck(data_, data_.PaycheckCount(), stored).ok());
    ASSERT_EQ(stored.CheckNo.View(), last);
    ASSERT_TRUE(ProposeCheckNo(data_, next).ok());
    EXPECT_EQ(next, expected) << last;
    int position = data_.PaycheckCount();
    ASSERT_TRUE(DeletePaycheck(data_, position).ok());
  }
}

}  // namespace
}  // namespace kevo
