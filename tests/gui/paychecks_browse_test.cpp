#include "gui/paychecks_fixture.h"
#include "gui/support/screenshot.h"

namespace kevo::ui::testing {
namespace {

TEST_F(PaychecksTest, ACheckDatedBeforeTheStoredOnesLandsInDateOrder) {
  Open({StoredCheck(kAnn, Day(1997, 2, 14), "101"), StoredCheck(kBob, Day(1997, 2, 21), "102")});
  // 02/07/97 with the date keys: the day, then the month.
  Key(Qt::Key_Escape);
  ASSERT_EQ(FocusName(), "DateTxt");
  Type("07");
  Key(Qt::Key_Left);
  EXPECT_EQ(Ctl("DateTxt")->selectedText(), "03");
  Key(Qt::Key_Up);
  EXPECT_EQ(Shown("DateTxt"), "02/07/97");
  Tab();
  QTest::keyClick(Names(), Qt::Key_2, Qt::KeypadModifier);
  ASSERT_EQ(Names()->currentText(), "Bob Baker");
  Tab();
  Type("100");
  Tab();
  Type("8");
  Tab();
  Key(Qt::Key_Return);
  ASSERT_EQ(session.data.PaycheckCount(), 3);

  Click("CmdAdd");  // Browse
  EXPECT_FALSE(prc->Entry().Adding());
  EXPECT_EQ(prc->windowTitle(), "Browse Paychecks     ");
  EXPECT_EQ(Ctl<QPushButton>("CmdAdd")->text(), "&Add");
  EXPECT_EQ(Ctl<QPushButton>("CmdDelete")->text(), "&Delete");
  EXPECT_FALSE(Names()->isEnabled());
  EXPECT_TRUE(Bar()->isVisible());
  EXPECT_EQ(FocusName(), "VScroll1");
  // At the last check, with the former employee listed too.
  EXPECT_EQ(Shown("CountLbl"), "Paycheck 3 of 3");
  EXPECT_EQ(Shown("CheckTxt"), "102");
  EXPECT_EQ(Names()->count(), 4);
  Key(Qt::Key_Home);
  EXPECT_EQ(Bar()->value(), 1);
  EXPECT_EQ(Shown("CountLbl"), "Paycheck 1 of 3");
  EXPECT_EQ(Shown("CheckTxt"), "100");
  EXPECT_EQ(Shown("DateTxt"), "02/07/97");
  EXPECT_EQ(Names()->currentText(), "Bob Baker");
  EXPECT_EQ(Shown("TotHrsTxt"), "8");
  EXPECT_EQ(Column(0), "80.00");
  SaveScreenshot(main_.get(), "paychecks_browsing");

  const auto checks = StoredChecks();
  ASSERT_EQ(checks.size(), 3u);
  EXPECT_EQ(checks[0].CheckNo.Str(), "100");
  EXPECT_EQ(checks[0].SSN, kBob);
  EXPECT_EQ(checks[0].CheckDate, Day(1997, 2, 7));
  EXPECT_EQ(checks[1].CheckNo.Str(), "101");
  EXPECT_EQ(checks[2].CheckNo.Str(), "102");
}

TEST_F(PaychecksTest, EditingAStoredCheckRecomputesWithTheYearToDateBeforeIt) {
  // Ann's first checks took no Social Security, so the year to date that
  // counts shows in the amount: (1000 + 500) x .062 = 93.00 on the third.
  PaycheckRecord later = StoredCheck(kAnn, Day(1997, 1, 17), "4", "300");
  Open({StoredCheck(kAnn, Day(1997, 1, 3), "1", "1000"), StoredCheck(kBob, Day(1997, 1, 3), "2", "400"),
        StoredCheck(kAnn, Day(1997, 1, 10), "3", "1000"), later});
  Click("CmdAdd");
  Key(Qt::Key_Up);
  ASSERT_EQ(Shown("CheckTxt"), "3");
  Fill("TotHrsTxt", "40");
  Tab();
  EXPECT_EQ(Column(0), "500.00");
  EXPECT_EQ(Column(2), "93.00");
  Fill("TotHrsTxt", "40");
  Tab();
  EXPECT_EQ(Column(2), "93.00");
  // Save keeps browsing, at the check's place.
  Click("CmdSave");
  EXPECT_FALSE(prc->Entry().Adding());
  EXPECT_EQ(Bar()->value(), 3);
  EXPECT_EQ(Shown("CountLbl"), "Paycheck 3 of 4");

  // A check dated on past others moves, and the bar with it.
  Fill("DateTxt", "01/24/97");
  Click("CmdSave");
  EXPECT_EQ(Bar()->value(), 4);
  EXPECT_EQ(Shown("CountLbl"), "Paycheck 4 of 4");
  EXPECT_EQ(Shown("CheckTxt"), "3");

  const auto checks = StoredChecks();
  ASSERT_EQ(checks.size(), 4u);
  EXPECT_EQ(checks[2].CheckNo.Str(), "4");
  EXPECT_EQ(checks[3].CheckNo.Str(), "3");
  EXPECT_EQ(checks[3].SSN, kAnn);
  EXPECT_EQ(checks[3].Amount[0], Money("500.00"));
  EXPECT_EQ(checks[3].Amount[2], Money("93.00"));
  EXPECT_EQ(checks[3].CheckDate, Day(1997, 1, 24));
}

TEST_F(PaychecksTest, BrowsingOneEmployeeSkipsTheOthers) {
  Open({StoredCheck(kAnn, Day(1997, 1, 3), "1"), StoredCheck(kBob, Day(1997, 1, 3), "2"),
        StoredCheck(kAnn, Day(1997, 1, 10), "3"), StoredCheck(kBob, Day(1997, 1, 10), "4"),
        StoredCheck(kDee, Day(1997, 1, 17), "5")});
  Click("CmdAdd");
  // The former employee's check shows her.
  EXPECT_EQ(Names()->currentText(), "Dee Dunn");
  Key(Qt::Key_Home);
  ASSERT_EQ(Shown("CheckTxt"), "1");
  Click("BrowseBox");
  ASSERT_TRUE(Ctl<QCheckBox>("BrowseBox")->isChecked());
  Bar()->setFocus();
  Key(Qt::Key_Down);
  EXPECT_EQ(Shown("CheckTxt"), "3");
  EXPECT_EQ(Bar()->value(), 3);
  // No further check of Ann's: the bar goes back.
  Key(Qt::Key_Down);
  EXPECT_EQ(Shown("CheckTxt"), "3");
  EXPECT_EQ(Bar()->value(), 3);
  Key(Qt::Key_PageDown);
  EXPECT_EQ(Bar()->value(), 3);
  Key(Qt::Key_Up);
  EXPECT_EQ(Shown("CheckTxt"), "1");
  // Cleared, every check again.
  Click("BrowseBox");
  Bar()->setFocus();
  Key(Qt::Key_Down);
  EXPECT_EQ(Shown("CheckTxt"), "2");
  EXPECT_EQ(Names()->currentText(), "Bob Baker");

  // Adding again: the former employee leaves the list, the box is cleared.
  Click("CmdAdd");
  EXPECT_TRUE(prc->Entry().Adding());
  EXPECT_EQ(Names()->count(), 3);
  EXPECT_FALSE(Ctl<QCheckBox>("BrowseBox")->isVisible());
  EXPECT_EQ(Shown("CheckTxt"), "6");
  EXPECT_EQ(Shown("DateTxt"), "01/03/97");  // the date of the check shown last
}

TEST_F(PaychecksTest, DeleteAsksAndShowsTheCheckThatTakesItsPlace) {
  Open({StoredCheck(kAnn, Day(1997, 1, 3), "1"), StoredCheck(kBob, Day(1997, 1, 3), "2"),
        StoredCheck(kAnn, Day(1997, 1, 10), "3")});
  // Cancel while adding only starts afresh.
  Fill("TotHrsTxt", "40");
  Tab();
  Click("CmdDelete");
  EXPECT_TRUE(prc->Entry().Adding());
  EXPECT_EQ(Shown("TotHrsTxt"), "0");
  EXPECT_TRUE(dialogs.messages().empty());

  Click("CmdAdd");
  Key(Qt::Key_Up);
  ASSERT_EQ(Shown("CheckTxt"), "2");
  dialogs.QueueNo();
  Click("CmdDelete");
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].text, "Delete this check?");
  EXPECT_TRUE(dialogs.messages()[0].yesNo);
  EXPECT_FALSE(dialogs.messages()[0].tall);
  EXPECT_EQ(session.data.PaycheckCount(), 3);

