#include <QCheckBox>
#include <QLabel>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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
  for (TextBox* box : text_)
    if (box != nullptr) box->clear();
  for (QCheckBox* box : {check1_, check2_, check3_, salariedCk_, eicCk_, spouseEicCk_}) box->setChecked(false);
  adding_ = true;
  label1_->setText(QStringLiteral("Adding New Employee"));
  text_[1]->setFocus();
}

void EmpFrm::ShowEmployee(int n) {
  const PayrollData& payroll = session_.data;
  if (n < 1 || n > payroll.EmployeeCount()) return;
  const EmployeeRecord& e = payroll.EmployeeTable(n);
  text_[1]->setText(Shown(e.Name));
  text_[2]->setText(Shown(e.Address));
  text_[3]->setText(Shown(e.CityStateZip));
  text_[4]->setText(Shown(e.SortCode));
  text_[5]->setText(QString::fromStdString(SsnText(e.SSN)));
  text_[6]->setText(Shown(e.Status));
  text_[7]->setText(QString::number(e.Dependents));
  text_[8]->setText(Fixed(e.PayRate));
  text_[9]->setText(QString::number(e.Department));
  text_[12]->setText(Shown(e.MemoLine));
  text_[10]->setText(General(e.ExtraFedWh));
  text_[11]->setText(General(e.ExtraStateWh));
  text_[14]->setText(Shown(e.StateTable));
  check1_->setChecked(e.FicaExempt == 1);
  check2_->setChecked(e.WhExempt == 1);
  check3_->setChecked(e.ExEmployee == 1);
  salariedCk_->setChecked(e.Salaried == 1);
  if (eicEnabled_) {
    eicCk_->setChecked(e.EicCode != 0);
    spouseEicCk_->setChecked(e.EicCode == 2);
  }
}

// Always a fresh record: its reserved fields are the zero bytes of a record
// never written.
EmployeeRecord EmpFrm::RecordFromControls() {
  text_[4]->setText(QString::fromStdString(Cp1252ToUtf8(UpperCp1252(Utf8ToCp1252(text_[4]->text().toStdString())))));
  if (text_[6]->text().trimmed().isEmpty()) text_[6]->setText(QStringLiteral("S"));

  auto cp = [](const QString& text) { return Utf8ToCp1252(text.toStdString()); };
  EmployeeRecord e = ZeroRecord<EmployeeRecord>();
  Store(e.Name, text_[1]->text());
  Store(e.Address, text_[2]->text());
  Store(e.CityStateZip, text_[3]->text());
  e.SortCode.Set(cp(text_[4]->text()));
  e.SSN = SsnFromText(cp(text_[5]->text())).value_or(0);
  e.PayRate = static_cast<float>(NumberValue(cp(text_[8]->text())));
  e.Status.Set(UpperCp1252(cp(text_[6]->text())));
  e.Dependents = IntegerValue(cp(text_[7]->text()));
  e.Department = IntegerValue(cp(text_[9]->text()));
  Store(e.MemoLine, text_[12]->text());
  e.FicaExempt = check1_->isChecked() ? 1 : 0;
  e.WhExempt = check2_->isChecked() ? 1 : 0;
  e.ExEmployee = check3_->isChecked() ? 1 : 0;
  e.ExtraFedWh = static_cast<float>(NumberValue(cp(text_[10]->text())));
  e.ExtraStateWh = static_cast<float>(NumberValue(cp(text_[11]->text())));
  e.StateTable.Set(UpperCp1252(cp(text_[14]->text()).substr(0, 2)));
  e.Salaried = salariedCk_->isChecked() ? 1 : 0;
  e.EicCode = !eicEnabled_ || !eicCk_->isChecked() ? 0 : spouseEicCk_->isChecked() ? 2 : 1;
  return e;
}

}  // namespace kevo::ui
