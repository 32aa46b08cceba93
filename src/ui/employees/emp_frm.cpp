#include "ui/employees/emp_frm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <algorithm>
#include <cstring>

#include "data/cp1252.h"
#include "data/employee_table.h"
#include "platform/help.h"
#include "ui/common/help_context.h"
#include "ui/common/pointer.h"
#include "ui/common/save_data.h"
#include "ui/common/session.h"
#include "ui/common/twips.h"
#include "ui/dialogs/design_font.h"
#include "ui/common/dialog_service.h"
#include "ui/dialogs/show_calculator.h"
#include "ui/employees/emp_layout.h"
#include "ui/employees/emp_text_box.h"

namespace kevo::ui {

namespace {

QRect Rect(const emp::Place& p) { return PxRect(p.left, p.top, p.width, p.height); }

// "&&" in a designed caption shows one ampersand; a label has no access key.
QString LabelCaption(const char* caption) { return QString::fromLatin1(caption).replace("&&", "&"); }

// The characters each number box takes, besides Backspace.
struct KeySet {
  int number;
  const char* accepted;
};
constexpr KeySet kKeySets[] = {{5, "0123456789-"}, {6, "MmSsHh2"},       {7, "0123456789."},
                               {8, "0123456789."}, {9, "0123456789."},   {10, "0123456789.-"},
                               {11, "0123456789.-"}};

const char* AcceptedKeys(int number) {
  for (const KeySet& k : kKeySets)
    if (k.number == number) return k.accepted;
  return nullptr;
}

// Boxes that select their whole text on entry, so the next key replaces it.
constexpr int kSelectAll[] = {6, 7, 9, 10, 11};
constexpr int kSelectAllLength = 99;
constexpr int kStateSelectLength = 3;

constexpr int kInitialScrollMaximum = 32767;  // until activation sets the real one

}  // namespace

EmpFrm::EmpFrm(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
  setObjectName(QStringLiteral("EmpFrm"));
  // Named until a mode names it; with a caption it opens with a title bar.
  setWindowTitle(tr("Employees"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFont(DesignFont(QStringLiteral("MS Sans Serif"), 8.25, false));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(192, 192, 192));  // light gray
  setPalette(pal);
  setAutoFillBackground(true);
  SetHelpContext(this, emp::kHelpContext);
  SetChildGeometry(this, emp::kLeft, 0, emp::kWidth, emp::kHeight);
  Build();
  InstallCalculatorKey(session_, this);
}

void EmpFrm::Build() {
  label1_ = new QLabel(this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setGeometry(Rect(emp::kLabel1));

  auto* shape1 = new QFrame(this);
  shape1->setObjectName(QStringLiteral("Shape1"));
  shape1->setFrameShape(QFrame::Box);
  shape1->setGeometry(Rect(emp::kShape1));

  vScroll1_ = new QScrollBar(Qt::Vertical, this);
  vScroll1_->setObjectName(QStringLiteral("VScroll1"));
  vScroll1_->setGeometry(Rect(emp::kScrollBar));
  vScroll1_->setRange(1, kInitialScrollMaximum);
  vScroll1_->setValue(1);
  vScroll1_->setPageStep(10);
  vScroll1_->setFocusPolicy(Qt::StrongFocus);
  SetHelpContext(vScroll1_, emp::kScrollHelpContext);
  tabOrder_.push_back({emp::kScrollTabIndex, vScroll1_});
  connect(vScroll1_, &QScrollBar::valueChanged, this, &EmpFrm::ScrollChange);

  auto* frame1 = new QGroupBox(QString::fromLatin1(emp::kFrame1Caption), this);
  frame1->setObjectName(QStringLiteral("Frame1"));
  frame1->setGeometry(Rect(emp::kFrame1));

  for (const emp::TextBoxLayout& item : emp::kTextBoxes) {
    QWidget* owner = item.inFrame ? static_cast<QWidget*>(frame1) : this;
    auto* label = new QLabel(LabelCaption(item.caption), owner);
    label->setObjectName(QLatin1String(item.label));
    label->setGeometry(PxRect(item.labelLeft, item.place.top, item.place.left - item.labelLeft, emp::kLabelHeight));

    auto* box = new EmpTextBox(owner);
    box->setObjectName(QStringLiteral("Text%1").arg(item.number));
    box->setGeometry(Rect(item.place));
    box->setMaxLength(item.maxLength);
    SetHelpContext(box, item.helpContext);
    if (item.calculatorTarget) box->setProperty(kCalcTargetProperty, QStringLiteral(" "));
    if (const char* accepted = AcceptedKeys(item.number)) {
      // Pasted text keeps to the same characters as typed text.
      const QString pattern = QStringLiteral("[%1]*").arg(QRegularExpression::escape(QLatin1String(accepted)));
      box->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), box));
    }
    if (std::find(std::begin(kSelectAll), std::end(kSelectAll), item.number) != std::end(kSelectAll))
      box->SetSelectOnEntry(kSelectAllLength);
    if (item.number == 14) box->SetSelectOnEntry(kStateSelectLength);
    box->installEventFilter(this);
    text_[static_cast<std::size_t>(item.number)] = box;
    tabOrder_.push_back({item.tabIndex, box});
  }
  // Status and Department hold one character: after each change it is
  // selected again, so the next key replaces it. Without the focus they
  // select on entry anyway, and a highlight there would pass for the focus.
  for (int n : {6, 9}) {
    EmpTextBox* box = text_[static_cast<std::size_t>(n)];
    connect(box, &QLineEdit::textChanged, box, [box] {
      if (box->hasFocus()) box->SelectStart(kSelectAllLength);
    });
  }

