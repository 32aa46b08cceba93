#include <QMenu>

#include "gui/employees_fixture.h"

namespace kevo::ui::testing {
namespace {

QScrollBar* Bar(EmpFrm* emp) { return emp->findChild<QScrollBar*>(QStringLiteral("VScroll1")); }

TEST_F(EmployeesTest, AfterADeleteTheBarStandsOnTheEmployeeShown) {
  WriteEmployees({Person("Al Adams", "ADAMS", 111111111), Person("Bo Baker", "BAKER", 222222222),
                  Person("Cy Carter", "CARTER", 333333333), Person("Di Dunn", "DUNN", 444444444)});
  Open();
  ASSERT_EQ(Text(1)->text(), "Di Dunn");

  // From the middle: Bo goes, Cy moves up into his place.
  Key(Qt::Key_Up);
  Key(Qt::Key_Up);
  ASSERT_EQ(Text(1)->text(), "Bo Baker");
  dialogs.QueueYes();
  Click("CmdDelete");
  EXPECT_EQ(Text(1)->text(), "Cy Carter");
  EXPECT_EQ(session.data.CurrentEmployee, 2);
  EXPECT_EQ(Bar(emp)->value(), 2);
  EXPECT_EQ(Bar(emp)->maximum(), 4);  // 3 employees + the new-employee place
  EXPECT_EQ(StatusLine(), "Employee 2 of 3");

  // From the end, twice: each time the one before is shown, still browsing;
  // the shrinking bar must not land on the new-employee place.
  Bar(emp)->setFocus();
  Key(Qt::Key_Down);
  ASSERT_EQ(Text(1)->text(), "Di Dunn");
  for (const char* left : {"Cy Carter", "Al Adams"}) {
    dialogs.QueueYes();
    Click("CmdDelete");
    EXPECT_FALSE(emp->Adding()) << left;
    EXPECT_EQ(emp->windowTitle(), "[Browsing]");
    EXPECT_TRUE(Ctl<QPushButton>("CmdSave")->isEnabled());
    EXPECT_EQ(Text(1)->text(), left);
    EXPECT_EQ(Bar(emp)->value(), session.data.CurrentEmployee);
    EXPECT_EQ(Bar(emp)->maximum(), session.data.EmployeeCount() + 1);
  }
  EXPECT_EQ(session.data.EmployeeCount(), 1);
  EXPECT_EQ(StatusLine(), "Employee 1 of 1");

  // The one left is saved as himself, not refused as a duplicate.
  Fill(12, "kept");
  Key(Qt::Key_Return);
  EXPECT_EQ(dialogs.messages().size(), 3u);  // the three confirmations only
  EXPECT_EQ(Row(1).MemoLine.Str(), "kept");
  EXPECT_EQ(session.data.EmployeeCount(), 1);
}

TEST_F(EmployeesTest, FindAfterASaveMovedTheShownEmployee) {
  WriteEmployees({Person("Al Adams", "ADAMS", 111111111), Person("Bo Baker", "BAKER", 222222222),
                  Person("Cy Carter", "CARTER", 333333333)});
  Open();
  // Cy moves to the top by his new code, the bar with him; Bo now stands
  // at 3: AARON (Cy), ADAMS, BAKER.
  Fill(4, "AARON");
  Key(Qt::Key_Return);
  ASSERT_EQ(Row(3).Name.Str(), "Bo Baker");
  ASSERT_EQ(Bar(emp)->value(), 1);
  ASSERT_EQ(Text(1)->text(), "Cy Carter");

  dialogs.QueueText("baker");
  dialogs.QueueNo();
  Click("CmdFind");
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].text, "Continue searching?");
  EXPECT_EQ(Text(1)->text(), "Bo Baker");
  EXPECT_EQ(Text(5)->text(), "222-22-2222");
  EXPECT_EQ(session.data.CurrentEmployee, 3);
  EXPECT_EQ(StatusLine(), "Employee 3 of 3");
}

