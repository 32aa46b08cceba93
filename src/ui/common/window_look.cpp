#include "ui/common/window_look.h"

#include <QPalette>
#include <QRect>
#include <QWidget>

namespace kevo::ui {

void SetBackground(QWidget* widget, const QColor& colour) {
  QPalette pal = widget->palette();
  pal.setColor(QPalette::Window, colour);
  widget->setPalette(pal);
  widget->setAutoFillBackground(true);
}

void SetProgramModality(QWidget* dialog) {
  dialog->setWindowModality(dialog->parentWidget() != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
}

void WidenToText(QWidget* control, bool keepRight) {
  const int needed = control->sizeHint().width();
  if (needed <= control->width()) return;
  QRect place = control->geometry();
  if (keepRight)
    place.setLeft(place.right() + 1 - needed);
  else
    place.setWidth(needed);
  control->setGeometry(place);
}

}  // namespace kevo::ui
