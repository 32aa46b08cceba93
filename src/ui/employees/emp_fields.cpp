#include <QCheckBox>
#include <QLabel>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

// "Fixed": two decimals, no thousands separator.
QString Fixed(float value) { return QString::fromStdString(FixedRight(Currency::FromFloat(value), 0)); }

// The general number format: the shortest form of the Single, as 0 or 12.5.
QString General(float value) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
  if (std::strchr(buf, 'e') != nullptr) std::snprintf(buf, sizeof buf, "%.0f", std::strtod(buf, nullptr));
  return QString::fromLatin1(buf);
}

}  // namespace

void EmpFrm::ClearForNewEmployee() {
  for (TextBox* box : boxes_) box->clear();
  for (QCheckBox* box : {check1_, check2_, check3_, salariedCk_, eicCk_, spouseEicCk_}) box->setChecked(false);
  adding_ = true;
  label1_->setText(QStringLiteral("Adding New Employee"));
  name_->setFocus();
}

void EmpFrm::ShowEmployee(int n) {
  const PayrollData& payroll = session_.data;
  if (n < 1 || n > payroll.EmployeeCount()) return;
  const EmployeeRecord& e = payroll.EmployeeTable(n);
  name_->setText(Shown(e.Name));
  address_->setText(Shown(e.Address));
  cityStateZip_->setText(Shown(e.CityStateZip));
  sortCode_->setText(Shown(e.SortCode));
  ssn_->setText(QString::fromStdString(SsnText(e.SSN)));
  status_->setText(Shown(e.Status));
  dependents_->setText(QString::number(e.Dependents));
  payRate_->setText(Fixed(e.PayRate));
  department_->setText(QString::number(e.Department));
  memoLine_->setText(Shown(e.MemoLine));
  extraFedWh_->setText(General(e.ExtraFedWh));
  extraStateWh_->setText(General(e.ExtraStateWh));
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
  sortCode_->setText(QString::fromStdString(Cp1252ToUtf8(UpperCp1252(Utf8ToCp1252(sortCode_->text().toStdString())))));
  if (status_->text().trimmed().isEmpty()) status_->setText(QStringLiteral("S"));

  auto cp = [](const QString& text) { return Utf8ToCp1252(text.toStdString()); };
  EmployeeRecord e = ZeroRecord<EmployeeRecord>();
  Store(e.Name, name_->text());
  Store(e.Address, address_->text());
  Store(e.CityStateZip, cityStateZip_->text());
  e.SortCode.Set(cp(sortCode_->text()));
  e.SSN = SsnFromText(cp(ssn_->text())).value_or(0);
  e.PayRate = static_cast<float>(NumberValue(cp(payRate_->text())));
  e.Status.Set(UpperCp1252(cp(status_->text())));
  e.Dependents = IntegerValue(cp(dependents_->text()));
  e.Department = IntegerValue(cp(department_->text()));
  Store(e.MemoLine, memoLine_->text());
  e.FicaExempt = check1_->isChecked() ? 1 : 0;
  e.WhExempt = check2_->isChecked() ? 1 : 0;
  e.ExEmployee = check3_->isChecked() ? 1 : 0;
  e.ExtraFedWh = static_cast<float>(NumberValue(cp(extraFedWh_->text())));
  e.ExtraStateWh = static_cast<float>(NumberValue(cp(extraStateWh_->text())));
  e.StateTable.Set(UpperCp1252(cp(stateTable_->text()).substr(0, 2)));
  e.Salaried = salariedCk_->isChecked() ? 1 : 0;
  e.EicCode = !eicEnabled_ || !eicCk_->isChecked() ? kEicNotClaimed
               : spouseEicCk_->isChecked()         ? kEicSpouseAlsoClaims
                                                   : kEicClaimed;
  return e;
}

}  // namespace kevo::ui
