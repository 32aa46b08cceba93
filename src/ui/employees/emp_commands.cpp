#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "data/cp1252.h"
#include "data/employee_table.h"
#include "ui/common/pointer.h"
#include "ui/common/save_data.h"
#include "ui/common/session.h"
#include "ui/common/dialog_service.h"
#include "ui/employees/emp_frm.h"
#include "ui/common/text_box.h"

// The commands of the employee window: modes, browsing, Save, Delete, Find.

namespace kevo::ui {

namespace {
constexpr int kCapacityWarning = kMaxEmployees - 1;  // more than this: no further employee
const Currency kYtdTolerance = Currency::FromRaw(10);  // 0.001

QString PositionText(int value, int count) { return QStringLiteral("Employee %1 of %2").arg(value).arg(count); }
}  // namespace

void EmpFrm::CmdAddClick() {
  PayrollData& payroll = session_.data;
  if (payroll.EmployeeCount() > kCapacityWarning) {
    // Full: the switch below then goes to browsing.
    adding_ = true;
    Beep(session_);
    session_.dialogs->ShowMessage(QStringLiteral("Maximum employee capacity reached."), false, true);
  }
  if (adding_ && payroll.EmployeeCount() > 0) {
    adding_ = false;
    for (QPushButton* b : {cmdAdd_, cmdFind_, cmdTotal_, cmdSave_}) b->setEnabled(true);
    cmdDelete_->setText(tr("&Delete"));
    cmdAdd_->setText(tr("&Add"));
    setWindowTitle(QStringLiteral("[Browsing]"));
    vScroll1_->setFocus();
    if (vScroll1_->value() != payroll.EmployeeCount())
      vScroll1_->setValue(payroll.EmployeeCount());
    else
      ScrollChange();
  } else {
    adding_ = true;
    for (QPushButton* b : {cmdSave_, cmdFind_, cmdTotal_}) b->setEnabled(false);
    cmdDelete_->setText(tr("&Cancel"));
    cmdAdd_->setText(tr("&Browse"));
    setWindowTitle(QStringLiteral("[Adding]"));
    ClearForNewEmployee();
  }
}

void EmpFrm::ScrollChange() {
  if (suppressScroll_) return;
  PayrollData& payroll = session_.data;
  const int value = vScroll1_->value();
  if (value < vScroll1_->maximum()) {
    label1_->setText(PositionText(value, payroll.EmployeeCount()));
    label1_->repaint();
    if (adding_) CmdAddClick();
    // Leaving adding mode may have moved the bar; it shows where it stands.
    payroll.CurrentEmployee = vScroll1_->value();
    ShowEmployee(payroll.CurrentEmployee);
    // The mouse wheel moves the bar without taking the focus from Total.
    if (totalsShown_) ShowTotals();
  } else {
    label1_->setText(QStringLiteral("New Employee"));
    CmdAddClick();
  }
}

void EmpFrm::CmdSaveClick() {
  PayrollData& payroll = session_.data;
  payroll.EmployeesChanged = true;

  const QString typedSsn = ssn_->text();
  const std::optional<std::int32_t> ssn = SsnFromText(Utf8ToCp1252(typedSsn.toStdString()));
  if (!ssn) {
    session_.dialogs->ShowMessage(
        QStringLiteral("Invalid Social Security Number.\nA Social Security Number must have 9 digits."), false, true);
    ssn_->setFocus();
    return;
  }
  if (!SsnAvailable(payroll, *ssn, adding_, payroll.CurrentEmployee)) {
    session_.dialogs->ShowMessage(QStringLiteral("Duplicate SS Number. ") + typedSsn +
                                      QStringLiteral(" has already been used."),
                                  false, true);
    ssn_->setFocus();
    return;
  }

  bool ssnChanged = false;
  if (!adding_) {
    // Paychecks know their employee only by number: they follow at once,
    // all of them or none.
    const std::int32_t oldSsn = payroll.EmployeeTable(payroll.CurrentEmployee).SSN;
    if (*ssn != oldSsn) {
      Status changed;
      {
        const Hourglass wait;
        changed = ChangePaycheckSsn(payroll, oldSsn, *ssn);
      }
      if (!changed.ok()) {
        ReportFailure(tr("The Social Security Number was not changed."), QString::fromStdString(changed.message()));
        ssn_->setFocus();
        return;
      }
      ssnChanged = true;
    }
  }

  const EmployeeRecord record = RecordFromControls();
  if (adding_) {
    vScroll1_->setMaximum(vScroll1_->maximum() + 1);
    suppressScroll_ = true;
    vScroll1_->setValue(vScroll1_->maximum());
    suppressScroll_ = false;
    payroll.CurrentEmployee = payroll.EmployeeTable.Insert(record);
  } else {
    payroll.CurrentEmployee = payroll.EmployeeTable.Replace(payroll.CurrentEmployee, record);
  }

  if (ssnChanged) {
    // The paychecks now carry the new number; the employee file follows
    // straight away, so a crash cannot leave checks that belong to nobody.
    SaveAndReopen(session_);
  }

  if (adding_ && payroll.EmployeeCount() > kCapacityWarning) {
    CmdAddClick();
    return;
  }
  ShowEmployee(payroll.CurrentEmployee);
  if (adding_) {
    ClearForNewEmployee();
  } else {
    ShowEmployee(payroll.CurrentEmployee);
    vScroll1_->setFocus();
  }
}

void EmpFrm::CmdDeleteClick() {
  PayrollData& payroll = session_.data;
  if (adding_) {
    CmdAddClick();  // Cancel: back to browsing
    return;
  }
  ShowEmployee(payroll.CurrentEmployee);
  const std::optional<EmployeeTotals> totals = ComputeEmployeeTotals();
  if (!totals) return;
  Currency gross = totals->year[0];
  if (gross < Currency()) gross = -gross;
  if (gross > kYtdTolerance) {
    session_.dialogs->ShowMessage(
        QStringLiteral("Employees with a YTD Balance cannot be deleted. Delete in January of the next year."), false,
        true);
    return;
  }
  if (!session_.dialogs->ShowMessage(QStringLiteral("Delete this employee?"), true, false)) return;

  const Hourglass wait;
  payroll.EmployeesChanged = true;
  RemoveEmployee(payroll, payroll.CurrentEmployee);
  // The bar follows the employee now shown. Shrinking it must not run the
  // change handling: from the end it would land on the new-employee place
  // and switch to adding with the fields still full.
  suppressScroll_ = true;
  vScroll1_->setMaximum(vScroll1_->maximum() - 1);
  if (payroll.EmployeeCount() > 0) vScroll1_->setValue(payroll.CurrentEmployee);
  suppressScroll_ = false;
  if (payroll.EmployeeCount() > 0) {
    label1_->setText(PositionText(payroll.CurrentEmployee, payroll.EmployeeCount()));
    ShowEmployee(payroll.CurrentEmployee);
  } else {
    CmdAddClick();
  }
}

void EmpFrm::CmdFindClick() {
  const QString answer = session_.dialogs->InputText(
      QStringLiteral("Enter all or part of the employee's name.\n\nFIND is not case-sensitive."), QString(), 30);
  if (answer.isEmpty()) return;
  const std::string fragment = UpperCp1252(Utf8ToCp1252(answer.toStdString()));
  for (int i = 0;;) {
    {
      const Hourglass wait;
      i = FindEmployeeByName(session_.data, fragment, i + 1);
      if (i == 0) break;
      // A bar already there shows nothing by itself; what the fields hold
      // may be another employee, moved away by a save.
      if (vScroll1_->value() == i)
        ScrollChange();
      else
        vScroll1_->setValue(i);
    }
    if (!session_.dialogs->ShowMessage(QStringLiteral("Continue searching?"), true, false)) return;
  }
  session_.dialogs->ShowMessage(QStringLiteral("End of list."), false, false);
}

}  // namespace kevo::ui