  for (const emp::CheckBoxLayout& item : emp::kCheckBoxes) {
    auto* label = new QLabel(QLatin1String(item.caption), this);
    label->setObjectName(QLatin1String(item.label));
    label->setGeometry(PxRect(emp::kCheckLabelLeft, item.place.top, emp::kCheckLabelWidth, emp::kLabelHeight));
    label->installEventFilter(this);
    auto* box = new QCheckBox(this);
    box->setObjectName(QLatin1String(item.name));
    box->setGeometry(Rect(item.place));
    box->raise();  // over the blank start of its caption
    SetHelpContext(box, item.helpContext);
    box->installEventFilter(this);
    tabOrder_.push_back({item.tabIndex, box});
    if (item.eic) {
      label->hide();
      box->hide();
      eicShown_.push_back(label);
      eicShown_.push_back(box);
    }
  }
  check1_ = findChild<QCheckBox*>(QStringLiteral("Check1"));
  check2_ = findChild<QCheckBox*>(QStringLiteral("Check2"));
  check3_ = findChild<QCheckBox*>(QStringLiteral("Check3"));
  salariedCk_ = findChild<QCheckBox*>(QStringLiteral("SalariedCk"));
  eicCk_ = findChild<QCheckBox*>(QStringLiteral("EICCk"));
  spouseEicCk_ = findChild<QCheckBox*>(QStringLiteral("SpouseEICCk"));
  // The spouse can claim only with the employee.
  connect(eicCk_, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) spouseEicCk_->setChecked(false);
  });
  connect(spouseEicCk_, &QCheckBox::toggled, this, [this](bool on) {
    if (on && !eicCk_->isChecked()) eicCk_->setChecked(true);
  });

  for (const emp::ButtonLayout& item : emp::kButtons) {
    auto* button = new QPushButton(tr(item.caption), this);
    button->setObjectName(QLatin1String(item.name));
    button->setGeometry(Rect(item.place));
    if (item.helpContext != 0) SetHelpContext(button, item.helpContext);
    button->installEventFilter(this);
    tabOrder_.push_back({item.tabIndex, button});
  }
  cmdSave_ = findChild<QPushButton*>(QStringLiteral("CmdSave"));
  cmdAdd_ = findChild<QPushButton*>(QStringLiteral("CmdAdd"));
  cmdDelete_ = findChild<QPushButton*>(QStringLiteral("CmdDelete"));
  cmdFind_ = findChild<QPushButton*>(QStringLiteral("CmdFind"));
  cmdTotal_ = findChild<QPushButton*>(QStringLiteral("CmdTotal"));
  cmdHelp_ = findChild<QPushButton*>(QStringLiteral("CmdHelp"));
  cmdExit_ = findChild<QPushButton*>(QStringLiteral("CmdExit"));
  cmdSave_->setDefault(true);  // Enter, see FilterKey
  connect(cmdSave_, &QPushButton::clicked, this, &EmpFrm::CmdSaveClick);
  connect(cmdAdd_, &QPushButton::clicked, this, &EmpFrm::CmdAddClick);
  connect(cmdDelete_, &QPushButton::clicked, this, &EmpFrm::CmdDeleteClick);
  connect(cmdFind_, &QPushButton::clicked, this, &EmpFrm::CmdFindClick);
  connect(cmdTotal_, &QPushButton::clicked, this, &EmpFrm::CmdTotalClick);
  connect(cmdHelp_, &QPushButton::clicked, this, &EmpFrm::CmdHelpClick);
  connect(cmdExit_, &QPushButton::clicked, this, [this] {
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (sub != nullptr)
      sub->close();
    else
      close();
  });
  vScroll1_->installEventFilter(this);

  std::stable_sort(tabOrder_.begin(), tabOrder_.end(),
                   [](const TabStop& a, const TabStop& b) { return a.tabIndex < b.tabIndex; });
  for (std::size_t i = 1; i < tabOrder_.size(); ++i) setTabOrder(tabOrder_[i - 1].control, tabOrder_[i].control);
}

