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

// The layout in twips, with the prompt's label at its full height. A
// shorter prompt lifts the field and the icon beside it (and shortens the
// window), but never into the buttons' column.
constexpr QRect kInputLbl(120, 240, 2655, 1695);
constexpr int kLabelToField = 105;   // from the label's bottom to the field
constexpr int kFieldHeight = 360;
constexpr int kBelowField = 345;     // from the field to the window's bottom
constexpr QRect kCmdOk(2880, 240, 975, 375);
constexpr QRect kCmdCancel(2880, 720, 975, 375);
constexpr int kImageLeft = 3120;
constexpr int kImageSize = 480;
constexpr int kImageAboveField = 120;  // the icon's top above the field's
constexpr int kBelowButtons = 120;     // the least room between Cancel and the icon

QRect Pixels(const QRect& twips) { return PxRect(twips.x(), twips.y(), twips.width(), twips.height()); }

}  // namespace

InputFrm::InputFrm(QWidget* parent)
    : CaptionedDialog(parent),
      inputLbl_(new QLabel(Client())),
      inputTxt_(new QLineEdit(Client())),
      cmdOk_(new QPushButton(tr("&OK"), Client())),
      cmdCancel_(new QPushButton(tr("&Cancel"), Client())),
      image1_(new QLabel(Client())) {
  setObjectName(QStringLiteral("InputFrm"));
  SetProgramModality(this);
  setWindowTitle(QStringLiteral("KEVO"));
  setFont(DesignFont(QStringLiteral("System"), 9.75, true));
  SetBackground(this, LightGray());

  inputLbl_->setObjectName(QStringLiteral("InputLbl"));
  inputLbl_->setTextFormat(Qt::PlainText);
  inputLbl_->setWordWrap(true);
  inputLbl_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  inputTxt_->setObjectName(QStringLiteral("InputTxt"));
  cmdOk_->setObjectName(QStringLiteral("CmdOk"));
  cmdOk_->setGeometry(Pixels(kCmdOk));
  cmdOk_->setDefault(true);  // Enter
  cmdCancel_->setObjectName(QStringLiteral("CmdCancel"));
  cmdCancel_->setGeometry(Pixels(kCmdCancel));
  image1_->setObjectName(QStringLiteral("Image1"));
  image1_->setPixmap(DialogIcon(Px(kImageSize), devicePixelRatio()));
  Place(kInputLbl.height());

  setTabOrder(inputTxt_, cmdOk_);
  setTabOrder(cmdOk_, cmdCancel_);

  connect(cmdOk_, &QPushButton::clicked, this, [this] { Answer(inputTxt_->text()); });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { Answer(QString()); });
}

void InputFrm::Place(int labelHeight) {
  const int fieldTop = std::max(kInputLbl.top() + labelHeight + kLabelToField,
                                kCmdCancel.bottom() + 1 + kBelowButtons + kImageAboveField);
  SetClientSize(Px(kWidth), Px(fieldTop + kFieldHeight + kBelowField));
  inputLbl_->setGeometry(PxRect(kInputLbl.left(), kInputLbl.top(), kInputLbl.width(),
                                fieldTop - kLabelToField - kInputLbl.top()));
  inputTxt_->setGeometry(PxRect(kInputLbl.left(), fieldTop, kInputLbl.width(), kFieldHeight));
  image1_->setGeometry(PxRect(kImageLeft, fieldTop - kImageAboveField, kImageSize, kImageSize));
}

void InputFrm::Prepare(const QString& prompt, const QString& defaultText, int maxLen) {
  inputTxt_->setMaxLength(maxLen > 0 ? maxLen : kNoLimit);
  inputLbl_->setText(prompt);
  // As high as the prompt needs, up to the full label; a longer prompt
  // makes the window taller rather than being cut off.
  Place(TwipsOf(inputLbl_->heightForWidth(Px(kInputLbl.width()))));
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
