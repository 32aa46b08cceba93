#include "ui/dialogs/caption_bar.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "ui/common/twips.h"
#include "ui/dialogs/design_font.h"

namespace kevo::ui {

namespace {

constexpr int kCaptionHeight = 285;  // twips
constexpr int kCaptionPadding = 90;  // beside the title, each side

}  // namespace

CaptionBar::CaptionBar(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Caption"));
  setFont(TitleFont());
  // The window's title changes reach the bar through the window.
  window()->installEventFilter(this);
}

int CaptionBar::BarHeight() { return Px(kCaptionHeight); }
QFont CaptionBar::TitleFont() { return DesignFont(QStringLiteral("MS Sans Serif"), 8.25, true); }

void CaptionBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const bool active = window()->isActiveWindow();
  const QPalette& pal = palette();
  p.fillRect(rect(), active ? pal.color(QPalette::Active, QPalette::Highlight) : QColor(128, 128, 128));
  p.setPen(active ? pal.color(QPalette::Active, QPalette::HighlightedText) : QColor(224, 224, 224));
  p.drawText(rect().adjusted(Px(kCaptionPadding), 0, -Px(kCaptionPadding), 0), Qt::AlignCenter,
             window()->windowTitle().trimmed());
}

bool CaptionBar::event(QEvent* event) {
  // The window passes its activation on to its children.
  if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) update();
  return QWidget::event(event);
}

bool CaptionBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window() && event->type() == QEvent::WindowTitleChange) update();
  return QWidget::eventFilter(watched, event);
}

void CaptionBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // The window manager moves it where it can (it knows the screen's
  // edges); elsewhere the window follows the mouse itself.
  QWindow* handle = window()->windowHandle();
  if (handle != nullptr && handle->startSystemMove()) return;
  dragging_ = true;
  grabOffset_ = event->globalPosition().toPoint() - window()->pos();
}

void CaptionBar::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) window()->move(event->globalPosition().toPoint() - grabOffset_);
}

void CaptionBar::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

}  // namespace kevo::ui
