#include "ui/app/logo.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kevo::ui {

void DrawLogo(QPainter& p, const QRectF& area) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(area.topLeft());
  p.scale(area.width() / 100.0, area.height() / 100.0);  // draw on a 100 x 100 grid

  const QColor navy(20, 40, 110), paper(252, 250, 240), green(200, 232, 200), ink(30, 90, 50);

  // The ledger page, with its ruled lines and a red margin.
  p.setPen(QPen(navy, 1.5));
  p.setBrush(paper);
  p.drawRoundedRect(QRectF(8, 4, 76, 88), 4, 4);
  p.setPen(QPen(QColor(150, 170, 220), 0.8));
  for (double y = 18; y < 88; y += 7) p.drawLine(QPointF(12, y), QPointF(80, y));
  p.setPen(QPen(QColor(210, 60, 60), 0.8));
  p.drawLine(QPointF(22, 8), QPointF(22, 88));

  // The initial on the page.
  QFont font("Liberation Serif");
  font.setPixelSize(44);
  font.setBold(true);
  p.setFont(font);
  p.setPen(navy);
  p.drawText(QRectF(20, 2, 60, 50), Qt::AlignCenter, "C");

  // The pay check lying across the page, slightly turned.
  p.translate(50, 70);
  p.rotate(-8);
  p.setPen(QPen(ink, 1.2));
  p.setBrush(green);
  p.drawRect(QRectF(-44, -16, 88, 32));
  p.setPen(QPen(ink, 0.8));
  p.drawLine(QPointF(-38, -2), QPointF(14, -2));    // pay to the order of
  p.drawLine(QPointF(-38, 8), QPointF(4, 8));       // amount in words
  p.setBrush(Qt::white);
  p.drawRect(QRectF(20, -8, 20, 9));                // amount box
  font.setPixelSize(8);
  p.setFont(font);
  p.drawText(QRectF(20, -8, 20, 9), Qt::AlignCenter, "$");
  QPainterPath signature;                           // the signature
  signature.moveTo(14, 12);
  signature.cubicTo(18, 4, 22, 16, 26, 9);
  signature.cubicTo(29, 5, 32, 14, 38, 10);
  p.setBrush(Qt::NoBrush);
  p.drawPath(signature);
  p.restore();
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    DrawLogo(p, QRectF(0, 0, size, size));
    p.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

Logo::Logo(QWidget* parent) : QWidget(parent) { setObjectName("Logo"); }

void Logo::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  DrawLogo(p, QRectF(rect()).adjusted(4, 4, -4, -4));
}

}  // namespace kevo::ui
