#include "ui/app/status_line.h"

#include <QPainter>
#include <QStyle>

namespace kevo::ui {

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  setTextFormat(Qt::PlainText);
}

void StatusLine::SetText(const QString& text) {
  setText(text);
  setToolTip(text);
}

QSize StatusLine::minimumSizeHint() const {
  // A whole line high, any width.
  const QMargins m = contentsMargins();
  return {0, fontMetrics().height() + m.top() + m.bottom()};
}

void StatusLine::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = contentsRect();
  p.setPen(palette().color(foregroundRole()));
  p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, fontMetrics().elidedText(text(), Qt::ElideMiddle, r.width()));
}

}  // namespace kevo::ui
