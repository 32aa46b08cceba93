#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>

#include "data/cp1252.h"
#include "data/employee_edit.h"
#include "data/employee_table.h"
#include "ui/common/dialog_service.h"
#include "ui/common/pointer.h"
#include "ui/common/save_data.h"
#include "ui/common/session.h"
#include "ui/common/text_box.h"
#include "ui/common/unsaved_changes.h"
#include "ui/employees/emp_frm.h"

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

void EmpFrm::SetBarQuietly(int value) {
  const QScopedValueRollback quiet(suppressScroll_, true);
  vScroll1_->setValue(value);
}

void EmpFrm::SetBarRange() {
  const int count = session_.data.EmployeeCount();
  // About a tenth of the list at a time.
  vScroll1_->setPageStep((count + 10) / 10);
  vScroll1_->setMaximum(count + 1);
}

bool EmpFrm::LeaveShownEmployee() {
  if (!Changed()) return true;
  const QScopedValueRollback waiting(asking_, true);
  QString name = QString::fromStdString(edit_.Stored()->Name.Utf8()).trimmed();
  if (name.isEmpty()) name = tr("this employee");
  if (!LeaveChangedRecord(session_, name, [this] { return CmdSaveClick(); })) return false;
  // Saved and shown again, or the changes let go.
  if (edit_.Changed()) ShowEmployee(session_.data.CurrentEmployee);
  return true;
}

bool EmpFrm::MoveOffChangedEmployee() {
  PayrollData& payroll = session_.data;
  const int from = payroll.CurrentEmployee;
  int target = vScroll1_->value();
  if (target == from) return false;  // back on him: nothing to show
  const bool newEmployee = target == vScroll1_->maximum();
  if (!LeaveShownEmployee()) {
    SetBarQuietly(payroll.CurrentEmployee);
    return false;
  }
  // A save may have moved him, and with him the ones he passed.
  if (!newEmployee) target = PositionAfterMove(target, from, payroll.CurrentEmployee);
  SetBarQuietly(target);
  return true;
}

void EmpFrm::ScrollChange() {
  if (suppressScroll_ || asking_) return;
  if (Changed()) {
    if (barHold_->Held()) return;  // asked when the mouse button is let go
    if (!MoveOffChangedEmployee()) return;
  }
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

bool EmpFrm::CmdSaveClick() {
  PayrollData& payroll = session_.data;
  payroll.EmployeesChanged = true;

  const QString typedSsn = ssn_->text();
  const std::optional<std::int32_t> ssn = SsnFromText(Utf8ToCp1252(typedSsn.toStdString()));
  if (!ssn) {
    session_.dialogs->ShowMessage(
        QStringLiteral("Invalid Social Security Number.\nA Social Security Number must have 9 digits."), false, true);
    ssn_->setFocus();
    return false;
  }
  if (!SsnAvailable(payroll, *ssn, adding_, payroll.CurrentEmployee)) {
    session_.dialogs->ShowMessage(QStringLiteral("Duplicate SS Number. ") + typedSsn +
                                      QStringLiteral(" has already been used."),
                                  false, true);
    ssn_->setFocus();
    return false;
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
        return false;
      }
      ssnChanged = true;
    }
  }

  const EmployeeRecord record = edit_.Record();
  if (adding_) {
    payroll.CurrentEmployee = payroll.EmployeeTable.Insert(record);
    SetBarRange();
    SetBarQuietly(vScroll1_->maximum());
  } else {
    // The bar and the status line follow him to his place in the order.
    payroll.CurrentEmployee = payroll.EmployeeTable.Replace(payroll.CurrentEmployee, record);
    SetBarQuietly(payroll.CurrentEmployee);
    label1_->setText(PositionText(payroll.CurrentEmployee, payroll.EmployeeCount()));
  }

  if (ssnChanged) {
    // The paychecks now carry the new number; the employee file follows
    // straight away, so a crash cannot leave checks that belong to nobody.
    SaveAndReopen(session_);
  }

  if (adding_ && payroll.EmployeeCount() > kCapacityWarning) {
    CmdAddClick();
    return true;
  }
  ShowEmployee(payroll.CurrentEmployee);
  if (adding_) {
    ClearForNewEmployee();
  } else {
    ShowEmployee(payroll.CurrentEmployee);
    vScroll1_->setFocus();
  }
  return true;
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
  {
    const QScopedValueRollback quiet(suppressScroll_, true);
    SetBarRange();
    if (payroll.EmployeeCount() > 0) vScroll1_->setValue(payroll.CurrentEmployee);
  }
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
  if (!LeaveShownEmployee()) return;
  const std::string fragment = UpperCp1252(Utf8ToCp1252(answer.toStdString()));
  for (int i = 0;;) {
    {
      const Hourglass wait;
      i = FindEmployeeByName(session_.data, fragment, i + 1);
      if (i == 0) break;
      // A bar already there shows nothing by itself.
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
