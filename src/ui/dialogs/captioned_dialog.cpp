#include "ui/dialogs/captioned_dialog.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "ui/common/twips.h"
#include "ui/dialogs/design_font.h"

namespace kevo::ui {

namespace {

constexpr int kCaptionHeight = 285;  // twips
constexpr int kBorderWidth = 45;
constexpr int kCaptionPadding = 90;  // beside the title, each side

// The title bar: the window's title, centred, in the active or inactive
// colours; dragging it moves the window.
class CaptionBar : public QWidget {
 public:
  explicit CaptionBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Caption"));
    setFont(CaptionedDialog::CaptionFont());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const bool active = window()->isActiveWindow();
    const QPalette& pal = palette();
    p.fillRect(rect(), active ? pal.color(QPalette::Active, QPalette::Highlight) : QColor(128, 128, 128));
    p.setPen(active ? pal.color(QPalette::Active, QPalette::HighlightedText) : QColor(224, 224, 224));
    p.drawText(rect().adjusted(Px(kCaptionPadding), 0, -Px(kCaptionPadding), 0), Qt::AlignCenter,
               window()->windowTitle().trimmed());
  }

  bool event(QEvent* event) override {
    // The window passes its activation on to its children.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) update();
    return QWidget::event(event);
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    // The window manager moves it where it can (it knows the screen's
    // edges); elsewhere the window follows the mouse itself.
    QWindow* handle = window()->windowHandle();
    if (handle != nullptr && handle->startSystemMove()) return;
    dragging_ = true;
    grabOffset_ = event->globalPosition().toPoint() - window()->pos();
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    if (dragging_) window()->move(event->globalPosition().toPoint() - grabOffset_);
  }

  void mouseReleaseEvent(QMouseEvent*) override { dragging_ = false; }

 private:
  bool dragging_ = false;
  QPoint grabOffset_;
};

}  // namespace

CaptionedDialog::CaptionedDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      caption_(new CaptionBar(this)),
      client_(new QWidget(this)) {
  client_->setObjectName(QStringLiteral("Client"));
  client_->setAutoFillBackground(true);
}

int CaptionedDialog::CaptionHeight() { return Px(kCaptionHeight); }
int CaptionedDialog::BorderWidth() { return Px(kBorderWidth); }
QFont CaptionedDialog::CaptionFont() { return DesignFont(QStringLiteral("MS Sans Serif"), 8.25, true); }

void CaptionedDialog::SetClientSize(int widthPx, int heightPx) {
  const int b = BorderWidth();
  const int c = CaptionHeight();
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
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  if (b > 2) {
    p.setPen(Qt::white);
    p.drawLine(1, 1, width() - 2, 1);
    p.drawLine(1, 1, 1, height() - 2);
  }
}

void CaptionedDialog::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowTitleChange) caption_->update();
  QDialog::changeEvent(event);
}

}  // namespace kevo::ui
