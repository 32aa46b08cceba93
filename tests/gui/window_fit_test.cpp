#include <QFontMetrics>
#include <QGroupBox>
#include <QMdiSubWindow>

#include "gui/reports_fixture.h"
#include "gui/support/screenshot.h"

// The windows under this system's fonts, which run wider than the design's:
// no control stands cut off at a window's edge, no caption is cut short or
// covered.

namespace kevo::ui::testing {
namespace {

class WindowFitTest : public ReportsTest {
 protected:
  // Employees in two states: the report window shows its stars.
  void WriteTwoStates() {
    Write({Worker("AL ADAMS", 111111111, "OH"), Worker("BO BAKER", 222222222, "NY")},
          {PayOf(111111111, Day(4, 14), "7"), PayOf(222222222, Day(4, 14), "8")});
  }
  // Every control the window shows lies wholly inside it.
  static void ExpectHeld(QWidget* window) {
    const QRect inside(QPoint(0, 0), window->size());
    for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (control->isWindow() || !control->isVisibleTo(window)) continue;
      EXPECT_TRUE(inside.contains(control->geometry()))
          << window->objectName().toStdString() << ": " << control->objectName().toStdString() << " at "
          << control->geometry().bottom() << " of " << window->height();
    }
  }
};

TEST_F(WindowFitTest, EveryWorkingWindowHoldsItsControls) {
  WriteTwoStates();
  Open();
  ExpectHeld(frm);  // the button row under the title bar
  dialogs.QueueContinue();  // the paycheck window: start a new year for 1997
  for (const char* item : {"Employees", "Paychecks", "Configure", "ChangePath"}) {
    main_->MenuItem(item)->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(session.OpenChild, nullptr) << item;
    ExpectHeld(session.OpenChild);
  }
  EXPECT_EQ(dialogs.pending(), 0u);
}

TEST_F(WindowFitTest, TheReportWindowsCaptionsStarsAndStateListReadWhole) {
  WriteTwoStates();
  Open();
  Box(1)->setChecked(true);  // the state choice comes up
  SaveScreenshot(main_.get(), "reports_window_states");
  const auto* frame1 = Ctl<QGroupBox>("Frame1");
  const int starRows[] = {1, 2, 4};
  for (int i = 1; i <= 3; ++i) {
    const QLabel* star = Ctl<QLabel>(QStringLiteral("StarLbl_%1").arg(i));
    const QLabel* caption = Caption(starRows[i - 1]);
    ASSERT_TRUE(star->isVisible());
    const QFontMetrics metrics(caption->font());
    // After the caption's last letter, and inside the frame.
    EXPECT_GT(star->x(), caption->x() + metrics.horizontalAdvance(caption->text())) << caption->text().toStdString();
    EXPECT_LE(star->x() + QFontMetrics(star->font()).horizontalAdvance(QStringLiteral("*")), frame1->width());
  }
  const QLabel* stateLbl = Ctl<QLabel>("Statelbl");
  const QComboBox* stateCbo = Combo("StateCbo");
  ASSERT_TRUE(stateLbl->isVisible() && stateCbo->isVisible());
  EXPECT_LE(stateLbl->sizeHint().width(), stateLbl->width()) << "For State of: loses its end";
  EXPECT_LE(stateLbl->geometry().right(), stateCbo->x());
  EXPECT_EQ(stateCbo->itemText(0), "* ALL");
  EXPECT_LE(stateCbo->sizeHint().width(), stateCbo->width()) << "* ALL is cut off";
}

}  // namespace
}  // namespace kevo::ui::testing
