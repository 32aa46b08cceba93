#include "gui/employees_fixture.h"
#include "gui/support/screenshot.h"

namespace kevo::ui::testing {
namespace {

TEST_F(EmployeesTest, AnEmptyTableOpensInAddingModeAndNewEmployeesLandInCodeOrder) {
  Open();
  EXPECT_FALSE(main_->MenuItem("Employees")->isEnabled());
  EXPECT_TRUE(emp->Adding());
  EXPECT_EQ(emp->windowTitle(), "[Adding]");
  EXPECT_EQ(StatusLine(), "Adding New Employee");
  EXPECT_FALSE(Ctl<QPushButton>("CmdSave")->isEnabled());
  EXPECT_EQ(Ctl<QPushButton>("CmdDelete")->text(), "&Cancel");
  EXPECT_EQ(Ctl<QPushButton>("CmdAdd")->text(), "&Browse");
  SaveScreenshot(main_.get(), "employees_adding");

  // Codes from the names: SMITHJOHN, ADAMSMARY, YOUNGZED, MILLERBOB.
  AddEmployee("John Smith", "Anytown, OH 43210", "123-45-6789");
  EXPECT_EQ(session.data.EmployeeCount(), 1);
  // Still adding, the fields empty for the next one.
  EXPECT_TRUE(emp->Adding());
  EXPECT_EQ(Text(1)->text(), "");
  EXPECT_EQ(FocusName(), "Text1");
  AddEmployee("Mary Adams", "Anytown, OH 43210", "987654321");
  AddEmployee("Zed Young", "Springfield, Ohio 45501", "111-22-3333");
  AddEmployee("Bob Miller", "Erie, pa 16501", "444556666", "12.5");
  ASSERT_EQ(session.data.EmployeeCount(), 4);
  EXPECT_TRUE(session.data.EmployeesChanged);

  CloseWindow();
  EXPECT_TRUE(main_->MenuItem("Employees")->isEnabled());
  const QJsonObject dump = Dump();
  EXPECT_EQ(dump["EmployeeCount"].toInt(), 4);
  EXPECT_EQ(Field(dump, "employees", "SortCode"),
            QStringList({"ADAMSMARY", "MILLERBOB", "SMITHJOHN", "YOUNGZED"}));
  EXPECT_EQ(Field(dump, "employees", "SSN"), QStringList({"987654321", "444556666", "123456789", "111223333"}));
  EXPECT_EQ(Field(dump, "employees", "StateTable"), QStringList({"OH", "PA", "OH", ""}));
  EXPECT_EQ(Field(dump, "employees", "Status"), QStringList({"S", "S", "S", "S"}));  // blank is Single
  // 2.5 dependents round to the even 2.
  EXPECT_EQ(Field(dump, "employees", "Dependents"), QStringList({"2", "2", "2", "2"}));
  EXPECT_EQ(Field(dump, "employees", "PayRate"), QStringList({"7.25", "12.5", "7.25", "7.25"}));
  EXPECT_EQ(Field(dump, "employees", "Address"), QStringList(4, "1 Main St"));
  EXPECT_EQ(Field(dump, "employees", "EicCode"), QStringList(4, "0"));
}

TEST_F(EmployeesTest, SavingAnEditedCodeMovesTheEmployeeAndTheWindowFollowsHim) {
  WriteEmployees({Person("Al Adams", "ADAMS", 111111111), Person("Bo Baker", "BAKER", 222222222),
                  Person("Cy Carter", "CARTER", 333333333)});
  Open();
  // Activation shows the last employee.
  EXPECT_FALSE(emp->Adding());
  EXPECT_EQ(emp->windowTitle(), "[Browsing]");
  EXPECT_EQ(Text(1)->text(), "Cy Carter");
  EXPECT_EQ(Text(5)->text(), "333-33-3333");
  EXPECT_EQ(StatusLine(), "Employee 3 of 3");
  SaveScreenshot(main_.get(), "employees_browsing");

  Fill(4, "aaron");  // typed in lower case, the box shows capitals
  EXPECT_EQ(Text(4)->text(), "AARON");
  Key(Qt::Key_Return);
  EXPECT_EQ(session.data.CurrentEmployee, 1);
  EXPECT_EQ(Row(1).Name.Str(), "Cy Carter");
  EXPECT_EQ(Row(2).SortCode.Str(), "ADAMS");
  EXPECT_EQ(Text(1)->text(), "Cy Carter");
  // The scroll bar and the status line follow him to his new place.
  EXPECT_EQ(StatusLine(), "Employee 1 of 3");
  EXPECT_EQ(Ctl<QScrollBar>("VScroll1")->value(), 1);
  EXPECT_EQ(FocusName(), "VScroll1");

  // The next one down is the next in the order: AARON, ADAMS, BAKER.
  Key(Qt::Key_Down);
  EXPECT_EQ(StatusLine(), "Employee 2 of 3");
  EXPECT_EQ(Text(1)->text(), "Al Adams");

  // Down past the last employee is the new-employee position.
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  EXPECT_TRUE(emp->Adding());
  EXPECT_EQ(emp->windowTitle(), "[Adding]");
  Click("CmdDelete");  // Cancel
  EXPECT_FALSE(emp->Adding());
  EXPECT_EQ(Text(1)->text(), "Bo Baker");  // the last one again
  EXPECT_EQ(StatusLine(), "Employee 3 of 3");

  // Moving the bar while adding goes back to browsing, which puts the bar
  // on the last employee: that is the one shown.
  Key(Qt::Key_Up);
  ASSERT_EQ(Text(1)->text(), "Al Adams");
  Click("CmdAdd");
  ASSERT_TRUE(emp->Adding());
  Ctl<QScrollBar>("VScroll1")->setFocus();
  Key(Qt::Key_Up);
  EXPECT_FALSE(emp->Adding());
  EXPECT_EQ(Ctl<QScrollBar>("VScroll1")->value(), 3);
  EXPECT_EQ(session.data.CurrentEmployee, 3);
  EXPECT_EQ(Text(1)->text(), "Bo Baker");
  EXPECT_EQ(StatusLine(), "Employee 3 of 3");

  CloseWindow();
  EXPECT_EQ(Field(Dump(), "employees", "SortCode"), QStringList({"AARON", "ADAMS", "BAKER"}));
}

TEST_F(EmployeesTest, DerivedSortingAndStateCodes) {
  Open();
  Type("J. Smith");
  Key(Qt::Key_Tab);
  EXPECT_EQ(Text(4)->text(), "SMITHJ. ");
  Key(Qt::Key_Tab);
  Type("Anytown, oh 43210");
  Key(Qt::Key_Tab);
  EXPECT_EQ(Text(14)->text(), "OH");
  // The derived state code is skipped by Tab.
  Type("123456789");
  Key(Qt::Key_Tab);
  EXPECT_EQ(FocusName(), "Text6");

  // A code of one's own is kept when the name is left again.
  Fill(4, "OWN");
  Fill(1, "Mary Jones");
  Key(Qt::Key_Tab);
  EXPECT_EQ(Text(4)->text(), "OWN");

  // A state code typed or found stays; an empty one is looked for again.
  Fill(14, "");
  Fill(3, "Springfield, Ohio 45501");
  Key(Qt::Key_Tab);
  EXPECT_EQ(Text(14)->text(), "");
  Text(5)->setFocus();
  Key(Qt::Key_Tab);
  EXPECT_EQ(FocusName(), "Text14");  // back at its own place in the order

  // "+" and Escape move like Tab and Shift+Tab.
  Text(6)->setFocus();
  Type("+");
  EXPECT_EQ(FocusName(), "Text7");
  Key(Qt::Key_Escape);
  EXPECT_EQ(FocusName(), "Text6");
}

TEST_F(EmployeesTest, FieldsTakeOnlyTheirCharacters) {
  Open();
  Fill(5, "12a3-4x5");
  EXPECT_EQ(Text(5)->text(), "123-45");
  Fill(7, "1x2");
  EXPECT_EQ(Text(7)->text(), "12");
  Fill(8, "1x2.5-");
  EXPECT_EQ(Text(8)->text(), "12.5");
  Fill(10, "-2.5a");
  EXPECT_EQ(Text(10)->text(), "-2.5");
  Fill(6, "m");
  EXPECT_EQ(Text(6)->text(), "M");
  Type("h");  // the single letter is replaced
  EXPECT_EQ(Text(6)->text(), "H");
  EXPECT_TRUE(dialogs.messages().empty());

  dialogs.QueueContinue();
  Type("x");
  EXPECT_EQ(Text(6)->text(), "H");
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].text,
            "Valid entries are: S for Single, M for Married, H for Head of Household or 2 for Double Earner Family");
  EXPECT_TRUE(dialogs.messages()[0].tall);
  EXPECT_FALSE(dialogs.messages()[0].yesNo);
}

}  // namespace
}  // namespace kevo::ui::testing