  dialogs.QueueYes();
  Click("CmdDelete");
  EXPECT_EQ(session.data.PaycheckCount(), 2);
  EXPECT_EQ(Shown("CheckTxt"), "3");
  EXPECT_EQ(Shown("CountLbl"), "Paycheck 2 of 2");
  EXPECT_EQ(Bar()->maximum(), 2);
  dialogs.QueueYes();
  Click("CmdDelete");  // the last: the one before it
  EXPECT_EQ(Shown("CheckTxt"), "1");
  EXPECT_EQ(Bar()->value(), 1);

  const auto checks = StoredChecks();
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(checks[0].CheckNo.Str(), "1");
  EXPECT_EQ(test::ReadAllChecks(File("KEVO.PRC")).size(), 3u);  // the file keeps its length
}

TEST_F(PaychecksTest, TheDateBoxWorksOnOnePartAtATime) {
  Open();
  Fill("DateTxt", "02/28/96");
  Tab();
  Key(Qt::Key_Escape);  // back in: the day is selected
  ASSERT_EQ(Ctl("DateTxt")->selectedText(), "28");
  Key(Qt::Key_Down);
  EXPECT_EQ(Shown("DateTxt"), "02/29/96");
  Key(Qt::Key_Down);
  EXPECT_EQ(Shown("DateTxt"), "02/01/96");
  EXPECT_EQ(Ctl("DateTxt")->selectedText(), "01");
  Key(Qt::Key_End);
  EXPECT_EQ(Shown("DateTxt"), "02/29/96");
  Key(Qt::Key_Right);
  EXPECT_EQ(Ctl("DateTxt")->selectedText(), "96");
  Key(Qt::Key_Home);
  EXPECT_EQ(Shown("DateTxt"), "02/29/00");
  Key(Qt::Key_Left);
  Key(Qt::Key_Left);
  Key(Qt::Key_Down);
  EXPECT_EQ(Shown("DateTxt"), "03/29/00");
  Tab();
  EXPECT_EQ(prc->Entry().Paycheck().CheckDate, Day(2000, 3, 29));

  // An unreadable date shows the stored one again.
  Fill("DateTxt", "13/45/97");
  Tab();
  EXPECT_EQ(Shown("DateTxt"), "03/29/00");

  // Two-digit years before 80 are this century's.
  Fill("DateTxt", "01/15/05");
  Fill("TotHrsTxt", "1");
  Tab();
  Key(Qt::Key_Return);
  const auto checks = StoredChecks();
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(checks[0].CheckDate, Day(2005, 1, 15));
}

}  // namespace
}  // namespace kevo::ui::testing
