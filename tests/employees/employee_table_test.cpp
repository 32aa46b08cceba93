/*
 * Pins down how employees are kept, found and summed, with most cases given as small tables of
 * input and expected result. The list tests build a PayrollData in memory from bare sort codes,
 * change it through Replace, Insert or RemoveEmployee, and read the codes back to compare the
 * order. Positions count from 1, and 0 stands for nobody, whether as a search result, a refused
 * insert or the current employee of an empty table. The totals test at the end is the one that
 * writes a paycheck file and loads it.
 */
#include "data/employee_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/data_builders.h"
#include "support/temp_dir.h"

namespace kevo {
namespace {

using test::Check;
using test::DataIn;
using test::Employee;
using test::TempDir;
using test::WriteRecords;

// The number is raised before use, so the employee first put at position i has SSN 100000000 + i.
// That lets a test recognise a record after it has moved, even among equal sort codes.
PayrollData TableOf(const std::vector<const char*>& codes) {
  PayrollData data;
  std::int32_t ssn = 100000000;
  std::vector<EmployeeRecord> records;
  for (const char* code : codes) records.push_back(Employee(code, ++ssn));
  data.EmployeeTable.Assign(std::move(records));  // in this order, sorted or not
  return data;
}

// Replace puts a record where its sort code belongs. Only the name changes here, so in a table
// already in order the employee stays at position i.
void SetName(PayrollData& data, int i, const char* name) {
  EmployeeRecord r = data.EmployeeTable(i);
  r.Name.Set(name);
  data.EmployeeTable.Replace(i, r);
}

std::vector<std::string> Codes(const PayrollData& data) {
  std::vector<std::string> out;
  for (int i = 1; i <= data.EmployeeCount(); ++i) out.push_back(data.EmployeeTable(i).SortCode.Str());
  return out;
}

// Dashes are skipped wherever they stand and exactly nine digits must remain. Leading zeros count
// towards the nine but vanish from the number: "001-02-0003" gives 1020003. "12345678a" has nine
// characters but only eight digits.
TEST(SsnFromText, NineDigitsWithDashesAnywhere) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> number;
  } cases[] = {
      {"123-45-6789", 123456789}, {"123456789", 123456789}, {"1-2-3-4-5-6-7-8-9", 123456789},
      {"---123456789", 123456789}, {"001-02-0003", 1020003}, {"12345678", std::nullopt},
      {"1234567890", std::nullopt}, {"123-45-678", std::nullopt}, {"", std::nullopt},
      {"---------", std::nullopt}, {"12345678a", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(SsnFromText(c.text), c.number) << c.text;
}

// The number is padded to nine digits before it is split, so 1020003 becomes 001020003 and then
// 001-02-0003. Zero is written out in full too, not left blank.
TEST(SsnText, ThreeTwoFourDigitsWithLeadingZeros) {
  EXPECT_EQ(SsnText(123456789), "123-45-6789");
  EXPECT_EQ(SsnText(1020003), "001-02-0003");
  EXPECT_EQ(SsnText(0), "000-00-0000");
  EXPECT_EQ(SsnText(999999999), "999-99-9999");
}

// The third argument says whether an employee is being added, the fourth is the position shown.
// When adding, the position does not help; when changing, a number passes if its last holder is
// that very position.
TEST(SsnAvailable, AddingRefusesAnyHolderChangingOnlyOthers) {
  PayrollData data = TableOf({"A", "B", "C"});  // SSNs 100000001..100000003
  EmployeeRecord duplicate = data.EmployeeTable(3);  // a file may hold a duplicate: the last one counts
  duplicate.SSN = 100000001;
  // The code is still "C", so the record stays third, and positions 1 and 3 now share 100000001.
  // The search answers 3, which is why employee 3 may keep the number in the last check below.
  data.EmployeeTable.Replace(3, duplicate);
  EXPECT_EQ(LastEmployeeWithSsn(data, 100000001), 3);
  EXPECT_EQ(LastEmployeeWithSsn(data, 555555555), 0);
  EXPECT_TRUE(SsnAvailable(data, 555555555, true, 0));
  EXPECT_FALSE(SsnAvailable(data, 100000002, true, 0));
  EXPECT_FALSE(SsnAvailable(data, 100000002, true, 2));  // adding: even the one shown
  EXPECT_TRUE(SsnAvailable(data, 100000002, false, 2));  // keeping one's own number
  EXPECT_FALSE(SsnAvailable(data, 100000002, false, 1));
  EXPECT_TRUE(SsnAvailable(data, 100000001, false, 3));
}

// A record moves only as far as it must, so it stops at the near side of equal codes. Coming from
// below it ends behind them; going down, "D" at 1 in D A D F passes "A" and halts before the other
// "D", landing at 2.
TEST(EmployeeListReplace, MovesTheStoredRecordToItsPlace) {
  struct Case {
    std::vector<const char*> before;  // the record at `at` has just been stored
    int at;
    std::vector<std::string> after;
    int landed;
  } cases[] = {
      {{"B", "D", "F", "A"}, 4, {"A", "B", "D", "F"}, 1},           // new one sorts first
      {{"B", "D", "F", "E"}, 4, {"B", "D", "E", "F"}, 3},           // into the middle
      {{"B", "D", "F", "G"}, 4, {"B", "D", "F", "G"}, 4},           // stays last
      {{"Z", "D", "F", "G"}, 1, {"D", "F", "G", "Z"}, 4},           // edited first one moves down
      {{"B", "D", "D", "D"}, 4, {"B", "D", "D", "D"}, 4},           // equal codes: stops behind them
      {{"D", "D", "B", "F"}, 3, {"B", "D", "D", "F"}, 1},
      {{"D", "A", "D", "F"}, 1, {"A", "D", "D", "F"}, 2},           // moving down stops before an equal
      {{"SMITHA", "SMITH"}, 2, {"SMITH", "SMITHA"}, 1},             // a shorter prefix sorts first
      {{"b", "C"}, 1, {"C", "b"}, 2},                               // by code: lower case after capitals
      {{"A"}, 1, {"A"}, 1},
  };
  for (const Case& c : cases) {
    PayrollData data = TableOf(c.before);
    const std::int32_t moved = data.EmployeeTable(c.at).SSN;
    const EmployeeRecord stored = data.EmployeeTable(c.at);
    // The same record is stored again, so no field changes and only the move to its place is
    // tested.
    const int landed = data.EmployeeTable.Replace(c.at, stored);
    EXPECT_EQ(Codes(data), c.after) << c.at;
    EXPECT_EQ(landed, c.landed);
    // The codes alone cannot tell one "D" from another; the SSN proves that the returned position
    // is that of the record that moved.
    EXPECT_EQ(data.EmployeeTable(landed).SSN, moved);
  }
}

TEST(EmployeeListInsert, NewEmployeesLandInOrderUntilTheTableIsFull) {
  PayrollData data = TableOf({"B", "D"});
  EXPECT_EQ(data.EmployeeTable.Insert(Employee("C", 7)), 2);
  EXPECT_EQ(data.EmployeeTable.Insert(Employee("A", 8)), 1);
  EXPECT_EQ(data.EmployeeTable.Insert(Employee("D", 9)), 5);  // behind the equal code
  EXPECT_EQ(Codes(data), (std::vector<std::string>{"A", "B", "C", "D", "D"}));
  EXPECT_EQ(data.EmployeeTable(5).SSN, 9);

  PayrollData full;
  // Every record has SSN 1 and a code after "A". Had the refused insert shifted or overwritten
  // anything, the new SSN 2 would show at position 1.
  full.EmployeeTable.Assign(std::vector<EmployeeRecord>(kMaxEmployees, Employee("M", 1)));
  EXPECT_TRUE(full.EmployeeTable.Full());
  EXPECT_EQ(full.EmployeeTable.Insert(Employee("A", 2)), 0);
  EXPECT_EQ(full.EmployeeCount(), kMaxEmployees);
  EXPECT_EQ(full.EmployeeTable(1).SSN, 1);
}

// Each case removes the current employee himself. The current position keeps its number, which now
// means the next employee, unless it lies past the new end: removing 3 of 3 leaves two, so it
// drops to 2.
TEST(RemoveEmployee, ClosesTheGapAndKeepsTheCurrentOneInside) {
  struct Case {
    int position;
    int current;
    std::vector<std::string> after;
    int currentAfter;
  } cases[] = {
      {1, 1, {"B", "C"}, 1},
      {2, 2, {"A", "C"}, 2},
      {3, 3, {"A", "B"}, 2},  // the last one: the one before it is current
  };
  for (const Case& c : cases) {
    PayrollData data = TableOf({"A", "B", "C"});
    data.CurrentEmployee = c.current;
    RemoveEmployee(data, c.position);
    EXPECT_EQ(data.EmployeeCount(), 2);
    EXPECT_EQ(Codes(data), c.after);
    EXPECT_EQ(data.CurrentEmployee, c.currentAfter);
  }
  PayrollData one = TableOf({"A"});
  one.CurrentEmployee = 1;
  RemoveEmployee(one, 1);
  EXPECT_EQ(one.EmployeeCount(), 0);
  EXPECT_EQ(one.CurrentEmployee, 0);
}

// Names are upper-cased for the comparison and the text sought is given in capitals. The last
// argument is the first position looked at, so a search can go on behind an earlier hit. A match
// may span the blank, as "N S" does in "JOHN SMITH", while an empty text finds nobody.
TEST(FindEmployeeByName, UpperCasedContainsFromAPosition) {
  PayrollData data = TableOf({"x", "y", "z"});
  SetName(data, 1, "John Smith");
  SetName(data, 2, "Mary Smithers");
  SetName(data, 3, "Ren\xe9 Adams");  // René
  EXPECT_EQ(FindEmployeeByName(data, "SMITH", 1), 1);
  EXPECT_EQ(FindEmployeeByName(data, "SMITH", 2), 2);
  EXPECT_EQ(FindEmployeeByName(data, "SMITH", 3), 0);
  EXPECT_EQ(FindEmployeeByName(data, "N S", 1), 1);
  EXPECT_EQ(FindEmployeeByName(data, "REN\xc9", 1), 3);  // RENÉ
  EXPECT_EQ(FindEmployeeByName(data, "JONES", 1), 0);
  EXPECT_EQ(FindEmployeeByName(data, "", 1), 0);
}

TEST(UpperCp1252, LettersOnly) {
  EXPECT_EQ(UpperCp1252("abc xyz 1.-{"), "ABC XYZ 1.-{");
  // No single offset serves here: é drops by 0x20, š by 0x10 and ÿ by 0x60. The division sign 0xF7
  // lies among the letters but must stay, since 0x20 lower is the multiplication sign.
  EXPECT_EQ(UpperCp1252("\xe9\xf7\xff\x9a"), "\xc9\xf7\x9f\x8a");  // é÷ÿš -> É÷Ÿš
}

// The start keeps its separator, so "John Smith" gives "Smith" + "John ", ten characters with the
// final blank. Longer results are cut at ten: "Columbus" leaves room for just "Ch". A name with no
// separator is used whole.
TEST(DefaultSortCode, RestOfTheNameThenItsStart) {
  struct Case {
    const char* name;
    const char* code;
  } cases[] = {
      {"John Smith", "SMITHJOHN "},      // "Smith" + "John "
      {"J. Smith", "SMITHJ. "},          // after ". ": "Smith" + "J. "
      {"Madonna", "MADONNA"},
      {"Mary Ann Jones", "ANN JONESM"},  // "Ann Jones" + "Mary ", cut to 10
      {"Christopher Columbus", "COLUMBUSCH"},
      {"Dr.Who", "HODR.W"},              // "." at 3, start 5: "ho" + "Dr.W"
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DefaultSortCode(c.name), c.code) << c.name;
}

// The code comes back in capitals however it was typed, and a line that ends without a ZIP still
// yields one.
TEST(StateCodeFromLine, TwoLetterWordBeforeTheZip) {
  struct Case {
    const char* line;
    std::optional<std::string> code;
  } cases[] = {
      {"Anytown, OH 43210", "OH"},
      {"Anytown, oh 43210-1234", "OH"},
      {"Anytown OH", "OH"},
      {"Springfield, Ohio 45501", std::nullopt},  // no two-letter word before the ZIP
      {"Anytown, OH43210", "OH"},                 // the ZIP may touch the code
      {"OH 43210", std::nullopt},                 // the scan never goes below position 3
      {"12345", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(StateCodeFromLine(c.line), c.code) << c.line;
}

TEST(ComputeEmployeeTotals, YearAndQuarterOfTheLastCheck) {
  TempDir dir;
  constexpr DayNumber kFeb10 = 35105;  // 10 February 1996 = 15 January (35079) + 26
  constexpr DayNumber kApr5 = 35160;   // 5 April 1996 = 1 April (35156) + 4
  constexpr DayNumber kMay1 = 35186;   // 1 May 1996 = 1 April + 30
  // Column 1 gets a tenth of the gross, which divides evenly for every amount used below, so its
  // sums can be told from those of column 0.
  auto check = [](std::int32_t ssn, DayNumber date, const char* no, std::int64_t grossCents, std::int64_t netCents) {
    PaycheckRecord r = Check(ssn, date, no);
    r.Amount[0] = Currency::FromCents(grossCents);
    r.Amount[1] = Currency::FromCents(grossCents / 10);
    r.Amount[kNetColumn] = Currency::FromCents(netCents);
    return r;
  };
  // The check of 222222222 falls in the same quarter and must not be counted for 111111111. The
  // February check belongs to the year but not to the quarter of the last check.
  WriteRecords(dir.File("KEVO.PRC"), std::vector{check(111111111, kFeb10, "1", 100000, 80000),
                                                  check(222222222, kApr5, "2", 50000, 40000),
                                                  check(111111111, kApr5, "3", 20050, 15025),
                                                  check(111111111, kMay1, "4", 30000, 24000)});
  PayrollData data = DataIn(dir);
  ASSERT_TRUE(LoadData(data).ok());

  EmployeeTotals t;
  ASSERT_TRUE(ComputeEmployeeTotals(data, 111111111, t).ok());
  // Year: 1000.00 + 200.50 + 300.00 = 1500.50 gross; 800.00 + 150.25 + 240.00 = 1190.25 net.
  EXPECT_EQ(t.year[0], Currency::FromCents(150050));
  EXPECT_EQ(t.year[1], Currency::FromCents(10000 + 2005 + 3000));
  EXPECT_EQ(t.year[kNetColumn], Currency::FromCents(119025));
  // The last check is in the second quarter: 200.50 + 300.00 gross, 150.25 + 240.00 net.
  EXPECT_EQ(t.quarter[0], Currency::FromCents(50050));
  EXPECT_EQ(t.quarter[kNetColumn], Currency::FromCents(39025));
  // No check sets this column, so its sum stays zero.
  EXPECT_EQ(t.quarter[2], Currency());

  // An employee without checks is no error. The same t is passed again, still holding the sums
  // from above, so the zeros show that old totals are cleared.
  ASSERT_TRUE(ComputeEmployeeTotals(data, 333333333, t).ok());
  for (Currency c : t.year) EXPECT_EQ(c, Currency());
  for (Currency c : t.quarter) EXPECT_EQ(c, Currency());
}

}  // namespace
}  // namespace kevo
