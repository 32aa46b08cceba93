#include <QCheckBox>
#include <QLabel>

#include "data/code_tables.h"
#include "data/cp1252.h"
#include "data/employee_table.h"
#include "money/money_text.h"
#include "money/number_input.h"
#include "ui/common/session.h"
#include "ui/employees/emp_frm.h"
#include "ui/common/text_box.h"

// Between the controls and an EmployeeRecord.

namespace kevo::ui {

namespace {

template <std::size_t N>
QString Shown(const FixedText<N>& field) {
  return QString::fromStdString(field.Utf8());
}

template <std::size_t N>
void Store(FixedText<N>& field, const QString& text) {
  field.SetUtf8(text.toStdString());
}

QString PayRateShown(float rate) { return QString::fromStdString(RateText(rate)); }
QString AmountShown(float amount) { return QString::fromStdString(GeneralText(amount)); }

// A number box's value. While the box still shows what was shown for the
// stored value, that value is kept exactly: a rate or amount the user did
// not touch is never written back in the rounded form it is shown in.
float NumberOf(const TextBox* box, const EmployeeRecord* stored, float EmployeeRecord::*field,
               QString (*shown)(float)) {
  if (stored != nullptr && box->text() == shown(stored->*field)) return stored->*field;
  return static_cast<float>(NumberValue(Utf8ToCp1252(box->text().toStdString())));
}

}  // namespace

void EmpFrm::ClearForNewEmployee() {
  for (TextBox* box : boxes_) box->clear();
  for (QCheckBox* box : {check1_, check2_, check3_, salariedCk_, eicCk_, spouseEicCk_}) box->setChecked(false);
  shown_.reset();
  adding_ = true;
  label1_->setText(QStringLiteral("Adding New Employee"));
  name_->setFocus();
}

void EmpFrm::ShowEmployee(int n) {
  const PayrollData& payroll = session_.data;
  if (n < 1 || n > payroll.EmployeeCount()) return;
  const EmployeeRecord& e = payroll.EmployeeTable(n);
  shown_ = e;
  name_->setText(Shown(e.Name));
  address_->setText(Shown(e.Address));
  cityStateZip_->setText(Shown(e.CityStateZip));
  sortCode_->setText(Shown(e.SortCode));
  ssn_->setText(QString::fromStdString(SsnText(e.SSN)));
  status_->setText(Shown(e.Status));
  dependents_->setText(QString::number(e.Dependents));
  payRate_->setText(PayRateShown(e.PayRate));
  department_->setText(QString::number(e.Department));
  memoLine_->setText(Shown(e.MemoLine));
  extraFedWh_->setText(AmountShown(e.ExtraFedWh));
  extraStateWh_->setText(AmountShown(e.ExtraStateWh));
  stateTable_->setText(Shown(e.StateTable));
  check1_->setChecked(e.FicaExempt == 1);
  check2_->setChecked(e.WhExempt == 1);
  check3_->setChecked(e.ExEmployee == 1);
  salariedCk_->setChecked(e.Salaried == 1);
  if (eicEnabled_) {
    eicCk_->setChecked(e.EicCode != kEicNotClaimed);
    spouseEicCk_->setChecked(e.EicCode == kEicSpouseAlsoClaims);
  }
}

// Always a fresh record: its reserved fields are the zero bytes of a record
// never written.
EmployeeRecord EmpFrm::RecordFromControls() {
  DeriveSortCode();  // whatever key saved, also Enter straight from the name
  sortCode_->setText(QString::fromStdString(Cp1252ToUtf8(UpperCp1252(Utf8ToCp1252(sortCode_->text().toStdString())))));
  if (status_->text().trimmed().isEmpty()) status_->setText(QStringLiteral("S"));

  auto cp = [](const QString& text) { return Utf8ToCp1252(text.toStdString()); };
  EmployeeRecord e = ZeroRecord<EmployeeRecord>();
  Store(e.Name, name_->text());
  Store(e.Address, address_->text());
  Store(e.CityStateZip, cityStateZip_->text());
  e.SortCode.Set(cp(sortCode_->text()));
  e.SSN = SsnFromText(cp(ssn_->text())).value_or(0);
  const EmployeeRecord* stored = shown_ ? &*shown_ : nullptr;
  e.PayRate = NumberOf(payRate_, stored, &EmployeeRecord::PayRate, PayRateShown);
  e.Status.Set(UpperCp1252(cp(status_->text())));
  e.Dependents = IntegerValue(cp(dependents_->text()));
  e.Department = IntegerValue(cp(department_->text()));
  Store(e.MemoLine, memoLine_->text());
  e.FicaExempt = check1_->isChecked() ? 1 : 0;
  e.WhExempt = check2_->isChecked() ? 1 : 0;
  e.ExEmployee = check3_->isChecked() ? 1 : 0;
  e.ExtraFedWh = NumberOf(extraFedWh_, stored, &EmployeeRecord::ExtraFedWh, AmountShown);
  e.ExtraStateWh = NumberOf(extraStateWh_, stored, &EmployeeRecord::ExtraStateWh, AmountShown);
  e.StateTable.Set(UpperCp1252(cp(stateTable_->text()).substr(0, 2)));
  e.Salaried = salariedCk_->isChecked() ? 1 : 0;
  e.EicCode = !eicEnabled_ || !eicCk_->isChecked() ? kEicNotClaimed
               : spouseEicCk_->isChecked()         ? kEicSpouseAlsoClaims
                                                   : kEicClaimed;
  return e;
}

}  // namespace kevo::ui
