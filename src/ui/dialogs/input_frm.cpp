#include "ui/dialogs/input_frm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "ui/common/twips.h"
#include "ui/common/window_look.h"
#include "ui/dialogs/design_font.h"
#include "ui/dialogs/dialog_icon.h"

namespace kevo::ui {

namespace {
// The longest text a line edit takes when the caller sets no limit.
constexpr int kNoLimit = 32767;
}  // namespace

InputFrm::InputFrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      inputLbl_(new QLabel(this)),
      inputTxt_(new QLineEdit(this)),
      cmdOk_(new QPushButton(tr("&OK"), this)),
      cmdCancel_(new QPushButton(tr("&Cancel"), this)),
      image1_(new QLabel(this)) {
  setObjectName(QStringLiteral("InputFrm"));
  SetProgramModality(this);
  setWindowTitle(QStringLiteral("KEVO"));
  setFont(DesignFont(QStringLiteral("System"), 9.75, true));
  SetBackground(this, LightGray());
  setFixedSize(Px(kWidth), Px(kHeight));

  inputLbl_->setObjectName(QStringLiteral("InputLbl"));
  inputLbl_->setTextFormat(Qt::PlainText);
  inputLbl_->setWordWrap(true);
  inputLbl_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  inputLbl_->setGeometry(PxRect(120, 240, 2655, 1695));
  inputTxt_->setObjectName(QStringLiteral("InputTxt"));
  inputTxt_->setGeometry(PxRect(120, 2040, 2655, 360));
  cmdOk_->setObjectName(QStringLiteral("CmdOk"));
  cmdOk_->setGeometry(PxRect(2880, 240, 975, 375));
  cmdOk_->setDefault(true);  // Enter
  cmdCancel_->setObjectName(QStringLiteral("CmdCancel"));
  cmdCancel_->setGeometry(PxRect(2880, 720, 975, 375));
  image1_->setObjectName(QStringLiteral("Image1"));
  image1_->setGeometry(PxRect(3120, 1920, 480, 480));
  image1_->setPixmap(DialogIcon());

  setTabOrder(inputTxt_, cmdOk_);
  setTabOrder(cmdOk_, cmdCancel_);

  connect(cmdOk_, &QPushButton::clicked, this, [this] { Answer(inputTxt_->text()); });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { Answer(QString()); });
}

void InputFrm::Prepare(const QString& prompt, const QString& defaultText, int maxLen) {
  inputTxt_->setMaxLength(maxLen > 0 ? maxLen : kNoLimit);
  inputLbl_->setText(prompt);
  inputTxt_->setText(defaultText);
  inputTxt_->setSelection(0, std::min(99, static_cast<int>(inputTxt_->text().size())));
  inputTxt_->setFocus();
}

void InputFrm::Answer(const QString& tag) {
  tag_ = tag;
  hide();
}

void InputFrm::reject() { cmdCancel_->click(); }

}  // namespace kevo::ui
