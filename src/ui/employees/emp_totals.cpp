#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>

#include "data/code_tables.h"
#include "data/employee_table.h"
#include "money/money_text.h"
#include "ui/common/pointer.h"
#include "ui/common/session.h"
#include "ui/common/twips.h"
#include "ui/employees/emp_frm.h"
#include "ui/employees/emp_layout.h"

// The quarter-to-date and year-to-date totals view below the buttons.

namespace kevo::ui {

namespace {

constexpr int kNameWidth = 32;  // the stored name, blank-padded

QString Amount(Currency amount) { return QString::fromStdString(FixedRight(amount, 0)); }

}  // namespace

std::optional<EmployeeTotals> EmpFrm::ComputeEmployeeTotals() {
  const PayrollData& payroll = session_.data;
  EmployeeTotals totals;
  if (payroll.CurrentEmployee < 1 || payroll.CurrentEmployee > payroll.EmployeeCount()) return totals;
  const Status s =
      kevo::ComputeEmployeeTotals(payroll, payroll.EmployeeTable(payroll.CurrentEmployee).SSN, totals);
  if (!s.ok()) {
    ReportFailure(tr("The paychecks could not be read."), QString::fromStdString(s.message()));
    return std::nullopt;
  }
  return totals;
}

// The size of the whole window, frame included, as the design gives it.
void EmpFrm::SetOuterHeight(int twips) {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    const int frame = sub->height() - height();
    sub->setFixedSize(sub->width(), Px(twips));
    setFixedHeight(Px(twips) - frame);
  } else {
    setFixedHeight(Px(twips));
  }
}

void EmpFrm::CmdTotalClick() {
  cmdTotal_->setFocus();  // the view lasts while the button keeps the focus
  ShowTotals();
}

void EmpFrm::ShowTotals() {
  const Hourglass wait;
  const BusyGuard busy(session_);
  SetOuterHeight(emp::kTotalsHeight);
  const PayrollData& payroll = session_.data;
  totalsName_.clear();
  if (payroll.CurrentEmployee >= 1 && payroll.CurrentEmployee <= payroll.EmployeeCount())
    totalsName_ = QString::fromStdString(payroll.EmployeeTable(payroll.CurrentEmployee).Name.Utf8());
  totalsName_ = totalsName_.leftJustified(kNameWidth, QLatin1Char(' '));
  const std::optional<EmployeeTotals> totals = ComputeEmployeeTotals();
  quarterTotals_ = totals ? totals->quarter : std::array<Currency, 9>{};
  yearTotals_ = totals ? totals->year : std::array<Currency, 9>{};
  totalsShown_ = totals.has_value();
  update();
}

void EmpFrm::HideTotals() {
  if (!totalsShown_) return;
  totalsShown_ = false;
  SetOuterHeight(emp::kHeight);
  update();
}

void EmpFrm::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (!totalsShown_) return;
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(Qt::black);
  const QFontMetrics metrics(font());
  // Text is placed by the top of its line.
  auto at = [&](int x, int y, const QString& text) {
    painter.drawText(QPoint(x, Px(y) + metrics.ascent()), text);
  };
  // Amounts stand with their decimal point at x.
  auto amountAt = [&](int xTwips, int y, Currency amount) {
    const QString s = Amount(amount);
    at(Px(xTwips) - metrics.horizontalAdvance(s.left(s.indexOf(QLatin1Char('.')))), y, s);
  };

  at(Px(emp::kTotalsTitleX), emp::kTotalsTitleY, totalsName_ + QStringLiteral(" Quarter to Date and Year to Date Totals"));
  for (int i = 0; i < static_cast<int>(TaxNames.size()); ++i)
    at(Px(emp::kColumnStep * i + emp::kTaxHeadX), emp::kTotalsHeadY,
       QString::fromLatin1(TaxNames[static_cast<std::size_t>(i)]));
  const auto& types = session_.data.Config.DeductionType;
  for (int i = 0; i < static_cast<int>(types.size()); ++i) {
    const int type = types[static_cast<std::size_t>(i)];
    if (type > kDeductionNotUsed && type < static_cast<int>(DeductionNames.size()))
      at(Px(emp::kColumnStep * i + emp::kDeductionHeadX), emp::kTotalsHeadY,
         QString::fromLatin1(DeductionNames[static_cast<std::size_t>(type)]));
  }
  at(Px(emp::kNetHeadX), emp::kTotalsHeadY, QStringLiteral("Net Pay"));
  for (int i = 0; i < static_cast<int>(quarterTotals_.size()); ++i) {
    amountAt(emp::kColumnStep * i + emp::kAmountPointX, emp::kTotalsQuarterY, quarterTotals_[static_cast<std::size_t>(i)]);
    amountAt(emp::kColumnStep * i + emp::kAmountPointX, emp::kTotalsYearY, yearTotals_[static_cast<std::size_t>(i)]);
  }
}

}  // namespace kevo::ui
