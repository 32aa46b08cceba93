/*
 * Drives the paycheck window with real key events and clicks through three edge cases: a
 * calculator opened over a field, a check file that is already full and a client with no
 * employees. Each answer to a message is queued before the step that raises it, and the recorded
 * messages are examined afterwards.
 */
#include "gui/paychecks_fixture.h"
#include "gui/support/modal.h"
#include "ui/employees/emp_frm.h"

namespace kevo::ui::testing {
namespace {

TEST_F(PaychecksTest, TheCalculatorsResultIsComputedWhenTheFieldIsLeft) {
  Open();
  Fill("TotHrsTxt", "8");
  bool reached = false;
  // Set up before F10 is pressed, because the calculator is worked while that key event is still
  // being handled; reached then proves that it opened.
  WhenModal([&](QWidget* calc) {
    reached = true;
    // The field lost the focus to the calculator: that computes nothing.
    EXPECT_EQ(Column(0), "0.00");
    for (char k : std::string("10*3=")) QTest::keyClick(calc, k);
    QTest::keyClick(calc, Qt::Key_Escape);
  });
  Key(Qt::Key_F10);
  ASSERT_TRUE(reached);
  // The window manager gives the main window back its activation.
  main_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main_.get()));
  EXPECT_EQ(Shown("TotHrsTxt"), "30.00");
  EXPECT_EQ(Column(0), "0.00");
  EXPECT_EQ(prc->Entry().Paycheck().TotalHours, 0.0f);
  EXPECT_EQ(FocusName(), "TotHrsTxt");
  // "+" leaves it like Tab: 30 x 12.50.
  Type("+");
  EXPECT_EQ(FocusName(), "OtHrsTxt");
  EXPECT_EQ(Column(0), "375.00");
  Key(Qt::Key_Escape);
  EXPECT_EQ(FocusName(), "TotHrsTxt");
}

TEST_F(PaychecksTest, NoNewPaycheckPast32760) {
  dialogs.QueueContinue();
  // The window meets the limit while it opens, so the answer to its message is already queued
  // above.
  Open(std::vector<PaycheckRecord>(kMaxPaychecks, StoredCheck(kAnn, Day(1997, 2, 28), "1")));
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].text, "Maximum capacity reached.");
  EXPECT_FALSE(dialogs.messages()[0].tall);
  // The last paycheck instead, browsing.
  EXPECT_FALSE(prc->Entry().Adding());
  EXPECT_EQ(Shown("CountLbl"), "Paycheck 32760 of 32760");
  EXPECT_EQ(Bar()->value(), kMaxPaychecks);
  dialogs.QueueContinue();
  Click("CmdAdd");
  EXPECT_EQ(dialogs.messages().size(), 2u);
  EXPECT_FALSE(prc->Entry().Adding());
}

TEST_F(PaychecksTest, WithoutEmployeesTheEmployeeWindowOpensInstead) {
  // Open() would write the four employees back and insist on a PRC, so its steps are repeated here
  // by hand.
  test::WriteRecords(File("KEVO.EMP"), std::vector<EmployeeRecord>{});
  ASSERT_TRUE(LoadData(session.data).ok());
  ShowMainWindow(session, main_);
  dialogs.QueueContinue();
  main_->MenuItem("Paychecks")->trigger();
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].text, "Enter employees first.");
  EXPECT_EQ(main_->findChild<PRC*>(), nullptr);
  EXPECT_NE(main_->findChild<EmpFrm*>(), nullptr);
}

}  // namespace
}  // namespace kevo::ui::testing
