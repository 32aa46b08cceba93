#include "ui/dialogs/calc_frm.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

#include "ui/common/help_context.h"
#include "ui/common/twips.h"
#include "ui/common/window_look.h"
#include "ui/dialogs/design_font.h"

namespace kevo::ui {

namespace {

constexpr int kDisplayMargin = 60;  // twips right of the number

QColor ToQColor(CalcColor c) {
  const Rgb rgb = ColorRgb(c);
  return {rgb.r, rgb.g, rgb.b};
}

void Paint(QLabel* label, CalcColor text) {
  QPalette pal = label->palette();
  pal.setColor(QPalette::Window, Qt::black);
  pal.setColor(QPalette::WindowText, ToQColor(text));
  label->setPalette(pal);
}

// The character a key types, as the calculator's table reads it: 8, 13
// and 27 for Backspace, Enter and Escape; -1 for keys that type nothing.
int TypedCode(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
  }
  const QString text = event->text();
  if (text.size() != 1) return -1;
  const char16_t c = text.at(0).unicode();
  // Characters beyond Latin-1 are keys of no meaning here: any such code
  // beeps like another unknown key.
  return c < 256 ? c : 255;
}

}  // namespace

CalcFrm::CalcFrm(std::function<void()> beep, QWidget* parent)
    : CaptionedDialog(parent),
      beep_(std::move(beep)),
      lblDisplay_(new QLabel(Client())),
      lblFunc_(new QLabel(Client())) {
  setObjectName(QStringLiteral("CalcFrm"));
  SetProgramModality(this);
  setWindowTitle(QStringLiteral("Calculator") + QStringLiteral("    "));
  SetHelpContext(this, kHelpContext);
  SetBackground(this, LightGray());
  SetClientSize(Px(kWidth), Px(kHeight));
  setFocusPolicy(Qt::StrongFocus);

  const QFont font = DesignFont(QStringLiteral("MS Sans Serif"), 13.5, true);
  lblDisplay_->setObjectName(QStringLiteral("LblDisplay"));
  lblDisplay_->setGeometry(PxRect(0, 0, kWidth, kHeight));
  lblDisplay_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblDisplay_->setContentsMargins(0, 0, Px(kDisplayMargin), 0);  // the last digit clear of the edge
  lblFunc_->setObjectName(QStringLiteral("LblFunc"));
  lblFunc_->setGeometry(PxRect(120, 30, 255, 320));
  lblFunc_->raise();  // over the left end of the display
  for (QLabel* label : {lblDisplay_, lblFunc_}) {
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(true);
  }
  Show();
}

void CalcFrm::Show() {
  lblDisplay_->setText(QString::fromStdString(calc_.Display()));
  lblFunc_->setText(QString::fromStdString(calc_.Func()));
  Paint(lblDisplay_, calc_.DisplayColor());
  Paint(lblFunc_, calc_.FuncColor());
}

void CalcFrm::keyPressEvent(QKeyEvent* event) {
  const int code = TypedCode(event);
  if (code < 0) return;  // a key that types no character
  const Calculator::Outcome outcome = calc_.Press(code);
  Show();
  if (outcome == Calculator::Outcome::kBeep && beep_) beep_();
  if (outcome == Calculator::Outcome::kClose) Close();
}

bool CalcFrm::focusNextPrevChild(bool) {
  return false;  // Tab types a character like any other key
}

void CalcFrm::Close() {
  result_ = QString::fromStdString(calc_.Display());
  accept();
}

void CalcFrm::closeEvent(QCloseEvent* event) {
  // However the window closes, the display is its result.
  result_ = QString::fromStdString(calc_.Display());
  QDialog::closeEvent(event);
}

}  // namespace kevo::ui
