/*
 * Opens the report window on a small payroll client written to disk and gives tests short ways to
 * reach its controls. A test writes the records first and then calls Open, which loads them, shows
 * the main window and triggers its Reports command; frm is null until then. Printed texts are
 * recorded in stepped, which stands in as the session's printer, while StoredNumbers reads the
 * check file, so printing and storing can be tested apart.
 */
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "gui/app_fixture.h"
#include "gui/support/main_window.h"
#include "money/day_number.h"
#include "support/data_builders.h"
#include "ui/reports/report_frm.h"

namespace kevo::ui::testing {

// A recording printer that runs a step when a given number of texts has
// been printed: a click on Abort in the middle of a run.
class SteppedPrinter : public RecordingPrinter {
 public:
  bool Print(const std::string& utf8) override {
    const bool ok = RecordingPrinter::Print(utf8);
    // The text is recorded first, so the step already finds it in texts. With atText = 3 the step
    // runs inside the third Print and not again at the fourth; the default 0 runs nothing.
    if (atText > 0 && static_cast<int>(texts.size()) == atText && step) step();
    return ok;
  }
  int atText = 0;
  std::function<void()> step;
};

inline DayNumber Day(int month, int day) { return DayFromDate({1995, month, day}); }

inline EmployeeRecord Worker(const char* name, std::int32_t ssn, const char* state) {
  EmployeeRecord e = test::Employee(name, ssn);
  e.StateTable.Set(state);
  e.CityStateZip.Set("ANYTOWN");
  return e;
}

inline PaycheckRecord PayOf(std::int32_t ssn, DayNumber date, const char* no) {
  PaycheckRecord r = test::Check(ssn, date, no);
  r.Amount[0] = Currency::FromCents(100000);
  r.Amount[kNetColumn] = Currency::FromCents(80000);
  return r;
}

// The report window opened through the main window's Reports command, on a
// client directory the test fills first.
class ReportsTest : public AppTest {
 protected:
  ReportsTest() { session.printer = &stepped; }
  ~ReportsTest() override {
    // These viewers are top-level widgets, so they are looked up by name and deleted here. The
    // list is a copy, which lets the loop delete while it runs.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "ViewFrm") delete w;
    main_.reset();
    // No event loop runs after the test, so objects waiting in deleteLater are destroyed now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  std::string File(const char* name) const { return DataPath(name).toStdString(); }
  void Write(const std::vector<EmployeeRecord>& employees, const std::vector<PaycheckRecord>& checks) {
    test::WriteRecords(File("KEVO.EMP"), employees);
    test::WriteRecords(File("KEVO.PRC"), checks);
    ConfigRecord config;
    config.CheckType = 1;
    config.PrinterFont = 1;  // Courier New of the recording printer
    test::WriteRecords(File("KEVO.CFG"), std::vector{config});
  }
  // Two employees in Ohio, checks on three pay dates of two months.
  void WriteStandard() {
    // Checks 10 and 11 share the last pay date, with Bo's ahead of Al's in the file.
    Write({Worker("AL ADAMS", 111111111, "OH"), Worker("BO BAKER", 222222222, "OH")},
          {PayOf(111111111, Day(4, 14), "7"), PayOf(222222222, Day(4, 14), "8"), PayOf(111111111, Day(5, 12), "9"),
           PayOf(222222222, Day(5, 26), "10"), PayOf(111111111, Day(5, 26), "11")});
  }

  void Open() {
    ASSERT_TRUE(LoadData(session.data).ok());
    ShowMainWindow(session, main_);
    // A fatal failure in ShowMainWindow returns only from that function, so it must be tested
    // before main_ is used.
    if (::testing::Test::HasFatalFailure()) return;
    main_->MenuItem("Reports")->trigger();
    frm = main_->findChild<ReportFrm*>();
    ASSERT_NE(frm, nullptr);
  }

  template <class W = QWidget>
  W* Ctl(const QString& name) const {
    W* w = frm->findChild<W*>(name);
    // EXPECT, since ASSERT cannot be used in a function that returns a value; a wrong name is
    // reported and null returned.
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
  }
  QCheckBox* Box(int i) const { return Ctl<QCheckBox>(QStringLiteral("Check1_%1").arg(i)); }
  QLabel* Caption(int i) const { return Ctl<QLabel>(QStringLiteral("Label_%1").arg(i)); }
  QPushButton* Button(const char* name) const { return Ctl<QPushButton>(QLatin1String(name)); }
  QComboBox* Combo(const char* name) const { return Ctl<QComboBox>(QLatin1String(name)); }
  QStringList Items(const char* combo) const {
    QStringList out;
    QComboBox* c = Combo(combo);
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
  }
  // A click on a report's caption ticks or unticks its box.
  void ClickCaption(int i) { QTest::mouseClick(Caption(i), Qt::LeftButton, {}, QPoint(40, 5)); }
  void Click(const char* button) { QTest::mouseClick(Button(button), Qt::LeftButton); }
  std::vector<std::string> StoredNumbers() const {
    std::vector<std::string> out;
    for (const PaycheckRecord& r : test::ReadAllChecks(File("KEVO.PRC"))) out.push_back(r.CheckNo.Str());
    return out;
  }

  SteppedPrinter stepped;
  std::unique_ptr<OpenFrm> main_;
  // Found as a child of main_ and destroyed with it, so it is not to be deleted here.
  ReportFrm* frm = nullptr;
};

}  // namespace kevo::ui::testing
