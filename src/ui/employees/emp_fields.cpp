#include <QCheckBox>
#include <QLabel>

#include "data/employee_edit.h"
#include "ui/common/session.h"
#include "ui/common/text_box.h"
#include "ui/employees/emp_frm.h"
#include "ui/employees/emp_layout.h"

// Between the controls and the employee being edited: the boxes show what
// EmployeeEdit holds and report every change back to it.

namespace kevo::ui {

void EmpFrm::ClearForNewEmployee() {
  edit_.Clear();
  RenderFields();
  adding_ = true;
  label1_->setText(QStringLiteral("Adding New Employee"));
  name_->setFocus();
}

void EmpFrm::ShowEmployee(int n) {
  const PayrollData& payroll = session_.data;
  if (n < 1 || n > payroll.EmployeeCount()) return;
  edit_.Show(payroll.EmployeeTable(n));
  RenderFields();
}

void EmpFrm::RenderFields() {
  const EmployeeFields& fields = edit_.Fields();
  for (const emp::TextBoxLayout& item : emp::kTextBoxes) {
    auto* box = findChild<TextBox*>(QStringLiteral("Text%1").arg(item.number));
    box->setText(QString::fromStdString(fields.text[item.field]));
  }
  // The EIC boxes in order, so that their own rule (the spouse only with
  // the employee) leaves what they show.
  for (const emp::CheckBoxLayout& item : emp::kCheckBoxes)
    findChild<QCheckBox*>(QLatin1String(item.name))->setChecked(fields.tick[item.field]);
}

}  // namespace kevo::ui
