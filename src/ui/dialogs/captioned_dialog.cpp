/*
 * Builds a frameless dialog from a caption bar and a client widget and paints the border that
 * shows round them. SetClientSize lays out both children and fixes the window's size, and
 * paintEvent draws its frame from the same border width, so the two must keep using BorderWidth().
 */
#include "ui/dialogs/captioned_dialog.h"

#include <QPainter>

#include "ui/common/twips.h"
#include "ui/dialogs/caption_bar.h"

namespace kevo::ui {

namespace {

constexpr int kBorderWidth = 45;  // twips

}  // namespace

CaptionedDialog::CaptionedDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      caption_(new CaptionBar(this)),
      client_(new QWidget(this)) {
  client_->setObjectName(QStringLiteral("Client"));
  client_->setAutoFillBackground(true);
}

int CaptionedDialog::CaptionHeight() { return CaptionBar::BarHeight(); }
int CaptionedDialog::BorderWidth() { return Px(kBorderWidth); }
QFont CaptionedDialog::CaptionFont() { return CaptionBar::TitleFont(); }

void CaptionedDialog::SetClientSize(int widthPx, int heightPx) {
  const int b = BorderWidth();
  const int c = CaptionHeight();
  // The border counts on both sides and the caption once: with b = 3 and c = 19, a 200 x 100
  // client gives a 206 x 125 window.
  setFixedSize(widthPx + 2 * b, heightPx + c + 2 * b);
  caption_->setGeometry(b, b, widthPx, c);
  client_->setGeometry(b, b + c, widthPx, heightPx);
}

void CaptionedDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  // A fixed dialog border: a dark line round a gray frame.
  QPainter p(this);
  const int b = BorderWidth();
  p.fillRect(rect(), QColor(192, 192, 192));
  p.setPen(QColor(64, 64, 64));
  // A one-pixel outline reaches one pixel past the rectangle's size, so without the -1 the right
  // and bottom lines would fall outside the window.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  if (b > 2) {
    p.setPen(Qt::white);
    p.drawLine(1, 1, width() - 2, 1);
    p.drawLine(1, 1, 1, height() - 2);
  }
}

}  // namespace kevo::ui
