#include "ui/config/cfg_frm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>

#include "data/code_tables.h"
#include "data/payroll_data.h"
#include "payroll/fica_rows.h"
#include "platform/help.h"
#include "platform/printer.h"
#include "ui/common/dialog_service.h"
#include "ui/common/help_context.h"
#include "ui/common/pointer.h"
#include "ui/common/session.h"
#include "ui/common/text_box.h"
#include "ui/common/twips.h"
#include "ui/common/working_window.h"
#include "ui/config/cfg_layout.h"
#include "ui/config/font_box.h"
#include "ui/dialogs/design_font.h"
#include "ui/dialogs/show_calculator.h"

namespace kevo::ui {

namespace {

QRect Rect(const cfg::Place& p) { return PxRect(p.left, p.top, p.width, p.height); }
// Row i of a control array whose row 0 stands at p.
QRect RowRect(const cfg::Place& p, int i, int step = cfg::kRowStep) {
  return PxRect(p.left, p.top + step * i, p.width, p.height);
}
QString Name(const char* array, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(i); }

template <std::size_t N>
void Fill(QComboBox* list, const std::array<std::string_view, N>& entries) {
  for (std::string_view entry : entries) list->addItem(QString::fromLatin1(entry.data(), static_cast<int>(entry.size())));
}

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

CfgFrm::CfgFrm(Session& session, MainTitle setMainTitle, QWidget* parent)
    : QWidget(parent), session_(session), setMainTitle_(std::move(setMainTitle)) {
  setObjectName(QStringLiteral("CfgFrm"));
  setWindowTitle(QLatin1String(cfg::kCaption));
  setAttribute(Qt::WA_DeleteOnClose);
  setFont(DesignFont(QStringLiteral("MS Sans Serif"), 8.25, false));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(192, 192, 192));  // light gray
  setPalette(pal);
  setAutoFillBackground(true);
  SetHelpContext(this, cfg::kHelpContext);
  SetChildGeometry(this, cfg::kLeft, 0, cfg::kWidth, cfg::kHeight);
  frame_ = new WorkingWindowFrame(session_, this, ShowCalculator);
  Build();
  Load();
  employer_[0]->setFocus();
}

TextBox* CfgFrm::AddTextBox(QWidget* owner, const QString& name, QRect place, int tabIndex, int maxLength, int help) {
  auto* box = new TextBox(owner);
  box->setObjectName(name);
  box->setGeometry(place);
  if (maxLength > 0) box->setMaxLength(maxLength);
  SetHelpContext(box, help);
  frame_->AddTabStop(tabIndex, box);
  return box;
}

QComboBox* CfgFrm::AddList(QComboBox* list, const QString& name, QRect place, int tabIndex, int help) {
  list->setObjectName(name);
  list->setGeometry(place);
  list->setFocusPolicy(Qt::StrongFocus);
  SetHelpContext(list, help);
  frame_->AddTabStop(tabIndex, list);
  return list;
}

void CfgFrm::Build() {
  for (std::size_t i = 0; i < employer_.size(); ++i) {
    const cfg::ControlLayout& c = cfg::kEmployerBoxes[i];
    employer_[i] = AddTextBox(this, QLatin1String(c.name), Rect(c.place), c.tabIndex, c.maxLength, c.helpContext);
  }
  // The main window's title follows the employer's name as it is typed.
  connect(employer_[0], &QLineEdit::textChanged, this,
          [this](const QString& name) { setMainTitle_(name.toStdString()); });

  period_ = AddList(new QComboBox(this), QLatin1String(cfg::kPeriodList.name), Rect(cfg::kPeriodList.place),
                    cfg::kPeriodList.tabIndex, cfg::kPeriodList.helpContext);

  auto makeFrame = [this](const cfg::FrameLayout& f) {
    auto* frame = new QGroupBox(QLatin1String(f.caption), this);
    frame->setObjectName(QLatin1String(f.name));
    frame->setGeometry(Rect(f.place));
    SetHelpContext(frame, f.helpContext);
    return frame;
  };
  QGroupBox* fr1 = makeFrame(cfg::kFr1);
  QGroupBox* fr2 = makeFrame(cfg::kFr2);

  for (int i = 0; i < 4; ++i) {
    const auto n = static_cast<std::size_t>(i);
    deductionType_[n] = AddList(new QComboBox(fr1), Name("Cbo1", i), RowRect(cfg::kDeductionTypePlace, i),
                                cfg::kDeductionTypeTab[n], cfg::kDeductionHelp);
    deductionLimit_[n] = AddTextBox(fr1, Name("Txt8", i), RowRect(cfg::kDeductionLimitPlace, i),
                                    cfg::kDeductionLimitTab[n], cfg::kDeductionMaxLength, cfg::kDeductionHelp);
    deductionPercent_[n] = AddTextBox(fr1, Name("Txt9", i), RowRect(cfg::kDeductionPercentPlace, i),
                                      cfg::kDeductionPercentTab[n], cfg::kDeductionMaxLength, cfg::kDeductionHelp);
    ledgerName_[n] = AddTextBox(fr2, Name("Txt10", i), RowRect(cfg::kLedgerNamePlace, i), cfg::kLedgerNameTab[n], 0,
                                cfg::kLedgerHelp);
    ledgerLimit_[n] = AddTextBox(fr2, Name("Txt11", i), RowRect(cfg::kLedgerLimitPlace, i), cfg::kLedgerLimitTab[n],
                                 0, cfg::kLedgerHelp);
    ledgerPercent_[n] = AddTextBox(fr2, Name("Txt12", i), RowRect(cfg::kLedgerPercentPlace, i),
                                   cfg::kLedgerPercentTab[n], 0, cfg::kLedgerHelp);
    // The number boxes and the tax names are typed over as a whole.
    for (TextBox* box : {deductionLimit_[n], deductionPercent_[n], ledgerName_[n], ledgerLimit_[n], ledgerPercent_[n]})
      box->SetSelectOnEntry(cfg::kSelectAllLength);
    for (TextBox* box : {deductionLimit_[n], ledgerLimit_[n]}) box->installEventFilter(this);
  }
  for (int i = 0; i < 3; ++i) {
    const auto n = static_cast<std::size_t>(i);
    otherIncome_[n] = AddList(new QComboBox(this), Name("LstOth", i), RowRect(cfg::kOtherIncomePlace, i),
                              cfg::kOtherIncomeTab[n], cfg::kOtherIncomeHelp);
  }
  checkType_ = AddList(new QComboBox(this), QLatin1String(cfg::kCheckTypeList.name), Rect(cfg::kCheckTypeList.place),
                       cfg::kCheckTypeList.tabIndex, cfg::kCheckTypeList.helpContext);
  font_ = new FontBox(this);
  AddList(font_, QLatin1String(cfg::kFontList.name), Rect(cfg::kFontList.place), cfg::kFontList.tabIndex,
          cfg::kFontList.helpContext);
  font_->SetBeforeDropDown(frame_->Guarded([this] { BuildFontList(); }));

  for (const cfg::LabelLayout& l : cfg::kLabels) {
    QWidget* owner = this;
    if (l.frame == cfg::Frame::kFr1) owner = fr1;
    if (l.frame == cfg::Frame::kFr2) owner = fr2;
    auto* label = new QLabel(QLatin1String(l.text), owner);
    label->setObjectName(QLatin1String(l.name));
    label->setGeometry(Rect(l.place));
  }
  lblOt_ = findChild<QLabel*>(QStringLiteral("LblOT"));
  lblOt_->installEventFilter(this);  // releasing the mouse on it ticks the box
  overtime_ = new QCheckBox(this);
  overtime_->setObjectName(QLatin1String(cfg::kOvertimeBox.name));
  overtime_->setGeometry(Rect(cfg::kOvertimeBox.place));
  overtime_->raise();  // over the end of its caption
  SetHelpContext(overtime_, cfg::kOvertimeBox.helpContext);
  frame_->AddTabStop(cfg::kOvertimeBox.tabIndex, overtime_);

  for (const cfg::ButtonLayout& b : cfg::kButtons) {
    auto* button = new QPushButton(tr(b.caption), this);
    button->setObjectName(QLatin1String(b.name));
    button->setGeometry(Rect(b.place));
    if (b.helpContext != 0) SetHelpContext(button, b.helpContext);
    frame_->AddTabStop(b.tabIndex, button);
  }
  frame_->OnClick(findChild<QPushButton*>(QStringLiteral("CmdSave")), [this] { CmdSaveClick(); });
  frame_->OnClick(findChild<QPushButton*>(QStringLiteral("CmdCancel")), [this] { CloseWindow(); });
  frame_->OnClick(findChild<QPushButton*>(QStringLiteral("CmdHelp")), [this] { CmdHelpClick(); });
}

void CfgFrm::Load() {
  findChild<QLabel*>(QStringLiteral("LblD"))->setText(Utf8(SocialSecurityRowText()));
  findChild<QLabel*>(QStringLiteral("LblE"))->setText(Utf8(MedicareRowText()));
  Fill(period_, PayPeriodNames);
  for (QComboBox* list : deductionType_) Fill(list, DeductionNames);
  for (QComboBox* list : otherIncome_) Fill(list, IncomeNames);
  Fill(checkType_, CheckTypeNames);
  // Until it is first dropped down, the font list holds the configured font.
  const ConfigFields shown = kevo::ShowConfig(session_.data.Config, PrinterFonts());
  if (!shown.printerFont.empty()) font_->addItem(Utf8(shown.printerFont));
  ShowConfig();
}

void CfgFrm::ShowConfig() {
  const ConfigFields f = kevo::ShowConfig(session_.data.Config, PrinterFonts());
  for (std::size_t i = 0; i < employer_.size(); ++i) employer_[i]->setText(Utf8(f.employer[i]));
  period_->setCurrentIndex(f.payPeriod);
  for (std::size_t i = 0; i < 4; ++i) {
    deductionType_[i]->setCurrentIndex(f.deductionType[i]);
    deductionLimit_[i]->setText(Utf8(f.deductionLimit[i]));
    deductionPercent_[i]->setText(Utf8(f.deductionPercent[i]));
    ledgerName_[i]->setText(Utf8(f.ledgerTaxName[i]));
    ledgerLimit_[i]->setText(Utf8(f.ledgerTaxLimit[i]));
    ledgerPercent_[i]->setText(Utf8(f.ledgerTaxPercent[i]));
    if (i < 3) otherIncome_[i]->setCurrentIndex(f.otherIncomeType[i]);
  }
  checkType_->setCurrentIndex(f.checkType);
  overtime_->setChecked(f.overtimeAsExcess);
}

ConfigFields CfgFrm::Fields() const {
  auto text = [](const QLineEdit* box) { return box->text().toStdString(); };
  ConfigFields f;
  for (std::size_t i = 0; i < employer_.size(); ++i) f.employer[i] = text(employer_[i]);
  f.payPeriod = period_->currentIndex();
  for (std::size_t i = 0; i < 4; ++i) {
    f.deductionType[i] = deductionType_[i]->currentIndex();
    f.deductionLimit[i] = text(deductionLimit_[i]);
    f.deductionPercent[i] = text(deductionPercent_[i]);
    f.ledgerTaxName[i] = text(ledgerName_[i]);
    f.ledgerTaxLimit[i] = text(ledgerLimit_[i]);
    f.ledgerTaxPercent[i] = text(ledgerPercent_[i]);
    if (i < 3) f.otherIncomeType[i] = otherIncome_[i]->currentIndex();
  }
  f.checkType = checkType_->currentIndex();
  f.overtimeAsExcess = overtime_->isChecked();
  f.printerFont = font_->currentText().toStdString();
  return f;
}

std::vector<std::string> CfgFrm::PrinterFonts() const {
  return session_.printer != nullptr ? session_.printer->FontNames() : std::vector<std::string>{};
}

bool CfgFrm::StoreConfig() {
  kevo::StoreConfig(Fields(), PrinterFonts(), session_.data.Config);
  SetHourglass(true);
  const Status saved = SaveConfig(session_.data);
  SetHourglass(false);
  if (!saved.ok()) session_.dialogs->ShowMessage(Utf8(saved.message()), false, true);
  return saved.ok();
}

// Only fixed-pitch fonts can be chosen; the list is made once, on the
// first drop-down, as probing every font of a printer takes a while.
void CfgFrm::BuildFontList() {
  if (fontListBuilt_) return;
  fontListBuilt_ = true;
  setEnabled(false);
  const bool wasBusy = session_.Busy;
  session_.Busy = true;
  SetHourglass(true);
  font_->clear();
  PrinterFontList list;
  if (session_.printer != nullptr) list = FixedPitchFonts(*session_.printer, session_.data.Config.PrinterFont);
  for (const std::string& name : list.names) font_->addItem(Utf8(name));
  font_->setCurrentIndex(list.selected);
  setEnabled(true);
  LetEventsRun();
  session_.Busy = wasBusy;
  font_->setFocus();
  SetHourglass(false);
}

void CfgFrm::CmdSaveClick() {
  // A failed write keeps the window open, so the edits are not taken away
  // with it; closing stores them again.
  if (StoreConfig()) CloseWindow();
}

void CfgFrm::CloseWindow() {
  auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (sub != nullptr)
    sub->close();
  else
    close();
}

void CfgFrm::CmdHelpClick() {
  if (session_.help != nullptr) session_.help->ShowTopic(session_.helpFile.toStdString(), cfg::kHelpContext);
}

void CfgFrm::closeEvent(QCloseEvent* event) {
  if (!closed_) {
    closed_ = true;
    frame_->Run([this] {
      StoreConfig();
      setMainTitle_(session_.data.Config.EmployerName1.Utf8());
    });
  }
  event->accept();
}

bool CfgFrm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    // Leaving a limit box for another control; a message box or the
    // calculator coming up is not leaving it.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box != nullptr && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      const QString left = Utf8(LimitTextOnLeaving(box->text().toStdString()));
      if (left != box->text()) box->setText(left);
    }
  } else if (event->type() == QEvent::MouseButtonRelease && watched == lblOt_) {
    overtime_->setChecked(!overtime_->isChecked());
  }
  return QWidget::eventFilter(watched, event);
}

void CfgFrm::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  QPainter painter(this);
  QFont plain = font();
  plain.setBold(false);
  painter.setFont(plain);
  painter.setPen(Qt::black);
  const QFontMetrics metrics(plain);
  // A caption stands with the top of its line at y.
  for (const cfg::SurfaceCaption& c : cfg::kSurfaceCaptions)
    painter.drawText(QPoint(Px(c.x), Px(c.y) + metrics.ascent()), QLatin1String(c.text));
}

QWidget* MakeConfigWindow(Session& session, CfgFrm::MainTitle setMainTitle) {
  return new CfgFrm(session, std::move(setMainTitle));
}

}  // namespace kevo::ui
