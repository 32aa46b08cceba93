#include <cstdio>
#include <string>

#include "gui/employees_fixture.h"

// Where the scroll bar and the status line stand: after a save moves an
// employee, and what Page Up and Page Down step over.

namespace kevo::ui::testing {
namespace {

// count employees "E00", "E01" ... in code order.
std::vector<EmployeeRecord> Staff(int count) {
  std::vector<EmployeeRecord> out;
  for (int i = 0; i < count; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "E%02d", i);
    out.push_back(Person(name, name, 100000000 + i));
  }
  return out;
}

TEST_F(EmployeesTest, AfterASaveTheCounterFollowsTheEmployee) {
  WriteEmployees(Staff(7));
  Open();
  auto* bar = Ctl<QScrollBar>("VScroll1");
  Key(Qt::Key_Up);
  ASSERT_EQ(StatusLine(), "Employee 6 of 7");
  ASSERT_EQ(Text(1)->text(), "E05");

  // A code before all others: he is the first now.
  Fill(4, "A");
  Key(Qt::Key_Return);
  EXPECT_EQ(Text(1)->text(), "E05");
  EXPECT_EQ(StatusLine(), "Employee 1 of 7");
  EXPECT_EQ(bar->value(), 1);
  EXPECT_EQ(session.data.CurrentEmployee, 1);
  ASSERT_EQ(FocusName(), "VScroll1");
  Key(Qt::Key_Down);
  EXPECT_EQ(Text(1)->text(), "E00");
  EXPECT_EQ(StatusLine(), "Employee 2 of 7");

  // After all others: the last.
  Fill(4, "ZZ");
  Key(Qt::Key_Return);
  EXPECT_EQ(StatusLine(), "Employee 7 of 7");
  EXPECT_EQ(bar->value(), 7);
  Key(Qt::Key_Up);
  EXPECT_EQ(Text(1)->text(), "E06");
  EXPECT_EQ(StatusLine(), "Employee 6 of 7");
}

TEST_F(EmployeesTest, TheOnlyEmployeeIsShownWithHisPlace) {
  WriteEmployees(Staff(1));
  Open();
  EXPECT_EQ(Text(1)->text(), "E00");
  EXPECT_EQ(StatusLine(), "Employee 1 of 1");
  EXPECT_EQ(session.data.CurrentEmployee, 1);
}

// The large step is a tenth of the list and one more: 9 for 89 employees,
// 10 from 90 on; it follows the list as employees come and go.
TEST_F(EmployeesTest, PageUpAndPageDownStepATenthOfTheList) {
  WriteEmployees(Staff(89));
  Open();
  ASSERT_EQ(StatusLine(), "Employee 89 of 89");
  Key(Qt::Key_PageUp);
  EXPECT_EQ(StatusLine(), "Employee 80 of 89");
  EXPECT_EQ(Text(1)->text(), "E79");
  Key(Qt::Key_PageUp);
  EXPECT_EQ(StatusLine(), "Employee 71 of 89");
  Key(Qt::Key_PageDown);
  EXPECT_EQ(StatusLine(), "Employee 80 of 89");

  // The 90th, typed in, then back to browsing at the last.
  Click("CmdAdd");
  AddEmployee("Zed Young", "Anytown, OH 43210", "200-00-0000");
  ASSERT_EQ(session.data.EmployeeCount(), 90);
  Click("CmdAdd");
  ASSERT_EQ(StatusLine(), "Employee 90 of 90");
  ASSERT_EQ(FocusName(), "VScroll1");
  Key(Qt::Key_PageUp);
  EXPECT_EQ(StatusLine(), "Employee 80 of 90");
  Key(Qt::Key_PageDown);
  EXPECT_EQ(StatusLine(), "Employee 90 of 90");

  // Deleting him makes it 9 again.
  dialogs.QueueYes();
  Click("CmdDelete");
  ASSERT_EQ(session.data.EmployeeCount(), 89);
  ASSERT_EQ(StatusLine(), "Employee 89 of 89");
  Ctl<QScrollBar>("VScroll1")->setFocus();
  Key(Qt::Key_PageUp);
  EXPECT_EQ(StatusLine(), "Employee 80 of 89");
}

}  // namespace
}  // namespace kevo::ui::testing
