#include <QWheelEvent>

#include "gui/employees_fixture.h"
#include "gui/support/screenshot.h"

// What the employee window shows and stores without the user asking: pay
// rates and extra withholding it did not touch, the sorting code on any
// save, the totals of the employee shown, the scroll bar's focus.

namespace kevo::ui::testing {
namespace {

constexpr std::int32_t kJan15 = 35079;  // 15 January 1996

TEST_F(EmployeesTest, RatesAreShownWithTheirDecimalsAndWhatWasNotTouchedIsStoredAsItWas) {
  struct Case {
    float payRate;
    const char* shown;
    float extraFedWh;
  } cases[] = {
      {10.125f, "10.125", 0},
      {7.25f, "7.25", 0},
      {12.5f, "12.50", 0},
      {10.1234f, "10.123", 0},         // more than three decimals: shown to three, kept whole
      {8, "8.00", 1.00000012f},        // the float just above 1 shows as 1
  };
  std::vector<EmployeeRecord> people;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::string code = "E" + std::to_string(i);
    EmployeeRecord e = Person(code.c_str(), code.c_str(), 100000001 + static_cast<std::int32_t>(i));
    e.PayRate = cases[i].payRate;
    e.ExtraFedWh = cases[i].extraFedWh;
    people.push_back(e);
  }
  WriteEmployees(people);
  Open();
  Key(Qt::Key_Home);  // the scroll bar to the first employee
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const int n = static_cast<int>(i) + 1;
    ASSERT_EQ(session.data.CurrentEmployee, n);
    EXPECT_EQ(Text(8)->text(), cases[i].shown) << n;
    // Another field changed and saved: the rates stay as they were.
    Fill(12, "memo");
    Key(Qt::Key_Return);
    EXPECT_EQ(Row(n).MemoLine.Str(), "memo");
    EXPECT_EQ(Row(n).PayRate, cases[i].payRate) << n;
    EXPECT_EQ(Row(n).ExtraFedWh, cases[i].extraFedWh) << n;
    ASSERT_EQ(FocusName(), "VScroll1");
    if (n < static_cast<int>(std::size(cases))) Key(Qt::Key_Down);
  }
  // A rate typed is stored as typed.
  Key(Qt::Key_Home);
  ASSERT_EQ(session.data.CurrentEmployee, 1);
  Fill(8, "10.13");
  Key(Qt::Key_Return);
  EXPECT_EQ(Row(1).PayRate, 10.13f);
  EXPECT_EQ(Text(8)->text(), "10.13");
}

TEST_F(EmployeesTest, EnterStraightFromTheNameSavesItsSortingCode) {
  Open();
  ASSERT_TRUE(emp->Adding());
  Fill(5, "123-45-6789");
  QTest::mouseClick(Text(1), Qt::LeftButton);
  Type("John Smith");
  Key(Qt::Key_Return);
  ASSERT_EQ(session.data.EmployeeCount(), 1);
  EXPECT_EQ(Row(1).SortCode.Str(), "SMITHJOHN");

  // A code of one's own is kept; an emptied one is derived again.
  Click("CmdAdd");  // Browse: John
  ASSERT_FALSE(emp->Adding());
  ASSERT_EQ(Text(1)->text(), "John Smith");
  Fill(4, "OWN");
  QTest::mouseClick(Text(1), Qt::LeftButton);
  Key(Qt::Key_End);
  Type("x");
  Key(Qt::Key_Return);
  EXPECT_EQ(Row(1).SortCode.Str(), "OWN");
  Fill(4, "");
  QTest::mouseClick(Text(1), Qt::LeftButton);
  Key(Qt::Key_End);
  Key(Qt::Key_Backspace);
  Key(Qt::Key_Return);
  EXPECT_EQ(Row(1).SortCode.Str(), "SMITHJOHN");
}

TEST_F(EmployeesTest, TheTotalsViewFollowsTheEmployeeTheWheelBrings) {
  WriteEmployees({Person("Al Adams", "ADAMS", 111111111), Person("Bo Baker", "BAKER", 222222222)});
  WriteChecks({CheckOf(111111111, kJan15, "1", 100000, 80000), CheckOf(222222222, kJan15, "2", 50000, 40000)});
  Open();
  ASSERT_EQ(Text(1)->text(), "Bo Baker");
  Click("CmdTotal");
  ASSERT_TRUE(emp->TotalsShown());
  ASSERT_EQ(emp->YearTotals()[0], Currency::FromCents(50000));

  // The wheel over the bar, the focus staying on Total.
  auto* bar = Ctl<QScrollBar>("VScroll1");
  const QPointF at(bar->width() / 2.0, bar->height() / 2.0);
  QWheelEvent up(at, bar->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                 false);
  QApplication::sendEvent(bar, &up);
  ASSERT_EQ(Text(1)->text(), "Al Adams");
  EXPECT_EQ(FocusName(), "CmdTotal");
  ASSERT_TRUE(emp->TotalsShown());
  EXPECT_EQ(emp->YearTotals()[0], Currency::FromCents(100000));
  EXPECT_EQ(emp->YearTotals()[kNetColumn], Currency::FromCents(80000));
}

TEST_F(EmployeesTest, TheScrollBarShowsItHasTheFocus) {
  WriteEmployees({Person("Al Adams", "ADAMS", 111111111)});
  Open();
  auto* bar = Ctl<QScrollBar>("VScroll1");
  Key(Qt::Key_Tab);
  ASSERT_EQ(FocusName(), "Text1");
  const QImage without = bar->grab().toImage();
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(FocusName(), "VScroll1");
  const QImage with = bar->grab().toImage();
  EXPECT_NE(with, without);
  SaveScreenshot(main_.get(), "employees_scroll_bar_focus");
}

}  // namespace
}  // namespace kevo::ui::testing