TEST_F(EmployeesTest, OnlyTheShortFieldsSelectTheirTextWhenTabbedInto) {
  WriteEmployees({Person("Al Adams", "ADAMS", 111111111)});
  Open();
  ASSERT_EQ(FocusName(), "VScroll1");
  // Status, Dependents, Department and the two extra amounts are typed
  // over; in the others the next key adds to what is there.
  struct Entry {
    const char* box;
    const char* selected;
  } walk[] = {{"Text1", ""},    {"Text2", ""},     {"Text3", ""},  {"Text5", ""},     {"Text14", ""},
              {"Text6", "S"},   {"Text7", "0"},    {"Text8", ""},  {"Text9", "0"},    {"Text12", ""},
              {"Text10", "0"},  {"Text11", "0"}};
  for (const Entry& e : walk) {
    Key(Qt::Key_Tab);
    ASSERT_EQ(FocusName(), e.box);
    EXPECT_EQ(Ctl<QLineEdit>(e.box)->selectedText(), e.selected) << e.box;
  }
  // Back to the name with Shift+Tab, and typing there keeps the name.
  Text(2)->setFocus();
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(FocusName(), "Text1");
  EXPECT_EQ(Text(1)->selectedText(), "");
  Type("s");
  EXPECT_TRUE(Text(1)->text().contains("Al Adams")) << Text(1)->text().toStdString();
  // The sorting code, reached backwards from the scroll bar.
  Bar(emp)->setFocus();
  Key(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(FocusName(), "Text4");
  EXPECT_EQ(Text(4)->selectedText(), "");
}

TEST_F(EmployeesTest, StatusAndDepartmentShowNoSelectionUntilEntered) {
  EmployeeRecord bo = Person("Bo Baker", "BAKER", 222222222);
  bo.Status.Set("M");
  bo.Department = 2;
  WriteEmployees({Person("Al Adams", "ADAMS", 111111111), bo});
  Open();
  ASSERT_EQ(FocusName(), "VScroll1");
  Key(Qt::Key_Up);  // shows Al: both boxes change
  ASSERT_EQ(Text(1)->text(), "Al Adams");
  // Highlighted text would look like the focus; the bar has it.
  EXPECT_FALSE(Text(6)->hasSelectedText());
  EXPECT_FALSE(Text(9)->hasSelectedText());
  // Entered, the letter is selected and a key replaces it, again and again.
  Text(6)->setFocus();
  EXPECT_EQ(Text(6)->selectedText(), "S");
  Type("m");
  EXPECT_EQ(Text(6)->text(), "M");
  EXPECT_EQ(Text(6)->selectedText(), "M");
  Text(9)->setFocus();
  Type("3");
  Type("4");
  EXPECT_EQ(Text(9)->text(), "4");
}

// Pay&checks, &Employees and &Help on the menu bar share their letters with
// &Cancel, &Exit and &Help of the window.
TEST_F(EmployeesTest, AccessKeysOfTheWindowComeBeforeTheMenuBars) {
  WriteEmployees({Person("Al Adams", "ADAMS", 111111111)});
  Open();
  Text(12)->setFocus();
  Key(Qt::Key_H, Qt::AltModifier);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  ASSERT_EQ(help.requests.size(), 1u);
  EXPECT_EQ(help.requests[0].context, 1021);

  Key(Qt::Key_A, Qt::AltModifier);
  ASSERT_TRUE(emp->Adding());
  Type("Bo Baker");
  Key(Qt::Key_C, Qt::AltModifier);  // Cancel: back to browsing
  EXPECT_FALSE(emp->Adding());
  EXPECT_EQ(Text(1)->text(), "Al Adams");

  // A letter the window has no button for still reaches the menu bar.
  Key(Qt::Key_F, Qt::AltModifier);
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup, main_->Menu("File"));
  popup->close();
  Text(12)->setFocus();

  Key(Qt::Key_E, Qt::AltModifier);  // Exit
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(main_->findChild<EmpFrm*>(), nullptr);
  EXPECT_TRUE(main_->MenuItem("Employees")->isEnabled());
}

}  // namespace
}  // namespace kevo::ui::testing