void EmpFrm::SetStateTabIndex(int tabIndex) {
  auto it = std::find_if(tabOrder_.begin(), tabOrder_.end(), [this](const TabStop& s) { return s.control == text_[14]; });
  it->tabIndex = tabIndex;
  std::stable_sort(tabOrder_.begin(), tabOrder_.end(),
                   [](const TabStop& a, const TabStop& b) { return a.tabIndex < b.tabIndex; });
  for (std::size_t i = 1; i < tabOrder_.size(); ++i) setTabOrder(tabOrder_[i - 1].control, tabOrder_[i].control);
}

// Tab, Shift+Tab, "+" and Escape walk the designed order, skipping what
// cannot take the focus now.
void EmpFrm::FocusNext(bool forward) {
  const int n = static_cast<int>(tabOrder_.size());
  QWidget* focus = focusWidget();
  int at = -1;
  for (int i = 0; i < n; ++i)
    if (tabOrder_[static_cast<std::size_t>(i)].control == focus) at = i;
  const int base = at >= 0 ? at : (forward ? -1 : n);
  for (int step = 1; step <= n; ++step) {
    const int i = ((base + (forward ? step : -step)) % n + n) % n;
    QWidget* w = tabOrder_[static_cast<std::size_t>(i)].control;
    if (w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
      w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return;
    }
  }
}

void EmpFrm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The main window keeps one working window at a time, so it becomes the
  // active child when it is shown.
  if (!activated_) {
    activated_ = true;
    Activate();
  }
}

void EmpFrm::Activate() {
  PayrollData& payroll = session_.data;
  eicEnabled_ = std::any_of(payroll.Config.DeductionType.begin(), payroll.Config.DeductionType.end(),
                            [](std::int16_t type) { return type == 10; });  // "Adv EIC"
  for (QWidget* w : eicShown_) w->setVisible(eicEnabled_);
  if (payroll.EmployeeCount() == 0) {
    cmdSave_->setEnabled(false);
    CmdAddClick();
  }
  if (payroll.CurrentEmployee > 1) {
    vScroll1_->setValue(payroll.CurrentEmployee);
  } else if (payroll.EmployeeCount() > 0) {
    if (vScroll1_->value() != payroll.EmployeeCount())
      vScroll1_->setValue(payroll.EmployeeCount());
    else
      ShowEmployee(payroll.EmployeeCount());
    setWindowTitle(QStringLiteral("[Browsing]"));
  }
  vScroll1_->setPageStep((payroll.EmployeeCount() + 10) / 10);
  vScroll1_->setMaximum(payroll.EmployeeCount() + 1);
}

void EmpFrm::closeEvent(QCloseEvent* event) {
  if (!closed_) {
    closed_ = true;
    SaveAndReopen(session_);
  }
  event->accept();
}

void EmpFrm::ReportFailure(const QString& what, const QString& message) {
  session_.dialogs->ShowMessage(message.isEmpty() ? what : what + "\n" + message, false, true);
}

void EmpFrm::CmdHelpClick() {
  if (session_.help != nullptr) session_.help->ShowTopic(session_.helpFile.toStdString(), emp::kHelpContext);
}

