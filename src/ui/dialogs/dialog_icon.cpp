/*
 * Paints the picture into a transparent pixmap, using fixed coordinates on a 32-unit grid that the
 * painter scales to the wanted size.
 */
#include "ui/dialogs/dialog_icon.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kevo::ui {

QPixmap DialogIcon(int size, qreal devicePixelRatio) {
  // Size 32 at a ratio of 1.5 gives 48 physical pixels; the minimum of 1 avoids a null pixmap,
  // which cannot be painted on.
  const int physical = std::max(1, static_cast<int>(std::lround(size * devicePixelRatio)));
  QPixmap icon(physical, physical);
  icon.setDevicePixelRatio(devicePixelRatio);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  // The pixmap's ratio was set before the painter opened and is applied by it, so only size enters
  // here; using physical would scale twice.
  p.scale(size / 32.0, size / 32.0);
  // The page, with a folded corner and ruled lines.
  p.setPen(QColor(0, 0, 0));
  p.setBrush(QColor(255, 255, 255));
  const QPoint page[] = {{4, 1}, {22, 1}, {28, 7}, {28, 30}, {4, 30}};
  p.drawPolygon(page, 5);
  p.drawLine(22, 1, 22, 7);
  p.drawLine(22, 7, 28, 7);
  p.setPen(QColor(0, 128, 128));
  for (int y = 11; y <= 27; y += 4) p.drawLine(7, y, 25, y);
  // The dollar sign.
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(20);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(0, 128, 0));
  p.drawText(QRect(4, 6, 24, 24), Qt::AlignCenter, QStringLiteral("$"));
  return icon;
}

}  // namespace kevo::ui
