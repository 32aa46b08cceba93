#include "ui/common/scroll_bar.h"

#include <QPainter>
#include <QPen>

namespace kevo::ui {

void ScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  if (!hasFocus()) return;
  // The highlight outline the style gives focused buttons and boxes.
  QPainter painter(this);
  constexpr int kWidth = 2;
  painter.setPen(QPen(palette().color(QPalette::Highlight), kWidth));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(rect()).adjusted(kWidth / 2.0, kWidth / 2.0, -kWidth / 2.0, -kWidth / 2.0));
}

}  // namespace kevo::ui