bool EmpFrm::eventFilter(QObject* watched, QEvent* event) {
  auto* control = qobject_cast<QWidget*>(watched);
  if (control == nullptr) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress:
      return FilterKey(control, static_cast<QKeyEvent*>(event));
    case QEvent::FocusOut: {
      // Leaving a control for another one of the window; a message box or
      // the calculator coming up is not leaving it.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) break;
      if (control == text_[1]) Text1LostFocus();
      if (control == text_[3]) Text3LostFocus();
      if (control == cmdTotal_) HideTotals();
      break;
    }
    case QEvent::MouseButtonRelease:
      if (qobject_cast<QLabel*>(control) != nullptr) CaptionReleased(control->objectName());
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

// The window sees every key before the focused control.
bool EmpFrm::FilterKey(QWidget* control, QKeyEvent* key) {
  const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
  switch (key->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Backtab:
      FocusNext(false);
      return true;
    case Qt::Key_Tab:
      FocusNext(mods & Qt::ShiftModifier ? false : true);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A focused button takes Enter itself; elsewhere it is Save's.
      if (auto* button = qobject_cast<QPushButton*>(control)) {
        if (button->isEnabled()) button->click();
      } else if (cmdSave_->isEnabled()) {
        cmdSave_->click();
      }
      return true;
    default:
      break;
  }
  if (key->text() == QLatin1String("+")) {
    FocusNext(true);
    return true;
  }

  if (control == text_[1]) cmdSave_->setEnabled(true);  // any keystroke in the name
  auto* box = qobject_cast<EmpTextBox*>(control);
  if (box == nullptr) return false;
  const int number = static_cast<int>(std::find(text_.begin(), text_.end(), box) - text_.begin());
  const QString typed = key->text();
  // Only characters count; arrows, Delete and the like have no text.
  const bool character = !typed.isEmpty() && key->key() != Qt::Key_Delete;
  if (!character) return false;
  const QChar c = typed.at(0);
  const bool backspace = c == QLatin1Char('\b');

  if (number == 4 && c.unicode() > 96 && !backspace) {
    // Lower-case letters become capitals as they are typed.
    const auto shifted = static_cast<char16_t>(c.unicode() - 32);
    if (c.unicode() <= 0xFF) {
      box->insert(QString(QChar(shifted)));
      return true;
    }
    return false;
  }
  const char* accepted = AcceptedKeys(number);
  if (accepted == nullptr || backspace) return false;
  const bool allowed = c.unicode() < 128 && std::strchr(accepted, c.toLatin1()) != nullptr;
  if (number == 6) {
    if (!allowed) {
      session_.dialogs->ShowMessage(
          QStringLiteral("Valid entries are: S for Single, M for Married, H for Head of Household or 2 "
                         "for Double Earner Family"),
          false, true);
      return true;
    }
    if (c.unicode() > 93) {
      box->insert(QString(QChar(static_cast<char16_t>(c.unicode() - 32))));
      return true;
    }
    return false;
  }
  return !allowed;  // other keys are dropped silently
}

void EmpFrm::CaptionReleased(const QString& label) {
  struct Toggle {
    const char* label;
    QCheckBox* box;
  };
  const Toggle toggles[] = {{"Label11", check1_}, {"Label15", check2_}, {"Label17", check3_}, {"Label18", salariedCk_}};
  for (const Toggle& t : toggles)
    if (label == QLatin1String(t.label)) t.box->setChecked(!t.box->isChecked());
  if (label == QLatin1String("Label19")) {
    if (eicCk_->isChecked()) {
      eicCk_->setChecked(false);
      spouseEicCk_->setChecked(false);
    } else {
      eicCk_->setChecked(true);
    }
  } else if (label == QLatin1String("Label20")) {
    if (spouseEicCk_->isChecked()) {
      spouseEicCk_->setChecked(false);
    } else {
      eicCk_->setChecked(true);
      spouseEicCk_->setChecked(true);
    }
  }
}

void EmpFrm::Text1LostFocus() {
  if (text_[4]->text() > QStringLiteral(" ")) return;  // a code of its own is kept
  const std::string name = Utf8ToCp1252(text_[1]->text().toStdString());
  text_[4]->setText(QString::fromStdString(Cp1252ToUtf8(DefaultSortCode(name))));
}

void EmpFrm::Text3LostFocus() {
  if (text_[3]->text().isEmpty()) return;
  QString state = text_[14]->text();
  while (state.endsWith(QLatin1Char(' '))) state.chop(1);
  if (!state.isEmpty()) return;
  const auto code = StateCodeFromLine(Utf8ToCp1252(text_[3]->text().toStdString()));
  if (code) {
    text_[14]->setText(QString::fromStdString(Cp1252ToUtf8(*code)));
    SetStateTabIndex(emp::kStateTabDerived);
  } else {
    text_[14]->clear();
    SetStateTabIndex(5);
  }
}

QWidget* MakeEmployeeWindow(Session& session) { return new EmpFrm(session); }

}  // namespace kevo::ui
